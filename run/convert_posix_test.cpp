/*
 * Runs the whole conversion pass on real files in a scratch directory. Each test writes temp.txt,
 * runs a document whose platform captures the messages it shows, then reads jwc_temp.txt. Inputs
 * and outputs that are missing, held, directories or unreachable are each checked to yield exactly
 * one message, and which files change is checked too.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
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

// The mode defaults to "/G1". The result carries both the captured messages and whether the
// document recorded an error.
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
  // Traced: "a\n" becomes "a\r\n" and "b\r\n" is kept. The empty line becomes "\r\n". The lone CR
  // in "c\rd\n" stays inside its line. 0x1A ends the input, so "e" gets CR LF and "f\n" is never
  // read.
  EXPECT_EQ(ReadBytes("jwc_temp.txt"), "a\r\nb\r\n\r\nc\rd\r\ne\r\n");
}

TEST(ConvertTest, EmptyInputGivesEmptyOutput) {
  CScratchDir dir;
  WriteBytes("temp.txt", "");
  // The stale contents show that the output is emptied even when no line is written.
  WriteBytes("jwc_temp.txt", "old contents");
  EXPECT_TRUE(RunPass().messages.empty());
  EXPECT_EQ(ReadBytes("jwc_temp.txt"), "");
}

TEST(ConvertTest, ALineOfMegabytesPassesIntact) {
  CScratchDir dir;
  std::string line(5 * 1024 * 1024, 'x');
  for (size_t i = 0; i < line.size(); i += 7) line[i] = ' ';
  // The last line, "end", has no line end, yet gets CR LF in the output.
  WriteBytes("temp.txt", "ch 1 2 3 4\n" + line + "\nend");
  EXPECT_TRUE(RunPass().messages.empty());
  EXPECT_EQ(ReadBytes("jwc_temp.txt"), "ch 1 2 3 4\r\n" + line + "\r\nend\r\n");
}

TEST(ConvertTest, MissingInput) {
  CScratchDir dir;
  WriteBytes("jwc_temp.txt", "old contents");
  const PassResult result = RunPass();
  EXPECT_EQ(result.messages, std::vector<std::string>{std::string("temp.txt") + kMissing});
  EXPECT_TRUE(result.bError);
  // The output is opened before the input, so a missing input still leaves it emptied.
  EXPECT_EQ(ReadBytes("jwc_temp.txt"), "");
}

TEST(ConvertTest, InputHeldByAnotherProcess) {
  CScratchDir dir;
  WriteBytes("temp.txt", "a\n");
  CFileHolder held("temp.txt");
  const PassResult result = RunPass();
  EXPECT_EQ(result.messages, std::vector<std::string>{std::string("temp.txt") + kMissing});
  EXPECT_TRUE(result.bError);
  EXPECT_EQ(ReadBytes("jwc_temp.txt"), "");
  EXPECT_EQ(ReadBytes("temp.txt"), "a\n");
}

TEST(ConvertTest, OutputThatCannotBeHad) {
  const std::string expected = std::string("jwc_temp.txt") + kMissing;
  {
    CScratchDir dir;  // held by another process: left as it was
    WriteBytes("temp.txt", "a\n");
    WriteBytes("jwc_temp.txt", "old contents");
    CFileHolder held("jwc_temp.txt");
    const PassResult result = RunPass();
    EXPECT_EQ(result.messages, std::vector<std::string>{expected});
    EXPECT_TRUE(result.bError);
    EXPECT_EQ(ReadBytes("jwc_temp.txt"), "old contents");
  }
  {
    CScratchDir dir;  // a directory in its place
    WriteBytes("temp.txt", "a\n");
    std::filesystem::create_directory("jwc_temp.txt");
    EXPECT_EQ(RunPass().messages, std::vector<std::string>{expected});
  }
  {
    CScratchDir dir;  // a place that cannot be created
    WriteBytes("temp.txt", "a\n");
    // A dangling link whose target directory does not exist, so the output cannot be created.
    std::filesystem::create_symlink("missing/dir/file", "jwc_temp.txt");
    EXPECT_EQ(RunPass().messages, std::vector<std::string>{expected});
  }
}

TEST(ConvertTest, OutputNotCreatableLeavesTheInputUnopened) {
  CScratchDir dir;
  std::filesystem::create_directory("jwc_temp.txt");
  // A held input would be a second error; none is reported.
  WriteBytes("temp.txt", "a\n");
  CFileHolder held("temp.txt");
  // A single message shows that the held input was never opened after the output failed.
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
    // Every write to /dev/full fails for lack of space, while opening it succeeds.
    std::filesystem::create_symlink("/dev/full", "jwc_temp.txt");
    const PassResult result = RunPass();
    // A failed write names the output by its full path, while a failed open uses the bare name.
    EXPECT_EQ(result.messages, std::vector<std::string>{FullPath("jwc_temp.txt") + kMissing});
    EXPECT_TRUE(result.bError);
  }
}

}  // namespace
