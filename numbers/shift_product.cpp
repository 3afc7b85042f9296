/*
 * Computes (a·b) >> nShift and reports whether it fits in 64 bits. The template picks one of two
 * routes for each word width: the compiler's 128-bit integer when the width is 64 bits and one
 * exists, otherwise schoolbook multiplication in 32-bit halves. The two ShiftProduct
 * specializations forward to it.
 */
#include "numbers/shift_product.h"

namespace {

bool ShiftProductInHalves(uint64_t a, uint64_t b, int nShift, uint64_t& nResult) {
  const uint64_t kLow = 0xFFFFFFFF;
  const uint64_t nLowLow = (a & kLow) * (b & kLow);
  const uint64_t nLowHigh = (a & kLow) * (b >> 32);
  const uint64_t nHighLow = (a >> 32) * (b & kLow);
  // Each partial product is below 2^64; the middle sum of three 32-bit parts stays below 2^34, and
  // its carry goes into nHigh.
  const uint64_t nMiddle = (nLowLow >> 32) + (nLowHigh & kLow) + (nHighLow & kLow);
  const uint64_t nHigh = (a >> 32) * (b >> 32) + (nLowHigh >> 32) + (nHighLow >> 32) + (nMiddle >> 32);
  const uint64_t nLow = (nMiddle << 32) | (nLowLow & kLow);
  if (nShift >= 64) {
    nResult = nHigh >> (nShift - 64);
    return true;
  }
  // Shifting nHigh left by 64 would be undefined, so a zero shift is its own case: it fits only
  // when nHigh is zero.
  if (nShift == 0) {
    nResult = nLow;
    return nHigh == 0;
  }
  nResult = (nLow >> nShift) | (nHigh << (64 - nShift));
  return (nHigh >> nShift) == 0;
}

template <WordWidth kWidth>
bool ShiftProductByWidth(uint64_t a, uint64_t b, int nShift, uint64_t& nResult) {
#ifdef __SIZEOF_INT128__
  if constexpr (kWidth == WordWidth::k64) {
    __extension__ typedef unsigned __int128 CUint128;
    const CUint128 shifted = (static_cast<CUint128>(a) * b) >> nShift;
    if ((shifted >> 64) != 0) return false;
    nResult = static_cast<uint64_t>(shifted);
    return true;
  }
#endif
  // The 32-bit width; and the 64-bit width on a target whose compiler has no
  // 128-bit integer (i686), where it is the same code.
  return ShiftProductInHalves(a, b, nShift, nResult);
}

}  // namespace

template <>
bool ShiftProduct<WordWidth::k32>(uint64_t a, uint64_t b, int nShift, uint64_t& nResult) {
  return ShiftProductByWidth<WordWidth::k32>(a, b, nShift, nResult);
}
template <>
bool ShiftProduct<WordWidth::k64>(uint64_t a, uint64_t b, int nShift, uint64_t& nResult) {
  return ShiftProductByWidth<WordWidth::k64>(a, b, nShift, nResult);
}
