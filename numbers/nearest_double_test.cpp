// The conversion on the model's reading rows, whose doubles come from exact
// decimal arithmetic. Most rows are texts of the file, read by the reader
// that calls the conversion: it takes every text with an exponent or with
// more digits than the one-pass reading takes, and the few plain short ones
// hold the one-pass reading to the same rule.

#include "numbers/nearest_double.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "fields/field_list.h"
#include "reading_rows.h"

namespace {

uint64_t Bits(double d) {
  uint64_t n;
  std::memcpy(&n, &d, sizeof n);
  return n;
}

template <size_t kCount>
void ExpectReadRows(const reading_rows::Row (&rows)[kCount]) {
  for (const reading_rows::Row& row : rows) {
    EXPECT_EQ(Bits(CFieldList::ReadNumber(row.text)), row.bits) << row.text << ": " << row.why;
  }
}

// 1 to 30 digits at every power of ten from 10^-330 to 10^310, at or
// beside a tie of the output rule's 15 digits, in the file's forms.
TEST(NearestDoubleTest, ReadsTextsAtEveryPowerOfTen) { ExpectReadRows(reading_rows::kSampledRows); }

// The exact midpoints between doubles at the ends of the range, and beside
// them past the 800 digits that the conversion keeps: bare digits, given to
// the conversion itself.
TEST(NearestDoubleTest, ConvertsMidpointsBetweenDoublesAndTextsBesideThem) {
  for (const reading_rows::Row& row : reading_rows::kMidpointRows) {
    EXPECT_EQ(Bits(NearestDouble(row.text, 0)), row.bits) << row.text << ": " << row.why;
  }
}

// A whole number times an exact power of ten rounded to 64 bits and then to
// 53 reads as another double on each of these: the reading of a library
// compiled for the x87 unit.
TEST(NearestDoubleTest, ReadsTextsThatRoundingTwiceGetsWrong) { ExpectReadRows(reading_rows::kTwiceRoundedRows); }

}  // namespace
