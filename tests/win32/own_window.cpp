#include "tests/win32/own_window.h"

#include <string>

namespace {

struct CSearch {
  const wchar_t* pCaption;
  HWND hFound;
};

BOOL CALLBACK Match(HWND hWnd, LPARAM lParam) {
  auto* pSearch = reinterpret_cast<CSearch*>(lParam);
  wchar_t className[16] = {};
  wchar_t caption[256] = {};
  GetClassNameW(hWnd, className, 16);
  GetWindowTextW(hWnd, caption, 256);
  const bool bCaption = pSearch->pCaption == nullptr || std::wstring(caption) == pSearch->pCaption;
  if (std::wstring(className) != L"#32770" || !bCaption || !IsWindowVisible(hWnd)) {
    return TRUE;
  }
  pSearch->hFound = hWnd;
  return FALSE;
}

}  // namespace

HWND FindOwnDialog(const wchar_t* pCaption) {
  CSearch search = {pCaption, nullptr};
  EnumThreadWindows(GetCurrentThreadId(), Match, reinterpret_cast<LPARAM>(&search));
  return search.hFound;
}
