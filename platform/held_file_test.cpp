#include "platform/held_file.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/platform.h"
#include "tests/file_holder.h"
#include "tests/test_support.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

const char kEarlierOutput[] = "earlier output\r\n";

// The two opens of the pass, on the system's own files.
struct COpen {
  const char* pName;
  bool bWriting;
};
const COpen kOpens[] = {{"temp.txt", false}, {"jwc_temp.txt", true}};

std::unique_ptr<CFile> Open(const COpen& open, std::chrono::milliseconds patience) {
  std::unique_ptr<CPlatform> pPlatform = NewNativePlatform(patience);
  return open.bWriting ? pPlatform->OpenForWriting(open.pName, "temp.txt") : pPlatform->OpenForReading(open.pName);
}

// The name the open failed with, "(no error)" when it did not.
std::string FileNameOfError(const COpen& open, std::chrono::milliseconds patience) {
  try {
    Open(open, patience);
  } catch (const CFileException& e) {
    return e.FileName();
  }
  return "(no error)";
}

void WriteBothFiles() {
  WriteBytes("temp.txt", "a\n");
  WriteBytes("jwc_temp.txt", kEarlierOutput);
}

TEST(HeldFileTest, AHoldOfAMomentIsWaitedOut) {
  for (const COpen& open : kOpens) {
    CScratchDir dir;
    WriteBothFiles();
    CFileHolder holder(open.pName);
    ASSERT_TRUE(holder.Held()) << open.pName;
    holder.LetGoAfter(300ms);
    // Patience to spare: on a busy machine the holder may let go late.
    std::unique_ptr<CFile> pFile;
    EXPECT_NO_THROW(pFile = Open(open, 30s)) << open.pName;
    if (!pFile) continue;
    if (open.bWriting) {
      EXPECT_EQ(ReadBytes("jwc_temp.txt"), "");  // emptied once it was had
    } else {
      char buffer[8];
      EXPECT_EQ(pFile->Read(buffer, sizeof buffer), 2u);
    }
  }
}

TEST(HeldFileTest, AHoldThatOutlastsThePatienceFailsWithTheBareName) {
  for (const COpen& open : kOpens) {
    CScratchDir dir;
    WriteBothFiles();
    {
      CFileHolder holder(open.pName);
      ASSERT_TRUE(holder.Held()) << open.pName;
      const Clock::time_point start = Clock::now();
      EXPECT_EQ(FileNameOfError(open, 200ms), open.pName);
      EXPECT_GE(Clock::now() - start, 200ms) << open.pName;
    }
    // Both files as they were: a held output is not emptied.
    EXPECT_EQ(ReadBytes("temp.txt"), "a\n");
    EXPECT_EQ(ReadBytes("jwc_temp.txt"), kEarlierOutput);
  }
}

TEST(HeldFileTest, OtherFailuresAreNotWaitedFor) {
  const struct {
    COpen open;
    const char* pWhat;
    void (*make)();
  } cases[] = {
      {kOpens[0], "missing", [] {}},
      {kOpens[0], "a folder", [] { std::filesystem::create_directory("temp.txt"); }},
      {kOpens[1], "a folder", [] { std::filesystem::create_directory("jwc_temp.txt"); }},
  };
  for (const auto& c : cases) {
    CScratchDir dir;
    c.make();
    // Were any of these taken for a hold, the open would last the patience.
    const Clock::time_point start = Clock::now();
    EXPECT_EQ(FileNameOfError(c.open, 60s), c.open.pName) << c.pWhat;
    EXPECT_LT(Clock::now() - start, 30s) << c.open.pName << " " << c.pWhat;
  }
}

}  // namespace
