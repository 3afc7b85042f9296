#include "tests/win32/message_box.h"

#include <vector>

namespace {

struct CSearch {
  DWORD nProcessId;
  HWND hBox;
};

BOOL CALLBACK FindBox(HWND hWnd, LPARAM lParam) {
  auto* pSearch = reinterpret_cast<CSearch*>(lParam);
  DWORD nProcessId = 0;
  GetWindowThreadProcessId(hWnd, &nProcessId);
  wchar_t className[64] = {};
  GetClassNameW(hWnd, className, 64);
  if (nProcessId == pSearch->nProcessId && std::wstring(className) == L"#32770" && IsWindowVisible(hWnd)) {
    pSearch->hBox = hWnd;
    return FALSE;
  }
  return TRUE;
}

}  // namespace

HWND FindMessageBox(DWORD nProcessId) {
  CSearch search = {nProcessId, nullptr};
  EnumWindows(FindBox, reinterpret_cast<LPARAM>(&search));
  return search.hBox;
}

std::wstring MessageBoxText(HWND hBox) {
  // The text is the static control 0xFFFF of the box.
  std::vector<wchar_t> text(65536, L'\0');
  GetDlgItemTextW(hBox, 0xFFFF, text.data(), static_cast<int>(text.size()));
  return text.data();
}

std::wstring MessageBoxCaption(HWND hBox) {
  wchar_t caption[256] = {};
  GetWindowTextW(hBox, caption, 256);
  return caption;
}
