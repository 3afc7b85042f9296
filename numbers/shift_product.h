#pragma once

#include <cstdint>

#include "numbers/machine_word.h"

// (a·b) >> nShift, for 0 <= nShift <= 126, in `nResult`; false when it does
// not fit in 64 bits. The product needs up to 128 bits: the 32-bit width
// multiplies in 32-bit halves, the 64-bit width in the compiler's 128-bit
// integer. A 32-bit target (i686) has no such integer: there the 64-bit
// width multiplies in halves too, so that both widths build everywhere.
template <WordWidth kWidth, typename = CWord<kWidth>>
bool ShiftProduct(uint64_t a, uint64_t b, int nShift, uint64_t& nResult);
