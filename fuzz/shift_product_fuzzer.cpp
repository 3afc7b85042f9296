// The wide multiplication by either word width on any a, b and shift: the
// 32-bit width multiplies in halves, the 64-bit one (on a 64-bit build) in a
// 128-bit integer, and they give the same product and the same answer to
// whether it fits.
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz/require.h"
#include "numbers/shift_product.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
  uint8_t bytes[17] = {};
  std::memcpy(bytes, pData, nSize < sizeof bytes ? nSize : sizeof bytes);
  uint64_t a, b;
  std::memcpy(&a, bytes, sizeof a);
  std::memcpy(&b, bytes + 8, sizeof b);
  const int nShift = bytes[16] % 127;

  uint64_t nNarrow = 0, nWide = 0;
  const bool bNarrowFits = ShiftProduct<WordWidth::k32>(a, b, nShift, nNarrow);
  const bool bWideFits = ShiftProduct<WordWidth::k64>(a, b, nShift, nWide);
  const std::string strCase = std::to_string(a) + " * " + std::to_string(b) + " >> " + std::to_string(nShift);
  Require(bNarrowFits == bWideFits, "the word widths differ on whether it fits: " + strCase);
  if (bWideFits) Require(nNarrow == nWide, "the word widths differ on the product: " + strCase);
  return 0;
}
