#pragma once

#include <functional>
#include <string_view>

#include "platform/find_byte.h"
#include "run/background_task.h"
#include "run/byte_buffer.h"
#include "run/line_format.h"

class CFile;

// One line as the reader gives it.
struct CInputLine {
  std::string_view text;  // without its line end; valid until the next line is read
  // The text and the line end that ended it, as they lie together in the
  // buffer; empty for a line put together across buffers, and for a last
  // line without a line end. Valid until the buffer is filled again.
  std::string_view asRead;
};

// Reads the lines of a file, as run/line_format.h has them, through one
// large buffer. Once a buffer comes back full, the next one is read ahead (see
// CBackgroundTask); a failed read shows when its bytes are needed, after
// every line before them.
class CLineReader {
 public:
  // `nBufferSize` is at least 1. `beforeRefill`, when given, is called
  // before the buffer is filled again: the last moment at which the lines
  // given so far can still be used.
  CLineReader(CFile& file, size_t nBufferSize, bool bThread, std::function<void()> beforeRefill = {});

  // The next line; false at the end of the input. Read errors throw the
  // file's CFileException; std::bad_alloc when a long line cannot be held,
  // which is then dropped. A line that lies whole in the buffer, nearly
  // every line, is taken inline.
  bool ReadLine(CInputLine& line) {
    if (m_nPos < m_nEnd) {
      const char* pStart = m_buffer.data() + m_nPos;
      if (const char* pFeed = FindByte(pStart, m_nEnd - m_nPos, kLineFeed)) {
        const size_t nLength = static_cast<size_t>(pFeed - pStart);
        m_nPos += nLength + 1;
        line.asRead = std::string_view(pStart, nLength + 1);
        line.text = WithoutCarriageReturn(std::string_view(pStart, nLength));
        return true;
      }
    }
    return ReadLineAcrossBuffers(line);
  }

 private:
  // A line that runs past the end of the buffer, or the first line after it.
  bool ReadLineAcrossBuffers(CInputLine& line);
  bool Fill();
  // The bytes of the next read, in m_buffer.
  size_t ReadNext();
  void AppendToLongLine(const char* pData, size_t nSize);

  CFile& m_file;
  const std::function<void()> m_beforeRefill;
  CByteBuffer m_buffer;
  size_t m_nPos = 0;
  size_t m_nEnd = 0;
  bool m_bInputEnded = false;  // end of file or kEndOfInput: nothing more is read
  CByteBuffer m_longLine;      // a line that runs past the end of the buffer
  size_t m_nLongLine = 0;
  CByteBuffer m_spare;      // the buffer read ahead
  size_t m_nReadAhead = 0;  // what that read gave
  bool m_bReadingAhead = false;
  CBackgroundTask m_readAhead;  // last: it ends before the buffers do
};
