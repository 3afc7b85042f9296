#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

#include "convert/output_line.h"
#include "run/background_task.h"
#include "run/byte_buffer.h"
#include "run/line_format.h"

class CFile;

// Writes lines, each followed by kLineEnd. The lines are gathered in a batch,
// as they are given: texts as bytes, a rewritten record's numbers as they
// are. A full batch is written out by a CBackgroundTask, which turns the
// numbers into text (by the number output rule) and writes the bytes, while
// the next batch fills: so that work goes on a second core.
//
// A failed write throws the file's CFileException, at once or at a later
// call; the file is then cut back to the end of the last whole line written,
// where it can be cut, and nothing more is written.
class CLineWriter {
 public:
  // `nBufferSize` is the size of a batch and of the output written at a
  // time; small sizes are raised to what one entry needs.
  CLineWriter(CFile& file, size_t nBufferSize, bool bThread);

  // A line that fits in the batch, nearly every line, is taken inline.
  void WriteLine(const COutputLine& line) {
    if (line.GetKind() == COutputLine::Kind::kRecord) {
      WriteRecord(line.Record());
    } else if (m_nUsed + sizeof(CEntry) + line.Text().size() <= m_batch.size()) {
      Add(kLine, line.Text().data(), line.Text().size());
    } else {
      WriteInPieces(line.Text());
      WriteInPieces(kLineEnd);
    }
  }

  // Writes lines that already end in kLineEnd, as they are.
  void WriteWithLineEnds(std::string_view bytes) { WriteInPieces(bytes); }

  // Writes everything given so far, and waits until it is written. After a
  // failed write it does nothing.
  void Flush();

 private:
  // The head of each piece of a batch.
  enum Kind : uint32_t { kBytes, kLine, kNumbers };  // as they are; with the line end; four doubles
  struct CEntry {
    uint32_t nKind;
    uint32_t nSize;  // the bytes that follow
  };

  void Add(Kind nKind, const void* pData, size_t nSize) {
    const CEntry entry = {nKind, static_cast<uint32_t>(nSize)};
    char* pOut = m_batch.data() + m_nUsed;
    std::memcpy(pOut, &entry, sizeof entry);
    if (nSize > 0) std::memcpy(pOut + sizeof entry, pData, nSize);
    m_nUsed += sizeof entry + nSize;
  }

  void WriteRecord(const CRewrittenRecord& record);
  // Adds bytes as they are, across as many batches as they need.
  void WriteInPieces(std::string_view bytes);
  // Has the batch written in the background.
  void HandOff();
  // Waits for the background work; a failed write cuts the file back and
  // ends the writing.
  void Wait();

  // In the background: the batch handed off, written out.
  void WriteBatch();
  void Put(const char* pData, size_t nSize);
  void WriteOut();
  // Writes all of `data`, which a write may take in parts, and keeps count.
  void WriteAllOf(std::string_view data);

  // A cache line, as x86 processors have it: what one thread writes at
  // every line must not share one with what the other thread uses, or the
  // two processors hand it to and fro at every line.
  static constexpr size_t kCacheLine = 64;

  // The pass's thread's (the file, which never changes, both threads read).
  CFile& m_file;
  CByteBuffer m_batch;  // being filled
  size_t m_nUsed = 0;
  bool m_bFailed = false;
  // The writing thread, within WriteBatch; the pass's thread between batches.
  alignas(kCacheLine) CByteBuffer m_spare;  // handed off, being written
  size_t m_nSpareUsed = 0;
  CByteBuffer m_out;  // bytes of the batch handed off, before they are written
  size_t m_nOut = 0;
  uint64_t m_nWritten = 0;     // bytes written to the file
  uint64_t m_nWholeLines = 0;  // of those, the bytes up to the end of the last whole line

  // Last: it ends before the buffers do.
  alignas(kCacheLine) CBackgroundTask m_writeBehind;
};
