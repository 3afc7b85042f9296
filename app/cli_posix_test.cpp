#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "tests/file_holder.h"
#include "tests/test_support.h"

namespace {

struct RunResult {
  int status;
  std::string out;
  std::string err;
};

// Runs the program in the current directory with `args` (shell words).
RunResult RunProgram(const std::string& args) {
  const std::string command = std::string(DRAVEL03_EXE) + " " + args + " >out.log 2>err.log </dev/null";
  const int raw = std::system(command.c_str());
  RunResult result{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadBytes("out.log"), ReadBytes("err.log")};
  std::remove("out.log");
  std::remove("err.log");
  return result;
}

TEST(CommandLineTest, ConvertsInEveryMode) {
  for (const char* mode : {"/G1", "/G2", "/M1", "/M2", "/M3", "", "/g1", "-G1", "/p", "/dde", "-Embedding"}) {
    CScratchDir dir;
    WriteBytes("temp.txt", "hq x\nhs 1\nhch 2.5\ncn1\nab c\r\n");
    const RunResult result = RunProgram(mode);
    EXPECT_EQ(result.status, 0) << mode;
    EXPECT_EQ(result.err, "") << mode;
    EXPECT_EQ(ReadBytes("jwc_temp.txt"), "hd\r\ncn1\r\nab c\r\n") << mode;
  }
}

TEST(CommandLineTest, TheFirstArgumentIsTheMode) {
  CScratchDir dir;
  WriteBytes("temp.txt", "hs 1\nhch 2.5\ncn1\nch 10 20 -30 0 A\n");
  EXPECT_EQ(RunProgram("/G1 /M2").status, 0);
  EXPECT_EQ(ReadBytes("jwc_temp.txt"), "cn1\r\nch -20 17.5 30 0 A\r\n");
}

TEST(CommandLineTest, ADocumentNameRunsNoPass) {
  for (const char* args : {"drawing.dat", "/G1 drawing.dat", "drawing.dat /G1"}) {
    CScratchDir dir;
    WriteBytes("temp.txt", "a\n");
    WriteBytes("jwc_temp.txt", "old");
    const RunResult result = RunProgram(args);
    EXPECT_EQ(result.status, 0) << args;
    EXPECT_EQ(ReadBytes("jwc_temp.txt"), "old") << args;
  }
  CScratchDir dir;
  EXPECT_EQ(RunProgram("drawing.dat").status, 0);
  EXPECT_FALSE(FileExists("jwc_temp.txt"));
}

TEST(CommandLineTest, FileErrorsGiveTheMessageAndStatusOne) {
  CScratchDir dir;
  const RunResult missing = RunProgram("/G1");
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.err, "Dravel03: temp.txt: ファイルがありません\n");
  EXPECT_EQ(ReadBytes("jwc_temp.txt"), "");

  WriteBytes("temp.txt", "a\n");
  std::remove("jwc_temp.txt");
  std::system("ln -s /dev/full jwc_temp.txt");
  const RunResult full = RunProgram("/G1");
  EXPECT_EQ(full.status, 1);
  EXPECT_EQ(full.err, "Dravel03: " + dir.Path() + "/jwc_temp.txt: ファイルがありません\n");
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
    const RunResult result = RunProgram("/G1");
    EXPECT_EQ(result.status, 0) << pHeld;
    EXPECT_EQ(result.err, "") << pHeld;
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
    const RunResult result = RunProgram("/G1");
    EXPECT_EQ(result.status, 1) << c.pHeld;
    EXPECT_EQ(result.err, std::string("Dravel03: ") + c.pHeld + ": ファイルがありません\n");
    EXPECT_EQ(ReadBytes("jwc_temp.txt"), c.pOutput) << c.pHeld;
    EXPECT_EQ(ReadBytes("temp.txt"), kTurnedInput) << c.pHeld;
  }
}

TEST(CommandLineTest, HelpAndVersionTouchNoFile) {
  const struct {
    const char* args;
    const char* start;
  } cases[] = {{"--help", "Usage: dravel03"},
               {"-h", "Usage: dravel03"},
               {"'/?'", "Usage: dravel03"},
               {"--version", "Dravel03 1.0.0.1\n"}};
  for (const auto& c : cases) {
    CScratchDir dir;
    const RunResult result = RunProgram(c.args);
    EXPECT_EQ(result.status, 0) << c.args;
    EXPECT_EQ(result.out.rfind(c.start, 0), 0u) << c.args << ": " << result.out;
    EXPECT_FALSE(FileExists("jwc_temp.txt")) << c.args;
  }
}

}  // namespace
