/*
 * Checks the text-box placement functions against the model's table rows: turning a point within a
 * box, moving an anchor to the base corner, and whether a reading direction accepts a vector. Each
 * row carries its expected results and a reason that is printed on failure. Moved coordinates are
 * compared as the number formatter's text, so they match to every printed digit, while dx and dy
 * must come back unchanged.
 */
#include "geometry/text_box.h"

#include <gtest/gtest.h>

#include <string>

#include "convert/run_mode.h"
#include "tests/model/formula_rows.h"
#include "tests/number_text.h"

namespace {

using namespace formula_rows;

// The expected points are what the number output rule prints for the
// model's results: every printed digit of each row.
TEST(FlipPlacementTest, MovesThePointToTheOppositeCorner) {
  for (const FlipPlacementRow& row : kFlipPlacementRows) {
    CPlacement p(row.x, row.y, row.dx, row.dy);
    TurnWithinBox(p, row.h);
    EXPECT_EQ(FormatNumber(p.x), row.x_after) << row.why;
    EXPECT_EQ(FormatNumber(p.y), row.y_after) << row.why;
    EXPECT_EQ(p.dx, row.dx);
    EXPECT_EQ(p.dy, row.dy);
  }
}

TEST(ShiftAnchorTest, MovesFromTheNamedPointToTheBaseCorner) {
  for (const ShiftAnchorRow& row : kShiftAnchorRows) {
    CPlacement p(row.x, row.y, row.dx, row.dy);
    MoveAnchorToBase(p, row.align, row.h);
    EXPECT_EQ(FormatNumber(p.x), row.x_after) << "code " << row.align << ": " << row.why;
    EXPECT_EQ(FormatNumber(p.y), row.y_after) << "code " << row.align << ": " << row.why;
    EXPECT_EQ(p.dx, row.dx);
    EXPECT_EQ(p.dy, row.dy);
  }
}

TEST(AcceptsDirectionTest, AcceptsWhatReadsTheRightWayRound) {
  for (const AcceptsRow& row : kAcceptsRows) {
    // ASSERT_TRUE ends the test at the first mode with no flip reading, since the call below
    // dereferences it.
    const std::optional<ReadingDirection> reading = FlipReading(RunModeOf(row.mode));
    ASSERT_TRUE(reading) << row.mode;
    EXPECT_EQ(AcceptsDirection(*reading, row.keyword, row.dx, row.dy), row.accepted)
        << row.mode << " " << row.keyword << " " << row.dx << "," << row.dy << ": " << row.why;
  }
}

// A zero vector is refused, and a zero component gives the same answer whatever its sign.
TEST(AcceptsDirectionTest, ZeroOfEitherSignIsZero) {
  for (ReadingDirection reading : {ReadingDirection::kRight, ReadingDirection::kDown}) {
    for (const char* keyword : {"ch", "cv"}) {
      EXPECT_FALSE(AcceptsDirection(reading, keyword, -0.0, -0.0)) << keyword;
      EXPECT_EQ(AcceptsDirection(reading, keyword, -0.0, 30), AcceptsDirection(reading, keyword, 0.0, 30)) << keyword;
      EXPECT_EQ(AcceptsDirection(reading, keyword, 30, -0.0), AcceptsDirection(reading, keyword, 30, 0.0)) << keyword;
    }
  }
}

}  // namespace
