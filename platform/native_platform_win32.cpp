#include <windows.h>

#include "platform/file_win32.h"
#include "platform/platform.h"
#include "platform/wide_string_win32.h"

namespace {

// The message box goes through the wide API, so that its text reads right
// whatever the system's code page. It has no owner: the pass runs while no
// window of the program is visible.
class CWin32Platform : public CPlatform {
 public:
  explicit CWin32Platform(std::chrono::milliseconds holdPatience) : m_holdPatience(holdPatience) {}

  std::unique_ptr<CFile> OpenForReading(const std::string& strName) override {
    return OpenWin32FileForReading(strName, m_holdPatience);
  }

  std::unique_ptr<CFile> OpenForWriting(const std::string& strName, const std::string& strSource) override {
    return OpenWin32FileForWriting(strName, strSource, m_holdPatience);
  }

  void ShowError(const std::string& strText) override { Show(strText, MB_ICONERROR); }

  bool ShowInfo(const std::string& strText) override {
    Show(strText, MB_ICONINFORMATION);
    return true;
  }

 private:
  static void Show(const std::string& strText, UINT nIcon) {
    MessageBoxW(nullptr, Widen(strText).c_str(), AppTitle().c_str(), MB_OK | nIcon);
  }

  std::chrono::milliseconds m_holdPatience;
};

}  // namespace

CPlatform& NativePlatform() {
  static CWin32Platform platform(kHoldPatience);
  return platform;
}

std::unique_ptr<CPlatform> NewNativePlatform(std::chrono::milliseconds holdPatience) {
  return std::make_unique<CWin32Platform>(holdPatience);
}
