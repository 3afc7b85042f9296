// The program as a command: its arguments, files, messages and exit status.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/file_holder.h"
#include "tests/program_run_posix.h"
#include "tests/test_support.h"

namespace {

// A text record that reads the wrong way round under "/G1", one that does
// under "/G2", and a "cs" record of a msg block with its reference line: each
// mode changes them in its own way, and any other argument not at all.
TEST(CommandLineTest, ConvertsInEveryMode) {
  const std::string strInput =
      "hq x\nhs 1\nhch 2.5\ncn1\n"
      "ch 10 20 -30 -10 ABC\nch 10 20 0 30 UP\r\n"
      "msg\n10 50 110 50\ncs 80 40 -30 0 CS\n#\n";
  const std::string strHead = "hd\r\ncn1\r\n";
  const std::string strUnchanged = "ch 10 20 -30 -10 ABC\r\nch 10 20 0 30 UP\r\n";
  const std::string strBlock = "msg\r\n10 50 110 50\r\n";
  const std::string strTail = "#\r\n";
  const struct {
    std::vector<std::string> args;
    std::string texts;  // the two text records
    std::string cs;     // the "cs" record
  } cases[] = {
      {{"/G1"}, "ch -19.2094305849579 7.62829175487371 30 10 ABC\r\nch 10 20 0 30 UP\r\n", "cs 50 60 30 0 CS\r\n"},
      {{"/G2"}, "ch 10 20 -30 -10 ABC\r\nch 7.5 50 0 -30 UP\r\n", "cs 50 37.5 30 0 CS\r\n"},
      {{"/M1"}, strUnchanged, "cs 50 37.5 30 0 CS\r\n"},
      {{"/M2"}, strUnchanged, "cs 50 60 30 0 CS\r\n"},
      {{"/M3"}, strUnchanged, "cs 80 62.5 -30 0 CS\r\n"},
      {{"/G1", "/M2"},
       "ch -19.2094305849579 7.62829175487371 30 10 ABC\r\nch 10 20 0 30 UP\r\n",
       "cs 50 60 30 0 CS\r\n"},
      {{}, strUnchanged, "cs 80 40 -30 0 CS\r\n"},
      {{"/G3"}, strUnchanged, "cs 80 40 -30 0 CS\r\n"},
      {{"/g1"}, strUnchanged, "cs 80 40 -30 0 CS\r\n"},
      {{"-G1"}, strUnchanged, "cs 80 40 -30 0 CS\r\n"},
      {{"/m3"}, strUnchanged, "cs 80 40 -30 0 CS\r\n"},
      {{"/p"}, strUnchanged, "cs 80 40 -30 0 CS\r\n"},
      {{"/dde"}, strUnchanged, "cs 80 40 -30 0 CS\r\n"},
      {{"-Embedding"}, strUnchanged, "cs 80 40 -30 0 CS\r\n"},
  };
  for (const auto& c : cases) {
    const std::string strArgs = c.args.empty() ? "no argument" : c.args[0];
    CScratchDir dir;
    WriteBytes("temp.txt", strInput);
    const CProgramEnd end = RunProgram(c.args);
    EXPECT_EQ(end.nStatus, 0) << strArgs;
    EXPECT_EQ(end.strErr, "") << strArgs;
    EXPECT_EQ(ReadBytes("jwc_temp.txt"), strHead + c.texts + strBlock + c.cs + strTail) << strArgs;
  }
}

TEST(CommandLineTest, ADocumentNameRunsNoPass) {
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{"drawing.dat"}, {"/G1", "drawing.dat"}, {"drawing.dat", "/G1"}}) {
    CScratchDir dir;
    WriteBytes("temp.txt", "a\n");
    WriteBytes("jwc_temp.txt", "old");
    const CProgramEnd end = RunProgram(args);
    EXPECT_EQ(end.nStatus, 0) << args[0];
    EXPECT_EQ(ReadBytes("jwc_temp.txt"), "old") << args[0];
  }
  CScratchDir dir;
  EXPECT_EQ(RunProgram({"drawing.dat"}).nStatus, 0);
  EXPECT_FALSE(FileExists("jwc_temp.txt"));
}

TEST(CommandLineTest, FileErrorsGiveTheMessageAndStatusOne) {
  CScratchDir dir;
  const CProgramEnd missing = RunProgram({"/G1"});
  EXPECT_EQ(missing.nStatus, 1);
  EXPECT_EQ(missing.strErr, "Dravel03: temp.txt: ファイルがありません\n");
  EXPECT_EQ(ReadBytes("jwc_temp.txt"), "");

  WriteBytes("temp.txt", "a\n");
  std::filesystem::remove("jwc_temp.txt");
  std::filesystem::create_symlink("/dev/full", "jwc_temp.txt");
  const CProgramEnd full = RunProgram({"/G1"});
  EXPECT_EQ(full.nStatus, 1);
  EXPECT_EQ(full.strErr, "Dravel03: " + dir.Path() + "/jwc_temp.txt: ファイルがありません\n");
}

// After hs 1, hch 2.5 and cn1, /G1 turns a text that points left within its
// box, 30 long and 2.5 high: its point moves to the opposite corner.
const char kTurnedInput[] = "hs 1\nhch 2.5\ncn1\nch 10 20 -30 0 A\n";
const char kTurnedOutput[] = "cn1\r\nch -20 17.5 30 0 A\r\n";
const char kEarlierOutput[] = "earlier output\r\n";

// A scanner, an indexer or a second conversion holds a file for a moment:
// the program waits for it, up to about a second, and converts as ever.
TEST(CommandLineTest, AFileHeldForAMomentIsWaitedFor) {
  for (const char* pHeld : {"temp.txt", "jwc_temp.txt"}) {
    CScratchDir dir;
    WriteBytes("temp.txt", kTurnedInput);
    WriteBytes("jwc_temp.txt", kEarlierOutput);
    CFileHolder holder(pHeld);
    ASSERT_TRUE(holder.Held()) << pHeld;
    holder.LetGoAfter(std::chrono::milliseconds(300));
    const CProgramEnd end = RunProgram({"/G1"});
    EXPECT_EQ(end.nStatus, 0) << pHeld;
    EXPECT_EQ(end.strErr, "") << pHeld;
    EXPECT_EQ(ReadBytes("jwc_temp.txt"), kTurnedOutput) << pHeld;
  }
}

// A hold that outlasts the wait is a file that cannot be opened.
TEST(CommandLineTest, AFileHeldOnCannotBeOpened) {
  const struct {
    const char* pHeld;
    const char* pOutput;  // what jwc_temp.txt holds afterwards
  } cases[] = {
      {"temp.txt", ""},                  // emptied before the input is opened
      {"jwc_temp.txt", kEarlierOutput},  // left as it was
  };
  for (const auto& c : cases) {
    CScratchDir dir;
    WriteBytes("temp.txt", kTurnedInput);
    WriteBytes("jwc_temp.txt", kEarlierOutput);
    CFileHolder holder(c.pHeld);
    ASSERT_TRUE(holder.Held()) << c.pHeld;
    const CProgramEnd end = RunProgram({"/G1"});
    EXPECT_EQ(end.nStatus, 1) << c.pHeld;
    EXPECT_EQ(end.strErr, std::string("Dravel03: ") + c.pHeld + ": ファイルがありません\n");
    EXPECT_EQ(ReadBytes("jwc_temp.txt"), c.pOutput) << c.pHeld;
    EXPECT_EQ(ReadBytes("temp.txt"), kTurnedInput) << c.pHeld;
  }
}

TEST(CommandLineTest, HelpAndVersionTouchNoFile) {
  const struct {
    const char* arg;
    const char* start;
  } cases[] = {{"--help", "Usage: dravel03"},
               {"-h", "Usage: dravel03"},
               {"/?", "Usage: dravel03"},
               {"--version", "Dravel03 1.0.0.1\n"}};
  for (const auto& c : cases) {
    CScratchDir dir;
    const CProgramEnd end = RunProgram({c.arg});
    EXPECT_EQ(end.nStatus, 0) << c.arg;
    EXPECT_EQ(end.strOut.rfind(c.start, 0), 0u) << c.arg << ": " << end.strOut;
    EXPECT_EQ(end.strErr, "") << c.arg;
    EXPECT_FALSE(FileExists("jwc_temp.txt")) << c.arg;
  }
}

// What cannot be shown is an error, as with any Unix command: a message on
// standard error and status 1.
TEST(CommandLineTest, HelpAndVersionThatCannotBeWrittenFail) {
  const struct {
    const char* arg;
    const char* output;  // where standard output goes; none when closed
    const char* message;
  } cases[] = {
      {"--help", "/dev/full", "Dravel03: standard output: No space left on device\n"},
      {"--version", "/dev/full", "Dravel03: standard output: No space left on device\n"},
      {"--help", nullptr, "Dravel03: standard output: Bad file descriptor\n"},
      {"--version", nullptr, "Dravel03: standard output: Bad file descriptor\n"},
  };
  for (const auto& c : cases) {
    CScratchDir dir;
    CProgramStart start;
    start.args = {c.arg};
    if (c.output) {
      start.strStandardOutput = c.output;
    } else {
      start.closedDescriptors = {1};
    }
    const CProgramEnd end = RunProgram(start);
    EXPECT_EQ(end.nStatus, 1) << c.arg << " " << (c.output ? c.output : "closed");
    EXPECT_EQ(end.strErr, c.message) << c.arg;
  }
}

}  // namespace
