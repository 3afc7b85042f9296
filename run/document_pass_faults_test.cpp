// File-fault injection: the pass is run again and again, with the N-th file
// operation failing, for N = 1, 2, ... until the pass gets through without
// meeting the fault.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "convert/dravel03_doc.h"
#include "run/file_pass.h"
#include "tests/memory_platform.h"
#include "tests/pass_run.h"

namespace {

using Operation = CMemoryPlatform::Operation;

const char kMissing[] = ": ファイルがありません";
const char kOldOutput[] = "old contents\r\n";

struct CRun {
  std::vector<CMemoryPlatform::COperation> operations;
  std::vector<std::string> messages;
  std::string strOutput;
  bool bErrorReported;
  bool bFaultReached;
};

CRun Run(const std::string& strInput, size_t nBufferSize, size_t nFailAt, bool bFailLater) {
  CMemoryPlatform platform;
  platform.m_files["temp.txt"] = strInput;
  platform.m_files["jwc_temp.txt"] = kOldOutput;
  platform.m_nFailAt = nFailAt;
  platform.m_bFailLater = bFailLater;
  CDravel03Doc doc(platform, "/G1");
  ConvertInTurn(doc, platform, nBufferSize);
  EXPECT_EQ(platform.m_nOpenFiles, 0) << "fault at " << nFailAt;
  EXPECT_EQ(platform.m_nMisuses, 0) << "fault at " << nFailAt;
  EXPECT_EQ(platform.m_files["temp.txt"], strInput) << "fault at " << nFailAt;
  return {platform.m_operations, platform.m_messages, platform.m_files["jwc_temp.txt"], doc.ErrorReported(),
          platform.FaultReached()};
}

// What the fault-free run wrote before its operation number `nBefore`.
std::string WrittenBefore(const CRun& clean, size_t nBefore) {
  std::string strWritten;
  size_t nPos = 0;
  for (size_t i = 0; i + 1 < nBefore; ++i) {
    if (clean.operations[i].nKind != Operation::Write) continue;
    strWritten += clean.strOutput.substr(nPos, clean.operations[i].nSize);
    nPos += clean.operations[i].nSize;
  }
  return strWritten;
}

size_t BytesReadBefore(const CRun& clean, size_t nBefore) {
  size_t nBytes = 0;
  for (size_t i = 0; i + 1 < nBefore; ++i) {
    if (clean.operations[i].nKind == Operation::Read) nBytes += clean.operations[i].nSize;
  }
  return nBytes;
}

struct FaultCase {
  const char* name;
  size_t nInputSize;
  size_t nLongLine;
  size_t nBufferSize;
};

void PrintTo(const FaultCase& c, std::ostream* pOut) { *pOut << c.name; }

class ConvertFaultTest : public testing::TestWithParam<FaultCase> {};

// For each N: one message naming the failing file as the pass reports it,
// the error reported, nothing read or opened after the fault and nothing
// written after a failed write, and in jwc_temp.txt exactly the whole lines
// written before the fault (after a read error, all lines handled before
// it; after a failed close, all of them).
void CheckEveryFault(const FaultCase& c, bool bFailLater) {
  const std::string strInput = EveryKindOfLine(c.nInputSize, c.nLongLine);
  const CRun clean = Run(strInput, c.nBufferSize, 0, false);
  ASSERT_TRUE(clean.messages.empty());
  ASSERT_FALSE(clean.bErrorReported);
  size_t nReads = 0, nWrites = 0;
  for (const auto& operation : clean.operations) {
    nReads += operation.nKind == Operation::Read;
    nWrites += operation.nKind == Operation::Write;
  }
  ASSERT_GE(nReads, 4u);
  ASSERT_GE(nWrites, 4u);

  std::set<std::pair<Operation, std::string>> faulted;
  for (size_t n = 1;; ++n) {
    SCOPED_TRACE("fault at operation " + std::to_string(n));
    const CRun run = Run(strInput, c.nBufferSize, n, bFailLater);
    if (!run.bFaultReached) {
      EXPECT_EQ(n, clean.operations.size() + 1);
      EXPECT_TRUE(run.messages.empty());
      EXPECT_EQ(run.strOutput, clean.strOutput);
      break;
    }
    ASSERT_LE(n, clean.operations.size());
    const CMemoryPlatform::COperation& fault = run.operations[n - 1];
    faulted.emplace(fault.nKind, fault.strName);
    EXPECT_EQ(fault.nKind, clean.operations[n - 1].nKind);
    EXPECT_EQ(fault.strName, clean.operations[n - 1].strName);
    // Opening a file, and checking the output before it is emptied, fail
    // under the name the pass gave.
    const bool bOpen = fault.nKind == Operation::Open || fault.nKind == Operation::Check;
    const std::string strShown = bOpen ? fault.strName : CMemoryPlatform::FullPathOf(fault.strName);
    EXPECT_EQ(run.messages, std::vector<std::string>{strShown + kMissing});
    EXPECT_TRUE(run.bErrorReported);

    for (size_t i = n; i < run.operations.size(); ++i) {
      const Operation nKind = run.operations[i].nKind;
      EXPECT_TRUE(nKind != Operation::Open && nKind != Operation::Check && nKind != Operation::Read)
          << "operation " << i + 1;
      EXPECT_FALSE(fault.nKind == Operation::Write && nKind == Operation::Write) << "operation " << i + 1;
    }

    if (bOpen && fault.strName == "jwc_temp.txt") {
      EXPECT_EQ(run.strOutput, kOldOutput);  // left as it was
      EXPECT_EQ(run.operations.size(), n);   // and temp.txt not opened
      continue;
    }
    std::string strExpected;
    if (bFailLater) {
      // Not even the cut back succeeds: a line longer than the buffers,
      // written in pieces, can be left without its end.
      strExpected = WrittenBefore(clean, n);
    } else if (fault.nKind == Operation::Write) {
      const std::string strWritten = WrittenBefore(clean, n);
      strExpected = WholeLines(strWritten, strWritten.size());
    } else if (fault.nKind == Operation::Read) {
      strExpected = Run(WholeLines(strInput, BytesReadBefore(clean, n)), c.nBufferSize, 0, false).strOutput;
    } else if (fault.nKind == Operation::Close) {
      strExpected = clean.strOutput;
    }
    // The first bytes of the fault-free output; whole lines unless even the
    // cut back failed.
    EXPECT_EQ(run.strOutput.size(), strExpected.size());
    EXPECT_TRUE(run.strOutput == strExpected);
    EXPECT_EQ(clean.strOutput.compare(0, run.strOutput.size(), run.strOutput), 0);
    if (!run.strOutput.empty() && !bFailLater) {
      EXPECT_EQ(run.strOutput.substr(run.strOutput.size() - 2), "\r\n");
    }
    if (testing::Test::HasFailure()) return;  // one N at fault is enough to read
  }
  const std::set<std::pair<Operation, std::string>> every = {
      {Operation::Open, "jwc_temp.txt"}, {Operation::Check, "jwc_temp.txt"}, {Operation::Open, "temp.txt"},
      {Operation::Read, "temp.txt"},     {Operation::Write, "jwc_temp.txt"}, {Operation::Close, "temp.txt"},
      {Operation::Close, "jwc_temp.txt"}};
  EXPECT_EQ(faulted, every);
}

TEST_P(ConvertFaultTest, EachOperationFailingOnce) { CheckEveryFault(GetParam(), false); }

TEST_P(ConvertFaultTest, EveryOperationFailingFromOneOn) { CheckEveryFault(GetParam(), true); }

// The output that is the input under another name: emptying it would empty
// the input, so the pass stops before, and both are left as they were.
TEST(ConvertLinkedOutputTest, IsLeftAloneAndReported) {
  CMemoryPlatform platform;
  platform.m_files["temp.txt"] = "ch 1 2 3 4 A\n";
  platform.m_links["jwc_temp.txt"] = "temp.txt";
  CDravel03Doc doc(platform, "/G1");
  ConvertInTurn(doc, platform, CFilePass::kBufferSize);
  EXPECT_EQ(platform.m_messages, std::vector<std::string>{std::string("jwc_temp.txt") + kMissing});
  EXPECT_EQ(platform.m_files, (std::map<std::string, std::string>{{"temp.txt", "ch 1 2 3 4 A\n"}}));
  EXPECT_EQ(platform.m_operations.size(), 2u);  // opened and checked; temp.txt not opened
  EXPECT_EQ(platform.m_nOpenFiles, 0);
}

INSTANTIATE_TEST_SUITE_P(Buffers, ConvertFaultTest,
                         testing::Values(FaultCase{"SmallBuffers", 3000, 200, 64},
                                         FaultCase{"DefaultBuffers", 3 * 1024 * 1024, 300 * 1024,
                                                   CFilePass::kBufferSize}),
                         [](const testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

}  // namespace
