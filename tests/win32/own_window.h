#pragma once

#include <windows.h>

// The visible dialog box (a message box too) of the calling thread whose
// caption is `pCaption`, or with any caption when it is null; null while
// there is none. A test looks only at its own windows, never at those of
// the tests that run beside it.
HWND FindOwnDialog(const wchar_t* pCaption);
