#pragma once

#include <cstdint>

// Numbers are read and written a machine word at a time. On a 32-bit machine
// arithmetic on a 64-bit word costs twice the instructions, and counting its
// zero bits or dividing it a call into the compiler's library; so the
// readers and writers take the word's width as a parameter, the program uses
// its machine's, and the tests run both on every build. Each is defined once,
// a template on the width that branches where the widths differ, and made a
// function for each width where it is defined, by a specialisation that
// calls it: a plain function, which a link-time optimised program drops
// without a word when it uses one width only (an explicit instantiation's
// section, dropped so, draws a warning from mingw's linker).
enum class WordWidth { k32, k64 };

constexpr WordWidth kMachineWidth = sizeof(void*) >= sizeof(uint64_t) ? WordWidth::k64 : WordWidth::k32;

// The word of a width, by its type; no other width has one.
template <WordWidth kWidth>
constexpr auto ZeroWord() {
  static_assert(kWidth == WordWidth::k32 || kWidth == WordWidth::k64, "a word has 32 or 64 bits");
  if constexpr (kWidth == WordWidth::k64) {
    return uint64_t{0};
  } else {
    return uint32_t{0};
  }
}

// The unsigned integer of a width. The functions of a width take it as a
// defaulted template parameter too, so that a call with a width that has no
// word fails to compile where it is made.
template <WordWidth kWidth>
using CWord = decltype(ZeroWord<kWidth>());

// The digits are read from memory a word at a time, and written so, with
// the first byte lowest.
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the number words are in little-endian byte order");

// Zero bits below the lowest set bit of x (x != 0), counted in steps of the
// width.
template <WordWidth kWidth, typename = CWord<kWidth>>
int ZeroBitsAtBottom(uint64_t x) {
  if constexpr (kWidth == WordWidth::k64) {
    return __builtin_ctzll(x);
  } else {
    const auto nLow = static_cast<uint32_t>(x);
    return nLow != 0 ? __builtin_ctz(nLow) : 32 + __builtin_ctz(static_cast<uint32_t>(x >> 32));
  }
}

// Zero bits above the highest set bit of x (x != 0), counted in steps of the
// width.
template <WordWidth kWidth, typename = CWord<kWidth>>
int ZeroBitsAtTop(uint64_t x) {
  if constexpr (kWidth == WordWidth::k64) {
    return __builtin_clzll(x);
  } else {
    const auto nHigh = static_cast<uint32_t>(x >> 32);
    return nHigh != 0 ? __builtin_clz(nHigh) : 32 + __builtin_clz(static_cast<uint32_t>(x));
  }
}
