#include "convert/dravel03_doc.h"
#include "convert/run_mode.h"
#include "fields/record_head.h"
#include "geometry/placement.h"

namespace {

// The turned text's placement: the point a turn has moved, and the
// direction reversed, which the turn itself leaves as read.
CPlacement Reversed(CPlacement p) {
  p.dx = -p.dx;
  p.dy = -p.dy;
  return p;
}

}  // namespace

// Turns a text record whose direction the run mode does not accept by 180
// degrees within its own text box, keeping its alignment code: from the
// point the code names to the base corner, to the opposite corner, which is
// the base corner of the turned text, and on to the point the code names in
// the turned box.
COutputLine CDravel03Doc::FlipTextRecord(std::string_view line, CRewrittenRecord& rewritten) const {
  const std::optional<ReadingDirection> reading = FlipReading(RunModeOf(m_strMode));
  if (!reading) return COutputLine::AsRead(line);
  const CRecordHead head = ReadRecordHead(line);
  CPlacement p = ReadPlacement(head);
  if (AcceptsDirection(*reading, head.strKeyword, p.dx, p.dy)) return COutputLine::AsRead(line);

  // The second shift works with the direction as read.
  if (m_nAlign != 0) ShiftAnchor(p);
  FlipPlacement(p);
  if (m_nAlign != 0) ShiftAnchor(p);

  // A record without a length of its own, or with values beyond the double
  // range, has no turned place: it stays as it was.
  const CPlacement written = Reversed(p);
  if (!IsFinite(written)) return COutputLine::AsRead(line);
  return COutputLine::Rewritten(rewritten, head.strKeyword, written, head.strText);
}

// Places a "cs" record of a msg block against the reference line: turned
// where it stands, mirrored across the line and turned, or mirrored only.
// "/G1" and "/G2" choose for each record and store the choice as the
// sub-mode; other modes place by the sub-mode as it stands.
COutputLine CDravel03Doc::PlaceByReference(std::string_view reference, std::string_view record,
                                           CRewrittenRecord& rewritten) {
  m_dRef = ReadReferenceLine(reference);
  const CRecordHead head = ReadRecordHead(record);
  CPlacement p = ReadPlacement(head);

  if (const std::optional<ReadingDirection> reading = FlipReading(RunModeOf(m_strMode))) {
    if (AcceptsDirection(*reading, head.strKeyword, p.dx, p.dy)) return COutputLine::AsRead(record);
    const ReferencePlacing placing =
        IsSkewToReference(p) ? ReferencePlacing::kTurn : PlacingBySide(*reading, p, m_dRef);
    m_strSubMode = SubModeName(placing);
  }

  const std::optional<ReferencePlacing> placing = SubModeOf(m_strSubMode);
  if (!placing) return COutputLine::AsRead(record);
  CPlacement written;
  switch (*placing) {
    case ReferencePlacing::kTurn:
      FlipPlacement(p);
      written = Reversed(p);
      break;
    case ReferencePlacing::kMirrorAndTurn:
      p = MirrorAcross(p, m_dRef, ScaledHeight());
      FlipPlacement(p);
      written = Reversed(p);
      break;
    case ReferencePlacing::kMirror:
      written = MirrorAcross(p, m_dRef, ScaledHeight());
      break;
  }
  // A zero-length reference line has no mirror, and a direction of length 0
  // no turn: the record stays as it was.
  if (!IsFinite(written)) return COutputLine::AsRead(record);
  return COutputLine::Rewritten(rewritten, head.strKeyword, written, head.strText);
}
