#pragma once

#include <string_view>

// A text record as a rewrite leaves it: its keyword, its four numbers (x, y,
// dx and dy as written) and its text, which stays where it stands in the
// line read. The numbers become text, by the number output rule, only as
// the line is written.
struct CRewrittenRecord {
  std::string_view strKeyword;
  double dNumber[4] = {};
  std::string_view strText;
};

// What is written for one input line, without its line end: a text (the
// line itself, or "hd"), or a rewritten record, its parts joined by single
// blanks. A record's text, which can be as long as a line can, is not
// copied ahead of the writing.
struct COutputLine {
  std::string_view strText;                   // when no record was rewritten
  const CRewrittenRecord* pRecord = nullptr;  // else the record
};

// A record rewritten into `record`, kept by the caller.
inline COutputLine Rewritten(CRewrittenRecord& record, std::string_view strKeyword, double x, double y, double dx,
                             double dy, std::string_view strText) {
  record.strKeyword = strKeyword;
  record.dNumber[0] = x;
  record.dNumber[1] = y;
  record.dNumber[2] = dx;
  record.dNumber[3] = dy;
  record.strText = strText;
  return {{}, &record};
}
