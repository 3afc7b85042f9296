// The program under faults at the system-call level: a preloaded library
// (tests/fault_shim.cpp) fails, interrupts or shortens the N-th call of each
// kind on the pass's files, for every N a fault-free pass makes, with the
// background threads and without them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "run/file_pass.h"
#include "tests/pass_run.h"
#include "tests/program_run_posix.h"
#include "tests/test_support.h"

namespace {

const char kNoFile[] = ": ファイルがありません\n";
const char kOldOutput[] = "old contents\r\n";

struct CFault {
  std::string strCall;  // empty: none
  long nAt = 0;
  std::string strHow = "fail";
};

struct CRun {
  CProgramEnd end;
  std::map<std::string, long> log;  // what the library counted
  std::string strOutput;
  std::string strDir;
};

// A pass under `fault`; with `bLinked`, jwc_temp.txt is temp.txt under
// another name (a hard link).
CRun RunWithFault(const CFault& fault, bool bThreads, bool bLinked = false) {
  CScratchDir dir;
  WriteBytes("temp.txt", ManyBuffersInput());
  if (bLinked) {
    EXPECT_EQ(link("temp.txt", "jwc_temp.txt"), 0);
  } else {
    WriteBytes("jwc_temp.txt", kOldOutput);
  }
  CProgramStart start;
  start.args = {"/G1"};
  const std::string strLog = dir.Path() + "/fault.log";
  start.environment = {"LD_PRELOAD=" DRAVEL03_FAULT_SHIM, "DRAVEL03_FAULT_LOG=" + strLog,
                       "DRAVEL03_FAULT_CALL=" + fault.strCall, "DRAVEL03_FAULT_AT=" + std::to_string(fault.nAt),
                       "DRAVEL03_FAULT_HOW=" + fault.strHow};
  if (!bThreads) start.environment.push_back("DRAVEL03_FAULT_NO_THREADS=1");
  CRun run;
  run.end = RunProgram(start);
  run.strOutput = ReadBytes("jwc_temp.txt");
  run.strDir = dir.Path();
  std::istringstream log(ReadBytes(strLog));
  std::string strKey;
  long nValue;
  while (log >> strKey >> nValue) run.log[strKey] = nValue;
  EXPECT_EQ(ReadBytes("temp.txt"), ManyBuffersInput()) << "temp.txt was changed";
  return run;
}

// What a run must have done: its exit status, its one message (none when
// `strShown` is empty), and the output it left.
void ExpectRun(const CRun& run, int nStatus, const std::string& strShown, const std::string& strMessage,
               const std::string& strOutput) {
  EXPECT_FALSE(run.end.bTimedOut);
  EXPECT_EQ(run.end.nSignal, 0);
  EXPECT_EQ(run.end.nStatus, nStatus);
  EXPECT_EQ(run.end.strErr, strShown.empty() ? "" : "Dravel03: " + strShown + strMessage);
  EXPECT_EQ(run.strOutput.size(), strOutput.size());
  EXPECT_TRUE(run.strOutput == strOutput) << "the output differs";
}

const char* const kCalls[] = {"open", "stat", "read", "write", "close", "fstat", "flock", "ftruncate", "thread"};

// What a fault-free pass calls, and how often.
std::map<std::string, long> CallsOfAPass(bool bThreads) {
  const CRun clean = RunWithFault({}, bThreads);
  ExpectRun(clean, 0, "", "", ManyBuffersOutput());
  // A kind that the library never saw, made under a name it does not stand
  // in for, would fail nothing.
  for (const char* pCall : kCalls) EXPECT_GE(clean.log.at(pCall), 1) << pCall;
  EXPECT_GE(clean.log.at("read"), 5);
  EXPECT_GE(clean.log.at("write"), 5);
  // Tried, for reading and for writing, besides any of a sanitizer's runtime.
  EXPECT_EQ(clean.log.at("thread"), 2 + DRAVEL03_RUNTIME_THREADS);
  return clean.log;
}

class SystemFaultTest : public testing::TestWithParam<bool> {};

// Every call failing once: one message naming the file, exit status 1, and
// in the output exactly the whole lines that the pass had to write before
// the fault; or, when the output could not be had, the output as it was.
TEST_P(SystemFaultTest, EachCallFailing) {
  const bool bThreads = GetParam();
  const std::map<std::string, long> calls = CallsOfAPass(bThreads);
  for (const char* pCall : kCalls) {
    for (long n = 1; n <= calls.at(pCall); ++n) {
      SCOPED_TRACE(testing::Message() << pCall << " " << n << (bThreads ? " with threads" : " without threads"));
      const std::string strCall = pCall;
      const CRun run = RunWithFault({strCall, n}, bThreads);
      const long nFile = run.log.at("fault_file");
      const std::string strInputPath = run.strDir + "/temp.txt";
      const std::string strOutputPath = run.strDir + "/jwc_temp.txt";
      if (strCall == "thread") {
        ExpectRun(run, 0, "", "", ManyBuffersOutput());  // the pass goes on without it
      } else if (strCall == "read") {
        const std::string strRead = WholeLines(ManyBuffersInput(), static_cast<size_t>(run.log.at("read_at_fault")));
        ExpectRun(run, 1, strInputPath, kNoFile, ConvertInMemory("/G1", strRead, CFilePass::kBufferSize));
      } else if (strCall == "write") {
        ExpectRun(run, 1, strOutputPath, kNoFile,
                  WholeLines(ManyBuffersOutput(), static_cast<size_t>(run.log.at("written_at_fault"))));
      } else if (strCall == "stat") {
        // Whether the output is the input under another name cannot be
        // told: it is not emptied on a guess.
        ExpectRun(run, 1, "jwc_temp.txt", kNoFile, kOldOutput);
      } else if (strCall == "close") {
        ExpectRun(run, 1, nFile == 1 ? strInputPath : strOutputPath, kNoFile, ManyBuffersOutput());
      } else if (nFile == 2) {  // opening the output: it is left as it was
        ExpectRun(run, 1, "jwc_temp.txt", kNoFile, kOldOutput);
      } else {  // opening the input
        ExpectRun(run, 1, "temp.txt", kNoFile, "");
      }
      if (testing::Test::HasFailure()) return;  // one fault at a time is enough to read
    }
  }
}

// Calls interrupted by a signal, reads and writes that take part of their
// bytes, and a lock found taken for a moment, change nothing.
TEST_P(SystemFaultTest, TransientFaultsChangeNothing) {
  const bool bThreads = GetParam();
  const std::map<std::string, long> calls = CallsOfAPass(bThreads);
  const struct {
    const char* pHow;
    std::vector<std::string> calls;
  } cases[] = {{"eintr", {"open", "read", "write", "close", "flock", "ftruncate"}},
               {"short", {"read", "write"}},
               {"held", {"flock"}}};
  for (const auto& c : cases) {
    for (const std::string& strCall : c.calls) {
      for (long n = 1; n <= calls.at(strCall); ++n) {
        SCOPED_TRACE(testing::Message() << c.pHow << " " << strCall << " " << n);
        ExpectRun(RunWithFault({strCall, n, c.pHow}, bThreads), 0, "", "", ManyBuffersOutput());
        if (testing::Test::HasFailure()) return;
      }
    }
  }
}

// A disk that fills up during a write: it takes part of the bytes, then
// fails the next write. The output is cut back to its whole lines.
TEST_P(SystemFaultTest, ADiskFillingUp) {
  const bool bThreads = GetParam();
  const std::map<std::string, long> calls = CallsOfAPass(bThreads);
  for (long n = 1; n <= calls.at("write"); ++n) {
    SCOPED_TRACE(testing::Message() << "write " << n);
    const CRun run = RunWithFault({"write", n, "full"}, bThreads);
    const std::string strWhole = WholeLines(ManyBuffersOutput(), static_cast<size_t>(run.log.at("written_at_fault")));
    ExpectRun(run, 1, run.strDir + "/jwc_temp.txt", kNoFile, strWhole);
    if (testing::Test::HasFailure()) return;
  }
}

// The output that is the input under another name is refused, and so it is
// when a look-up that would tell fails: either way both are left whole.
TEST(SystemFaultLinkTest, TheInputIsNeverEmptiedThroughALink) {
  const CFault faults[] = {{}, {"stat", 1}, {"fstat", 1}, {"open", 1}, {"flock", 1}};
  for (const CFault& fault : faults) {
    SCOPED_TRACE(testing::Message() << "fault at " << (fault.strCall.empty() ? "none" : fault.strCall) << " "
                                    << fault.nAt);
    ExpectRun(RunWithFault(fault, true, true), 1, "jwc_temp.txt", kNoFile, ManyBuffersInput());
  }
}

INSTANTIATE_TEST_SUITE_P(Threads, SystemFaultTest, testing::Bool(), [](const testing::TestParamInfo<bool>& info) {
  return std::string(info.param ? "WithThreads" : "WithoutThreads");
});

}  // namespace
