#include "run/line_reader.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

#include "platform/file.h"

namespace {}  // namespace

CLineReader::CLineReader(CFile& file, size_t nBufferSize, bool bThread, std::function<void()> beforeRefill)
    : m_file(file),
      m_beforeRefill(std::move(beforeRefill)),
      m_buffer(nBufferSize),
      m_readAhead([this] { m_nReadAhead = m_file.Read(m_spare.data(), m_spare.size()); }, bThread) {}

bool CLineReader::Fill() {
  if (m_bInputEnded) return false;
  if (m_beforeRefill) m_beforeRefill();
  m_nPos = 0;
  m_nEnd = ReadNext();
  if (m_nEnd == 0) {
    m_bInputEnded = true;
    return false;
  }
  // Finding the end byte once per buffer keeps it off the per-line path.
  if (const char* pStop = FindByte(m_buffer.data(), m_nEnd, kEndOfInput)) {
    m_nEnd = static_cast<size_t>(pStop - m_buffer.data());
    m_bInputEnded = true;
    return true;
  }
  // Only a full buffer says that more is to come: a file that fits in one
  // costs no second buffer and no thread.
  if (m_nEnd == m_buffer.size()) {
    if (m_spare.size() == 0) m_spare.Resize(m_buffer.size());
    m_readAhead.Start();
    m_bReadingAhead = true;
  }
  return true;
}

size_t CLineReader::ReadNext() {
  if (!m_bReadingAhead) return m_file.Read(m_buffer.data(), m_buffer.size());
  m_bReadingAhead = false;
  m_readAhead.Wait();
  m_buffer.swap(m_spare);
  return m_nReadAhead;
}

void CLineReader::AppendToLongLine(const char* pData, size_t nSize) {
  if (m_nLongLine + nSize > m_longLine.size()) {
    try {
      // Half as much again, short of the largest size, until the line is
      // longer than that.
      const size_t nGrown = std::min(m_longLine.size() + m_longLine.size() / 2, CByteBuffer::kMaxSize);
      m_longLine.Resize(std::max(m_nLongLine + nSize, nGrown));
    } catch (const std::bad_alloc&) {
      // The line cannot be had; its memory goes back, for what follows.
      m_longLine.Free();
      m_nLongLine = 0;
      throw;
    }
  }
  std::memcpy(m_longLine.data() + m_nLongLine, pData, nSize);
  m_nLongLine += nSize;
}

bool CLineReader::ReadLineAcrossBuffers(CInputLine& line) {
  line.asRead = std::string_view();
  m_nLongLine = 0;
  for (;;) {
    if (m_nPos == m_nEnd && !Fill()) {
      if (m_nLongLine == 0) return false;
      line.text = std::string_view(m_longLine.data(), m_nLongLine);  // the last line, without a line end
      return true;
    }
    const char* pStart = m_buffer.data() + m_nPos;
    const size_t nAvailable = m_nEnd - m_nPos;
    if (nAvailable == 0) continue;  // kEndOfInput at the start of a buffer
    const char* pFeed = FindByte(pStart, nAvailable, kLineFeed);
    if (pFeed == nullptr) {
      AppendToLongLine(pStart, nAvailable);
      m_nPos = m_nEnd;
      continue;
    }
    const size_t nLength = static_cast<size_t>(pFeed - pStart);
    m_nPos += nLength + 1;
    if (m_nLongLine == 0) {
      line.asRead = std::string_view(pStart, nLength + 1);
      line.text = WithoutCarriageReturn(std::string_view(pStart, nLength));
      return true;
    }
    AppendToLongLine(pStart, nLength);
    line.text = WithoutCarriageReturn(std::string_view(m_longLine.data(), m_nLongLine));
    return true;
  }
}
