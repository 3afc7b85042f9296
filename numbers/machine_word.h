#pragma once

#include <cstdint>
#include <type_traits>

// Numbers are read and written a machine word at a time. On a 32-bit machine
// arithmetic on a 64-bit word costs twice the instructions, and counting its
// zero bits or dividing it a call into the compiler's library; so the
// readers and writers take the word type as a parameter, the program uses
// its machine's, and the tests run both on every build. Each is specialised
// for both widths rather than instantiated: plain functions, which a
// link-time optimised program drops without a word when it uses one only.
using CMachineWord = std::conditional_t<sizeof(void*) >= sizeof(uint64_t), uint64_t, uint32_t>;

// Zero bits below the lowest set bit of x (x != 0), counted in Word steps.
template <typename Word>
int ZeroBitsAtBottom(uint64_t x) {
  if constexpr (sizeof(Word) >= sizeof(uint64_t)) {
    return __builtin_ctzll(x);
  } else {
    const auto nLow = static_cast<uint32_t>(x);
    return nLow != 0 ? __builtin_ctz(nLow) : 32 + __builtin_ctz(static_cast<uint32_t>(x >> 32));
  }
}

// Zero bits above the highest set bit of x (x != 0), counted in Word steps.
template <typename Word>
int ZeroBitsAtTop(uint64_t x) {
  if constexpr (sizeof(Word) >= sizeof(uint64_t)) {
    return __builtin_clzll(x);
  } else {
    const auto nHigh = static_cast<uint32_t>(x >> 32);
    return nHigh != 0 ? __builtin_clz(nHigh) : 32 + __builtin_clz(static_cast<uint32_t>(x));
  }
}
