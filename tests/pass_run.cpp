#include "tests/pass_run.h"

#include "convert/dravel03_doc.h"
#include "run/file_pass.h"

void ConvertInTurn(CDravel03Doc& doc, CPlatform& platform, size_t nBufferSize) {
  doc.SelectMode();
  CFilePass pass(platform, nBufferSize, false);
  doc.Convert(pass);
}
