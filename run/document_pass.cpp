#include <new>
#include <stdexcept>

#include "convert/dravel03_doc.h"
#include "convert/pass_state.h"
#include "platform/file.h"
#include "platform/platform.h"
#include "run/file_pass.h"

namespace {

const char kInputName[] = "temp.txt";
const char kOutputName[] = "jwc_temp.txt";

}  // namespace

void CDravel03Doc::ReportError(const std::string& strText) {
  m_bErrorReported = true;
  m_platform.ShowError(strText);
}

void CDravel03Doc::Convert() {
  CFilePass pass(m_platform);
  Convert(pass);
}

// One pass: every line of "temp.txt", in order, through the record dispatch
// into "jwc_temp.txt". The output is opened first; when it cannot be had,
// the input is not opened at all. Running out of memory ends the pass as a
// failed read would; so does a part of a line too long for a string (over
// a gigabyte in a 32-bit program), which dispatch keeps a copy of.
void CDravel03Doc::Convert(CFilePass& pass) {
  CPassState state;
  const auto reportNoMemory = [&] {
    ReportError(pass.InputPath() + ": メモリが足りません");
    pass.CloseAfterError();
  };
  try {
    pass.OpenOutput(kOutputName, kInputName);
    pass.OpenInput(kInputName);
    std::string_view line;
    while (pass.ReadLine(line)) {
      if (const std::optional<COutputLine> text = DispatchRecord(line, state)) pass.WriteLine(*text);
    }
    pass.Close();
  } catch (const CFileException& e) {
    ReportError(e.FileName() + ": ファイルがありません");
    pass.CloseAfterError();
  } catch (const std::bad_alloc&) {
    reportNoMemory();
  } catch (const std::length_error&) {
    reportNoMemory();
  }
}
