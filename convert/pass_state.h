#pragma once

#include <string>

#include "convert/output_line.h"

// What one conversion pass carries from line to line, besides the settings.
// Created fresh at the start of every pass.
struct CPassState {
  bool bInMsg = false;       // the line stands inside a msg block
  std::string strReference;  // the fields of the last reference line met in this pass

  // The rewritten record that the last dispatch result refers to.
  CRewrittenRecord rewritten;
};
