/*
 * Runs the application's life cycle and handles the commands that the frame and document leave to
 * it. Run stores the arguments and calls StartUp, and runs the message loop only when StartUp
 * succeeds. It saves settings only when they were loaded, then returns ExitInstance's status.
 * Every open goes through the single template, and only a successful open is listed as recent.
 */
#include "framework/win_app.h"

#include "framework/command_ids.h"

int CWinApp::Run(std::vector<std::string> args) {
  m_args = std::move(args);
  if (StartUp()) RunMessageLoop();
  if (m_bSettingsLoaded) SaveStdProfileSettings();
  return ExitInstance();
}

bool CWinApp::OnCommand(int nId) {
  if (nId == ID_FILE_NEW) {
    OnFileNew();
    return true;
  }
  if (nId == ID_FILE_OPEN) {
    OnFileOpen();
    return true;
  }
  // Recent-file commands are consecutive ids, one per slot: with four slots, ID_FILE_MRU_FILE1 + 2
  // opens slot 2. An empty slot opens nothing but still counts as handled.
  if (nId >= ID_FILE_MRU_FILE1 && nId < ID_FILE_MRU_FILE1 + m_recentFiles.Size()) {
    const std::string strPath = m_recentFiles[nId - ID_FILE_MRU_FILE1];
    if (!strPath.empty()) OpenDocumentFile(strPath);
    return true;
  }
  if (nId == ID_APP_EXIT) {
    HideAndCloseMainWindow();
    return true;
  }
  return false;
}

void CWinApp::OnFileNew() {
  if (m_pDocTemplate) m_pDocTemplate->OpenDocumentFile(nullptr);
}

bool CWinApp::OpenDocumentFile(const std::string& strPath) {
  if (!m_pDocTemplate || !m_pDocTemplate->OpenDocumentFile(&strPath)) return false;
  AddToRecentFileList(strPath);
  return true;
}

void CWinApp::AddToRecentFileList(const std::string& strPath) { m_recentFiles.Add(RecentPath(strPath)); }

CDocFrame* CWinApp::MainFrame() const { return m_pDocTemplate ? m_pDocTemplate->Frame() : nullptr; }

void CWinApp::AddDocTemplate(std::unique_ptr<CSingleDocTemplate> pTemplate) { m_pDocTemplate = std::move(pTemplate); }

bool CWinApp::ProcessShellCommand(const CCommandLineInfo& info) {
  if (!m_pDocTemplate) return false;
  if (info.m_nShellCommand == CCommandLineInfo::Command::FileOpen) return OpenDocumentFile(info.m_strFileName);
  // Any other shell command makes a new document, succeeding when the template returns non-null.
  return m_pDocTemplate->OpenDocumentFile(nullptr) != nullptr;
}

void CWinApp::HideAndCloseMainWindow() {
  if (CDocFrame* pFrame = MainFrame()) pFrame->HideAndClose();
}
