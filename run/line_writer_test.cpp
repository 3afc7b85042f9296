/*
 * Checks CLineWriter against CMemoryPlatform, which records each operation and can be made to fail
 * one of them. One test writes a fixed mix of texts, records and bytes as read, with and without a
 * thread and at several batch sizes, and compares the file with kSequence. The other fails each
 * write of that sequence in turn and checks that the file is cut back to whole lines and that
 * nothing more is written.
 */
#include "run/line_writer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/file.h"
#include "tests/line_text.h"
#include "tests/memory_platform.h"
#include "tests/pass_run.h"

namespace {

std::vector<size_t> WriteSizes(const CMemoryPlatform& platform) {
  std::vector<size_t> sizes;
  for (const CMemoryPlatform::COperation& op : platform.m_operations) {
    if (op.nKind == CMemoryPlatform::Operation::Write) sizes.push_back(op.nSize);
  }
  return sizes;
}

const std::string kLong(300, 'L');  // longer than a small batch

// Texts, records and bytes as read, short and longer than a batch.
void WriteTheSequence(CLineWriter& writer) {
  CRewrittenRecord record;
  writer.WriteLine(COutputLine::AsRead("ab"));
  writer.WriteWithLineEnds("cd\r\n");
  writer.WriteLine(RewrittenLine(record, "ch", -20, 17.5, 30, -0.0, "HELLO WORLD"));
  writer.WriteLine(COutputLine::AsRead(""));
  writer.WriteWithLineEnds("0123456789abcdef\r\nfghij\r\n");
  writer.WriteLine(COutputLine::AsRead(kLong));
  writer.WriteLine(RewrittenLine(record, "cs", 1e-300, 2, 0.1, 4, kLong));
  writer.WriteWithLineEnds(kLong + "\n");
  writer.WriteLine(RewrittenLine(record, "cv", 1, 2, 3, 4, ""));
  writer.WriteLine(COutputLine::AsRead("x"));
  writer.Flush();
}

// Records print their numbers by the number output rule, so -0.0 shows as 0. Bytes given with
// their line ends keep them as they are, so the lone line feed after kLong stays.
const std::string kSequence = "ab\r\ncd\r\nch -20 17.5 30 0 HELLO WORLD\r\n\r\n0123456789abcdef\r\nfghij\r\n" + kLong +
                              "\r\ncs 1e-300 2 0.1 4 " + kLong + "\r\n" + kLong + "\ncv 1 2 3 4 \r\nx\r\n";

TEST(LineWriterTest, WritesTextsRecordsAndBytesInOrder) {
  for (bool bThread : {false, true}) {
    // A size of 1 is raised to the least batch. The smaller sizes make the sequence span several
    // batches and several writes.
    for (size_t nBufferSize : {size_t(1), size_t(100), size_t(4096)}) {
      CMemoryPlatform platform;
      std::unique_ptr<CFile> pFile = platform.OpenForWriting("jwc_temp.txt", "temp.txt");
      CLineWriter writer(*pFile, nBufferSize, bThread);
      WriteTheSequence(writer);
      EXPECT_EQ(platform.m_files["jwc_temp.txt"], kSequence) << bThread << " " << nBufferSize;
      if (nBufferSize < kSequence.size()) {
        EXPECT_GT(WriteSizes(platform).size(), 2u) << nBufferSize;
      }
    }
  }
}

TEST(LineWriterTest, AFailedWriteEndsTheWritingAndLeavesWholeLines) {
  // A failing write writes nothing, or, on a disk that fills up, takes half
  // its bytes and fails the next write: either way the file is cut back to
  // the whole lines written.
  for (bool bThread : {false, true}) {
    // A run without failure, with the same batch size and thread setting, gives the size of each
    // write. The expected file for a failure at any write can then be summed from those sizes.
    CMemoryPlatform clean;
    std::unique_ptr<CFile> pClean = clean.OpenForWriting("jwc_temp.txt", "temp.txt");
    CLineWriter cleanWriter(*pClean, 100, bThread);
    WriteTheSequence(cleanWriter);
    const std::vector<size_t> sizes = WriteSizes(clean);
    ASSERT_GE(sizes.size(), 4u);
    for (bool bDiskFillsUp : {false, true}) {
      // Operations 1 and 2 open and check the file; the writes follow.
      const size_t nOpening = 2;
      for (size_t nFailAt = nOpening + 1; nFailAt <= nOpening + sizes.size(); ++nFailAt) {
        SCOPED_TRACE(testing::Message() << "thread " << bThread << ", disk fills up " << bDiskFillsUp << ", fail at "
                                        << nFailAt);
        CMemoryPlatform platform;
        platform.m_nFailAt = nFailAt;
        platform.m_bDiskFillsUp = bDiskFillsUp;
        std::unique_ptr<CFile> pFile = platform.OpenForWriting("jwc_temp.txt", "temp.txt");
        CLineWriter writer(*pFile, 100, bThread);
        std::string strCaught;
        try {
          WriteTheSequence(writer);
        } catch (const CFileException& e) {
          strCaught = e.FileName();
        }
        EXPECT_EQ(strCaught, CMemoryPlatform::FullPathOf("jwc_temp.txt"));
        // After the failure, HandOff drops the batch and Wait returns at once, so this Flush
        // neither writes nor throws.
        writer.Flush();  // writes nothing more
        size_t nWritten = 0;
        const size_t nWrite = nFailAt - nOpening;  // the failing write, counted from 1
        for (size_t i = 0; i + 1 < nWrite; ++i) nWritten += sizes[i];
        // When the disk fills up, the failing write takes half its bytes and WriteAllOf tries to
        // write the rest, which fails. For nWrite 2, nWritten is sizes[0] plus half of sizes[1],
        // over three writes.
        if (bDiskFillsUp) nWritten += sizes[nWrite - 1] / 2;
        EXPECT_EQ(WriteSizes(platform).size(), bDiskFillsUp ? nWrite + 1 : nWrite);
        EXPECT_EQ(platform.m_files["jwc_temp.txt"], WholeLines(kSequence, nWritten));
        // The cut back is the last operation, so no write follows the failure.
        EXPECT_EQ(platform.m_operations.back().nKind, CMemoryPlatform::Operation::Cut);
      }
    }
  }
}

}  // namespace
