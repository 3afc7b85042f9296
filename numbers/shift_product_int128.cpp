/*
 * Forms the whole product in the compiler's 128-bit integer and shifts it once; returns false when
 * bits remain above 64.
 */
#include "numbers/shift_product.h"

bool ShiftProduct(uint64_t a, uint64_t b, int nShift, uint64_t& nResult) {
  __extension__ typedef unsigned __int128 CUint128;
  const CUint128 shifted = (static_cast<CUint128>(a) * b) >> nShift;
  if ((shifted >> 64) != 0) return false;
  nResult = static_cast<uint64_t>(shifted);
  return true;
}
