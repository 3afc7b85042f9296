#pragma once

#include <string>
#include <string_view>

// The text written for one input line, without its line end: the line
// itself, or a rewritten record. A rewritten record's own text, which can be
// as long as a line can, is not copied: the new head (keyword and numbers)
// is followed by the text where it stands in the line that was read.
struct COutputLine {
  std::string_view strHead;
  std::string_view strTail;  // empty unless a record was rewritten

  size_t size() const { return strHead.size() + strTail.size(); }
  std::string ToString() const { return std::string(strHead).append(strTail); }
};
