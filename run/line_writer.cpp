/*
 * Gathers lines into a batch of headed entries on the caller's thread, then swaps that batch with
 * the spare one so that a CBackgroundTask can expand it into m_out and write it while the next
 * batch fills. Each handoff first waits for the previous batch, so at most one batch is ever in
 * the background. A failure seen in that wait cuts the file back to m_nWholeLines and stops all
 * later writing.
 */
#include "run/line_writer.h"

#include <algorithm>

#include "numbers/number_format.h"
#include "platform/file.h"

namespace {

// Room for one entry of each kind, with a byte of text.
constexpr size_t kLeastBatch = 64;

}  // namespace

// The batch is at least kLeastBatch, so WriteInPieces always finds room for a header and one byte.
// m_out is at least kRecordNumbersRoom, so one record's numbers fit once WriteOut has emptied it.
CLineWriter::CLineWriter(CFile& file, size_t nBufferSize, bool bThread)
    : m_file(file),
      m_batch(std::max(nBufferSize, kLeastBatch)),
      m_out(std::max(nBufferSize, kRecordNumbersRoom)),
      m_writeBehind([this] { WriteBatch(); }, bThread) {}

void CLineWriter::WriteRecord(const CRewrittenRecord& record) {
  // Three headers: one each for the keyword, the numbers and the text with its line end. When
  // these do not fit, the record goes in pieces that may span batches, but the numbers stay whole
  // in one entry.
  const size_t nSize = 3 * sizeof(CEntry) + record.strKeyword.size() + sizeof record.dNumber + record.strText.size();
  if (m_nUsed + nSize > m_batch.size()) {
    WriteInPieces(record.strKeyword);
    if (m_nUsed + sizeof(CEntry) + sizeof record.dNumber > m_batch.size()) HandOff();
    Add(kNumbers, record.dNumber, sizeof record.dNumber);
    WriteInPieces(record.strText);
    WriteInPieces(kLineEnd);
    return;
  }
  Add(kBytes, record.strKeyword.data(), record.strKeyword.size());
  Add(kNumbers, record.dNumber, sizeof record.dNumber);
  Add(kLine, record.strText.data(), record.strText.size());
}

void CLineWriter::WriteInPieces(std::string_view bytes) {
  while (!bytes.empty()) {
    // The >= leaves room for at least one byte after the header, so each pass of the loop takes
    // some bytes.
    if (m_nUsed + sizeof(CEntry) >= m_batch.size()) HandOff();
    const size_t nTake = std::min(bytes.size(), m_batch.size() - m_nUsed - sizeof(CEntry));
    Add(kBytes, bytes.data(), nTake);
    bytes.remove_prefix(nTake);
  }
}

void CLineWriter::Flush() {
  HandOff();
  Wait();
}

void CLineWriter::HandOff() {
  if (m_bFailed) m_nUsed = 0;  // nothing more is written
  if (m_nUsed == 0) return;
  Wait();
  if (m_spare.size() == 0) m_spare.Resize(m_batch.size());
  m_batch.swap(m_spare);
  m_nSpareUsed = std::exchange(m_nUsed, 0);
  m_writeBehind.Start();
}

void CLineWriter::Wait() {
  if (m_bFailed) return;
  try {
    m_writeBehind.Wait();
  } catch (const CFileException&) {
    m_bFailed = true;
    m_nUsed = 0;
    // The file then keeps only the bytes up to the last line feed written, so it holds whole
    // lines.
    try {
      m_file.CutBack(m_nWholeLines);
    } catch (const CFileException&) {
      // Reported once already: the write's failure is the one shown.
    }
    throw;
  }
}

void CLineWriter::WriteBatch() {
  const char* p = m_spare.data();
  const char* const pEnd = p + m_nSpareUsed;
  while (p < pEnd) {
    CEntry entry;
    std::memcpy(&entry, p, sizeof entry);
    p += sizeof entry;
    if (entry.nKind == kNumbers) {
      if (m_out.size() - m_nOut < kRecordNumbersRoom) WriteOut();
      double dNumber[4];
      std::memcpy(dNumber, p, sizeof dNumber);
      m_nOut = static_cast<size_t>(WriteRecordNumbers(m_out.data() + m_nOut, dNumber) - m_out.data());
    } else {
      Put(p, entry.nSize);
      if (entry.nKind == kLine) Put(kLineEnd.data(), kLineEnd.size());
    }
    p += entry.nSize;
  }
  // Every batch ends with its bytes in the file, so the Wait in Flush returns only once all of it
  // has been written.
  WriteOut();
}

void CLineWriter::Put(const char* pData, size_t nSize) {
  while (nSize > 0) {
    if (m_nOut == m_out.size()) WriteOut();
    const size_t nTake = std::min(nSize, m_out.size() - m_nOut);
    std::memcpy(m_out.data() + m_nOut, pData, nTake);
    m_nOut += nTake;
    pData += nTake;
    nSize -= nTake;
  }
}

void CLineWriter::WriteOut() {
  WriteAllOf(std::string_view(m_out.data(), m_nOut));
  m_nOut = 0;
}

void CLineWriter::WriteAllOf(std::string_view data) {
  while (!data.empty()) {
    const size_t nTaken = m_file.Write(data.data(), data.size());
    // Only the bytes this write took are counted. With m_nWritten 10 and "ab\r\ncd" taken, the
    // last line feed at offset 3 makes m_nWholeLines 14.
    const size_t nFeed = data.substr(0, nTaken).rfind(kLineFeed);
    if (nFeed != std::string_view::npos) m_nWholeLines = m_nWritten + nFeed + 1;
    m_nWritten += nTaken;
    data.remove_prefix(nTaken);
  }
}
