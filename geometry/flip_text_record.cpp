#include "convert/dravel03_doc.h"
#include "fields/record_head.h"
#include "geometry/placement.h"

// Turns a text record whose direction the run mode does not accept by 180
// degrees within its own text box, keeping its alignment code.
COutputLine CDravel03Doc::FlipTextRecord(std::string_view line, CRewrittenRecord& rewritten) const {
  if (!IsFlipMode()) return {line};
  const CRecordHead head = ReadRecordHead(line);
  CPlacement p = ReadPlacement(head);
  if (AcceptsDirection(head.strKeyword, p.dx, p.dy)) return {line};

  // The direction is negated only when written, so the second shift works
  // with the direction as read.
  if (m_nAlign != 0) ShiftAnchor(p);
  FlipPlacement(p);
  if (m_nAlign != 0) ShiftAnchor(p);

  // A record without a length of its own, or with values beyond the double
  // range, has no turned place: it stays as it was.
  if (!IsFinite(p)) return {line};
  return Rewritten(rewritten, head.strKeyword, p.x, p.y, -p.dx, -p.dy, head.strText);
}
