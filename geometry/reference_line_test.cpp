#include "geometry/reference_line.h"

#include <gtest/gtest.h>

#include <string>

#include "convert/run_mode.h"
#include "tests/model/formula_rows.h"
#include "tests/number_text.h"

namespace {

using namespace formula_rows;

TEST(IsSkewToReferenceTest, ComparesSteepness) {
  for (const SkewRow& row : kSkewRows) {
    EXPECT_EQ(IsSkewToLine(CPlacement(0, 0, row.dx, row.dy), {row.x1, row.y1, row.x2, row.y2}), row.skew)
        << row.dx << "," << row.dy << ": " << row.why;
  }
}

TEST(MirrorAcrossTest, GivesTheBaseCornerOfTheMirroredBox) {
  for (const MirrorRow& row : kMirrorRows) {
    const CPlacement mirrored =
        MirrorAcross(CPlacement(row.x, row.y, row.dx, row.dy), {row.x1, row.y1, row.x2, row.y2}, row.h);
    EXPECT_EQ(FormatNumber(mirrored.x), row.x_after) << row.why;
    EXPECT_EQ(FormatNumber(mirrored.y), row.y_after) << row.why;
    EXPECT_EQ(mirrored.dx, row.dx);
    EXPECT_EQ(mirrored.dy, row.dy);
  }
}

// The choice that "/G1" and "/G2" make for a record of a msg block, as the
// placing by reference makes it: none for a direction that reads the right
// way round, "/M1" for one skew to the line, else the choice by side.
TEST(PlacingBySideTest, ChoosesAsTheRecordLiesFromTheLine) {
  for (const SubModeRow& row : kSubModeRows) {
    const ReadingDirection reading = *FlipReading(RunModeOf(row.mode));
    const CPlacement p(row.x, row.y, row.dx, row.dy);
    const CReferenceLine reference{row.x1, row.y1, row.x2, row.y2};
    std::string strChosen;
    if (!AcceptsDirection(reading, "cs", row.dx, row.dy)) {
      strChosen = IsSkewToLine(p, reference) ? "/M1" : SubModeName(PlacingBySide(reading, p, reference));
    }
    EXPECT_EQ(strChosen, row.chosen) << row.mode << ": " << row.why;
  }
}

TEST(ReadReferenceLineTest, ReadsTheFirstFourFieldsAsTheyStand) {
  const struct {
    const char* text;
    CReferenceLine line;
  } cases[] = {
      {"10 50 110 50", {10, 50, 110, 50}},
      {"0.2 -1 3 4 more fields", {0.2, -1, 3, 4}},  // no snapping
      {"  7  8 9", {7, 8, 9, 0}},
      {"", {0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    const CReferenceLine line = ReadReferenceLine(c.text);
    EXPECT_EQ(line.x1, c.line.x1) << c.text;
    EXPECT_EQ(line.y1, c.line.y1) << c.text;
    EXPECT_EQ(line.x2, c.line.x2) << c.text;
    EXPECT_EQ(line.y2, c.line.y2) << c.text;
  }
}

}  // namespace
