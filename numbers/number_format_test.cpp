/*
 * Checks the number writer against the output rule once for each word width. It compares against a
 * table of fixed texts, and against ReferenceFormat, a slow formatter that rounds the exact
 * decimal expansion twice with RoundHalfUp and lays it out in plain or exponent notation. Both are
 * fed random, near-tie and exactly-half doubles. A separate test covers the blanks of the record
 * writer.
 */
#include "numbers/number_format.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "tests/model/formula_rows.h"
#include "tests/word_widths.h"

namespace {

// The number output by each word width: the program takes its machine's.
template <typename Width>
class NumberFormatTest : public ::testing::Test {};

// Each typed test runs once per entry of WordWidths, with TypeParam::value the width handed to the
// writer.
TYPED_TEST_SUITE(NumberFormatTest, WordWidths, WordWidthName);

template <typename Width>
std::string Format(double dValue) {
  // The full room the writer may use, scratch bytes included; the string keeps only the bytes up
  // to the returned end.
  char text[kOneNumberRoom];
  return std::string(text, WriteNumberByWidth<Width::value>(text, dValue));
}

double FromBits(uint64_t nBits) {
  double d;
  std::memcpy(&d, &nBits, sizeof d);
  return d;
}

TYPED_TEST(NumberFormatTest, WritesTheRuleTable) {
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {17.5, "17.5"},
      {30, "30"},
      {-0.0, "0"},
      {0.0, "0"},
      {0.0001, "0.0001"},
      {0.00001, "1e-005"},
      {1.0 / 3, "0.333333333333333"},
      {999999999999999.4, "999999999999999"},
      {999999999999999.9, "1e+015"},
      {1e15, "1e+015"},
      {123456789012345678.0, "1.23456789012346e+017"},
      {1e100, "1e+100"},
      {-4.440892098500626e-16, "-4.44089209850063e-016"},
      // Two half-up roundings: a single rounding, ties to even, ends in 4.
      {1.705622836751445, "1.70562283675145"},
      // An exact tie at the 15th digit rounds up.
      {1234567890123.125, "1234567890123.13"},
      {100000000000002.5, "100000000000003"},
      {-19.209430584957905, "-19.2094305849579"},
      {0.00012345678901234567, "0.000123456789012346"},
      {0.000099999999999999995, "0.0001"},
      {1e-300, "1e-300"},
      {4.9406564584124654e-324, "4.94065645841247e-324"},
      {1.7976931348623157e308, "1.79769313486232e+308"},
      {-2.5, "-2.5"},
      {100, "100"},
      {7, "7"},
      {-99999999, "-99999999"},
      {100000000, "100000000"},
      {999999999999999, "999999999999999"},
      {inf, "1.#INF"},
      {-inf, "-1.#INF"},
      {FromBits(0xFFF8000000000000u), "-1.#IND"},
      {FromBits(0x7FF8000000000000u), "1.#QNAN"},
      {FromBits(0xFFF8000000000001u), "-1.#QNAN"},
      {FromBits(0x7FF0000000000001u), "1.#QNAN"},
  };
  for (const auto& c : cases) EXPECT_EQ(Format<TypeParam>(c.value), c.text) << c.text;
}

TYPED_TEST(NumberFormatTest, TheNotANumberOfInvalidOperationsIsIndefinite) {
  // Computed at run time: a compiler folding 0 * inf may choose another NaN.
  volatile double zero = 0;
  EXPECT_EQ(Format<TypeParam>(zero * std::numeric_limits<double>::infinity()), "-1.#IND");
  EXPECT_EQ(Format<TypeParam>(zero / zero), "-1.#IND");
}

// The rule again, the slow way: the exact decimal expansion, rounded half up
// to 17 digits and then to 15 on the digit string.
std::string RoundHalfUp(std::string digits, size_t nKeep, int& nExponent) {
  // Half up is decided by the first dropped digit alone: "125" kept to 2 becomes "13". A string
  // shorter than nKeep is padded with zeros and not rounded.
  const bool bUp = digits.size() > nKeep && digits[nKeep] >= '5';
  digits.resize(nKeep, '0');
  if (bUp) {
    size_t i = nKeep;
    while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
    // Every kept digit was a nine: "996" kept to 2 runs to "00", becomes "100" here, and is cut
    // back to "10" with the exponent one higher.
    if (i == 0) {
      digits.insert(digits.begin(), '1');
      digits.pop_back();
      ++nExponent;
    } else {
      ++digits[i - 1];
    }
  }
  return digits;
}

std::string ReferenceFormat(double value) {
  // Zero of either sign is "0" by the rule; -0.0 compares equal to 0, so it returns here too.
  if (value == 0) return "0";
  char text[800];
  // Precision 767 gives 768 significant digits, enough for the exact expansion of any double, so
  // the rounding starts from the exact value; 800 bytes hold it with its point and exponent.
  std::to_chars_result result =
      std::to_chars(text, text + sizeof text, std::fabs(value), std::chars_format::scientific, 767);
  std::string all(text, result.ptr);
  const size_t e = all.find('e');
  int nExponent = std::stoi(all.substr(e + 1));
  // The leading digit joined to those after the point: "1.75e+01" gives digits "175" and nExponent
  // 1.
  std::string digits = all.substr(0, 1) + all.substr(2, e - 2);
  // Fifteen digits followed by 497 become ...50 at 17 digits and then round up at 15, where a
  // single rounding would drop the 4.
  digits = RoundHalfUp(RoundHalfUp(digits, 17, nExponent), 15, nExponent);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  std::string out = value < 0 ? "-" : "";
  if (nExponent >= -4 && nExponent <= 14) {
    // At nExponent -4 there are three zeros after the point, so digits "1" give 0.0001.
    if (nExponent < 0) {
      out += "0." + std::string(static_cast<size_t>(-nExponent - 1), '0') + digits;
    } else {
      // A whole number with fewer digits than places is padded: 30 has digits "3" and nExponent 1,
      // so "30"; 17.5 has "175", so "17" then ".5".
      digits.resize(std::max(digits.size(), static_cast<size_t>(nExponent + 1)), '0');
      out += digits.substr(0, static_cast<size_t>(nExponent + 1));
      if (digits.size() > static_cast<size_t>(nExponent + 1)) {
        out += "." + digits.substr(static_cast<size_t>(nExponent + 1));
      }
    }
    return out;
  }
  // Exponent notation puts one digit before the point and the rest after it, as in 1e-005.
  out += digits.substr(0, 1);
  if (digits.size() > 1) out += "." + digits.substr(1);
  char exponent[16];
  std::snprintf(exponent, sizeof exponent, "e%c%03d", nExponent < 0 ? '-' : '+', std::abs(nExponent));
  return out + exponent;
}

template <typename Width>
void ExpectRule(double value) {
  // ASSERT stops at the first disagreement; hexfloat prints the exact double that caused it.
  ASSERT_EQ(Format<Width>(value), ReferenceFormat(value)) << std::hexfloat << value;
}

TYPED_TEST(NumberFormatTest, AgreesWithTheExactValueForRandomDoubles) {
  std::mt19937_64 random(20261211);
  for (int i = 0; i < 200000; ++i) {
    double value = FromBits(random());
    // Random bit patterns reach every exponent; infinities and NaNs are skipped because
    // ReferenceFormat handles finite values only.
    if (std::isfinite(value)) ExpectRule<TypeParam>(value);
  }
}

TYPED_TEST(NumberFormatTest, AgreesWithTheExactValueAtEveryPlainMagnitude) {
  std::mt19937_64 random(2);
  for (int i = 0; i < 100000; ++i) {
    // The top 53 random bits over 2^53 give a value in [0, 1) with a full significand, scaled by
    // 10^-6 up to 10^17 to cross the plain range and pass both of its ends.
    const double unit = static_cast<double>(random() >> 11) * 0x1.0p-53;
    ExpectRule<TypeParam>(unit * std::pow(10.0, static_cast<int>(random() % 24) - 6));
  }
}

TYPED_TEST(NumberFormatTest, AgreesWithTheExactValueNearRoundingEdges) {
  // Decimal texts that sit on or next to a tie at the 15th digit, and the
  // doubles a few steps either side, at every magnitude of the plain range
  // and beyond.
  std::mt19937_64 random(7);
  const char* const tails[] = {"5", "495", "49999", "50001"};
  for (int i = 0; i < 40000; ++i) {
    // A 15-digit integer of at least 10^14, one of four tails that put a tie at the 16th digit or
    // just miss one, and an exponent from -20 to 19.
    const std::string text = std::to_string(random() % 900000000000000ull + 100000000000000ull) + tails[i % 4] + "e" +
                             std::to_string(static_cast<int>(random() % 40) - 20);
    double value = std::strtod(text.c_str(), nullptr);
    // Two steps toward zero, then five upward, cover the parsed double and two neighbours on each
    // side of it.
    for (int step = 0; step < 2; ++step) value = std::nextafter(value, 0.0);
    for (int step = 0; step < 5; ++step, value = std::nextafter(value, 1e300)) {
      ExpectRule<TypeParam>(value);
      ExpectRule<TypeParam>(-value);
    }
  }
}

TYPED_TEST(NumberFormatTest, AgreesWithTheExactValueOnExactHalves) {
  // Whole numbers and a half, and short binary fractions: ties that a double
  // holds exactly.
  std::mt19937_64 random(4);
  for (int i = 0; i < 20000; ++i) {
    // Below 2e15, which is under 2^51, so whole + 0.5 is still exact; scaling by a negative power
    // of two with ldexp is exact as well.
    const double whole = static_cast<double>(random() % 2000000000000000u);
    ExpectRule<TypeParam>(whole + 0.5);
    ExpectRule<TypeParam>(std::ldexp(whole, -static_cast<int>(random() % 40)));
  }
  for (double d : {100000000000002.5, 1234567890123.125, 999999999999999.5, 99999999999999.95, 0.00009999999999999995,
                   1e15, 1e-4, 1e-5}) {
    ExpectRule<TypeParam>(d);
  }
}

// Not a typed test: WriteRecordNumbers takes the machine's own width.
TEST(WriteRecordNumbersTest, PutsABlankBeforeEachAndAfterTheLast) {
  const struct {
    double numbers[4];
    const char* text;
  } cases[] = {
      {{-20, 17.5, 30, -0.0}, " -20 17.5 30 0 "},
      {{1e-300, -1.7976931348623157e308, 0.1, 1.0 / 3}, " 1e-300 -1.79769313486232e+308 0.1 0.333333333333333 "},
  };
  for (const auto& c : cases) {
    char out[kRecordNumbersRoom];
    const char* pEnd = WriteRecordNumbers(out, c.numbers);
    EXPECT_EQ(std::string(static_cast<const char*>(out), pEnd), c.text);
  }
}

TYPED_TEST(NumberFormatTest, AgreesWithTheExactValueWhereTheLastNineDigitsCarry) {
  // 17 digits that with the 50 of the rounding end in nine nines: the 32-bit
  // word's estimate of the digits above them is one too high, at every
  // magnitude of plain notation.
  for (int nExponent = -5; nExponent <= 14; ++nExponent) {
    for (const char* digits : {"9.8765431999999949", "1.2345678999999949", "9.9999999999999949"}) {
      // The parentheses turn "e" and the exponent into a std::string first, so adding the digits
      // concatenates them.
      const double value = std::strtod((digits + ("e" + std::to_string(nExponent))).c_str(), nullptr);
      ExpectRule<TypeParam>(value);
      ExpectRule<TypeParam>(-value);
    }
  }
}

TYPED_TEST(NumberFormatTest, WritesTheModelsRows) {
  for (const formula_rows::NumberOutputRow& row : formula_rows::kNumberOutputRows) {
    EXPECT_EQ(Format<TypeParam>(row.value), row.text) << row.why;
  }
}

}  // namespace
