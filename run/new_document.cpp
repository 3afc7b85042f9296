/*
 * After the base document starts, picks the run mode from the first argument, then converts.
 */
#include "convert/dravel03_doc.h"
#include "convert/run_mode.h"

bool CDravel03Doc::NewDocument() {
  if (!CDocument::NewDocument()) return false;
  SelectMode();
  Convert();
  return true;
}

void CDravel03Doc::SelectMode() { SelectRunMode(m_strFirstArgument, m_strMode, m_strSubMode); }
