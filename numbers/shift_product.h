#pragma once

#include <cstdint>

// (a·b) >> nShift, for 0 <= nShift <= 126, in `nResult`; false when it does
// not fit in 64 bits. The product needs up to 128 bits: a 64-bit target has
// an integer of that size, a 32-bit one multiplies in 32-bit halves. The
// build takes one of the twin files.
bool ShiftProduct(uint64_t a, uint64_t b, int nShift, uint64_t& nResult);
