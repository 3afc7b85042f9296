#include "run/line_writer.h"

#include <algorithm>

#include "platform/file.h"

CLineWriter::CLineWriter(CFile& file, size_t nBufferSize, bool bThread)
    : m_file(file), m_buffer(nBufferSize), m_writeBehind([this] { WriteSpare(); }, bThread) {}

void CLineWriter::WriteLineAfterHandOff(const COutputLine& text) {
  HandOff();
  if (text.size() + 2 <= m_buffer.size()) {
    WriteLine(text);
    return;
  }
  // A line longer than the buffer is written from where it stands, without
  // a copy; its line end starts the next buffer.
  WriteDirectly(text.strHead);
  WriteDirectly(text.strTail);
  m_buffer[m_nUsed++] = '\r';
  m_buffer[m_nUsed++] = '\n';
}

void CLineWriter::WriteAsRead(std::string_view bytes) {
  while (!bytes.empty()) {
    // As many whole lines as there is room for.
    const size_t nRoom = m_buffer.size() - m_nUsed;
    const size_t nTake = bytes.size() <= nRoom ? bytes.size() : bytes.substr(0, nRoom).rfind('\n') + 1;
    if (nTake > 0) {  // rfind gave npos + 1 = 0 when no whole line fits
      std::memcpy(m_buffer.data() + m_nUsed, bytes.data(), nTake);
      m_nUsed += nTake;
      bytes.remove_prefix(nTake);
    } else if (m_nUsed > 0) {
      HandOff();
    } else {
      // The first line alone is longer than the buffer.
      const size_t nLine = std::min(bytes.find('\n'), bytes.size() - 1) + 1;
      WriteDirectly(bytes.substr(0, nLine));
      bytes.remove_prefix(nLine);
    }
  }
}

void CLineWriter::Flush() {
  if (m_bFailed) return;
  // The last buffer is written here: there is nothing left to overlap.
  HandOff();
  Guarded([this] { m_writeBehind.Wait(); });
}

void CLineWriter::HandOff() {
  if (m_bFailed) m_nUsed = 0;  // nothing more is written
  if (m_nUsed == 0) return;
  Guarded([this] { m_writeBehind.Wait(); });
  if (m_spare.size() == 0) m_spare.Resize(m_buffer.size());
  m_buffer.swap(m_spare);
  m_nSpareUsed = std::exchange(m_nUsed, 0);
  m_writeBehind.Start();
}

void CLineWriter::WriteSpare() { WriteWhole(std::string_view(m_spare.data(), m_nSpareUsed)); }

void CLineWriter::WriteDirectly(std::string_view data) {
  if (data.empty() || m_bFailed) return;
  Guarded([&] {
    m_writeBehind.Wait();
    WriteWhole(data);
  });
}

void CLineWriter::WriteWhole(std::string_view data) {
  while (!data.empty()) {
    const size_t nTaken = m_file.Write(data.data(), data.size());
    const size_t nFeed = data.substr(0, nTaken).rfind('\n');
    if (nFeed != std::string_view::npos) m_nWholeLines = m_nWritten + nFeed + 1;
    m_nWritten += nTaken;
    data.remove_prefix(nTaken);
  }
}

template <class Write>
void CLineWriter::Guarded(Write write) {
  try {
    write();
  } catch (const CFileException&) {
    m_bFailed = true;
    m_nUsed = 0;
    try {
      m_file.CutBack(m_nWholeLines);
    } catch (const CFileException&) {
      // Reported once already: the write's failure is the one shown.
    }
    throw;
  }
}
