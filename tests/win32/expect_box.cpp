// Runs a program, waits for its message box, checks the box's text and
// caption, presses OK, and ends with the program's exit status. (The icon
// cannot be read from another process under wine; the unit tests check it.)
//
//   expect_box [--hold FILE]... (--file-error NAME | --memory-error NAME | --text TEXT | --text-has TEXT)
//              -- PROGRAM [ARG]...
//
// --hold opens FILE without sharing, as another process holding it would,
// for as long as the program runs. --file-error and --memory-error expect
// the text of a file error, or of memory running out, for NAME; --text
// expects TEXT as the whole text, --text-has a text that holds it (ASCII).
// Exit status: the program's, or 200 and up when the check fails.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/win32/command_line.h"
#include "tests/win32/message_box.h"

namespace {

const wchar_t kFileErrorTail[] = L": ファイルがありません";
const wchar_t kMemoryErrorTail[] = L": メモリが足りません";

void Print(const char* pWhat, const std::wstring& strText) {
  std::fprintf(stderr, "%s: ", pWhat);
  for (wchar_t c : strText) {
    if (c >= 0x20 && c < 0x7F) {
      std::fputc(static_cast<int>(c), stderr);
    } else {
      std::fprintf(stderr, "\\u%04X", static_cast<unsigned>(c));
    }
  }
  std::fputc('\n', stderr);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  std::vector<HANDLE> held;
  std::wstring strExpected;
  bool bPart = false;
  int i = 1;
  for (; i < argc && std::wstring(argv[i]) != L"--"; ++i) {
    const std::wstring strOption = argv[i];
    if (i + 1 >= argc) return 210;
    const std::wstring strValue = argv[++i];
    if (strOption == L"--hold") {
      HANDLE h = CreateFileW(strValue.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
      if (h == INVALID_HANDLE_VALUE) return 205;
      held.push_back(h);
    } else if (strOption == L"--file-error") {
      strExpected = strValue + kFileErrorTail;
    } else if (strOption == L"--memory-error") {
      strExpected = strValue + kMemoryErrorTail;
    } else if (strOption == L"--text") {
      strExpected = strValue;
    } else if (strOption == L"--text-has") {
      strExpected = strValue;
      bPart = true;
    } else {
      return 210;
    }
  }
  if (i + 1 >= argc || strExpected.empty()) return 210;

  std::wstring strCommand = CommandLine(argv + i + 1, argc - i - 1);
  STARTUPINFOW si = {};
  si.cb = sizeof(si);
  PROCESS_INFORMATION pi = {};
  if (!CreateProcessW(nullptr, strCommand.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) {
    return 204;
  }

  HWND hBox = nullptr;
  for (int nTry = 0; nTry < 600 && hBox == nullptr; ++nTry) {
    if (WaitForSingleObject(pi.hProcess, 50) == WAIT_OBJECT_0) break;
    hBox = FindMessageBox(pi.dwProcessId);
  }
  int nResult = 0;
  if (hBox == nullptr) {
    std::fprintf(stderr, "no message box appeared\n");
    nResult = 201;
  } else {
    Sleep(100);  // let the box finish its set-up
    const std::wstring caption = MessageBoxCaption(hBox);
    const std::wstring strText = MessageBoxText(hBox);
    Print("caption", caption);
    Print("text", strText);
    const bool bTextRight = bPart ? strText.find(strExpected) != std::wstring::npos : strText == strExpected;
    if (!bTextRight || caption != L"Dravel03") {
      Print("expected", strExpected);
      nResult = 202;
    }
    PostMessageW(hBox, WM_COMMAND, IDOK, 0);
  }
  // Pressing OK ends the program; a second box would keep it running.
  if (WaitForSingleObject(pi.hProcess, 30000) != WAIT_OBJECT_0) {
    std::fprintf(stderr, "the program did not end after OK\n");
    TerminateProcess(pi.hProcess, 255);
    nResult = 203;
  }
  DWORD nExit = 0;
  GetExitCodeProcess(pi.hProcess, &nExit);
  for (HANDLE h : held) CloseHandle(h);
  if (nResult != 0) return nResult;
  std::fprintf(stderr, "exit status: %lu\n", nExit);
  return static_cast<int>(nExit);
}
