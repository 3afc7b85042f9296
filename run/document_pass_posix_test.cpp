#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "convert/dravel03_doc.h"
#include "run/file_pass.h"
#include "tests/file_holder.h"
#include "tests/test_support.h"

namespace {

const char kMissing[] = ": ファイルがありません";

struct PassResult {
  std::vector<std::string> messages;
  bool bError;
};

PassResult RunPass(const std::string& strMode = "/G1") {
  CCapturingPlatform platform;
  CDravel03Doc doc(platform, strMode);
  doc.NewDocument();
  return {platform.m_messages, doc.ErrorReported()};
}

std::string FullPath(const std::string& strName) { return (std::filesystem::current_path() / strName).string(); }

TEST(ConvertTest, CopiesEveryLineWithCrLf) {
  CScratchDir dir;
  WriteBytes("temp.txt",
             "a\nb\r\n\nc\rd\ne\x1a"
             "f\n");
  const PassResult result = RunPass("/G3");
  EXPECT_TRUE(result.messages.empty());
  EXPECT_FALSE(result.bError);
  EXPECT_EQ(ReadBytes("jwc_temp.txt"), "a\r\nb\r\n\r\nc\rd\r\ne\r\n");
}

TEST(ConvertTest, EmptyInputGivesEmptyOutput) {
  CScratchDir dir;
  WriteBytes("temp.txt", "");
  WriteBytes("jwc_temp.txt", "old contents");
  EXPECT_TRUE(RunPass().messages.empty());
  EXPECT_EQ(ReadBytes("jwc_temp.txt"), "");
}

TEST(ConvertTest, ALineOfMegabytesPassesIntact) {
  CScratchDir dir;
  std::string line(5 * 1024 * 1024, 'x');
  for (size_t i = 0; i < line.size(); i += 7) line[i] = ' ';
  WriteBytes("temp.txt", "ch 1 2 3 4\n" + line + "\nend");
  EXPECT_TRUE(RunPass().messages.empty());
  EXPECT_EQ(ReadBytes("jwc_temp.txt"), "ch 1 2 3 4\r\n" + line + "\r\nend\r\n");
}

// A file of the pass that cannot be had: the one message names it by its
// bare name, and the files are left as they must be. An output that cannot
// be had is left as it was, and the input is not opened; an input that
// cannot be had leaves the output emptied.
TEST(ConvertTest, AFileThatCannotBeHad) {
  enum class How { kMissing, kHeld, kFolder, kUnreachable };
  const struct {
    const char* pFile;
    How how;
    const char* pOutput;  // what jwc_temp.txt holds afterwards; none when it is no file
  } cases[] = {
      {"temp.txt", How::kMissing, ""},         {"temp.txt", How::kHeld, ""},
      {"temp.txt", How::kFolder, ""},          {"jwc_temp.txt", How::kHeld, "old contents"},
      {"jwc_temp.txt", How::kFolder, nullptr}, {"jwc_temp.txt", How::kUnreachable, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pFile << " " << static_cast<int>(c.how));
    CScratchDir dir;
    WriteBytes("jwc_temp.txt", "old contents");
    if (c.how != How::kMissing) WriteBytes("temp.txt", "a\n");
    std::unique_ptr<CFileHolder> pHolder;
    switch (c.how) {
      case How::kMissing:
        break;
      case How::kHeld:
        pHolder = std::make_unique<CFileHolder>(c.pFile);
        ASSERT_TRUE(pHolder->Held());
        break;
      case How::kFolder:
        std::filesystem::remove(c.pFile);
        std::filesystem::create_directory(c.pFile);
        break;
      case How::kUnreachable:
        std::filesystem::remove(c.pFile);
        std::filesystem::create_symlink("missing/dir/file", c.pFile);
        break;
    }
    const PassResult result = RunPass();
    EXPECT_EQ(result.messages, std::vector<std::string>{c.pFile + std::string(kMissing)});
    EXPECT_TRUE(result.bError);
    if (c.pOutput) {
      EXPECT_EQ(ReadBytes("jwc_temp.txt"), c.pOutput);
    }
    if (std::filesystem::is_regular_file("temp.txt")) {
      EXPECT_EQ(ReadBytes("temp.txt"), "a\n");
    }
  }
}

TEST(ConvertTest, OutputNotCreatableLeavesTheInputUnopened) {
  CScratchDir dir;
  std::filesystem::create_directory("jwc_temp.txt");
  // A held input would be a second error; none is reported.
  WriteBytes("temp.txt", "a\n");
  CFileHolder held("temp.txt");
  EXPECT_EQ(RunPass().messages.size(), 1u);
}

TEST(ConvertTest, AnInputThatIsADirectoryIsNoInput) {
  CScratchDir dir;
  std::filesystem::create_directory("temp.txt");
  const PassResult result = RunPass();
  EXPECT_EQ(result.messages, std::vector<std::string>{std::string("temp.txt") + kMissing});
  EXPECT_TRUE(result.bError);
  EXPECT_EQ(ReadBytes("jwc_temp.txt"), "");
}

TEST(ConvertTest, WriteError) {
  // A small output, written at the end, and one of many buffers, written in
  // the background while the pass goes on.
  std::string strLarge;
  while (strLarge.size() < 3 * CFilePass::kBufferSize) strLarge += "1 2 3 4\r\nlc1\r\n";
  for (const std::string& strInput : {std::string("a\nb\n"), strLarge}) {
    CScratchDir dir;
    WriteBytes("temp.txt", strInput);
    std::filesystem::create_symlink("/dev/full", "jwc_temp.txt");
    const PassResult result = RunPass();
    EXPECT_EQ(result.messages, std::vector<std::string>{FullPath("jwc_temp.txt") + kMissing});
    EXPECT_TRUE(result.bError);
  }
}

}  // namespace
