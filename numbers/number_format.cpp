#include "numbers/number_format.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string_view>

#include "numbers/machine_word.h"
#include "numbers/shift_product.h"

namespace {

constexpr int kDigits = 15;

// The magnitude's 15 significant digits and the power of ten of the first.
// The room after the digits lets the writers below copy them in fixed
// widths; what it holds never reaches the output.
struct CDecimal {
  char digits[32];
  int nCount;  // the digits left once zeros at the end are removed
  int nExponent;
};

constexpr uint32_t kTen7 = 10000000u;
constexpr uint32_t kTen8 = 100000000u;
constexpr uint64_t kTen15 = 1000000000000000u;
constexpr uint64_t kTen16 = 10000000000000000u;
constexpr uint64_t kTen17 = 100000000000000000u;
constexpr uint64_t kAsciiZeros = 0x3030303030303030u;

// The four decimal digits of x < 10^4, one digit value per byte, the first
// digit in the lowest byte: two lanes below 100, then four below 10, each
// lane divided by a constant through a multiplication exact in its range.
uint32_t FourDigits(uint32_t x) {
  const uint32_t q = (x * 5243) >> 19;                 // x / 100
  const uint32_t v = q | ((x - q * 100) << 16);        // two lanes < 100
  const uint32_t h = ((v * 103) >> 10) & 0x000F000Fu;  // lane / 10
  return h | ((v - h * 10) << 8);
}

// The eight decimal digits of x < 10^8, one digit value per byte, the first
// digit in the lowest byte: in memory order on a little-endian machine. Each
// step halves the width of the lanes without a branch, instead of a chain
// of eight divisions; a 64-bit word takes all lanes at once.
template <WordWidth kWidth>
uint64_t EightDigits(uint32_t x) {
  if constexpr (kWidth == WordWidth::k64) {
    uint64_t v = (x / 10000) | (uint64_t{x % 10000} << 32);  // two lanes < 10^4
    uint64_t h = ((v * 10486) >> 20) & 0x0000007F0000007Fu;  // lane / 100
    v = h | ((v - h * 100) << 16);                           // four lanes < 100
    h = ((v * 103) >> 10) & 0x000F000F000F000Fu;             // lane / 10
    return h | ((v - h * 10) << 8);
  } else {
    return FourDigits(x / 10000) | (uint64_t{FourDigits(x % 10000)} << 32);
  }
}

template <WordWidth kWidth>
int ZeroBytesAtTop(uint64_t nWord) {
  return ZeroBitsAtTop<kWidth>(nWord) / 8;
}

template <WordWidth kWidth>
int ZeroBytesAtBottom(uint64_t nWord) {
  return ZeroBitsAtBottom<kWidth>(nWord) / 8;
}

void Store(char* pOut, uint64_t nWord) { std::memcpy(pOut, &nWord, sizeof nWord); }

// n / 10^9 for n < 10^18, and the remainder. A 32-bit machine has no
// division of a 64-bit word but a library call: it estimates the quotient
// in floating point and mends it by the remainder. The estimate is never
// below the quotient (the double nearest 10^-9 is above it, and a multiple
// of 10^9 below 10^18 is an exact double) and at most one above.
template <WordWidth kWidth>
uint32_t DivideByTen9(uint64_t n, uint32_t& nRemainder) {
  constexpr uint32_t kTen9 = 1000000000u;
  if constexpr (kWidth == WordWidth::k64) {
    nRemainder = static_cast<uint32_t>(n % kTen9);
    return static_cast<uint32_t>(n / kTen9);
  } else {
    auto nQuotient = static_cast<uint32_t>(static_cast<int32_t>(static_cast<double>(static_cast<int64_t>(n)) * 1e-9));
    // The remainder of the estimate lies in [-10^9, 10^9): the low 32 bits
    // of n minus the estimate's multiple, read as signed, are all of it.
    auto nRest = static_cast<int32_t>(static_cast<uint32_t>(n) - nQuotient * kTen9);
    if (nRest < 0) {
      --nQuotient;
      nRest += static_cast<int32_t>(kTen9);
    }
    nRemainder = static_cast<uint32_t>(nRest);
    return nQuotient;
  }
}

// n < 10^17 as the digits above the last eight and the last eight.
struct CSplitAt8 {
  uint32_t nHigh;
  uint32_t nLow;
};

template <WordWidth kWidth>
CSplitAt8 SplitAt8(uint64_t n) {
  uint32_t nBelow9;
  const uint32_t nAbove9 = DivideByTen9<kWidth>(n, nBelow9);
  return {nAbove9 * 10 + nBelow9 / kTen8, nBelow9 % kTen8};
}

// Sets the digits of n = nHigh·10^8 + nLow, 10^14 <= n < 10^15, and their
// count without the zeros at the end.
template <WordWidth kWidth>
void SetDigits(CSplitAt8 n, CDecimal& decimal) {
  const uint64_t nHigh = EightDigits<kWidth>(n.nHigh) >> 8;  // digits 0 to 6; n.nHigh < 10^7
  const uint64_t nLow = EightDigits<kWidth>(n.nLow);         // digits 7 to 14
  Store(decimal.digits, nHigh + (kAsciiZeros >> 8));
  Store(decimal.digits + 7, nLow + kAsciiZeros);
  // The zeros of nHigh, whose top byte is always empty and whose first digit
  // is never 0, count only when nLow is all zeros; | 1 makes those 7.
  const int nZeros = ZeroBytesAtTop<kWidth>(nLow | 1) + (nLow == 0) * ZeroBytesAtTop<kWidth>(nHigh);
  decimal.nCount = kDigits - nZeros;
}

// The long path, for every finite magnitude: the 15 digits as a whole
// number, and the power of ten of the first.
uint64_t RoundTo15DigitsByText(double dMagnitude, int& nExponent) {
  // to_chars gives the exact value rounded to 17 digits, ties to even; for
  // the 15 digits that follow, ties to even and half up at 17 digits agree.
  char text[32];
  std::to_chars_result result = std::to_chars(text, text + sizeof text, dMagnitude, std::chars_format::scientific, 16);
  // text: d.dddddddddddddddde±xx[x]
  uint64_t n = static_cast<uint64_t>(text[0] - '0');
  for (int i = 2; i < 2 + kDigits - 1; ++i) n = n * 10 + static_cast<uint64_t>(text[i] - '0');
  nExponent = 0;
  for (const char* p = text + 20; p < result.ptr; ++p) nExponent = nExponent * 10 + (*p - '0');
  if (text[19] == '-') nExponent = -nExponent;
  if (text[2 + kDigits - 1] >= '5') ++n;  // the 16th digit: half up
  if (n == kTen15) {
    n = kTen15 / 10;
    ++nExponent;
  }
  return n;
}

// Decimal exponents that the exact integer path below takes: those of plain
// notation, where nearly every written number lies.
constexpr int kFastLowest = -4;
constexpr int kFastHighest = 14;

constexpr int kMaxScale = 16 - (kFastLowest - 1);

constexpr std::array<uint64_t, kMaxScale + 1> PowersOfFive() {
  std::array<uint64_t, kMaxScale + 1> powers{};
  uint64_t nPower = 1;
  for (uint64_t& n : powers) {
    n = nPower;
    nPower *= 5;
  }
  return powers;
}

constexpr std::array<uint64_t, kMaxScale + 1> kPowersOfFive = PowersOfFive();

// floor(2·m·2^q·10^p): the floor of the scaled value, and in the last bit
// whether the part below it is at least one half. A double is m·2^q exactly,
// and m·2^q·10^p = (m·5^p)·2^(q+p): with m < 2^53 and p <= 21, m·5^p < 2^102,
// so the product and the shift are exact.
template <WordWidth kWidth>
bool ScaleTwiceExactly(uint64_t m, int q, int p, uint64_t& nTwice) {
  const int nShift = -(q + p) - 1;
  if (nShift < 0 || nShift > 126) return false;  // outside the fast range
  return ShiftProduct<kWidth>(m, kPowersOfFive[p], nShift, nTwice);
}

// floor(k·log10(2)) without the floating-point floor that costs a library
// call: 78913 / 2^18 is log10(2) closely enough for the binary exponents of
// normal doubles, as checked below.
constexpr int FloorLog10OfPowerOfTwo(int k) {
  return k >= 0 ? (k * 78913) >> 18 : -((-k * 78913 + (1 << 18) - 1) >> 18);
}

// Whether FloorLog10OfPowerOfTwo(k) is exact for |k| <= nLimit, by exact
// integer arithmetic: for k >= 0 it is one less than the number of decimal
// digits of 2^k, and for k < 0, where k·log10(2) is never whole, minus the
// number of digits of 2^-k. 2^k is held in decimal limbs of nine digits.
constexpr bool FloorLog10IsExactUpTo(int nLimit) {
  constexpr uint32_t kLimbBase = 1000000000;
  uint32_t nLimb[40] = {1};  // lowest first; room for 2^1100's 332 digits
  int nLimbs = 1;
  for (int k = 0; k <= nLimit; ++k) {
    int nDigits = 9 * (nLimbs - 1);
    for (uint32_t nTop = nLimb[nLimbs - 1]; nTop != 0; nTop /= 10) ++nDigits;
    if (FloorLog10OfPowerOfTwo(k) != nDigits - 1 || (k > 0 && FloorLog10OfPowerOfTwo(-k) != -nDigits)) return false;
    uint32_t nCarry = 0;
    for (int i = 0; i < nLimbs; ++i) {
      const uint32_t n = 2 * nLimb[i] + nCarry;
      nLimb[i] = n % kLimbBase;
      nCarry = n / kLimbBase;
    }
    if (nCarry != 0) nLimb[nLimbs++] = nCarry;
  }
  return true;
}

// The guess below takes k = q + 52 of a normal double's m·2^q, its binary
// exponent: from min_exponent - 1 = -1022 to max_exponent - 1 = 1023.
static_assert(FloorLog10IsExactUpTo(std::numeric_limits<double>::max_exponent - 1),
              "78913 / 2^18 is not log10(2) closely enough for every double");

// The two half-up roundings done on the exact value in integer arithmetic,
// for magnitudes of plain notation; false for any other magnitude.
template <WordWidth kWidth>
bool RoundTo15DigitsExactly(double dMagnitude, CSplitAt8& nDigits, int& nExponent) {
  uint64_t nBits;
  std::memcpy(&nBits, &dMagnitude, sizeof nBits);
  const int nBiased = static_cast<int>(nBits >> 52);
  if (nBiased == 0) return false;  // subnormal: far outside the range
  const uint64_t m = (nBits & ((uint64_t{1} << 52) - 1)) | (uint64_t{1} << 52);
  const int q = nBiased - 1075;
  // The value lies in [2^(q+52), 2^(q+53)): its decimal exponent is this
  // guess or one more.
  int e = FloorLog10OfPowerOfTwo(q + 52);
  if (e < kFastLowest - 1 || e > kFastHighest) return false;
  uint64_t nTwice;
  if (!ScaleTwiceExactly<kWidth>(m, q, 16 - e, nTwice)) return false;
  if (nTwice >> 1 >= kTen17) {
    ++e;
    if (!ScaleTwiceExactly<kWidth>(m, q, 16 - e, nTwice)) return false;
  }
  const uint64_t nFloor = nTwice >> 1;
  if (nFloor < kTen16 || nFloor >= kTen17 || e < kFastLowest || e > kFastHighest) return false;
  // 17 digits, half up; then their last two digits, half up, give 15. With
  // those 17 digits and 50 as a·10^9 + b, the 15 are (a/10)·10^8 +
  // (a%10)·10^7 + b/100.
  uint32_t b;
  const uint32_t a = DivideByTen9<kWidth>(((nTwice + 1) >> 1) + 50, b);
  CSplitAt8 n = {a / 10, (a % 10) * kTen7 + b / 100};
  if (n.nHigh == kTen7) {  // 99999999999999950 and up round to a power of ten
    n.nHigh = kTen7 / 10;
    ++e;
  }
  nDigits = n;
  nExponent = e;
  return true;
}

template <WordWidth kWidth>
CDecimal RoundTo15Digits(double dMagnitude) {
  CSplitAt8 n;
  CDecimal decimal;
  if (!RoundTo15DigitsExactly<kWidth>(dMagnitude, n, decimal.nExponent)) {
    n = SplitAt8<kWidth>(RoundTo15DigitsByText(dMagnitude, decimal.nExponent));
  }
  SetDigits<kWidth>(n, decimal);
  return decimal;
}

char* CopyText(char* pOut, std::string_view text) {
  std::memcpy(pOut, text.data(), text.size());
  return pOut + text.size();
}

// 16 bytes from pFrom: as many digits as any part of a number has.
void CopyDigits(char* pOut, const char* pFrom) { std::memcpy(pOut, pFrom, 16); }

char* WritePlain(char* pOut, const CDecimal& decimal) {
  const int e = decimal.nExponent;
  const int nCount = decimal.nCount;
  if (e < 0) {
    // "0." and -e - 1 zeros, then the digits.
    std::memcpy(pOut, "0.000000", 8);
    pOut += 1 - e;
    CopyDigits(pOut, decimal.digits);
    return pOut + nCount;
  }
  // The whole part, the point, and the digits after it; with no fraction
  // the point is left past the end.
  CopyDigits(pOut, decimal.digits);
  pOut[e + 1] = '.';
  CopyDigits(pOut + e + 2, decimal.digits + e + 1);
  return nCount > e + 1 ? pOut + nCount + 1 : pOut + e + 1;
}

char* WriteExponent(char* pOut, const CDecimal& decimal) {
  *pOut = decimal.digits[0];
  pOut[1] = '.';
  CopyDigits(pOut + 2, decimal.digits + 1);
  pOut += decimal.nCount > 1 ? decimal.nCount + 1 : 1;
  const int e = decimal.nExponent;
  const int nMagnitude = e < 0 ? -e : e;
  *pOut++ = 'e';
  *pOut++ = e < 0 ? '-' : '+';
  *pOut++ = static_cast<char>('0' + nMagnitude / 100);
  *pOut++ = static_cast<char>('0' + nMagnitude / 10 % 10);
  *pOut++ = static_cast<char>('0' + nMagnitude % 10);
  return pOut;
}

// A whole number n < 10^15 as it is: its digits without the zeros in front,
// "0" for 0. A bit set in a top byte keeps the last digit when all are zero.
template <WordWidth kWidth>
char* WriteWhole(char* pOut, uint64_t n) {
  constexpr uint64_t kLastDigitBit = uint64_t{1} << 56;
  if (n < kTen8) {  // most whole numbers: one word
    const uint64_t nDigits = EightDigits<kWidth>(static_cast<uint32_t>(n));
    const int nZeros = ZeroBytesAtBottom<kWidth>(nDigits | kLastDigitBit);
    Store(pOut, (nDigits + kAsciiZeros) >> (8 * nZeros));
    return pOut + 8 - nZeros;
  }
  const CSplitAt8 split = SplitAt8<kWidth>(n);
  const uint64_t nHigh = EightDigits<kWidth>(split.nHigh);
  const uint64_t nLow = EightDigits<kWidth>(split.nLow);
  char text[32];
  Store(text, nHigh + kAsciiZeros);
  Store(text + 8, nLow + kAsciiZeros);
  const int nZeros = ZeroBytesAtBottom<kWidth>(nHigh);  // n >= 10^8: nHigh is not 0
  CopyDigits(pOut, text + nZeros);
  return pOut + 16 - nZeros;
}

char* WriteNotFinite(char* pOut, double dValue) {
  if (std::isinf(dValue)) return CopyText(pOut, dValue < 0 ? "-1.#INF" : "1.#INF");
  uint64_t nBits;
  std::memcpy(&nBits, &dValue, sizeof nBits);
  // The not-a-number that invalid operations produce on this hardware.
  constexpr uint64_t kIndefinite = 0xFFF8000000000000u;
  if (nBits == kIndefinite) return CopyText(pOut, "-1.#IND");
  return CopyText(pOut, std::signbit(dValue) ? "-1.#QNAN" : "1.#QNAN");
}

template <WordWidth kWidth>
char* WriteByWidth(char* pOut, double dValue) {
  if (!std::isfinite(dValue)) return WriteNotFinite(pOut, dValue);
  // The sign without a branch: signs come in no order a branch could learn.
  *pOut = '-';
  pOut += dValue < 0;
  const double dMagnitude = std::fabs(dValue);
  // A whole number below 10^15 has at most 15 digits, which both roundings
  // keep: it is written as it is, as directions and lengths often are, and
  // zero of either sign is "0". Below 2^52, adding 2^52 rounds a magnitude to
  // a whole number and leaves that number in the low bits: a test and a
  // conversion without the library call of a 64-bit conversion on a 32-bit
  // machine.
  const double dShifted = dMagnitude + 0x1p52;
  if (dMagnitude < 1e15 && dShifted - 0x1p52 == dMagnitude) {
    uint64_t nBits;
    std::memcpy(&nBits, &dShifted, sizeof nBits);
    return WriteWhole<kWidth>(pOut, nBits & ((uint64_t{1} << 52) - 1));
  }
  const CDecimal decimal = RoundTo15Digits<kWidth>(dMagnitude);
  if (decimal.nExponent >= -4 && decimal.nExponent <= 14) return WritePlain(pOut, decimal);
  return WriteExponent(pOut, decimal);
}

}  // namespace

template <>
char* WriteNumberByWidth<WordWidth::k32>(char* pOut, double dValue) {
  return WriteByWidth<WordWidth::k32>(pOut, dValue);
}
template <>
char* WriteNumberByWidth<WordWidth::k64>(char* pOut, double dValue) {
  return WriteByWidth<WordWidth::k64>(pOut, dValue);
}

char* WriteRecordNumbers(char* pOut, const double (&dNumber)[4]) {
  for (double dValue : dNumber) {
    *pOut++ = ' ';
    pOut = WriteNumberByWidth<kMachineWidth>(pOut, dValue);
  }
  *pOut++ = ' ';
  return pOut;
}
