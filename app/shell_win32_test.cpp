/*
 * Tests the Windows shell with a real, hidden frame. CShellApp registers a template that builds a
 * counting document and the program's main frame, then creates both through OnFileNew without
 * running start-up or any conversion. The tests send WM_COMMAND and WM_INITMENUPOPUP to the frame,
 * then read back sizes, menu states, counters and file contents. Modal dialogs are driven by
 * thread timers: their callbacks find the dialog, record what they see in globals, and dismiss it,
 * so each command returns.
 */
#include "app/shell.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/dravel03_app.h"
#include "app/resource.h"
#include "framework/command_ids.h"
#include "framework/form_view_win32.h"
#include "framework/frame_wnd_win32.h"
#include "platform/wide_string_win32.h"
#include "tests/test_support.h"
#include "tests/win32/own_window.h"

namespace {

// Counts the document's steps: New must run the pass again, Open must not.
class CCountingDoc : public CDocument {
 public:
  // Each step counts itself, then defers to the base step, so the counters show which steps a
  // command ran.
  bool NewDocument() override {
    ++m_nNew;
    return CDocument::NewDocument();
  }
  bool OpenDocument(const std::string& strPath) override {
    ++m_nOpen;
    return CDocument::OpenDocument(strPath);
  }
  // The constructor's OnFileNew makes m_nNew 1 before any test reads it.
  int m_nNew = 0;
  int m_nOpen = 0;
};

// The pass is not run here: the document only counts.
class CNoPlatform : public CPlatform {
 public:
  // Opening any file throws CFileException with its name; nothing here reads or writes through the
  // platform.
  std::unique_ptr<CFile> OpenForReading(const std::string& strName) override { throw CFileException(strName); }
  std::unique_ptr<CFile> OpenForWriting(const std::string& strName, const std::string&) override {
    throw CFileException(strName);
  }
  void ShowError(const std::string&) override {}
  bool ShowInfo(const std::string&) override { return true; }
};
// A global, so it outlives every CShellApp, which keeps a reference to it.
CNoPlatform g_noPlatform;

// The program's application object with its frame and a counting document;
// start-up is not run, the tests drive the frame themselves.
class CShellApp : public CDravel03App {
 public:
  // StartUp never runs, so this is the only template; it sets this class's own m_pDocument, not
  // the base's private one.
  CShellApp() : CDravel03App(g_noPlatform) {
    AddDocTemplate(std::make_unique<CSingleDocTemplate>(
        [this] {
          auto pDocument = std::make_unique<CCountingDoc>();
          m_pDocument = pDocument.get();
          return pDocument;
        },
        MainFrameFactory(*this)));
    // A key of the tests' own; nothing is written back, as Run never runs.
    SetRegistryKey("Dravel03 shell tests");
    // Four recent-file entries, the same count StartUp loads.
    LoadStdProfileSettings(4);
    // Builds the document and, through the frame factory, the hidden frame and its view.
    OnFileNew();
  }
  CFrameWnd& Frame() const { return *dynamic_cast<CFrameWnd*>(MainFrame()); }
  CCountingDoc* m_pDocument = nullptr;
};

// SendMessage dispatches synchronously, so the command, and any modal dialog it runs, has finished
// when this returns.
void Command(const CFrameWnd& frame, int nId) { SendMessageW(frame.Handle(), WM_COMMAND, static_cast<WPARAM>(nId), 0); }

// GetClientRect puts left and top at zero, so the size is simply right and bottom.
SIZE ClientSize(HWND hWnd) {
  RECT rect;
  GetClientRect(hWnd, &rect);
  return {rect.right - rect.left, rect.bottom - rect.top};
}

TEST(ShellTest, TheFrameStaysHiddenWithTheFormViewNoLargerThanTheForm) {
  CShellApp app;
  ASSERT_NE(app.MainFrame(), nullptr);
  const CFrameWnd& frame = app.Frame();
  EXPECT_FALSE(IsWindowVisible(frame.Handle()));
  EXPECT_NE(GetMenu(frame.Handle()), nullptr);
  const SIZE form = frame.View()->FormSize();
  EXPECT_GT(form.cx, 0);
  EXPECT_GT(form.cy, 0);
  const SIZE view = ClientSize(frame.View()->Handle());
  EXPECT_LE(view.cx, form.cx);
  EXPECT_LE(view.cy, form.cy);
}

TEST(ShellTest, TheInitialUpdateShrinksTheFrameButNeverGrowsIt) {
  CShellApp app;
  CFrameWnd& frame = app.Frame();
  const SIZE form = frame.View()->FormSize();
  // Narrower than the form, far taller.
  RECT rect;
  GetWindowRect(frame.Handle(), &rect);
  const SIZE viewBefore = ClientSize(frame.View()->Handle());
  // The new outer size is the frame's current outer size, minus the view's current size, plus the
  // target view size. E.g. a frame 520 wide around a view 500 wide, with a form 400 wide, gives
  // 520 - 500 + 200 = 220, so the view becomes 200 wide.
  SetWindowPos(frame.Handle(), nullptr, 0, 0, rect.right - rect.left - viewBefore.cx + form.cx / 2,
               rect.bottom - rect.top - viewBefore.cy + form.cy * 3, SWP_NOMOVE | SWP_NOZORDER);
  const SIZE narrow = ClientSize(frame.View()->Handle());
  ASSERT_LT(narrow.cx, form.cx);
  ASSERT_GT(narrow.cy, form.cy);
  // ResizeParentToFit(true) only shrinks: the width, already below the form's, stays, and the
  // height drops to the form's.
  frame.InitialUpdateFrame();
  const SIZE view = ClientSize(frame.View()->Handle());
  EXPECT_EQ(view.cx, narrow.cx);
  EXPECT_EQ(view.cy, form.cy);
}

TEST(ShellTest, NewRunsTheDocumentStepAgainAndOpenDoesNot) {
  CShellApp app;
  ASSERT_EQ(app.m_pDocument->m_nNew, 1);
  // A count of 2 on the same counter shows the document object is reused: a new object from the
  // factory would start at 1.
  Command(app.Frame(), ID_FILE_NEW);
  EXPECT_EQ(app.m_pDocument->m_nNew, 2);
  CScratchDir dir;
  WriteBytes("drawing.dat", "kept");
  // Opening does not run the new step and leaves the file's contents as they were.
  EXPECT_TRUE(app.OpenDocumentFile("drawing.dat"));
  EXPECT_EQ(app.m_pDocument->m_nNew, 2);
  EXPECT_EQ(app.m_pDocument->PathName(), "drawing.dat");
  EXPECT_EQ(ReadBytes("drawing.dat"), "kept");
}

TEST(ShellTest, SaveWritesAnEmptyFile) {
  CShellApp app;
  CScratchDir dir;
  WriteBytes("drawing.dat", "old contents");
  app.OpenDocumentFile("drawing.dat");
  // The counting document has nothing to write, so saving to its path leaves the file empty.
  Command(app.Frame(), ID_FILE_SAVE);
  EXPECT_TRUE(FileExists("drawing.dat"));
  EXPECT_EQ(ReadBytes("drawing.dat"), "");
}

TEST(ShellTest, CommandsWithoutAHandlerAreGrayed) {
  CShellApp app;
  HMENU hMenu = GetMenu(app.Frame().Handle());
  // Item states are updated only as a popup is about to show, so each top-level popup gets
  // WM_INITMENUPOPUP, with its index, before any state is read.
  for (int nPopup = 0; nPopup < GetMenuItemCount(hMenu); ++nPopup) {
    SendMessageW(app.Frame().Handle(), WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(GetSubMenu(hMenu, nPopup)), nPopup);
  }
  auto grayed = [&](int nId) { return (GetMenuState(hMenu, static_cast<UINT>(nId), MF_BYCOMMAND) & MF_GRAYED) != 0; };
  for (int nId : {ID_EDIT_UNDO, ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE}) EXPECT_TRUE(grayed(nId)) << nId;
  for (int nId : {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_FILE_SAVE_AS, ID_APP_EXIT, ID_APP_ABOUT}) {
    EXPECT_FALSE(grayed(nId)) << nId;
  }
  // No file is recent: the placeholder entry stays, grayed.
  EXPECT_TRUE(grayed(ID_FILE_MRU_FILE1));
}

TEST(ShellTest, AnOpenedFileIsListedInTheFileMenuAndOpensFromThere) {
  CShellApp app;
  CScratchDir dir;
  WriteBytes("drawing.dat", "kept");
  app.OpenDocumentFile("drawing.dat");
  // Recent entries hold full paths: the scratch directory joined to the name with a backslash.
  const std::string strFullPath = app.RecentFiles()[0];
  EXPECT_EQ(strFullPath, dir.Path() + "\\drawing.dat");
  HMENU hFile = GetSubMenu(GetMenu(app.Frame().Handle()), 0);
  // The recent-file items are filled in only when the File popup is initialised.
  SendMessageW(app.Frame().Handle(), WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(hFile), 0);
  wchar_t text[512] = {};
  GetMenuStringW(hFile, ID_FILE_MRU_FILE1, text, 512, MF_BYCOMMAND);
  // The item's text is "&1 " followed by the full path, the ampersand marking its access key.
  EXPECT_EQ(Narrow(text), "&1 " + strFullPath);
  EXPECT_EQ(GetMenuState(hFile, ID_FILE_MRU_FILE1, MF_BYCOMMAND) & MF_GRAYED, 0u);
  Command(app.Frame(), ID_FILE_MRU_FILE1);
  // One open comes from OpenDocumentFile above and one from the recent-file command; m_nNew stays
  // at the constructor's 1.
  EXPECT_EQ(app.m_pDocument->m_nOpen, 2);
  EXPECT_EQ(app.m_pDocument->m_nNew, 1);
  EXPECT_EQ(app.m_pDocument->PathName(), strFullPath);
  EXPECT_EQ(ReadBytes("drawing.dat"), "kept");
}

// The file dialogs, which the frame loads when first asked for, run
// modally inside their command; a timer in their loop notes the owner of
// the first dialog it finds and cancels it.
HWND g_hFileDialogOwner = nullptr;

// Runs on every 20 ms tick, from whichever loop is pumping messages, including the dialog's modal
// loop, and returns until FindOwnDialog finds a dialog.
void CALLBACK CancelFileDialog(HWND, UINT, UINT_PTR nTimer, DWORD) {
  HWND hDialog = FindOwnDialog(nullptr);
  if (hDialog == nullptr) return;  // not yet up
  // The timer is stopped before cancelling, so a later tick cannot cancel a second dialog.
  KillTimer(nullptr, nTimer);
  g_hFileDialogOwner = GetWindow(hDialog, GW_OWNER);
  PostMessageW(hDialog, WM_COMMAND, IDCANCEL, 0);
}

TEST(ShellTest, OpenAndSaveAsAskInTheSystemsFileDialogAndACancelChangesNothing) {
  for (int nId : {ID_FILE_OPEN, ID_FILE_SAVE_AS}) {
    CShellApp app;
    CScratchDir dir;
    // Reset on each round, so an owner recorded in the first round cannot satisfy the second.
    g_hFileDialogOwner = nullptr;
    // A thread timer with no window: its callback runs from the dialog's modal loop while the
    // command is still inside SendMessage.
    const UINT_PTR nTimer = SetTimer(nullptr, 0, 20, CancelFileDialog);
    Command(app.Frame(), nId);
    KillTimer(nullptr, nTimer);  // when no dialog came
    EXPECT_EQ(g_hFileDialogOwner, app.Frame().Handle()) << nId;
    EXPECT_EQ(app.m_pDocument->m_nOpen, 0) << nId;
    EXPECT_EQ(app.m_pDocument->PathName(), "") << nId;
    // The cancelled Save As has written nothing into the directory.
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path())) << nId;
  }
}

// The version dialog runs modally inside the command; a timer in its loop
// finds it among this thread's windows, reads it and presses OK.
struct CDialogSeen {
  bool bFound = false;
  std::wstring strVersion;
  bool bIcon = false;
  HWND hOwner = nullptr;
  // Starts true, so a dialog that was never found cannot pass the check that the owner was
  // disabled.
  bool bOwnerEnabled = true;
  // The dialog's screen rectangle, used by the centring test.
  RECT rect = {};
};
// Global, because a timer callback receives no user data.
CDialogSeen g_seen;

// Finds the dialog by its caption, then records its owner, whether that owner is disabled, the
// dialog's rectangle, the child whose text starts with the version, and whether any child holds an
// icon, before pressing OK.
void CALLBACK ReadAndCloseDialog(HWND, UINT, UINT_PTR nTimer, DWORD) {
  HWND hDialog = FindOwnDialog(L"Dravel03のﾊﾞｰｼﾞｮﾝ情報");
  if (hDialog == nullptr) return;  // not yet up
  KillTimer(nullptr, nTimer);
  g_seen.bFound = true;
  g_seen.hOwner = GetWindow(hDialog, GW_OWNER);
  // A modal dialog disables its owner while it runs, so this is read before OK enables the owner
  // again.
  g_seen.bOwnerEnabled = IsWindowEnabled(g_seen.hOwner) != FALSE;
  GetWindowRect(hDialog, &g_seen.rect);
  for (HWND hChild = GetWindow(hDialog, GW_CHILD); hChild != nullptr; hChild = GetWindow(hChild, GW_HWNDNEXT)) {
    wchar_t childText[256] = {};
    GetWindowTextW(hChild, childText, 256);
    if (std::wstring(childText).rfind(L"Dravel03 Version", 0) == 0) g_seen.strVersion = childText;
    // STM_GETICON returns a non-zero handle only from a static control that holds an icon.
    if (SendMessageW(hChild, STM_GETICON, 0, 0) != 0) g_seen.bIcon = true;
  }
  PostMessageW(hDialog, WM_COMMAND, IDOK, 0);
}

// Resets the record and arms the timer; Command returns only once the dialog has closed, so g_seen
// is complete by then.
CDialogSeen RunAbout(const CShellApp& app) {
  g_seen = CDialogSeen();
  SetTimer(nullptr, 0, 20, ReadAndCloseDialog);
  Command(app.Frame(), ID_APP_ABOUT);
  return g_seen;
}

TEST(ShellTest, AboutShowsTheVersionDialogModally) {
  CShellApp app;
  const CDialogSeen seen = RunAbout(app);
  ASSERT_TRUE(seen.bFound);
  EXPECT_EQ(seen.strVersion, L"Dravel03 Version 1.0");
  EXPECT_TRUE(seen.bIcon);
  EXPECT_EQ(seen.hOwner, app.Frame().Handle());
  EXPECT_FALSE(seen.bOwnerEnabled);
  EXPECT_EQ(app.m_pDocument->m_nNew, 1);  // and nothing else happened
  // Closing the modal dialog enables the frame again.
  EXPECT_TRUE(IsWindowEnabled(app.Frame().Handle()));
}

// The frame is never shown in a run; a visible one is shown here, as the
// dialog centres over an owner that can be seen.
TEST(ShellTest, TheVersionDialogOpensCentredOverAVisibleFrameInsideTheWorkArea) {
  RECT work;
  // The work area is the desktop minus the taskbar and any other reserved edges.
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  const int cx = 500, cy = 400;  // the frame's size
  enum Where { kCentred, kAtTheLeftEdge, kAtTheBottomRight, kCentredInTheWorkArea };
  // Fully inside the work area, the dialog centres over the frame. When the frame hangs past the
  // left edge, the dialog is pushed to that edge but stays centred vertically. When the frame is
  // mostly past the bottom right, the dialog is held at both edges. With a hidden frame, the
  // dialog centres in the work area.
  const struct {
    LONG x, y;
    bool bVisible;
    Where expected;
  } cases[] = {
      {work.left + 40, work.top + 30, true, kCentred},
      {work.right - cx - 10, work.bottom - cy - 20, true, kCentred},
      {work.left - cx + 60, work.top + 30, true, kAtTheLeftEdge},
      {work.right - 60, work.bottom - 50, true, kAtTheBottomRight},
      {work.left + 40, work.top + 30, false, kCentredInTheWorkArea},
  };
  for (const auto& c : cases) {
    CShellApp app;
    // SWP_SHOWWINDOW is given only to the visible cases, so the last case keeps the frame hidden.
    SetWindowPos(app.Frame().Handle(), nullptr, c.x, c.y, cx, cy,
                 SWP_NOZORDER | SWP_NOACTIVATE | (c.bVisible ? SWP_SHOWWINDOW : 0));
    const CDialogSeen seen = RunAbout(app);
    ASSERT_TRUE(seen.bFound) << c.x << "," << c.y;
    const RECT& dialog = seen.rect;
    switch (c.expected) {
      case kCentred:
        // Centres are compared as doubled sums to avoid halving, with 1 of tolerance for rounding.
        // E.g. a frame at x 40 and 500 wide gives 2*40 + 500 = 580, which a dialog spanning 190 to
        // 390 matches.
        EXPECT_LE(std::abs((dialog.left + dialog.right) - (2 * c.x + cx)), 1) << c.x;
        EXPECT_LE(std::abs((dialog.top + dialog.bottom) - (2 * c.y + cy)), 1) << c.y;
        break;
      case kAtTheLeftEdge:
        EXPECT_EQ(dialog.left, work.left);
        EXPECT_LE(std::abs((dialog.top + dialog.bottom) - (2 * c.y + cy)), 1) << c.y;
        break;
      case kAtTheBottomRight:
        EXPECT_EQ(dialog.right, work.right);
        EXPECT_EQ(dialog.bottom, work.bottom);
        break;
      case kCentredInTheWorkArea:
        EXPECT_LE(std::abs((dialog.left + dialog.right) - (work.left + work.right)), 1);
        EXPECT_LE(std::abs((dialog.top + dialog.bottom) - (work.top + work.bottom)), 1);
        break;
    }
  }
}

}  // namespace
