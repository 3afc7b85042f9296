#include "convert/dravel03_doc.h"

bool CDravel03Doc::NewDocument() {
  if (!CDocument::NewDocument()) return false;
  SelectMode();
  Convert();
  return true;
}

// "/M1" to "/M3" run as "/G3" with that sub-mode; any other first argument
// is the run mode as it stands.
void CDravel03Doc::SelectMode() {
  m_strMode = m_strFirstArgument;
  if (m_strMode == "/M1" || m_strMode == "/M2" || m_strMode == "/M3") {
    m_strSubMode = m_strMode;
    m_strMode = "/G3";
  }
}
