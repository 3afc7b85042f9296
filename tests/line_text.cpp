/*
 * Builds the written text of output lines for tests, and builds rewritten-record lines from plain
 * coordinates.
 */
#include "tests/line_text.h"

#include "numbers/number_format.h"

std::string LineText(const COutputLine& line) {
  if (line.GetKind() != COutputLine::Kind::kRecord) return std::string(line.Text());
  const CRewrittenRecord& record = line.Record();
  char numbers[kRecordNumbersRoom];
  const char* pEnd = WriteRecordNumbers(numbers, record.dNumber);
  // The keyword, then the span from numbers to the returned end, then the text, joined with
  // nothing added between them.
  return std::string(record.strKeyword).append(numbers, static_cast<size_t>(pEnd - numbers)).append(record.strText);
}

COutputLine RewrittenLine(CRewrittenRecord& record, std::string_view strKeyword, double x, double y, double dx,
                          double dy, std::string_view strText) {
  // Only the four numbers are set; Rewritten builds the line into record.
  CPlacement placement;
  placement.x = x;
  placement.y = y;
  placement.dx = dx;
  placement.dy = dy;
  return COutputLine::Rewritten(record, strKeyword, placement, strText);
}
