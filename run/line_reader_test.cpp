#include "run/line_reader.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/file.h"
#include "run/file_pass.h"
#include "tests/memory_platform.h"

namespace {

// Reads `data` with at most `nChunk` bytes a read, so that lines and CR LF
// pairs fall across buffer boundaries.
std::vector<std::string> ReadAll(const std::string& data, size_t nChunk, bool bThread = false,
                                 size_t nBufferSize = CFilePass::kBufferSize) {
  CMemoryPlatform platform;
  platform.m_files["temp.txt"] = data;
  platform.m_nReadChunk = nChunk;
  std::unique_ptr<CFile> pFile = platform.OpenForReading("temp.txt");
  CLineReader reader(*pFile, nBufferSize, bThread);
  std::vector<std::string> lines;
  CInputLine line;
  while (reader.ReadLine(line)) lines.emplace_back(line.text);
  return lines;
}

TEST(LineReaderTest, SplitsLinesAsTheFileHasThem) {
  using Lines = std::vector<std::string>;
  const struct {
    std::string data;
    Lines lines;
  } cases[] = {
      {"", {}},
      {"a\nb\n", {"a", "b"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb", {"a", "b"}},
      {"a\r\nb\r", {"a", "b\r"}},
      {"a\rb\n", {"a\rb"}},
      {"a\r\r\nb\n", {"a\r", "b"}},
      {"\n\n", {"", ""}},
      {"a\n\nb\n", {"a", "", "b"}},
      {"\r\n", {""}},
      {"a\nb\x1a"
       "c\nd\n",
       {"a", "b"}},
      {"a\n\x1a"
       "b",
       {"a"}},
      {"\x1a"
       "a\n",
       {}},
      {std::string("a\0b\n\0", 5), {std::string("a\0b", 3), std::string("\0", 1)}},
  };
  for (const auto& c : cases) {
    for (size_t nChunk : {size_t(1), size_t(2), size_t(3), CFilePass::kBufferSize}) {
      EXPECT_EQ(ReadAll(c.data, nChunk), c.lines) << "chunk " << nChunk << " data " << c.data;
      for (size_t nBufferSize : {size_t(1), size_t(2), size_t(3)}) {
        EXPECT_EQ(ReadAll(c.data, nChunk, true, nBufferSize), c.lines)
            << "in the background, chunk " << nChunk << " buffer " << nBufferSize << " data " << c.data;
      }
    }
  }
}

TEST(LineReaderTest, AFailedReadShowsWhenItsBytesAreNeeded) {
  // Reads of 4 bytes, ahead or in turn: operation 1 opens, reads are 2 to 6,
  // the last one at the end of the file. Every line before the failed
  // read's bytes is given, then the failure.
  const std::string data = "aaa\nbbb\nccc\nddd\n";
  for (size_t nFailAt = 2; nFailAt <= 7; ++nFailAt) {
    for (bool bThread : {false, true}) {
      CMemoryPlatform platform;
      platform.m_files["temp.txt"] = data;
      platform.m_nReadChunk = 4;
      platform.m_nFailAt = nFailAt;
      std::unique_ptr<CFile> pFile = platform.OpenForReading("temp.txt");
      CLineReader reader(*pFile, 4, bThread);
      std::vector<std::string> lines;
      std::string strCaught;
      try {
        CInputLine line;
        while (reader.ReadLine(line)) lines.emplace_back(line.text);
      } catch (const CFileException& e) {
        strCaught = e.FileName();
      }
      EXPECT_EQ(strCaught, nFailAt <= 6 ? CMemoryPlatform::FullPathOf("temp.txt") : "") << nFailAt;
      EXPECT_EQ(lines.size(), std::min<size_t>(nFailAt - 2, 4)) << nFailAt;
    }
  }
}

TEST(LineReaderTest, ReadsNothingAfterTheEndByte) {
  CMemoryPlatform platform;
  platform.m_files["temp.txt"] = std::string("a\n\x1a") + std::string(3 * CFilePass::kBufferSize, 'x');
  platform.m_nReadChunk = 4;
  std::unique_ptr<CFile> pFile = platform.OpenForReading("temp.txt");
  CLineReader reader(*pFile, CFilePass::kBufferSize, false);
  CInputLine line;
  while (reader.ReadLine(line)) {
  }
  size_t nRead = 0;
  for (const CMemoryPlatform::COperation& op : platform.m_operations) nRead += op.nSize;
  EXPECT_EQ(nRead, 4u);
}

TEST(LineReaderTest, GivesLinesAsTheyWereRead) {
  CMemoryPlatform platform;
  platform.m_files["temp.txt"] = "a\r\nb\nc\r\r\n\r\nd";
  std::unique_ptr<CFile> pFile = platform.OpenForReading("temp.txt");
  CLineReader reader(*pFile, CFilePass::kBufferSize, false);
  std::vector<std::string> asRead;
  CInputLine line;
  while (reader.ReadLine(line)) asRead.emplace_back(line.asRead);
  // The last line has no line end: there is nothing to give as read.
  EXPECT_EQ(asRead, (std::vector<std::string>{"a\r\n", "b\n", "c\r\r\n", "\r\n", ""}));
}

TEST(LineReaderTest, CallsBeforeRefillingWhileTheLinesAsReadAreWhole) {
  // Buffers of 8 bytes, so that lines fall across them: at each refill, the
  // lines given as read since the last one still hold their bytes.
  const std::string data = "ab\ncd\nef\r\ngh\nlonger line\nij\r\nk\n\nlm\nno";
  for (bool bThread : {false, true}) {
    CMemoryPlatform platform;
    platform.m_files["temp.txt"] = data;
    std::unique_ptr<CFile> pFile = platform.OpenForReading("temp.txt");
    std::vector<std::pair<std::string_view, std::string>> given;  // as read, and a copy
    std::string checked;
    CLineReader reader(*pFile, 8, bThread, [&] {
      for (const auto& [view, copy] : given) {
        EXPECT_EQ(view, copy) << bThread;
        checked += view;
      }
      given.clear();
    });
    CInputLine line;
    while (reader.ReadLine(line)) given.emplace_back(line.asRead, std::string(line.asRead));
    EXPECT_EQ(checked, "ab\ncd\ngh\nij\r\nk\n\nlm\n") << bThread;
  }
}

TEST(LineReaderTest, KeepsLongLinesWhole) {
  const std::string longLine(3 * CFilePass::kBufferSize + 17, 'q');
  const std::vector<std::string> lines = ReadAll("a\r\n" + longLine + "\r\nb", CFilePass::kBufferSize);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1], longLine);
  EXPECT_EQ(lines[2], "b");
}

}  // namespace
