/*
 * Checks the two record rewrites on whole lines. Each case sets the mode, the sub-mode and the
 * scaled height on a fresh document, runs the rewrite through Flipped or Placed, and compares the
 * written text. The FlipTextRecord cases cover each alignment code, both modes, kept text and
 * records left as read, and a random test checks that a turned record is one the mode then
 * accepts. The PlaceByReference cases cover the sub-mode that "/G1" and "/G2" choose, placing
 * under a fixed sub-mode, the tie rule and zero-length lines.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "convert/dravel03_doc.h"
#include "platform/platform.h"
#include "tests/doc_fixture.h"
#include "tests/model/formula_rows.h"
#include "tests/number_text.h"

namespace {

// One turn case: the mode text, the scaled height set before the call, the alignment code put in
// m_nAlign, the line read and the line expected.
struct FlipCase {
  const char* mode;
  double height;
  int align;
  std::string line;
  std::string written;
};

TEST(FlipTextRecordTest, TurnsWhatTheModeDoesNotAccept) {
  // With "/G1", height 2.5 and code 0, "ch 10 20 -30 0" moves along its direction to x -20, then
  // across it by the height to y 17.5, and is written with the direction reversed as 30 0. With
  // code 4 the point stays where it was, and codes 0 and 9 give the same place here. The 0.2 and
  // 0.3 rows are written as if those values read as 0. An absent text still leaves its blank. In
  // the -1e308 row, -1e308 plus -1e308 overflows, so that record stays as read.
  const FlipCase cases[] = {
      {"/G1", 2.5, 0, "ch 10 20 30 0 ABC", "ch 10 20 30 0 ABC"},
      {"/G1", 2.5, 0, "ch 10 20 -30 0 ABC", "ch -20 17.5 30 0 ABC"},
      {"/G1", 2.5, 4, "ch 10 20 -30 0 ABC", "ch 10 20 30 0 ABC"},
      {"/G1", 2, 0, "ch 10 20 -3 -4 ABC", "ch 8.6 14.8 3 4 ABC"},
      {"/G1", 2, 9, "ch 10 20 -3 -4 ABC", "ch 8.6 14.8 3 4 ABC"},
      {"/G1", 2, 1, "ch 10 20 -3 -4 ABC", "ch 11.6 18.8 3 4 ABC"},
      {"/G1", 2, 2, "ch 10 20 -3 -4 ABC", "ch 14.6 22.8 3 4 ABC"},
      {"/G1", 2, 3, "ch 10 20 -3 -4 ABC", "ch 7 16 3 4 ABC"},
      {"/G1", 2, 5, "ch 10 20 -3 -4 ABC", "ch 13 24 3 4 ABC"},
      {"/G1", 2, 6, "ch 10 20 -3 -4 ABC", "ch 5.4 17.2 3 4 ABC"},
      {"/G1", 2, 7, "ch 10 20 -3 -4 ABC", "ch 8.4 21.2 3 4 ABC"},
      {"/G1", 2, 8, "ch 10 20 -3 -4 ABC", "ch 11.4 25.2 3 4 ABC"},
      {"/G1", 2.5, 0, "ch 10 20 -30 -10 ABC", "ch -19.2094305849579 7.62829175487371 30 10 ABC"},
      {"/G1", 2.5, 0, "ct 10 20 -30 10 ABC", "ct -20.7905694150421 27.6282917548737 30 -10 ABC"},
      {"/G2", 2.5, 0, "ch 10 20 0 30 ABC", "ch 7.5 50 0 -30 ABC"},
      {"/G2", 2.5, 0, "ch 10 20 0 -30 ABC", "ch 10 20 0 -30 ABC"},
      {"/G1", 2.5, 0, "cv 10 20 0 -30 ABC", "cv 10 20 0 -30 ABC"},
      {"/G1", 2.5, 0, "cv 10 20 0 30 ABC", "cv 7.5 50 0 -30 ABC"},
      {"/G2", 2.5, 0, "cv 10 20 -30 0 ABC", "cv 10 20 -30 0 ABC"},
      {"/G2", 2.5, 0, "cv 10 20 30 0 ABC", "cv 40 22.5 -30 0 ABC"},
      {"/G1", 2.5, 0, "cs 10 20 -30 0 ABC", "cs -20 17.5 30 0 ABC"},
      {"/G1", 2.5, 0, "ch 0.2 20 -30 0.3 ABC", "ch -30 17.5 30 0 ABC"},
      {"/G1", 1, 0, "ch 5 4.6 -3 -4 T", "ch 2.8 -4.44089209850063e-016 3 4 T"},
      // The text is kept whole: every word, and the blanks within and after it.
      {"/G1", 2.5, 0, "ch 10 20 -30 0 HELLO WORLD", "ch -20 17.5 30 0 HELLO WORLD"},
      {"/G1", 2.5, 0, "ch 10 20 -30 0 A  B  ", "ch -20 17.5 30 0 A  B  "},
      {"/G1", 2.5, 0, "ch 10 20 -30 0", "ch -20 17.5 30 0 "},
      {"/G1", 2.5, 0, "ch  10   20 -30 0 ABC", "ch -20 17.5 30 0 ABC"},
      {"/G1", 2.5, 0, "ch 10 20 30 0.2 HELLO WORLD", "ch 10 20 30 0.2 HELLO WORLD"},
      {"/G1", 2.5, 0, "ch 10 20 -30 0 \x95\x5c\x81\x40\x83\x7c", "ch -20 17.5 30 0 \x95\x5c\x81\x40\x83\x7c"},
      // A direction of length 0, or values beyond the double range, have no
      // turned place: the record stays as it was.
      {"/G1", 2.5, 0, "ch 10 20 0 0 ABC", "ch 10 20 0 0 ABC"},
      {"/G2", 0, 4, "ch 10 20 0.1 0 ABC", "ch 10 20 0.1 0 ABC"},
      {"/G1", 2.5, 0, "ch 1e999 20 -30 0 ABC", "ch 1e999 20 -30 0 ABC"},
      {"/G1", 2.5, 0, "ch -1e308 20 -1e308 0 ABC", "ch -1e308 20 -1e308 0 ABC"},
  };
  for (const FlipCase& c : cases) {
    // A fresh document for each case, so no setting carries over from the case before.
    CDravel03Doc doc(NativePlatform(), "");
    doc.m_strMode = c.mode;
    SetScaledHeight(doc, c.height);
    doc.m_nAlign = c.align;
    EXPECT_EQ(Flipped(doc, c.line), c.written) << c.mode << " " << c.line;
  }
}

// A turned record already reads the way the mode accepts, so turning it again must give it back
// unchanged; the fixed seed keeps the 4000 lines the same on every run.
TEST(FlipTextRecordTest, ATurnedRecordComesBackUnchanged) {
  std::mt19937_64 random(42);
  std::uniform_real_distribution<double> coordinate(-1000, 1000);
  std::uniform_int_distribution<int> align(0, 15);
  const char* const keywords[] = {"ch", "cv", "ct", "c2"};
  for (const char* mode : {"/G1", "/G2"}) {
    for (int i = 0; i < 2000; ++i) {
      CDravel03Doc doc(NativePlatform(), "");
      doc.m_strMode = mode;
      // Heights from -10 to 10, negative ones included, and alignment codes 0 to 15, more codes
      // than the turn cases list.
      SetScaledHeight(doc, coordinate(random) / 100);
      doc.m_nAlign = align(random);
      // The keyword cycles through four text keywords by i % 4; the four numbers are random
      // coordinates from -1000 to 1000.
      const std::string line = std::string(keywords[i % 4]) + " " + FormatNumber(coordinate(random)) + " " +
                               FormatNumber(coordinate(random)) + " " + FormatNumber(coordinate(random)) + " " +
                               FormatNumber(coordinate(random)) + " TEXT";
      const std::string turned = Flipped(doc, line);
      EXPECT_EQ(Flipped(doc, turned), turned) << mode << " " << line;
    }
  }
}

// subModeBefore is put in m_strSubMode before the call; subModeAfter is what the call must leave
// there.
struct PlaceCase {
  const char* mode;
  const char* subModeBefore;
  std::string reference;
  std::string record;
  std::string written;
  const char* subModeAfter;
};

TEST(PlaceByReferenceTest, TurnsMirrorsOrKeeps) {
  // Under "/G3" with "/M3", "cs 80 40 -30 0" goes across the line y = 50 to y 60 and on by the
  // height 2.5 to 62.5, with the direction kept; the reversed reference line gives the same
  // result. Under "/G1" that record at y 40 gets "/M2" and is mirrored and turned, while at y 60
  // it gets "/M1" and is turned in place. The skew record at y 40 gets "/M1" too.
  const PlaceCase cases[] = {
      {"/G1", "/M3", "10 50 110 50", "cs 20 60 30 0 ABC", "cs 20 60 30 0 ABC", "/M3"},
      {"/G1", "", "10 50 110 50", "cs 80 60 -30 0 ABC", "cs 50 57.5 30 0 ABC", "/M1"},
      {"/G1", "", "10 50 110 50", "cs 80 40 -30 0 ABC", "cs 50 60 30 0 ABC", "/M2"},
      {"/G1", "", "10 50 110 50", "cs 80 40 -30 -10 ABC", "cs 50.7905694150421 27.6282917548737 30 10 ABC", "/M1"},
      {"/G1", "", "10 50 110 50", "cs 80 50 -30 0 ABC", "cs 50 50 30 0 ABC", "/M2"},
      {"/G1", "", "10 50 110 50", "cs 40 50 -30 0 ABC", "cs 10 47.5 30 0 ABC", "/M1"},
      {"/G1", "", "10 10 70 90", "cs 60 40 -30 -40 ABC", "cs -5.2 26.4 30 40 ABC", "/M2"},
      {"/G1", "", "10 10 70 90", "cs 20 60 -30 -40 ABC", "cs 25.2 -6.39999999999999 30 40 ABC", "/M2"},
      {"/G2", "/M2", "50 10 50 110", "cs 60 80 0 -30 ABC", "cs 60 80 0 -30 ABC", "/M2"},
      {"/G2", "", "50 10 50 110", "cs 40 80 0 30 ABC", "cs 60 110 0 -30 ABC", "/M2"},
      {"/G2", "", "50 10 50 110", "cs 50 80 0 30 ABC", "cs 47.5 110 0 -30 ABC", "/M1"},
      {"/G3", "/M3", "10 50 110 50", "cs 80 40 -30 0 ABC", "cs 80 62.5 -30 0 ABC", "/M3"},
      {"/G3", "/M3", "110 50 10 50", "cs 80 40 -30 0 ABC", "cs 80 62.5 -30 0 ABC", "/M3"},
      {"/G3", "/M2", "10 50 110 50", "cs 20 40 30 0", "cs 50 60 -30 0 ", "/M2"},
      // The text is kept whole.
      {"/G3", "/M1", "10 50 110 50", "cs 0.3 40 30 0.2 ABC DEF", "cs 30 42.5 -30 0 ABC DEF", "/M1"},
      {"/G3", "", "10 50 110 50", "cs 80 40 -30 0 ABC", "cs 80 40 -30 0 ABC", ""},
      {"x", "/M3", "10 50 110 50", "cs 80 40 -30 0 ABC", "cs 80 62.5 -30 0 ABC", "/M3"},
      // A midpoint difference below 1e-7 counts as zero and goes to the tie
      // rule; one just above it does not.
      {"/G1", "", "10 50 110 50.0000001", "cs 40 50 -30 0 ABC", "cs 10 47.5 30 0 ABC", "/M1"},
      {"/G1", "", "10 50 110 50.0000002", "cs 40 50 -30 0 ABC", "cs 9.999999995 50.00000012 30 0 ABC", "/M2"},
      // A zero-length reference line (or none yet) has no mirror: the record
      // stays under "/M2" and "/M3", the sub-mode is still chosen.
      {"/G3", "/M3", "", "cs 80 40 -30 0 ABC", "cs 80 40 -30 0 ABC", "/M3"},
      {"/G3", "/M2", "5 5 5 5", "cs 80 40 -30 0 ABC", "cs 80 40 -30 0 ABC", "/M2"},
      {"/G1", "/M1", "5 5 5 5", "cs 80 -40 -30 0 ABC", "cs 80 -40 -30 0 ABC", "/M2"},
      {"/G3", "/M1", "", "cs 80 40 -30 0 ABC", "cs 50 37.5 30 0 ABC", "/M1"},
      // A direction of length 0 cannot be turned.
      {"/G1", "", "10 50 110 50", "cs 80 40 0 0 ABC", "cs 80 40 0 0 ABC", "/M2"},
  };
  for (const PlaceCase& c : cases) {
    CDravel03Doc doc(NativePlatform(), "");
    doc.m_strMode = c.mode;
    doc.m_strSubMode = c.subModeBefore;
    // Every mirror and turn in these cases uses a scaled height of 2.5.
    SetScaledHeight(doc, 2.5);
    EXPECT_EQ(Placed(doc, c.reference, c.record), c.written)
        << c.mode << " " << c.subModeBefore << " | " << c.reference << " | " << c.record;
    // The sub-mode left behind matters, because later records in a mode that turns nothing are
    // placed by it.
    EXPECT_EQ(doc.m_strSubMode, c.subModeAfter) << c.record;
  }
}

TEST(PlaceByReferenceTest, StoresTheReferenceLine) {
  CDravel03Doc doc(NativePlatform(), "");
  doc.m_strSubMode = "/M3";
  // The first four fields of the reference are kept as read, 0.2 included, and the rest are
  // ignored; an empty reference sets all four to 0.
  Placed(doc, "0.2 -1 3 4 more fields", "cs 1 2 3 4 T");
  EXPECT_EQ(doc.m_dRef.x1, 0.2);  // no snapping on the reference line
  EXPECT_EQ(doc.m_dRef.y1, -1);
  EXPECT_EQ(doc.m_dRef.x2, 3);
  EXPECT_EQ(doc.m_dRef.y2, 4);
  Placed(doc, "", "cs 1 2 3 4 T");
  for (double v : {doc.m_dRef.x1, doc.m_dRef.y1, doc.m_dRef.x2, doc.m_dRef.y2}) EXPECT_EQ(v, 0);
}

// Rows from the model's formula table; each row's why text is shown when it fails.
TEST(FlipTextRecordTest, WritesTheModelsRows) {
  for (const formula_rows::FlipRecordRow& row : formula_rows::kFlipRecordRows) {
    CDravel03Doc doc(NativePlatform(), "");
    doc.m_strMode = row.mode;
    SetScaledHeight(doc, row.h);
    doc.m_nAlign = row.align;
    EXPECT_EQ(Flipped(doc, row.line), row.written) << row.mode << " " << row.line << ": " << row.why;
  }
}

// The same for placing, with the sub-mode checked before and after each row.
TEST(PlaceByReferenceTest, WritesTheModelsRows) {
  for (const formula_rows::PlaceRecordRow& row : formula_rows::kPlaceRecordRows) {
    CDravel03Doc doc(NativePlatform(), "");
    doc.m_strMode = row.mode;
    doc.m_strSubMode = row.sub_mode_before;
    SetScaledHeight(doc, row.h);
    EXPECT_EQ(Placed(doc, row.reference, row.record), row.written)
        << row.mode << " " << row.sub_mode_before << " | " << row.reference << " | " << row.record << ": " << row.why;
    EXPECT_EQ(doc.m_strSubMode, row.sub_mode_after) << row.record;
  }
}

}  // namespace
