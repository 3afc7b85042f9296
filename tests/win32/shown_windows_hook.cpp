// Loaded into the program that run_as_host starts: a hook on the calls to
// its window procedures that tells run_as_host of every top-level window
// about to be shown, however briefly, by a thread message: WM_APP with the
// window, and whether it is a dialog box (a message box is one).
#include <windows.h>

#include <cwchar>
#include <string>

namespace {

bool IsShowing(const CWPSTRUCT& call) {
  if (call.message == WM_SHOWWINDOW) return call.wParam != 0;
  return call.message == WM_WINDOWPOSCHANGED &&
         (reinterpret_cast<const WINDOWPOS*>(call.lParam)->flags & SWP_SHOWWINDOW) != 0;
}

}  // namespace

extern "C" __declspec(dllexport) LRESULT CALLBACK WatchShowing(int nCode, WPARAM wParam, LPARAM lParam) {
  const auto* pCall = reinterpret_cast<const CWPSTRUCT*>(lParam);
  wchar_t thread[16] = {};
  if (nCode == HC_ACTION && IsShowing(*pCall) && GetAncestor(pCall->hwnd, GA_PARENT) == GetDesktopWindow() &&
      GetEnvironmentVariableW(L"RUN_AS_HOST_THREAD", thread, 16) > 0) {
    wchar_t className[16] = {};
    GetClassNameW(pCall->hwnd, className, 16);
    PostThreadMessageW(static_cast<DWORD>(std::wcstoul(thread, nullptr, 10)), WM_APP,
                       reinterpret_cast<WPARAM>(pCall->hwnd), std::wstring(className) == L"#32770");
  }
  return CallNextHookEx(nullptr, nCode, wParam, lParam);
}
