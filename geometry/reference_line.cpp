#include "geometry/reference_line.h"

#include <cmath>

#include "fields/field_list.h"

namespace {

constexpr double kMidpointTolerance = 1e-7;

double SnapMidpoint(double d) { return std::fabs(d) < kMidpointTolerance ? 0.0 : d; }

// -1 for a direction pointing left, or straight down; +1 otherwise, a
// direction of length 0 included.
int DirectionSign(double dx, double dy) {
  if (dx < 0) return -1;
  if (dx != 0) return 1;
  return dy < 0 ? -1 : 1;
}

// Whether a text whose midpoint lies (mx, my) from the line's is only
// turned. Read downwards, the rule is the one read to the right with the
// axes turned by a quarter turn: mx takes the place of my, and -my that of
// mx.
bool TurnsOnItsSide(ReadingDirection reading, double mx, double my) {
  switch (reading) {
    case ReadingDirection::kRight:
      return my > 0 || (my == 0 && mx < 0);
    case ReadingDirection::kDown:
      return mx > 0 || (mx == 0 && my > 0);
  }
  return false;  // not reached: the switch names every reading
}

}  // namespace

CReferenceLine ReadReferenceLine(std::string_view text) {
  CFieldList fields;
  fields.Split(text, " ");
  CReferenceLine reference;
  reference.x1 = CFieldList::ReadNumber(fields.m_strField[0]);
  reference.y1 = CFieldList::ReadNumber(fields.m_strField[1]);
  reference.x2 = CFieldList::ReadNumber(fields.m_strField[2]);
  reference.y2 = CFieldList::ReadNumber(fields.m_strField[3]);
  return reference;
}

bool IsSkewToLine(const CPlacement& p, const CReferenceLine& r) {
  const double d = std::fabs((r.y2 - r.y1) * p.dx) - std::fabs((r.x2 - r.x1) * p.dy);
  return d * d > 0.01;
}

ReferencePlacing PlacingBySide(ReadingDirection reading, const CPlacement& p, const CReferenceLine& r) {
  const double mx = SnapMidpoint((p.dx * 0.5 + p.x) - (r.x1 + r.x2) * 0.5);
  const double my = SnapMidpoint((p.dy * 0.5 + p.y) - (r.y2 + r.y1) * 0.5);
  return TurnsOnItsSide(reading, mx, my) ? ReferencePlacing::kTurn : ReferencePlacing::kMirrorAndTurn;
}

// With e the unit vector along the line and n = (-ey, ex) its left normal,
// the point is (x1, y1) + u·e + v·n; the mirrored one is (x1, y1) + u·e +
// w·n, moved by the height to the side the signs of the two directions give.
CPlacement MirrorAcross(const CPlacement& p, const CReferenceLine& r, double dHeight) {
  const double px = p.x - r.x1;
  const double py = p.y - r.y1;
  const double Dy = r.y2 - r.y1;
  const double Dx = r.x2 - r.x1;
  const double dLength = std::sqrt(Dx * Dx + Dy * Dy);
  const double ex = Dx / dLength;
  const double ey = Dy / dLength;
  const double u = ex * px + ey * py;
  const double v = ex * py - ey * px;
  const int nSigns = DirectionSign(p.dx, p.dy) * DirectionSign(Dx, Dy);
  const double w = (-v) - (static_cast<double>(nSigns) * dHeight);
  CPlacement mirrored = p;
  mirrored.x = (u * ex - w * ey) + r.x1;
  mirrored.y = (ex * w + u * ey) + r.y1;
  return mirrored;
}
