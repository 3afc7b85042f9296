#pragma once

#include <windows.h>

#include <string>

// The message box of another process, as the helpers that run the program
// find and read it.

// The visible dialog box of process `nProcessId`, or null while there is none.
HWND FindMessageBox(DWORD nProcessId);

// The box's text and caption.
std::wstring MessageBoxText(HWND hBox);
std::wstring MessageBoxCaption(HWND hBox);
