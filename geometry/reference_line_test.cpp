#include "geometry/reference_line.h"

#include <gtest/gtest.h>

namespace {

TEST(IsSkewToReferenceTest, ComparesSteepness) {
  const struct {
    double x1, y1, x2, y2, dx, dy;
    bool skew;
  } cases[] = {
      {10, 50, 110, 50, -30, 0, false},    {10, 50, 110, 50, -30, -10, true},   {10, 10, 70, 90, -30, -40, false},
      {10, 10, 70, 90, 30, -40, false},  // the mirror image in an axis
      {0, 0, 100, 1, 1000, 10.0011, true}, {0, 0, 100, 1, 1000, 10.001, false}, {0, 0, 0, 0, 3, 4, false},
  };
  for (const auto& c : cases) {
    CPlacement p;
    p.dx = c.dx, p.dy = c.dy;
    EXPECT_EQ(IsSkewToReference(p, {c.x1, c.y1, c.x2, c.y2}), c.skew) << c.dx << "," << c.dy;
  }
}

}  // namespace
