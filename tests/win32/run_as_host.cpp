// Runs a program as a host does and watches its windows: it starts the
// program with the show command of a normal window, waits for it to end,
// and reports every top-level window of it that was shown, however briefly
// (a hook in the program, shown_windows_hook.dll, tells it of each).
//
//   run_as_host [--allow-box] [--hold FILE]... [--let-go-after MS] -- PROGRAM [ARG]...
//
// --allow-box lets a message box appear: it is answered OK. --hold opens
// FILE without sharing, as another program holding it would, before the
// program starts; --let-go-after closes the held files MS milliseconds after
// it started (by default they are held until it ends).
// Exit status: the program's, or 200 and up when another window of it was
// shown, or it did not end, or could not be run.
#include <windows.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "tests/win32/command_line.h"

int wmain(int argc, wchar_t** argv) {
  bool bAllowBox = false;
  std::vector<HANDLE> held;
  DWORD nLetGoAfter = INFINITE;
  int i = 1;
  for (; i < argc && std::wstring(argv[i]) != L"--"; ++i) {
    const std::wstring strOption = argv[i];
    if (strOption == L"--allow-box") {
      bAllowBox = true;
      continue;
    }
    if (i + 1 >= argc) return 210;
    const std::wstring strValue = argv[++i];
    if (strOption == L"--hold") {
      HANDLE h = CreateFileW(strValue.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
      if (h == INVALID_HANDLE_VALUE) return 205;
      held.push_back(h);
    } else if (strOption == L"--let-go-after") {
      nLetGoAfter = static_cast<DWORD>(std::wcstoul(strValue.c_str(), nullptr, 10));
    } else {
      return 210;
    }
  }
  if (i + 1 >= argc) return 210;

  HMODULE hHookModule = LoadLibraryW(L"shown_windows_hook.dll");
  // Through a function pointer of no type: the one GetProcAddress gives has another.
  auto pHook = reinterpret_cast<HOOKPROC>(reinterpret_cast<void (*)()>(GetProcAddress(hHookModule, "WatchShowing")));
  if (pHook == nullptr) return 206;
  SetEnvironmentVariableW(L"RUN_AS_HOST_THREAD", std::to_wstring(GetCurrentThreadId()).c_str());

  std::wstring strCommand = CommandLine(argv + i + 1, argc - i - 1);
  STARTUPINFOW si = {};
  si.cb = sizeof(si);
  si.dwFlags = STARTF_USESHOWWINDOW;
  si.wShowWindow = SW_SHOWNORMAL;
  PROCESS_INFORMATION pi = {};
  if (!CreateProcessW(nullptr, strCommand.data(), nullptr, nullptr, FALSE, CREATE_SUSPENDED, nullptr, nullptr, &si,
                      &pi)) {
    return 204;
  }
  // Hooked before the program runs: its windows are all on its first thread.
  HHOOK hHook = SetWindowsHookExW(WH_CALLWNDPROC, pHook, hHookModule, pi.dwThreadId);
  if (hHook == nullptr) {
    TerminateProcess(pi.hProcess, 255);
    return 206;
  }
  const DWORD nStart = GetTickCount();
  ResumeThread(pi.hThread);

  std::set<HWND> shown;
  bool bOtherShown = false;
  bool bEnded = false;
  while (!bEnded && GetTickCount() - nStart < 60000) {
    if (!held.empty() && GetTickCount() - nStart >= nLetGoAfter) {
      for (HANDLE h : held) CloseHandle(h);
      held.clear();
    }
    bEnded = MsgWaitForMultipleObjects(1, &pi.hProcess, FALSE, 10, QS_ALLINPUT) == WAIT_OBJECT_0;
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (msg.message != WM_APP) continue;
      const HWND hWnd = reinterpret_cast<HWND>(msg.wParam);
      const bool bBox = msg.lParam != 0;
      if (!shown.insert(hWnd).second) continue;
      wchar_t className[64] = {};
      GetClassNameW(hWnd, className, 64);
      std::fprintf(stderr, "shown: %s, class %ls\n", bBox ? "a dialog box" : "a window", className);
      bOtherShown |= !(bBox && bAllowBox);
      if (bBox) PostMessageW(hWnd, WM_COMMAND, IDOK, 0);  // so that the program can end
    }
  }
  UnhookWindowsHookEx(hHook);
  for (HANDLE h : held) CloseHandle(h);
  if (!bEnded) {
    std::fprintf(stderr, "the program did not end\n");
    TerminateProcess(pi.hProcess, 255);
    return 203;
  }
  if (bOtherShown) return 201;
  DWORD nExit = 0;
  GetExitCodeProcess(pi.hProcess, &nExit);
  std::fprintf(stderr, "exit status: %lu\n", nExit);
  return static_cast<int>(nExit);
}
