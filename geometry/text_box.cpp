#include "geometry/text_box.h"

#include <cmath>

namespace {

// A direction as a text read to the right has it: one read downwards is
// turned a quarter turn counter-clockwise, so that both readings share one
// rule.
struct CRightwards {
  double a;
  double b;
};

CRightwards AsReadRightwards(ReadingDirection reading, double dx, double dy) {
  switch (reading) {
    case ReadingDirection::kRight:
      return {dx, dy};
    case ReadingDirection::kDown:
      return {dy * -1.0, dx};
  }
  return {dx, dy};  // not reached: the switch names every reading
}

}  // namespace

bool AcceptsDirection(ReadingDirection reading, std::string_view strKeyword, double dx, double dy) {
  const auto [a, b] = AsReadRightwards(reading, dx, dy);
  if (strKeyword == "cv") return b < 0 || (b == 0 && a > 0);
  return a > 0 || (a == 0 && b > 0);
}

void TurnWithinBox(CPlacement& p, double dHeight) {
  const double dLength = std::sqrt(p.dx * p.dx + p.dy * p.dy);
  const double k = dHeight / dLength;
  p.x = (p.dx + p.x) - k * p.dy;
  p.y = (k * p.dx + p.y) + p.dy;
}

// The point moves by -(a/2)·d - (r/2)·H·n. Across the direction H is
// multiplied by the component before the division by the length, unlike
// in TurnWithinBox: the two round differently, and each keeps its own.
void MoveAnchorToBase(CPlacement& p, int32_t nAlign, double dHeight) {
  if (nAlign < 1 || nAlign > 8) return;
  const double dLength = std::sqrt(p.dx * p.dx + p.dy * p.dy);
  switch (nAlign % 3) {
    case 1:
      p.x = p.x - p.dx * 0.5;
      p.y = p.y - p.dy * 0.5;
      break;
    case 2:
      p.x = p.x - p.dx;
      p.y = p.y - p.dy;
      break;
  }
  switch (nAlign / 3) {
    case 1:
      p.x = ((dHeight * p.dy) / dLength) * 0.5 + p.x;
      p.y = p.y - ((dHeight * p.dx) / dLength) * 0.5;
      break;
    case 2:
      p.x = (dHeight * p.dy) / dLength + p.x;
      p.y = p.y - (dHeight * p.dx) / dLength;
      break;
  }
}
