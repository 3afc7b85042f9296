#include "geometry/text_box.h"

#include <gtest/gtest.h>

#include <string>

#include "geometry/number_format.h"

namespace {

std::string Point(const CPlacement& p) { return FormatNumber(p.x) + ", " + FormatNumber(p.y); }

TEST(FlipPlacementTest, MovesThePointToTheOppositeCorner) {
  const struct {
    double h, x, y, dx, dy;
    const char* after;
  } cases[] = {
      {2.5, 10, 20, -30, 0, "-20, 17.5"},
      {2.5, 10, 20, 0, 30, "7.5, 50"},
      {2, 10, 20, -3, -4, "8.6, 14.8"},
      // The grouping (k·dx + y) + dy leaves a rounding residue; y + (k·dx + dy)
      // would give 0.
      {1, 5, 4.6, -3, -4, "2.8, -4.44089209850063e-016"},
      {0, 10, 20, -30, 0, "-20, 20"},
      {-2, 10, 20, -3, -4, "5.4, 17.2"},
  };
  for (const auto& c : cases) {
    CPlacement p;
    p.x = c.x, p.y = c.y, p.dx = c.dx, p.dy = c.dy;
    FlipPlacement(p, c.h);
    EXPECT_EQ(Point(p), c.after) << "H " << c.h << " d " << c.dx << "," << c.dy;
    EXPECT_EQ(p.dx, c.dx);
    EXPECT_EQ(p.dy, c.dy);
  }
}

TEST(ShiftAnchorTest, MovesFromTheNamedPointToTheBaseCorner) {
  const char* const after[16] = {"10, 20",     "8.5, 18",    "7, 16",     "10.8, 19.4", "9.3, 17.4", "7.8, 15.4",
                                 "11.6, 18.8", "10.1, 16.8", "8.6, 14.8", "10, 20",     "10, 20",    "10, 20",
                                 "10, 20",     "10, 20",     "10, 20",    "10, 20"};
  for (int nAlign = 0; nAlign < 16; ++nAlign) {
    CPlacement p;
    p.x = 10, p.y = 20, p.dx = 3, p.dy = 4;
    ShiftAnchor(p, nAlign, 2);
    EXPECT_EQ(Point(p), after[nAlign]) << "code " << nAlign;
  }
}

TEST(AcceptsDirectionTest, DecidesTheAxisDirections) {
  const struct {
    double dx, dy;
    bool accepted[4];  // right: other, cv; down: other, cv
  } cases[] = {
      {30, 0, {true, true, true, false}},    {0, 30, {true, false, false, false}},
      {-30, 0, {false, false, false, true}}, {0, -30, {false, true, true, true}},
      {0, 0, {false, false, false, false}},  {-0.0, -0.0, {false, false, false, false}},
  };
  for (const auto& c : cases) {
    for (int i = 0; i < 4; ++i) {
      const ReadingDirection reading = i < 2 ? ReadingDirection::kRight : ReadingDirection::kDown;
      EXPECT_EQ(AcceptsDirection(reading, i % 2 ? "cv" : "ch", c.dx, c.dy), c.accepted[i])
          << i << " " << c.dx << "," << c.dy;
    }
  }
}

}  // namespace
