/*
 * Starts the program: a help or version request in the first argument is shown and start-up stops;
 * otherwise a template that builds the conversion document is registered, the command line is
 * processed, and the main window is hidden and closed.
 */
#include "app/dravel03_app.h"

#include <memory>

#include "app/shell.h"
#include "app/usage.h"
#include "convert/dravel03_doc.h"
#include "framework/command_ids.h"

namespace {

const char kRegistryKey[] = "Local AppWizard-Generated Applications";
constexpr int kRecentFileCount = 4;

}  // namespace

bool CDravel03App::StartUp() {
  const std::string strFirstArgument = Arguments().empty() ? std::string() : Arguments()[0];
  switch (InfoRequested(strFirstArgument)) {
    case InfoRequest::Help:
      // Returning false skips the registry, the template and every file; a failed display reaches
      // ExitInstance through m_bInfoFailed.
      m_bInfoFailed = !m_platform.ShowInfo(UsageText());
      return false;
    case InfoRequest::Version:
      m_bInfoFailed = !m_platform.ShowInfo(VersionText());
      return false;
    case InfoRequest::None:
      break;
  }

  SetRegistryKey(kRegistryKey);
  LoadStdProfileSettings(kRecentFileCount);
  AddDocTemplate(std::make_unique<CSingleDocTemplate>(
      [this, strFirstArgument] {
        auto pDocument = std::make_unique<CDravel03Doc>(m_platform, strFirstArgument);
        m_pDocument = pDocument.get();
        return pDocument;
      },
      MainFrameFactory(*this)));

  CCommandLineInfo info;
  ParseCommandLine(Arguments(), info);
  if (!ProcessShellCommand(info)) return false;
  HideAndCloseMainWindow();
  return true;
}

bool CDravel03App::OnCommand(int nId) {
  if (nId == ID_APP_ABOUT) {
    RunVersionDialog(*this);
    return true;
  }
  return CWinApp::OnCommand(nId);
}

int CDravel03App::ExitInstance() {
  // m_pDocument stays null when start-up stopped early, so only m_bInfoFailed counts then.
  return m_bInfoFailed || (m_pDocument != nullptr && m_pDocument->ErrorReported()) ? 1 : 0;
}
