/*
 * The same 32-bit-halves multiplication, as a plain non-template ShiftProduct: the 128-bit product
 * is built as nHigh and nLow, then shifted.
 */
#include "numbers/shift_product.h"

bool ShiftProduct(uint64_t a, uint64_t b, int nShift, uint64_t& nResult) {
  const uint64_t kLow = 0xFFFFFFFF;
  const uint64_t nLowLow = (a & kLow) * (b & kLow);
  const uint64_t nLowHigh = (a & kLow) * (b >> 32);
  const uint64_t nHighLow = (a >> 32) * (b & kLow);
  const uint64_t nMiddle = (nLowLow >> 32) + (nLowHigh & kLow) + (nHighLow & kLow);
  const uint64_t nHigh = (a >> 32) * (b >> 32) + (nLowHigh >> 32) + (nHighLow >> 32) + (nMiddle >> 32);
  const uint64_t nLow = (nMiddle << 32) | (nLowLow & kLow);
  if (nShift >= 64) {
    nResult = nHigh >> (nShift - 64);
    return true;
  }
  // Kept apart because nHigh << 64 is undefined; a zero shift fits only when nHigh is zero.
  if (nShift == 0) {
    nResult = nLow;
    return nHigh == 0;
  }
  nResult = (nLow >> nShift) | (nHigh << (64 - nShift));
  return (nHigh >> nShift) == 0;
}
