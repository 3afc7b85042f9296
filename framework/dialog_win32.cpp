#include "framework/dialog_win32.h"

#include <algorithm>

namespace {

// Centres a dialog over its owner, as a modal dialog opens, or over the
// screen when the owner is hidden, minimised or missing; either way it stays
// inside the work area of the owner's monitor.
void CenterWindow(HWND hDlg) {
  HWND hOwner = GetWindow(hDlg, GW_OWNER);
  MONITORINFO monitor = {};
  monitor.cbSize = sizeof(monitor);
  GetMonitorInfoW(MonitorFromWindow(hOwner != nullptr ? hOwner : hDlg, MONITOR_DEFAULTTONEAREST), &monitor);
  const RECT& work = monitor.rcWork;
  RECT around = work;
  if (hOwner != nullptr && IsWindowVisible(hOwner) && !IsIconic(hOwner)) GetWindowRect(hOwner, &around);
  RECT rect;
  GetWindowRect(hDlg, &rect);
  const LONG cx = rect.right - rect.left;
  const LONG cy = rect.bottom - rect.top;
  const LONG x = std::max(work.left, std::min(around.left + (around.right - around.left - cx) / 2, work.right - cx));
  const LONG y = std::max(work.top, std::min(around.top + (around.bottom - around.top - cy) / 2, work.bottom - cy));
  SetWindowPos(hDlg, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

INT_PTR CDialog::DoModal() {
  return DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(m_nDialogId), m_hOwner, DialogProc,
                         reinterpret_cast<LPARAM>(this));
}

INT_PTR CALLBACK CDialog::DialogProc(HWND hDlg, UINT nMessage, WPARAM wParam, LPARAM) {
  switch (nMessage) {
    case WM_INITDIALOG:
      CenterWindow(hDlg);
      return TRUE;  // the default button takes the focus
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
        EndDialog(hDlg, LOWORD(wParam));
        return TRUE;
      }
      return FALSE;
    default:
      return FALSE;
  }
}
