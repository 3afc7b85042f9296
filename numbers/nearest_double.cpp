#include "numbers/nearest_double.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

// The exact value of a double, and of the point halfway between two, has at
// most 768 significant digits. Past that many, only whether the rest of the
// digits is zero can move the rounding: a rest that is not stands as one
// more digit 1. A few more than 768 are kept, for a margin.
constexpr int kKeptDigits = 800;

// The powers of ten of the first significant digit that can give a finite,
// nonzero double: 10^309 is beyond the largest, and 10^-324 is below half
// the least (2^-1075).
constexpr int64_t kHighestPower = 308;
constexpr int64_t kLowestPower = -324;

// 5^13, the highest power of five in 32 bits.
constexpr int kFiveStep = 13;
constexpr uint32_t kPowersOfFive[kFiveStep + 1] = {1,     5,      25,      125,     625,      3125,      15625,
                                                   78125, 390625, 1953125, 9765625, 48828125, 244140625, 1220703125};

// The largest number the conversion makes is the scaled numerator, below
// 2^55 times the divisor: for 801 digits 1124 places below the point, the
// divisor 5^1124 is below 2^2610, so the numerator below 2^2665 (where the
// divisor is scaled instead, the numerator is the digits, below 2^2661).
// That is 84 limbs, and a shift writes one limb past the number before it
// trims it.
constexpr int kLimbs = 85;

// An unsigned whole number of fixed room in 32-bit limbs, lowest first. The
// limbs are 32-bit on every target, so that the 32-bit program runs the very
// code that the 64-bit tests check, with each product in one 64-bit word.
class CWholeNumber {
 public:
  explicit CWholeNumber(uint32_t n) : m_nCount(n != 0) { m_nLimb[0] = n; }

  // *this = *this · nFactor + nAddend.
  void MultiplyAdd(uint32_t nFactor, uint32_t nAddend) {
    uint64_t nCarry = nAddend;
    for (int i = 0; i < m_nCount; ++i) {
      const uint64_t n = uint64_t{m_nLimb[i]} * nFactor + nCarry;
      m_nLimb[i] = static_cast<uint32_t>(n);
      nCarry = n >> 32;
    }
    if (nCarry != 0) m_nLimb[m_nCount++] = static_cast<uint32_t>(nCarry);
    Trim();  // a zero factor
  }

  void MultiplyByPowerOfFive(int nPower) {
    for (; nPower >= kFiveStep; nPower -= kFiveStep) MultiplyAdd(kPowersOfFive[kFiveStep], 0);
    MultiplyAdd(kPowersOfFive[nPower], 0);
  }

  // *this = *this · 2^nBits, nBits >= 0.
  void ShiftLeft(int nBits) {
    if (m_nCount == 0) return;
    const int nLimbs = nBits / 32;
    const int nShift = nBits % 32;
    if (nShift == 0) {
      for (int i = m_nCount - 1; i >= 0; --i) m_nLimb[i + nLimbs] = m_nLimb[i];
    } else {
      m_nLimb[m_nCount + nLimbs] = m_nLimb[m_nCount - 1] >> (32 - nShift);
      for (int i = m_nCount - 1; i > 0; --i) {
        m_nLimb[i + nLimbs] = (m_nLimb[i] << nShift) | (m_nLimb[i - 1] >> (32 - nShift));
      }
      m_nLimb[nLimbs] = m_nLimb[0] << nShift;
    }
    std::fill(m_nLimb, m_nLimb + nLimbs, 0u);
    m_nCount += nLimbs + (nShift != 0);
    Trim();
  }

  // *this = *this - nFactor · other · 2^(32·nPlaces), which is not below 0.
  void SubtractMultiple(const CWholeNumber& other, uint32_t nFactor, int nPlaces) {
    uint64_t nCarry = 0;   // of the product
    uint64_t nBorrow = 0;  // of the difference
    for (int i = nPlaces; i < m_nCount; ++i) {
      const int j = i - nPlaces;
      const uint64_t nProduct = (j < other.m_nCount ? uint64_t{other.m_nLimb[j]} * nFactor : 0) + nCarry;
      nCarry = nProduct >> 32;
      const uint64_t nDifference = uint64_t{m_nLimb[i]} - static_cast<uint32_t>(nProduct) - nBorrow;
      m_nLimb[i] = static_cast<uint32_t>(nDifference);
      nBorrow = nDifference >> 63;  // the difference wrapped
    }
    Trim();
  }

  // Whether *this >= other · 2^(32·nPlaces), other not 0.
  bool AtLeast(const CWholeNumber& other, int nPlaces) const {
    if (m_nCount != other.m_nCount + nPlaces) return m_nCount > other.m_nCount + nPlaces;
    for (int i = other.m_nCount - 1; i >= 0; --i) {
      if (m_nLimb[i + nPlaces] != other.m_nLimb[i]) return m_nLimb[i + nPlaces] > other.m_nLimb[i];
    }
    return true;
  }

  bool IsZero() const { return m_nCount == 0; }

  // The 64 bits from bit nBit up: *this / 2^nBit where that is below 2^64.
  uint64_t BitsFrom(int nBit) const {
    const int nFirst = nBit / 32;
    const int nShift = nBit % 32;
    const auto Limb = [this](int i) -> uint64_t { return i < m_nCount ? m_nLimb[i] : 0; };
    const uint64_t nLow = Limb(nFirst) | (Limb(nFirst + 1) << 32);
    return nShift == 0 ? nLow : (nLow >> nShift) | (Limb(nFirst + 2) << (64 - nShift));
  }

  // The number of bits up to the highest set one; 0 for zero.
  int BitLength() const { return m_nCount == 0 ? 0 : 32 * m_nCount - __builtin_clz(m_nLimb[m_nCount - 1]); }

 private:
  void Trim() {
    while (m_nCount > 0 && m_nLimb[m_nCount - 1] == 0) --m_nCount;
  }

  uint32_t m_nLimb[kLimbs];
  int m_nCount;  // limbs in use; the highest is not 0
};

// The significant digits of `digits` (which starts with a nonzero digit) as
// a whole number, up to kKeptDigits of them and a last 1 for a rest that is
// not zero; returns how many it holds.
int GatherDigits(std::string_view digits, CWholeNumber& number) {
  int nCount = 0;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (digits[i] == '.') continue;
    if (nCount == kKeptDigits) {
      if (digits.find_first_not_of("0.", i) != std::string_view::npos) {
        number.MultiplyAdd(10, 1);
        ++nCount;
      }
      break;
    }
    number.MultiplyAdd(10, static_cast<uint32_t>(digits[i] - '0'));
    ++nCount;
  }
  return nCount;
}

// n / d for a quotient below 2^64, leaving the remainder in n: long
// division by 32-bit digits. Each digit is estimated from below, from the
// top 64 bits of what remains over the top 32 bits of the divisor, plus one
// when bits were cut off it; then counted up while what remains is still
// the divisor at the digit's place or more, at most three times.
uint64_t DivideWithRemainder(CWholeNumber& n, const CWholeNumber& d) {
  const int nCut = std::max(d.BitLength() - 32, 0);
  const uint64_t nDivisorTop = d.BitsFrom(nCut) + (nCut > 0);
  uint64_t nQuotient = 0;
  for (int nPlaces = 1; nPlaces >= 0; --nPlaces) {
    uint64_t nDigit = n.BitsFrom(nCut + 32 * nPlaces) / nDivisorTop;
    n.SubtractMultiple(d, static_cast<uint32_t>(nDigit), nPlaces);
    for (; n.AtLeast(d, nPlaces); ++nDigit) n.SubtractMultiple(d, 1, nPlaces);
    nQuotient = (nQuotient << 32) | nDigit;
  }
  return nQuotient;
}

double FromBits(uint64_t nBits) {
  double d;
  std::memcpy(&d, &nBits, sizeof d);
  return d;
}

}  // namespace

double NearestDouble(std::string_view mantissa, int64_t nExponent) {
  const size_t nPoint = std::min(mantissa.find('.'), mantissa.size());
  const size_t nFirst = mantissa.find_first_not_of("0.");
  if (nFirst == std::string_view::npos) return 0.0;
  const int64_t nPower = nExponent + (nFirst < nPoint ? static_cast<int64_t>(nPoint - nFirst) - 1
                                                      : -static_cast<int64_t>(nFirst - nPoint));
  if (nPower > kHighestPower) return std::numeric_limits<double>::infinity();
  if (nPower < kLowestPower) return 0.0;

  // The value is digits · 10^nScale = digits · 5^nScale · 2^nScale: the
  // power of five goes to the numerator or the denominator of a fraction,
  // the power of two to the binary exponent.
  CWholeNumber numerator(0);
  const int nScale = static_cast<int>(nPower) + 1 - GatherDigits(mantissa.substr(nFirst), numerator);
  CWholeNumber denominator(1);
  if (nScale >= 0) {
    numerator.MultiplyByPowerOfFive(nScale);
  } else {
    denominator.MultiplyByPowerOfFive(-nScale);
  }

  // Scaled by 2^nShift, the fraction's whole part has 54 or 55 bits, by the
  // bit lengths of its terms: the significand's 53, the one below them, and
  // perhaps one more that moves them up a place. A subnormal has its last
  // bit at 2^-1074 and fewer before it: the scale stops there.
  int nShift = 54 - (numerator.BitLength() - denominator.BitLength());
  nShift = std::min(nShift, nScale + 1075);
  numerator.ShiftLeft(std::max(nShift, 0));
  denominator.ShiftLeft(std::max(-nShift, 0));
  const uint64_t nQuotient = DivideWithRemainder(numerator, denominator);
  const int nExtra = static_cast<int>(nQuotient >> 54);
  // The weight of the significand's last bit, 2^-1074 for the least double
  // and 2^971 for the largest.
  const int nLastBit = nScale - nShift + 1 + nExtra;
  if (nLastBit > 971) return std::numeric_limits<double>::infinity();

  uint64_t nSignificand = nQuotient >> (1 + nExtra);
  const bool bHalf = ((nQuotient >> nExtra) & 1) != 0;
  const bool bPastHalf = !numerator.IsZero() || (nQuotient & static_cast<uint64_t>(nExtra)) != 0;
  if (bHalf && (bPastHalf || (nSignificand & 1) != 0)) ++nSignificand;
  // The biased exponent is nLastBit + 1075 when the significand has its 53rd
  // bit, which the sum adds; a subnormal's has none, and a significand that
  // rounded up to 2^53 carries into the exponent (up to infinity) by itself.
  return FromBits((static_cast<uint64_t>(nLastBit + 1074) << 52) + nSignificand);
}
