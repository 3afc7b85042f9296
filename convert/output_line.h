#pragma once

#include <string_view>

#include "geometry/placement.h"

// A text record as a rewrite leaves it: its keyword, its four numbers (x, y,
// dx and dy as written) and its text, which stays where it stands in the
// line read. The numbers become text, by the number output rule, only as
// the line is written.
struct CRewrittenRecord {
  std::string_view strKeyword;
  double dNumber[4] = {};
  std::string_view strText;
};

// What is written for one input line, without its line end: the line as it
// was read, a text of its own ("hd"), or a rewritten record, its parts
// joined by single blanks. A record's text, which can be as long as a line
// can, is not copied ahead of the writing.
class COutputLine {
 public:
  enum class Kind { kAsRead, kText, kRecord };

  static COutputLine AsRead(std::string_view line) { return {Kind::kAsRead, line, nullptr}; }
  static COutputLine NewText(std::string_view text) { return {Kind::kText, text, nullptr}; }
  // The record rewritten into `record`, which the caller keeps.
  static COutputLine Rewritten(CRewrittenRecord& record, std::string_view strKeyword, const CPlacement& placement,
                               std::string_view strText) {
    record.strKeyword = strKeyword;
    record.dNumber[0] = placement.x;
    record.dNumber[1] = placement.y;
    record.dNumber[2] = placement.dx;
    record.dNumber[3] = placement.dy;
    record.strText = strText;
    return {Kind::kRecord, {}, &record};
  }

  Kind GetKind() const { return m_kind; }
  // The line as read, or the text of its own.
  std::string_view Text() const { return m_strText; }
  const CRewrittenRecord& Record() const { return *m_pRecord; }

 private:
  COutputLine(Kind kind, std::string_view strText, const CRewrittenRecord* pRecord)
      : m_kind(kind), m_strText(strText), m_pRecord(pRecord) {}

  Kind m_kind;
  std::string_view m_strText;
  const CRewrittenRecord* m_pRecord;
};
