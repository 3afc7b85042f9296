// The static program, as it is installed, under faults at the system-call
// level. A static program takes no preloaded library, so strace injects the
// faults from outside: each system call that a fault-free pass makes on its
// two files fails once, at every position, with the background threads as
// the program runs them.
//
// strace counts the calls of each thread apart, so "the N-th read" fails in
// every thread that makes N reads; the one that fails first is the fault.
// Which call that is, and what the pass had read and written before it, is
// taken from a trace of the fault-free pass. Calls on a file are counted on
// that file alone (strace -P), so that the write of the message on standard
// error is never the one that fails.
#include <gtest/gtest.h>
#include <unistd.h>

#include <map>
#include <regex>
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

// One system call of the trace.
struct CCall {
  long nThread;
  std::string strName;
  std::string strFile;  // the pass's file it is made on: temp.txt, jwc_temp.txt, or none
  long nResult = 0;
  std::string strArgs;  // as strace wrote them
};

// The calls of a trace written by strace -f, in the order they began.
std::vector<CCall> ReadTrace(const std::string& strTrace) {
  static const std::regex kStart(R"(^(\d+) +(\w+)\((.*))");
  static const std::regex kResumed(R"(^(\d+) +<\.\.\. (\w+) resumed>.*)");
  static const std::regex kResult(R"(\) += (-?\d+).*$)");
  static const std::regex kOpened(R"re(^AT_FDCWD, "([^"]*)")re");
  // The descriptor is followed by the next argument, the end of the call,
  // or, when another thread's call comes between, " <unfinished ...>".
  static const std::regex kDescriptor(R"(^(\d+)[,) ])");
  std::vector<CCall> calls;
  std::map<long, size_t> unfinished;  // thread -> its call waiting for a result
  std::map<long, std::string> files;  // descriptor -> the pass's file open on it
  std::istringstream lines(strTrace);
  for (std::string strLine; std::getline(lines, strLine);) {
    std::smatch match;
    std::smatch result;
    const bool bHasResult = std::regex_search(strLine, result, kResult);
    size_t nCall;
    if (std::regex_match(strLine, match, kResumed)) {
      const auto it = unfinished.find(std::stol(match[1]));
      if (it == unfinished.end()) continue;
      nCall = it->second;
      unfinished.erase(it);
    } else if (std::regex_match(strLine, match, kStart)) {
      CCall call{std::stol(match[1]), match[2], "", 0, match[3]};
      const std::string& strArgs = call.strArgs;
      std::smatch argument;
      if (std::regex_search(strArgs, argument, kDescriptor) && files.count(std::stol(argument[1]))) {
        call.strFile = files[std::stol(argument[1])];
      }
      if (call.strName == "openat" && std::regex_search(strArgs, argument, kOpened)) call.strFile = argument[1];
      nCall = calls.size();
      calls.push_back(call);
      if (strLine.find("<unfinished ...>") != std::string::npos) unfinished[call.nThread] = nCall;
    } else {
      continue;
    }
    if (!bHasResult) continue;
    CCall& call = calls[nCall];
    call.nResult = std::stol(result[1]);
    if (call.strName == "openat" && !call.strFile.empty()) files[call.nResult] = call.strFile;
  }
  return calls;
}

struct CRun {
  CProgramEnd end;
  std::string strOutput;
  std::string strDir;
};

// A pass over the many-buffer input under strace, with `strInject` (none
// when empty) on the calls on `strFile` (on any file when empty); the trace
// goes to `pTrace` when it is given. With `bLinked`, jwc_temp.txt is
// temp.txt under another name (a hard link).
CRun RunTraced(const std::string& strInject, const std::string& strFile, std::string* pTrace = nullptr,
               bool bLinked = false) {
  CScratchDir dir;
  WriteBytes("temp.txt", ManyBuffersInput());
  if (bLinked) {
    EXPECT_EQ(link("temp.txt", "jwc_temp.txt"), 0);
  } else {
    WriteBytes("jwc_temp.txt", kOldOutput);
  }
  CProgramStart start;
  start.program = "strace";
  start.args = {"-f", "-qq", "-o", pTrace ? "trace.log" : "/dev/null"};
  if (!strFile.empty()) start.args.insert(start.args.end(), {"-P", dir.Path() + "/" + strFile});
  if (!strInject.empty()) start.args.insert(start.args.end(), {"-e", "inject=" + strInject});
  start.args.insert(start.args.end(), {DRAVEL03_EXE, "/G1"});
  CRun run;
  run.end = RunProgram(start);
  run.strOutput = ReadBytes("jwc_temp.txt");
  run.strDir = dir.Path();
  if (pTrace) *pTrace = ReadBytes("trace.log");
  EXPECT_TRUE(ReadBytes("temp.txt") == ManyBuffersInput()) << "temp.txt was changed";
  return run;
}

void ExpectRun(const CRun& run, int nStatus, const std::string& strShown, const std::string& strOutput) {
  EXPECT_FALSE(run.end.bTimedOut);
  EXPECT_EQ(run.end.nSignal, 0);
  EXPECT_EQ(run.end.nStatus, nStatus);
  EXPECT_EQ(run.end.strErr, strShown.empty() ? "" : "Dravel03: " + strShown + kNoFile);
  EXPECT_EQ(run.strOutput.size(), strOutput.size());
  EXPECT_TRUE(run.strOutput == strOutput) << "the output differs";
}

// The system calls behind fstat and ftruncate: a 32-bit x86 program asks
// for a file's status by statx, and cuts a file by the call that takes a
// 64-bit length.
#if defined(__i386__)
const char kStatusCall[] = "statx";
const char kCutCall[] = "ftruncate64";
#else
const char kStatusCall[] = "newfstatat";
const char kCutCall[] = "ftruncate";
#endif

// The calls that fail, each with an error that the pass cannot take for a
// passing hold, which it would wait out; and the file whose calls are
// counted. Opening and starting a thread are counted on every file: the
// name a file is opened by is not the path that strace -P looks for.
const struct {
  const char* pName;
  const char* pError;
  const char* pFile;
} kFaults[] = {
    {"openat", "EACCES", ""},
    {"clone3", "EAGAIN", ""},
    {"flock", "ENOLCK", "jwc_temp.txt"},
    {"flock", "ENOLCK", "temp.txt"},
    {kStatusCall, "EIO", "jwc_temp.txt"},
    {kStatusCall, "EIO", "temp.txt"},
    {kCutCall, "EIO", "jwc_temp.txt"},
    {"read", "EIO", "temp.txt"},
    {"write", "EIO", "jwc_temp.txt"},
    {"close", "EIO", "temp.txt"},
    {"close", "EIO", "jwc_temp.txt"},
};

TEST(TracedFaultTest, EachCallFailing) {
  std::string strTrace;
  ExpectRun(RunTraced("", "", &strTrace), 0, "", ManyBuffersOutput());
  const std::vector<CCall> calls = ReadTrace(strTrace);
  size_t nFaults = 0;
  for (const auto& f : kFaults) {
    const std::string strName = f.pName;
    const std::string strFile = f.pFile;
    // The N-th such call in each thread, in the order they began.
    std::map<long, long> counted;
    std::map<long, size_t> nth;  // N -> the first call that is some thread's N-th
    for (size_t i = 0; i < calls.size(); ++i) {
      if (calls[i].strName != strName || (!strFile.empty() && calls[i].strFile != strFile)) continue;
      const long n = ++counted[calls[i].nThread];
      if (!nth.count(n)) nth[n] = i;
    }
    // A name that the system does not use here would fail nothing.
    EXPECT_FALSE(nth.empty()) << "no " << strName << " on " << (strFile.empty() ? "any file" : strFile)
                              << " in the trace";
    for (const auto& [n, nCall] : nth) {
      const CCall& fault = calls[nCall];
      SCOPED_TRACE(testing::Message() << strName << " " << n << " on " << fault.strFile);
      ++nFaults;
      const CRun run = RunTraced(strName + ":error=" + f.pError + ":when=" + std::to_string(n), strFile);
      const std::string strPath = run.strDir + "/" + fault.strFile;
      // What had gone through the file before the fault.
      size_t nBefore = 0;
      for (size_t i = 0; i < nCall; ++i) {
        if (calls[i].strName == strName && calls[i].strFile == fault.strFile) nBefore += calls[i].nResult;
      }
      if (strName == "clone3") {
        ExpectRun(run, 0, "", ManyBuffersOutput());  // the pass goes on without the thread
      } else if (strName == "read") {
        const std::string strRead = WholeLines(ManyBuffersInput(), nBefore);
        ExpectRun(run, 1, strPath, ConvertInMemory("/G1", strRead, CFilePass::kBufferSize));
      } else if (strName == "write") {
        ExpectRun(run, 1, strPath, WholeLines(ManyBuffersOutput(), nBefore));
      } else if (strName == "close") {
        ExpectRun(run, 1, strPath, ManyBuffersOutput());
      } else if (fault.strFile == "jwc_temp.txt") {  // the output cannot be had: left as it was
        ExpectRun(run, 1, "jwc_temp.txt", kOldOutput);
      } else {
        ExpectRun(run, 1, "temp.txt", "");
      }
      if (testing::Test::HasFailure()) return;  // one fault at a time is enough to read
    }
  }
  // Both opens and threads, both locks and checks, the emptying, several
  // reads and writes, both closes.
  EXPECT_GE(nFaults, 20u);
}

// The output that is the input under another name is refused, and so it is
// when the look-up of the input or the output's status fails: the check
// that tells them apart cannot be made, and nothing is emptied on a guess.
TEST(TracedFaultTest, TheInputIsNeverEmptiedThroughALink) {
  std::string strTrace;
  ExpectRun(RunTraced("", "", &strTrace, true), 1, "jwc_temp.txt", ManyBuffersInput());
  const std::vector<CCall> calls = ReadTrace(strTrace);
  // The status calls by name of temp.txt and by descriptor of jwc_temp.txt,
  // each as the N-th status call of its thread, on any file.
  std::map<long, long> counted;
  std::vector<long> faults;
  for (const CCall& call : calls) {
    if (call.strName != kStatusCall) continue;
    const long n = ++counted[call.nThread];
    if (call.strArgs.rfind("AT_FDCWD, \"temp.txt\"", 0) == 0 || call.strFile == "jwc_temp.txt") faults.push_back(n);
  }
  ASSERT_EQ(faults.size(), 2u);
  for (const long n : faults) {
    SCOPED_TRACE(testing::Message() << kStatusCall << " " << n);
    const CRun run = RunTraced(std::string(kStatusCall) + ":error=EIO:when=" + std::to_string(n), "", nullptr, true);
    ExpectRun(run, 1, "jwc_temp.txt", ManyBuffersInput());
  }
}

}  // namespace
