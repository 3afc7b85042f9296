#pragma once

#include <cstddef>

#include "numbers/machine_word.h"

// The number output rule of every rewritten record: 15 significant digits
// from two half-up roundings of the exact value (to 17 digits, then to 15);
// plain notation for decimal exponents -4 to 14, otherwise exponent notation
// with three exponent digits; no trailing zeros; zero of either sign "0";
// "1.#INF", "-1.#INF", "-1.#IND" and "1.#QNAN" for values that are not
// finite. The same text on every platform.

// The room that writing one number may use: the writers copy in fixed
// widths and may put scratch bytes past the number's end, up to this far
// from its start.
constexpr size_t kOneNumberRoom = 40;

// The room that WriteRecordNumbers may use: four numbers and five blanks.
constexpr size_t kRecordNumbersRoom = 4 * (1 + kOneNumberRoom) + 1;

// The four numbers of a rewritten record with a blank before each and after
// the last, " x y dx dy ", at pOut, which has kRecordNumbersRoom bytes;
// returns their end. It takes the machine's word width, kMachineWidth.
char* WriteRecordNumbers(char* pOut, const double (&dNumber)[4]);

// Writes one number at pOut, which has kOneNumberRoom bytes, working a word
// of kWidth at a time; returns its end.
template <WordWidth kWidth, typename = CWord<kWidth>>
char* WriteNumberByWidth(char* pOut, double dValue);
