#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "convert/output_line.h"
#include "run/line_reader.h"
#include "run/line_writer.h"

class CFile;
class CPlatform;

// The two files of one conversion pass: the input read line by line, and
// for each line the text written in its place, with the line end. Whatever
// goes wrong, the output holds whole lines: those handled before the fault.
//
// For speed, the next buffer of input is read, and the last full batch of
// output written out (the numbers of rewritten records turned into text on
// the way), by threads of their own while the pass converts (see
// CBackgroundTask and CLineWriter); and a run of lines written as they were
// read, which already end in the output's line end, goes to the writer in
// one piece, as it lies in the input's buffer.
class CFilePass {
 public:
  static constexpr size_t kBufferSize = 256 * 1024;

  // `nBufferSize` (at least 2) is how many bytes are read, and written, at a
  // time. Without `bThreads` every read and write is done in turn.
  explicit CFilePass(CPlatform& platform, size_t nBufferSize = kBufferSize, bool bThreads = true);
  ~CFilePass();

  CFilePass(const CFilePass&) = delete;
  CFilePass& operator=(const CFilePass&) = delete;

  // Creates or empties the output. It must not be the input under another
  // name: emptying it would destroy the input. Each Open throws a
  // CFileException carrying the name as given when the file cannot be had.
  void OpenOutput(const std::string& strName, const std::string& strInputName);
  void OpenInput(const std::string& strName);

  // The next line of the input, without its line end, valid until the next
  // call; false at the end of the input. Throws a CFileException when
  // reading fails, std::bad_alloc when the line cannot be held.
  bool ReadLine(std::string_view& line) {
    if (!m_pReader->ReadLine(m_line)) return false;
    line = m_line.text;
    return true;
  }

  // Writes the text for the line read last. Throws a CFileException when
  // writing fails, at once or at a later call.
  void WriteLine(const COutputLine& text) {
    if (text.GetKind() == COutputLine::Kind::kAsRead && EndsInLineEnd(m_line)) {
      AddToUnchangedRun(m_line.asRead);
      return;
    }
    WriteUnchangedRun();
    m_pWriter->WriteLine(text);
  }

  // Writes what remains, then closes the input and the output. Throws the
  // CFileException of the first that fails.
  void Close();

  // After a failure: writes the whole lines handled before it, unless a
  // write failed, and closes both files. Nothing more is reported.
  void CloseAfterError();

  // The input's full path once it is open, its name as given before.
  const std::string& InputPath() const;

 private:
  // Whether the line as read is its text and the output's line end.
  static bool EndsInLineEnd(const CInputLine& line) {
    return line.asRead.size() == line.text.size() + kLineEnd.size() && line.asRead.substr(line.text.size()) == kLineEnd;
  }
  void AddToUnchangedRun(std::string_view asRead) {
    if (m_run.data() + m_run.size() != asRead.data()) {
      WriteUnchangedRun();
      m_run = asRead.substr(0, 0);
    }
    m_run = std::string_view(m_run.data(), m_run.size() + asRead.size());
  }
  void WriteUnchangedRun();

  CPlatform& m_platform;
  const size_t m_nBufferSize;
  const bool m_bThreads;
  std::string m_strInputName;
  std::unique_ptr<CFile> m_pOutput;
  std::unique_ptr<CFile> m_pInput;
  // After the files: they end first.
  std::unique_ptr<CLineWriter> m_pWriter;
  std::unique_ptr<CLineReader> m_pReader;
  CInputLine m_line;       // the line read last
  std::string_view m_run;  // lines written as read, with their line ends, not yet written out
};
