// What the Windows benchmark holds the program's start to exit against: the
// least a program with a window does. It creates its window hidden, hides
// and updates it and posts it WM_CLOSE, as the program does after its pass,
// and runs the message loop until the window is gone. With the argument
// "copy" it copies temp.txt as the plain copy does once the window exists,
// where the program runs its pass: a copy that pays for a window as the
// program does.
#include <windows.h>

#include <cwchar>

#include "bench/copy_temp_win32.h"

namespace {

LRESULT CALLBACK WindowProc(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam) {
  if (nMessage == WM_NCDESTROY) PostQuitMessage(0);
  return DefWindowProcW(hWnd, nMessage, wParam, lParam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE hInstance, HINSTANCE, PWSTR pCommandLine, int) {
  WNDCLASSEXW wc = {};
  wc.cbSize = sizeof(wc);
  wc.lpfnWndProc = WindowProc;
  wc.hInstance = hInstance;
  wc.lpszClassName = L"HiddenWindow";
  if (RegisterClassExW(&wc) == 0) return 1;
  HWND hWnd = CreateWindowExW(0, wc.lpszClassName, L"Hidden", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                              CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, hInstance, nullptr);
  if (hWnd == nullptr) return 1;
  if (std::wcscmp(pCommandLine, L"copy") == 0 && !CopyTempFile()) return 1;
  ShowWindow(hWnd, SW_HIDE);
  UpdateWindow(hWnd);
  PostMessageW(hWnd, WM_CLOSE, 0, 0);
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return static_cast<int>(msg.wParam);
}
