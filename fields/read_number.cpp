#include <algorithm>
#include <cstdint>

#include "fields/field_list.h"
#include "numbers/nearest_double.h"
#include "numbers/short_decimal.h"

namespace {

// The decimal number at the start of a text, as the file's grammar has it:
// digits with an optional point and fraction, then an optional exponent
// introduced by e, E, d or D.
struct CNumberText {
  bool bNegative = false;
  std::string_view mantissa;  // digits and point, no sign
  std::string_view exponent;  // sign and digits after the letter; may be empty
};

size_t SkipDigits(std::string_view text, size_t i) {
  while (i < text.size() && IsDigit(text[i])) ++i;
  return i;
}

bool ScanNumber(std::string_view text, CNumberText& number) {
  size_t i = 0;
  while (i < text.size() && IsNumberSpace(text[i])) ++i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) number.bNegative = text[i++] == '-';
  const size_t nStart = i;
  i = SkipDigits(text, i);
  size_t nDigits = i - nStart;
  if (i < text.size() && text[i] == '.') {
    const size_t nFraction = i + 1;
    i = SkipDigits(text, nFraction);
    nDigits += i - nFraction;
  }
  if (nDigits == 0) return false;
  number.mantissa = text.substr(nStart, i - nStart);
  if (i < text.size()) {
    const char c = text[i];
    if (c == 'e' || c == 'E' || c == 'd' || c == 'D') {
      size_t j = i + 1;
      if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
      const size_t nEnd = SkipDigits(text, j);
      if (nEnd > j) number.exponent = text.substr(i + 1, nEnd - i - 1);
    }
  }
  return true;
}

// The exponent's value, held at 10^9 either way: only a text with a billion
// digits could bring so large an exponent back into the range of doubles,
// and the sums with it stay far from overflow.
int64_t ExponentValue(std::string_view exponent) {
  constexpr int64_t kHeld = 1000000000;
  int64_t nValue = 0;
  for (char c : exponent) {
    if (IsDigit(c)) nValue = std::min(nValue * 10 + (c - '0'), kHeld);
  }
  return !exponent.empty() && exponent[0] == '-' ? -nValue : nValue;
}

}  // namespace

double CFieldList::ReadNumber(std::string_view text) {
  double dShort;
  if (ReadShortDecimal(text, dShort) != 0) return dShort;
  CNumberText number;
  if (!ScanNumber(text, number)) return 0;
  const double dMagnitude = NearestDouble(number.mantissa, ExponentValue(number.exponent));
  return number.bNegative ? -dMagnitude : dMagnitude;
}
