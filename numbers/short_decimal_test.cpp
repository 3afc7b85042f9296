#include "numbers/short_decimal.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>
#include <string>

#include "numbers/nearest_double.h"
#include "tests/model/formula_rows.h"
#include "tests/word_widths.h"

namespace {

template <typename Width>
class ShortDecimalTest : public ::testing::Test {};

TYPED_TEST_SUITE(ShortDecimalTest, WordWidths, WordWidthName);

uint64_t Bits(double d) {
  uint64_t n;
  std::memcpy(&n, &d, sizeof n);
  return n;
}

// The reading of `text` from a buffer of exactly its size, so that a
// sanitized build stops at any byte read past it.
template <typename Width>
size_t ReadAtBufferEnd(const std::string& text, double& dValue) {
  const std::unique_ptr<char[]> pBuffer(new char[text.size()]);
  std::memcpy(pBuffer.get(), text.data(), text.size());
  return ReadShortDecimalByWidth<Width::value>(std::string_view(pBuffer.get(), text.size()), dValue);
}

TYPED_TEST(ShortDecimalTest, TakesTheCommonTextsAndDeclinesTheRest) {
  const struct {
    const char* text;
    size_t nRead;  // 0: left to the full reading
  } cases[] = {
      {"17.5", 4},
      {"-20 30", 3},
      {"+3.", 3},
      {".25", 3},
      {"-0", 2},
      {"1234567.1234567", 15},
      {"9007199254740992", 16},      // 2^53
      {"9007199254740993", 0},       // above 2^53: one rounding more
      {"1234567890123456789", 0},    // 19 digits above 2^53
      {"0.000000000000000001", 20},  // 19 digits
      {"0.0000000000000000001", 0},  // 20 digits
      {"00000000000000000001", 0},
      {"1e5", 0},
      {"2.5D3", 0},
      {"", 0},
      {"-", 0},
      {".", 0},
      {"abc", 0},
  };
  for (const auto& c : cases) {
    double dValue = 0;
    EXPECT_EQ(ReadAtBufferEnd<TypeParam>(c.text, dValue), c.nRead) << c.text;
  }
}

TYPED_TEST(ShortDecimalTest, ReadsTheModelsRowsItTakesAsTheModelDoes) {
  for (const formula_rows::ReadNumberRow& row : formula_rows::kReadNumberRows) {
    double dValue = 0;
    if (ReadAtBufferEnd<TypeParam>(row.text, dValue) != 0) {
      EXPECT_EQ(Bits(dValue), Bits(row.value)) << row.text << ": " << row.why;
    }
  }
}

// Texts of every length up to past a word and a half, ending at the buffer's
// end and ending at a blank: the whole number read, and the same double as
// the long path's conversion, for every digit run a word can split. The
// conversion is the project's own, which the model's reading rows pin; a
// library's would be the result in doubt on a 32-bit x86 target.
TYPED_TEST(ShortDecimalTest, AgreesWithTheLongPathAtEveryLength) {
  std::mt19937_64 random(20261213);
  for (int nRound = 0; nRound < 20000; ++nRound) {
    const size_t nDigits = 1 + random() % 19;
    std::string digits;
    for (size_t i = 0; i < nDigits; ++i) digits += static_cast<char>('0' + random() % 10);
    const size_t nPoint = random() % (nDigits + 2);  // past the digits: no point
    std::string number = digits;
    if (nPoint <= nDigits) number.insert(nPoint, ".");
    const double dMagnitude = NearestDouble(number, 0);
    const bool bNegative = nRound % 3 == 0;
    if (bNegative) number.insert(0, "-");
    const std::string text = nRound % 2 == 1 ? number + " 5" : number;
    double dValue = 0;
    const size_t nRead = ReadAtBufferEnd<TypeParam>(text, dValue);
    if (nRead == 0) {  // declined only where one division would not round once
      EXPECT_GT(std::stoull(digits), uint64_t{1} << 53) << text;
      continue;
    }
    EXPECT_EQ(nRead, number.size()) << text;
    EXPECT_EQ(Bits(dValue), Bits(bNegative ? -dMagnitude : dMagnitude)) << text;
  }
}

}  // namespace
