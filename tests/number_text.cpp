/*
 * Writes a double by the output rule for the machine's word width into a stack buffer, then copies
 * only the written span into the string.
 */
#include "tests/number_text.h"

#include <cstddef>

#include "numbers/number_format.h"

void AppendNumber(std::string& strOut, double dValue) {
  char text[kOneNumberRoom];
  const char* pEnd = WriteNumberByWidth<kMachineWidth>(text, dValue);
  strOut.append(text, static_cast<size_t>(pEnd - text));
}

std::string FormatNumber(double dValue) {
  std::string strOut;
  AppendNumber(strOut, dValue);
  return strOut;
}
