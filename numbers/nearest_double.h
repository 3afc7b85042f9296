#pragma once

#include <cstdint>
#include <string_view>

// The double nearest to mantissa · 10^nExponent, ties to even, worked out in
// integer arithmetic alone: a library's floating-point conversion may, on a
// 32-bit x86 target, have been compiled for the x87 unit and round twice.
// `mantissa` holds at least one digit and at most one point among its digits;
// any number of digits counts. Infinity when the value is too large for a
// double, zero when it is below half the least one. The value is positive:
// the caller adds the sign.
double NearestDouble(std::string_view mantissa, int64_t nExponent);
