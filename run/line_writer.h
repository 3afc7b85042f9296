#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

#include "convert/output_line.h"
#include "run/background_task.h"
#include "run/byte_buffer.h"

class CFile;

// Writes lines, each followed by CR LF, through one large buffer. When a
// buffer is full it is written by a CBackgroundTask while a second one fills.
// A failed write throws the file's CFileException, at once or at a later
// call; the file is then cut back to the end of the last whole line written,
// where it can be cut, and nothing more is written.
class CLineWriter {
 public:
  // `nBufferSize` is at least 2, room for one line end.
  CLineWriter(CFile& file, size_t nBufferSize, bool bThread);

  // A line that fits in the buffer, nearly every line, is taken inline.
  void WriteLine(const COutputLine& text) {
    if (m_nUsed + text.size() + 2 > m_buffer.size()) {
      WriteLineAfterHandOff(text);
      return;
    }
    char* pOut = m_buffer.data() + m_nUsed;
    std::memcpy(pOut, text.strHead.data(), text.strHead.size());
    pOut += text.strHead.size();
    if (!text.strTail.empty()) std::memcpy(pOut, text.strTail.data(), text.strTail.size());
    pOut += text.strTail.size();
    pOut[0] = '\r';
    pOut[1] = '\n';
    m_nUsed += text.size() + 2;
  }

  // Writes bytes as they are: whole lines with their line ends.
  void WriteAsRead(std::string_view bytes);

  // Writes everything given so far, and waits until it is written. After a
  // failed write it does nothing.
  void Flush();

 private:
  void WriteLineAfterHandOff(const COutputLine& text);
  // Has what the buffer holds written: in the background.
  void HandOff();
  // Writes `data` from where it stands, once the background write is done.
  void WriteDirectly(std::string_view data);
  // Does a write; a failure cuts the file back and ends the writing.
  template <class Write>
  void Guarded(Write write);
  void WriteSpare();
  // Writes all of `data`, which a write may take in parts, and keeps count.
  void WriteWhole(std::string_view data);

  CFile& m_file;
  CByteBuffer m_buffer;
  size_t m_nUsed = 0;
  CByteBuffer m_spare;  // the buffer written in the background
  size_t m_nSpareUsed = 0;
  uint64_t m_nWritten = 0;     // bytes written to the file
  uint64_t m_nWholeLines = 0;  // of those, the bytes up to the end of the last whole line
  bool m_bFailed = false;
  CBackgroundTask m_writeBehind;  // last: it ends before the buffers do
};
