#pragma once

#include <string>
#include <string_view>

#include "convert/output_line.h"

// The number output rule of every rewritten record: 15 significant digits
// from two half-up roundings of the exact value (to 17 digits, then to 15);
// plain notation for decimal exponents -4 to 14, otherwise exponent notation
// with three exponent digits; no trailing zeros; zero of either sign "0";
// "1.#INF", "-1.#INF", "-1.#IND" and "1.#QNAN" for values that are not
// finite. The same text on every platform.
void AppendNumber(std::string& strOut, double dValue);

std::string FormatNumber(double dValue);

// The room that WriteNumbers may use.
constexpr size_t kNumbersRoom = 4 * (1 + 40) + 1;

// The four numbers of a rewritten record with a blank before each and after
// the last, " x y dx dy ", at pOut, which has kNumbersRoom bytes; returns
// their end.
char* WriteNumbers(char* pOut, const double (&dNumber)[4]);

// The text of an output line: the text as it is, or the rewritten record
// written out.
std::string LineText(const COutputLine& line);
