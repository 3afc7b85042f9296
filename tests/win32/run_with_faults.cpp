// Runs a program with file_faults.dll in it, which meddles with its file
// calls as the DRAVEL03_FAULT_ variables of the environment say (see
// tests/win32/file_faults.cpp); answers its message boxes with OK and
// prints their text, in UTF-8, a line each, on standard output.
//
//   run_with_faults -- PROGRAM [ARG]...
//
// The library goes in through a hook on the program's first thread, set
// before that thread runs: the program loads it for its first window, which
// it makes before the pass.
// Exit status: the program's, or 200 and up when it could not be run or did
// not end.
#include <windows.h>

#include <cstdio>
#include <string>

#include "tests/win32/command_line.h"
#include "tests/win32/message_box.h"

namespace {

void PrintLine(const std::wstring& strText) {
  const int nSize =
      WideCharToMultiByte(CP_UTF8, 0, strText.data(), static_cast<int>(strText.size()), nullptr, 0, nullptr, nullptr);
  std::string strUtf8(static_cast<size_t>(nSize), '\0');
  WideCharToMultiByte(CP_UTF8, 0, strText.data(), static_cast<int>(strText.size()), strUtf8.data(), nSize, nullptr,
                      nullptr);
  std::printf("box: %s\n", strUtf8.c_str());
  std::fflush(stdout);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 3 || std::wstring(argv[1]) != L"--") return 210;
  HMODULE hFaults = LoadLibraryW(L"file_faults.dll");
  // Through a function pointer of no type: the one GetProcAddress gives has another.
  auto pHook = reinterpret_cast<HOOKPROC>(reinterpret_cast<void (*)()>(GetProcAddress(hFaults, "PassOn")));
  if (pHook == nullptr) return 206;

  std::wstring strCommand = CommandLine(argv + 2, argc - 2);
  STARTUPINFOW si = {};
  si.cb = sizeof(si);
  PROCESS_INFORMATION pi = {};
  if (!CreateProcessW(nullptr, strCommand.data(), nullptr, nullptr, FALSE, CREATE_SUSPENDED, nullptr, nullptr, &si,
                      &pi)) {
    return 204;
  }
  HHOOK hHook = SetWindowsHookExW(WH_CALLWNDPROC, pHook, hFaults, pi.dwThreadId);
  if (hHook == nullptr) {
    TerminateProcess(pi.hProcess, 255);
    return 206;
  }
  ResumeThread(pi.hThread);

  const DWORD nStart = GetTickCount();
  HWND hAnswered = nullptr;
  bool bEnded = false;
  while (!bEnded && GetTickCount() - nStart < 60000) {
    bEnded = WaitForSingleObject(pi.hProcess, 20) == WAIT_OBJECT_0;
    const HWND hBox = bEnded ? nullptr : FindMessageBox(pi.dwProcessId);
    if (hBox == nullptr || hBox == hAnswered) continue;
    Sleep(100);  // let the box finish its set-up
    PrintLine(MessageBoxText(hBox));
    PostMessageW(hBox, WM_COMMAND, IDOK, 0);
    hAnswered = hBox;
  }
  UnhookWindowsHookEx(hHook);
  if (!bEnded) {
    std::fprintf(stderr, "the program did not end\n");
    TerminateProcess(pi.hProcess, 255);
    return 203;
  }
  DWORD nExit = 0;
  GetExitCodeProcess(pi.hProcess, &nExit);
  return static_cast<int>(nExit);
}
