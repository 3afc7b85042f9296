#pragma once

#include <string>

// A number as the output rule writes it (numbers/number_format.h), by the
// machine's word width, as text: for the tests, fuzz targets and benchmarks,
// where the program writes into its buffers instead.
void AppendNumber(std::string& strOut, double dValue);

std::string FormatNumber(double dValue);
