// The program in a hostile system, for real: a full disk, the limits of a
// process, closed standard descriptors, pipes, and an output that is the
// input under another name.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>

#include "run/file_pass.h"
#include "tests/pass_run.h"
#include "tests/program_run_posix.h"
#include "tests/test_support.h"

namespace {

const char kNoFile[] = ": ファイルがありません\n";

std::string CurrentPath(const std::string& strName) { return (std::filesystem::current_path() / strName).string(); }

// Checks that the program failed writing, without a signal, and left the
// first whole lines of the output.
void ExpectFailedWriting(const CProgramEnd& end, const std::string& strOutputPath) {
  EXPECT_EQ(end.nSignal, 0);
  EXPECT_EQ(end.nStatus, 1);
  EXPECT_EQ(end.strErr, "Dravel03: " + strOutputPath + kNoFile);
}

void ExpectWholeLinesOfTheOutput(const std::string& strWritten) {
  EXPECT_LT(strWritten.size(), ManyBuffersOutput().size());
  EXPECT_TRUE(strWritten == WholeLines(ManyBuffersOutput(), strWritten.size()))
      << "not the first whole lines of the output";
}

// A small tmpfs mounted on a folder of the test for as long as it lives.
class CSmallDisk {
 public:
  explicit CSmallDisk(const std::string& strName) : m_strDir(CurrentPath(strName)) {
    std::filesystem::create_directory(m_strDir);
    m_bMounted = mount("tmpfs", m_strDir.c_str(), "tmpfs", 0, "size=1m") == 0;
    if (!m_bMounted) m_strError = std::strerror(errno);
  }
  ~CSmallDisk() {
    if (m_bMounted) umount2(m_strDir.c_str(), MNT_DETACH);
  }

  bool Mounted() const { return m_bMounted; }
  const std::string& Error() const { return m_strError; }

 private:
  std::string m_strDir;
  bool m_bMounted = false;
  std::string m_strError;
};

TEST(RealFaultTest, ADiskThatFillsUp) {
  CScratchDir dir;
  CSmallDisk disk("disk");
  if (!disk.Mounted()) {
    const std::string strWhy = "a small tmpfs cannot be mounted here (" + disk.Error() + "; it needs root)";
    // Under CI a test that cannot run is a gap in what is tested.
    if (UnderCi()) FAIL() << strWhy;
    GTEST_SKIP() << strWhy;
  }
  std::filesystem::current_path("disk");
  const std::string strInput = ManyBuffersInput().substr(0, 600 * 1024);
  WriteBytes("temp.txt", strInput);
  const CProgramEnd end = RunProgram({"/G1"});
  ExpectFailedWriting(end, CurrentPath("jwc_temp.txt"));
  ExpectWholeLinesOfTheOutput(ReadBytes("jwc_temp.txt"));
  EXPECT_TRUE(ReadBytes("temp.txt") == strInput);
}

TEST(RealFaultTest, AFileSizeLimit) {
  CScratchDir dir;
  WriteBytes("temp.txt", ManyBuffersInput());
  const rlim_t nLimit = 200 * 1024;
  CProgramStart start;
  start.args = {"/G1"};
  start.limits = {{RLIMIT_FSIZE, nLimit}};
  const CProgramEnd end = RunProgram(start);
  ExpectFailedWriting(end, CurrentPath("jwc_temp.txt"));
  // The system takes a write up to the limit, and fails the next one.
  EXPECT_TRUE(ReadBytes("jwc_temp.txt") == WholeLines(ManyBuffersOutput(), nLimit));
  EXPECT_TRUE(ReadBytes("temp.txt") == ManyBuffersInput());
}

TEST(RealFaultTest, AMemoryLimit) {
  if (DRAVEL03_SANITIZED) GTEST_SKIP() << "a sanitized program needs more address space than any limit leaves";
  CScratchDir dir;
  // A line of 512 MiB, after a few others: the zero bytes of a sparse file.
  const std::string strLines = "hs 1\nhch 2.5\ncn1\nch 10 20 -30 -10 ABC\n1 2 3 4\n";
  WriteBytes("temp.txt", strLines);
  ASSERT_EQ(truncate("temp.txt", 512 << 20), 0);
  CProgramStart start;
  start.args = {"/G1"};
  start.limits = {{RLIMIT_AS, rlim_t{128} << 20}};
  const CProgramEnd end = RunProgram(start);
  EXPECT_EQ(end.nSignal, 0);
  EXPECT_EQ(end.nStatus, 1);
  EXPECT_EQ(end.strErr, "Dravel03: " + CurrentPath("temp.txt") + ": メモリが足りません\n");
  EXPECT_EQ(ReadBytes("jwc_temp.txt"), ConvertInMemory("/G1", strLines, CFilePass::kBufferSize));
}

TEST(RealFaultTest, ClosedStandardDescriptors) {
  {
    // Without standard error, the message is lost, but never written into
    // jwc_temp.txt.
    CScratchDir dir;
    CProgramStart start;
    start.args = {"/G1"};
    start.closedDescriptors = {2};
    const CProgramEnd end = RunProgram(start);
    EXPECT_EQ(end.nStatus, 1);
    EXPECT_EQ(ReadBytes("jwc_temp.txt"), "");
  }
  CScratchDir dir;
  WriteBytes("temp.txt", ManyBuffersInput());
  CProgramStart start;
  start.args = {"/G1"};
  start.closedDescriptors = {0, 1, 2};
  const CProgramEnd end = RunProgram(start);
  EXPECT_EQ(end.nStatus, 0);
  EXPECT_TRUE(ReadBytes("jwc_temp.txt") == ManyBuffersOutput());
}

TEST(RealFaultTest, AnOutputPipeWhoseReaderHasGone) {
  CScratchDir dir;
  WriteBytes("temp.txt", ManyBuffersInput());
  ASSERT_EQ(mkfifo("jwc_temp.txt", 0600), 0);
  std::thread reader([] {
    const int fd = open("jwc_temp.txt", O_RDONLY);
    char buffer[10];
    EXPECT_GT(read(fd, buffer, sizeof buffer), 0);
    close(fd);
  });
  const CProgramEnd end = RunProgram({"/G1"});
  reader.join();
  ExpectFailedWriting(end, CurrentPath("jwc_temp.txt"));
}

TEST(RealFaultTest, AnInputPipeIsReadAsItComes) {
  CScratchDir dir;
  ASSERT_EQ(mkfifo("temp.txt", 0600), 0);
  std::thread writer([] {
    const int fd = open("temp.txt", O_WRONLY);
    for (size_t nDone = 0; nDone < ManyBuffersInput().size();) {
      const ssize_t n = write(fd, ManyBuffersInput().data() + nDone, ManyBuffersInput().size() - nDone);
      ASSERT_GT(n, 0);
      nDone += static_cast<size_t>(n);
    }
    close(fd);
  });
  const CProgramEnd end = RunProgram({"/G1"});
  writer.join();
  EXPECT_EQ(end.nStatus, 0);
  EXPECT_TRUE(ReadBytes("jwc_temp.txt") == ManyBuffersOutput());
}

TEST(RealFaultTest, AnOutputThatIsTheInputUnderAnotherName) {
  const struct {
    const char* pName;
    void (*link)();
  } cases[] = {
      {"jwc_temp.txt a symbolic link to temp.txt", [] { symlink("temp.txt", "jwc_temp.txt"); }},
      {"jwc_temp.txt a hard link to temp.txt", [] { link("temp.txt", "jwc_temp.txt"); }},
      {"temp.txt a symbolic link to jwc_temp.txt",
       [] {
         rename("temp.txt", "jwc_temp.txt");
         symlink("jwc_temp.txt", "temp.txt");
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pName);
    CScratchDir dir;
    WriteBytes("temp.txt", ManyBuffersInput());
    c.link();
    const CProgramEnd end = RunProgram({"/G1"});
    EXPECT_EQ(end.nStatus, 1);
    EXPECT_EQ(end.strErr, std::string("Dravel03: jwc_temp.txt") + kNoFile);
    EXPECT_TRUE(ReadBytes("temp.txt") == ManyBuffersInput());
    EXPECT_TRUE(ReadBytes("jwc_temp.txt") == ManyBuffersInput());
  }
}

}  // namespace
