/*
 * Tests the Windows file opens against real files and other processes' handles: exclusive sharing,
 * which name a failure carries, creating and emptying, cutting back, refusing the input under
 * another name, reading to the end, the UTF-8 full path, and the UTF-8 to UTF-16 round trip. Each
 * open is wrapped as a plain function taking only a name, so FileNameOfError can run any of them
 * the same way. Each test works inside a CScratchDir.
 */
#include "platform/file_win32.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "platform/wide_string_win32.h"
#include "tests/file_holder.h"
#include "tests/test_support.h"

namespace {

// Returns the name carried by the CFileException that the open throws, or "(no error)" when it
// returns normally, so a test tells a wrong name apart from no failure at all.
std::string FileNameOfError(void (*open)(const std::string&), const std::string& strName) {
  try {
    open(strName);
  } catch (const CFileException& e) {
    return e.FileName();
  }
  return "(no error)";
}

// A held file fails at once here; the tests of holds wait for them.
constexpr std::chrono::milliseconds kNoPatience{0};

// With no patience, TryWhileHeld tries once, so a held file fails at once instead of after the
// default wait.
void OpenReading(const std::string& strName) { OpenWin32FileForReading(strName, kNoPatience); }
void OpenWriting(const std::string& strName) { OpenWin32FileForWriting(strName, {}, kNoPatience); }
// Uses the default patience and names temp.txt as the source, so the open must fail when the
// output is that file under another name.
void OpenWritingOverTheInput(const std::string& strName) { OpenWin32FileForWriting(strName, "temp.txt"); }

TEST(Win32FileTest, AFileOpenForThePassCannotBeOpenedByAnyoneElse) {
  CScratchDir dir;
  WriteBytes("temp.txt", "a\n");
  WriteBytes("jwc_temp.txt", "");
  auto pInput = OpenWin32FileForReading("temp.txt");
  auto pOutput = OpenWin32FileForWriting("jwc_temp.txt");
  for (const wchar_t* pName : {L"temp.txt", L"jwc_temp.txt"}) {
    // Asks for read access shared with readers and writers; because the pass's opens use share
    // mode 0, each open here must fail with a sharing violation.
    HANDLE h = CreateFileW(pName, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    EXPECT_EQ(h, INVALID_HANDLE_VALUE) << Narrow(pName);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SHARING_VIOLATION)) << Narrow(pName);
    // A handle is closed only when the check above has already failed, so a failing test leaves no
    // file held.
    if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
  }
}

TEST(Win32FileTest, AFileHeldElsewhereFailsWithItsBareName) {
  CScratchDir dir;
  WriteBytes("temp.txt", "a\n");
  WriteBytes("jwc_temp.txt", "earlier output\r\n");
  {
    CFileHolder input("temp.txt");
    CFileHolder output("jwc_temp.txt");
    // Without both holds the expected failures below would prove nothing.
    ASSERT_TRUE(input.Held() && output.Held());
    EXPECT_EQ(FileNameOfError(OpenReading, "temp.txt"), "temp.txt");
    // The name is the bare one given, not the full path.
    EXPECT_EQ(FileNameOfError(OpenWriting, "jwc_temp.txt"), "jwc_temp.txt");
  }
  // A held output is left as it was.
  EXPECT_EQ(ReadBytes("jwc_temp.txt"), "earlier output\r\n");
}

TEST(Win32FileTest, AMissingInputFailsWithItsBareName) {
  CScratchDir dir;
  EXPECT_EQ(FileNameOfError(OpenReading, "temp.txt"), "temp.txt");
  // The read open uses OPEN_EXISTING, so failing must not create the file.
  EXPECT_FALSE(FileExists("temp.txt"));
}

TEST(Win32FileTest, TheOutputIsCreatedOrEmptiedAndWrittenByteForByte) {
  CScratchDir dir;
  // Once with no file, which is created, and once over 10000 bytes, which are emptied: either way
  // only the 9 bytes written remain.
  for (bool bExists : {false, true}) {
    if (bExists) WriteBytes("jwc_temp.txt", std::string(10000, 'x'));
    auto pOutput = OpenWin32FileForWriting("jwc_temp.txt");
    // The explicit length keeps the embedded NUL; with CR LF, a lone LF and 0x1A beside it, any
    // translation or early stop would change the bytes read back.
    const std::string strBytes("a\r\nb\n\x1a\0c", 9);
    pOutput->Write(strBytes.data(), strBytes.size());
    pOutput->Close();
    pOutput->Close();  // a second close does nothing
    EXPECT_EQ(ReadBytes("jwc_temp.txt"), strBytes) << bExists;
  }
}

TEST(Win32FileTest, TheOutputIsCutBackWhereItCanBe) {
  CScratchDir dir;
  auto pOutput = OpenWin32FileForWriting("jwc_temp.txt");
  ASSERT_EQ(pOutput->Write("a\r\nbc", 5), 5u);
  // Five bytes written, cut back to 3, leave exactly "a\r\n".
  pOutput->CutBack(3);
  pOutput->Close();
  EXPECT_EQ(ReadBytes("jwc_temp.txt"), "a\r\n");
  // A device has no length to cut: cutting it back does nothing and is no
  // failure, and it closes as ever.
  auto pDevice = OpenWin32FileForWriting("NUL");
  ASSERT_EQ(pDevice->Write("a\r\nbc", 5), 5u);
  EXPECT_NO_THROW(pDevice->CutBack(3));
  EXPECT_NO_THROW(pDevice->Close());
}

TEST(Win32FileTest, TheInputUnderAnotherNameIsNoOutput) {
  CScratchDir dir;
  WriteBytes("temp.txt", "a\n");
  // The hard link makes jwc_temp.txt the same file as temp.txt, on the same volume with the same
  // file index, so the open throws before emptying and the input keeps its bytes.
  ASSERT_TRUE(CreateHardLinkW(L"jwc_temp.txt", L"temp.txt", nullptr));
  EXPECT_EQ(FileNameOfError(OpenWritingOverTheInput, "jwc_temp.txt"), "jwc_temp.txt");
  EXPECT_EQ(ReadBytes("temp.txt"), "a\n");
  // Another file is emptied as ever.
  WriteBytes("other.txt", "b\n");
  // A separate file is not the source, so it is emptied as usual.
  OpenWin32FileForWriting("other.txt", "temp.txt")->Close();
  EXPECT_EQ(ReadBytes("other.txt"), "");
}

TEST(Win32FileTest, ReadsEveryByteThenTheEnd) {
  CScratchDir dir;
  const std::string strBytes("x\r\ny\x1a\n", 6);
  WriteBytes("temp.txt", strBytes);
  auto pInput = OpenWin32FileForReading("temp.txt");
  char buffer[16];
  // A 16-byte buffer takes all 6 bytes in one read; the next read returns 0, the end.
  EXPECT_EQ(pInput->Read(buffer, sizeof buffer), strBytes.size());
  EXPECT_EQ(std::string(buffer, strBytes.size()), strBytes);
  EXPECT_EQ(pInput->Read(buffer, sizeof buffer), 0u);
}

TEST(Win32FileTest, TheFullPathIsUtf8WhateverTheCodePage) {
  CScratchDir dir;
  const std::wstring strFolder = L"図面ﾃﾞｰﾀ";
  ASSERT_TRUE(CreateDirectoryW(strFolder.c_str(), nullptr));
  ASSERT_TRUE(SetCurrentDirectoryW(strFolder.c_str()));
  WriteBytes("temp.txt", "a\n");
  auto pInput = OpenWin32FileForReading("temp.txt");
  // Reads the current directory after the change, so the expected full path is built the same way
  // and narrowed to UTF-8.
  wchar_t cwd[MAX_PATH];
  GetCurrentDirectoryW(MAX_PATH, cwd);
  EXPECT_EQ(pInput->FullPath(), Narrow(cwd) + "\\temp.txt");
  EXPECT_NE(pInput->FullPath().find("\xE5\x9B\xB3\xE9\x9D\xA2\xEF\xBE\x83\xEF\xBE\x9E"), std::string::npos);
  pInput->Close();
  // Steps back out of the folder, returning to the directory the test was in before it entered the
  // folder.
  SetCurrentDirectoryW(L"..");
}

TEST(WideStringTest, RoundTripsThroughUtf16) {
  // The empty string, plain ASCII, full-width and half-width text, and a path with backslashes
  // must each come back unchanged.
  for (const std::string strText : {"", "temp.txt", "ファイルがありません", "ﾌｧｲﾙ(&F)", "C:\\図面\\temp.txt"}) {
    EXPECT_EQ(Narrow(Widen(strText)), strText);
  }
  EXPECT_EQ(Widen("ﾌｧｲﾙ"), L"ﾌｧｲﾙ");
}

}  // namespace
