/*
 * Checks that reading a placement sets each of the four numbers from fields 1 to 4 and turns any
 * value whose square is below 0.1 into positive zero, on a fixed table and on the model's rows.
 */
#include "geometry/placement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "fields/record_head.h"
#include "tests/model/formula_rows.h"

namespace {

// 0.316227766016837 squared is just under 0.1 and snaps, 0.316227766016838 just over and stays;
// unreadable text reads as 0, and 1e999 as infinity, which is kept.
TEST(ReadPlacementTest, SnapsSmallValuesToZero) {
  const struct {
    const char* field;
    double value;
  } cases[] = {
      {"0.2", 0},
      {"-0.3", 0},
      {"0.316227766016837", 0},
      {"0.316227766016838", 0.316227766016838},
      {"0.32", 0.32},
      {"-0.5", -0.5},
      {"x", 0},
      {"1e999", std::numeric_limits<double>::infinity()},
      // The boundary: the square of the first rounds to exactly 0.1, that
      // of the double below it to less.
      {"0.31622776601683794", 0.31622776601683794},
      {"-0.31622776601683794", -0.31622776601683794},
      {"0.3162277660168379", 0},
  };
  for (const auto& c : cases) {
    const std::string line = std::string("ch ") + c.field + " " + c.field + " " + c.field + " " + c.field;
    const CPlacement p = ReadPlacement(ReadRecordHead(line));
    for (double v : {p.x, p.y, p.dx, p.dy}) {
      EXPECT_EQ(v, c.value) << c.field;
      if (c.value == 0) {
        EXPECT_FALSE(std::signbit(v)) << c.field;  // positive zero
      }
    }
  }
  // Fields missing from a short line read as 0.
  const CPlacement p = ReadPlacement(ReadRecordHead("ch 1"));
  EXPECT_EQ(p.x, 1);
  EXPECT_EQ(p.y, 0);
  EXPECT_EQ(p.dy, 0);
}

// Each model row also fixes the sign bit, so a zero must come out with the sign the row gives.
TEST(ReadPlacementTest, SnapsAsTheModelDoes) {
  for (const formula_rows::SnapRow& row : formula_rows::kSnapRows) {
    const std::string field = row.text;
    const CPlacement p = ReadPlacement(ReadRecordHead("ch " + field + " " + field + " " + field + " " + field));
    for (double v : {p.x, p.y, p.dx, p.dy}) {
      EXPECT_EQ(v, row.value) << row.text << ": " << row.why;
      EXPECT_EQ(std::signbit(v), std::signbit(row.value)) << row.text;
    }
  }
}

}  // namespace
