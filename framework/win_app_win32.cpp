/*
 * Implements the Windows side of the application: settings stored in the registry, and the message
 * loop. LoadStdProfileSettings sizes the recent-file list, then fills its slots and the preview
 * page count from the program's key. SaveStdProfileSettings writes them back when Run ends.
 * CRegKey holds one open key and closes it when destroyed. The loop and File Open reach the main
 * window through the template's frame.
 */
#include <windows.h>

#include "framework/frame_wnd_win32.h"
#include "framework/win_app.h"
#include "platform/file_win32.h"
#include "platform/wide_string_win32.h"

// The stored settings live in the registry under HKEY_CURRENT_USER,
// "Software", the registry key, then the program's title: the recent-file
// list in "Recent File List", values "File1" to "File<n>", and the preview
// page count as "PreviewPages" in "Settings".

namespace {

const wchar_t kRecentSection[] = L"Recent File List";
const wchar_t kSettingsSection[] = L"Settings";
const wchar_t kPreviewPages[] = L"PreviewPages";

// An open registry key, closed when it goes.
class CRegKey {
 public:
  CRegKey() = default;
  ~CRegKey() {
    if (m_hKey != nullptr) RegCloseKey(m_hKey);
  }
  CRegKey(const CRegKey&) = delete;
  CRegKey& operator=(const CRegKey&) = delete;

  // Opens the subkey, creating it where it is missing.
  bool Create(HKEY hParent, const std::wstring& strName) {
    // Read and write access lets one key serve both loading and saving; true only on
    // ERROR_SUCCESS.
    return RegCreateKeyExW(hParent, strName.c_str(), 0, nullptr, 0, KEY_READ | KEY_WRITE, nullptr, &m_hKey, nullptr) ==
           ERROR_SUCCESS;
  }

  HKEY Handle() const { return m_hKey; }

  std::wstring ReadString(const std::wstring& strName) const {
    DWORD nType = 0;
    DWORD nBytes = 0;
    // This first query only learns the size in bytes; a missing value or one that is not REG_SZ
    // reads as empty.
    if (RegQueryValueExW(m_hKey, strName.c_str(), nullptr, &nType, nullptr, &nBytes) != ERROR_SUCCESS ||
        nType != REG_SZ) {
      return std::wstring();
    }
    // One extra character leaves room for a terminator the stored data may lack: 10 bytes give 6
    // characters.
    std::wstring strValue(nBytes / sizeof(wchar_t) + 1, L'\0');
    nBytes = static_cast<DWORD>(strValue.size() * sizeof(wchar_t));
    if (RegQueryValueExW(m_hKey, strName.c_str(), nullptr, &nType, reinterpret_cast<BYTE*>(strValue.data()), &nBytes) !=
        ERROR_SUCCESS) {
      return std::wstring();
    }
    // Cuts at the first null, dropping the terminator and any spare room.
    strValue.resize(wcsnlen(strValue.c_str(), strValue.size()));
    return strValue;
  }

  int ReadNumber(const std::wstring& strName) const {
    DWORD nValue = 0;
    // Only four bytes fit, so a longer value fails the query and reads as 0, like a missing value
    // or another type.
    DWORD nBytes = sizeof(nValue);
    DWORD nType = 0;
    if (RegQueryValueExW(m_hKey, strName.c_str(), nullptr, &nType, reinterpret_cast<BYTE*>(&nValue), &nBytes) !=
            ERROR_SUCCESS ||
        nType != REG_DWORD) {
      return 0;
    }
    return static_cast<int>(nValue);
  }

  void WriteString(const std::wstring& strName, const std::wstring& strValue) {
    // The byte count includes the terminating null.
    RegSetValueExW(m_hKey, strName.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(strValue.c_str()),
                   static_cast<DWORD>((strValue.size() + 1) * sizeof(wchar_t)));
  }

  void WriteNumber(const std::wstring& strName, int nValue) {
    const DWORD nDword = static_cast<DWORD>(nValue);
    RegSetValueExW(m_hKey, strName.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&nDword), sizeof(nDword));
  }

 private:
  HKEY m_hKey = nullptr;
};

// Registry names count from one: slot 0 is File1.
std::wstring EntryName(int nIndex) { return L"File" + std::to_wstring(nIndex + 1); }

// Null when there is no main frame or it is not a CFrameWnd.
CFrameWnd* MainFrameWnd(const CWinApp& app) { return dynamic_cast<CFrameWnd*>(app.MainFrame()); }

// The program's key, created where it is missing.
bool OpenAppKey(const std::string& strRegistryKey, CRegKey& key) {
  return key.Create(HKEY_CURRENT_USER, L"Software\\" + Widen(strRegistryKey) + L"\\" + AppTitle());
}

}  // namespace

void CWinApp::SetRegistryKey(const std::string& strKey) { m_strRegistryKey = strKey; }

void CWinApp::LoadStdProfileSettings(int nMaxRecentFiles) {
  m_bSettingsLoaded = true;
  // The list is resized before the key is opened, so a failed open leaves nMaxRecentFiles empty
  // slots; the flag makes Run save at exit.
  m_recentFiles = CRecentFileList(nMaxRecentFiles);
  CRegKey app;
  if (!OpenAppKey(m_strRegistryKey, app)) return;
  CRegKey recent;
  if (recent.Create(app.Handle(), kRecentSection)) {
    // A missing value reads as empty, so gaps keep their places.
    for (int i = 0; i < m_recentFiles.Size(); ++i) m_recentFiles[i] = Narrow(recent.ReadString(EntryName(i)));
  }
  CRegKey settings;
  if (settings.Create(app.Handle(), kSettingsSection)) m_nPreviewPages = settings.ReadNumber(kPreviewPages);
}

void CWinApp::SaveStdProfileSettings() {
  CRegKey app;
  if (!OpenAppKey(m_strRegistryKey, app)) return;
  // The list is written afresh: only its non-empty entries, in their slots.
  RegDeleteKeyW(app.Handle(), kRecentSection);
  CRegKey recent;
  for (int i = 0; i < m_recentFiles.Size(); ++i) {
    if (m_recentFiles[i].empty()) continue;
    // The section is created only at the first non-empty entry, so an all-empty list writes no
    // section; if creation fails, the rest is skipped.
    if (recent.Handle() == nullptr && !recent.Create(app.Handle(), kRecentSection)) break;
    recent.WriteString(EntryName(i), Widen(m_recentFiles[i]));
  }
  // A zero count writes nothing and leaves any stored value in place.
  if (m_nPreviewPages != 0) {
    CRegKey settings;
    if (settings.Create(app.Handle(), kSettingsSection)) settings.WriteNumber(kPreviewPages, m_nPreviewPages);
  }
}

// The loop runs until the main window is gone; without one there is nothing
// to wait for.
int CWinApp::RunMessageLoop() {
  if (CFrameWnd* pFrame = MainFrameWnd(*this); pFrame == nullptr || pFrame->Handle() == nullptr) return 0;
  MSG msg;
  for (;;) {
    const BOOL nResult = GetMessageW(&msg, nullptr, 0, 0);
    // Zero means WM_QUIT, whose wParam becomes the exit status; -1 is an error and also ends the
    // loop.
    if (nResult == 0 || nResult == -1) break;
    CFrameWnd* pFrame = MainFrameWnd(*this);
    // A message the frame's accelerators translated is not dispatched again.
    if (pFrame != nullptr && pFrame->PreTranslateMessage(msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return static_cast<int>(msg.wParam);
}

void CWinApp::OnFileOpen() {
  CFrameWnd* pFrame = MainFrameWnd(*this);
  // Without a frame the dialog has no owner; cancelling returns an empty path, so nothing opens.
  const std::string strPath = AskOpenFileName(pFrame != nullptr ? pFrame->Handle() : nullptr);
  if (!strPath.empty()) OpenDocumentFile(strPath);
}

// Listing full paths lets a file opened under a relative name match its existing entry.
std::string CWinApp::RecentPath(const std::string& strPath) { return FullPathName(strPath); }
