#include "run/line_writer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/file.h"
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

// Lines and bytes as read through a writer of 16 bytes: what is written,
// and in which pieces. Each buffer ends at a line end; a line longer than
// the buffer is written from where it stands.
void WriteTheSequence(CLineWriter& writer) {
  writer.WriteLine({"ab", {}});                     // 4 bytes kept
  writer.WriteAsRead("cd\r\n");                   // 8 kept
  writer.WriteAsRead("0123456789abcdef\r\n");     // longer than the buffer: 8, then these 18
  writer.WriteLine({"e", {}});                      // 3 kept
  writer.WriteAsRead("fghij\r\nklm\r\nnop\r\n");  // 3 + 7 + 5 fit, 3 + 7 + 5 + 5 do not: 15
  writer.WriteLine({"", ""});                     // 7 kept
  writer.WriteLine({"ch 1 2 ", "3 4 and a text"});  // longer: 7, then its two parts, then 2 kept
  writer.WriteLine({"x", "y"});                   // 2 + 4: 6
  writer.Flush();
}

const char kSequence[] =
    "ab\r\ncd\r\n0123456789abcdef\r\ne\r\nfghij\r\nklm\r\nnop\r\n\r\nch 1 2 3 4 and a text\r\nxy\r\n";
const std::vector<size_t> kWriteSizes = {8, 18, 15, 7, 7, 14, 6};

TEST(LineWriterTest, WritesLinesAndBytesAsReadInOrder) {
  for (bool bThread : {false, true}) {
    CMemoryPlatform platform;
    std::unique_ptr<CFile> pFile = platform.OpenForWriting("jwc_temp.txt", "temp.txt");
    CLineWriter writer(*pFile, 16, bThread);
    WriteTheSequence(writer);
    EXPECT_EQ(platform.m_files["jwc_temp.txt"], kSequence) << bThread;
    EXPECT_EQ(WriteSizes(platform), kWriteSizes) << bThread;
  }
}

TEST(LineWriterTest, AFailedWriteEndsTheWritingAndLeavesWholeLines) {
  // Operation 1 opens the file; the writes are 2 to 8. A failing write
  // writes nothing, or, on a disk that fills up, takes half its bytes and
  // fails the next write: either way the file is cut back to the whole
  // lines written.
  for (bool bThread : {false, true}) {
    for (bool bDiskFillsUp : {false, true}) {
      for (size_t nFailAt = 2; nFailAt <= 1 + kWriteSizes.size(); ++nFailAt) {
        SCOPED_TRACE(testing::Message() << "thread " << bThread << ", disk fills up " << bDiskFillsUp
                                        << ", fail at " << nFailAt);
        CMemoryPlatform platform;
        platform.m_nFailAt = nFailAt;
        platform.m_bDiskFillsUp = bDiskFillsUp;
        std::unique_ptr<CFile> pFile = platform.OpenForWriting("jwc_temp.txt", "temp.txt");
        CLineWriter writer(*pFile, 16, bThread);
        std::string strCaught;
        try {
          WriteTheSequence(writer);
        } catch (const CFileException& e) {
          strCaught = e.FileName();
        }
        EXPECT_EQ(strCaught, CMemoryPlatform::FullPathOf("jwc_temp.txt"));
        writer.Flush();  // writes nothing more
        size_t nWritten = 0;
        for (size_t i = 0; i + 2 < nFailAt; ++i) nWritten += kWriteSizes[i];
        if (bDiskFillsUp) nWritten += kWriteSizes[nFailAt - 2] / 2;
        EXPECT_EQ(WriteSizes(platform).size(), bDiskFillsUp ? nFailAt : nFailAt - 1);
        EXPECT_EQ(platform.m_files["jwc_temp.txt"], WholeLines(kSequence, nWritten));
        EXPECT_EQ(platform.m_operations.back().nKind, CMemoryPlatform::Operation::Cut);
      }
    }
  }
}

}  // namespace
