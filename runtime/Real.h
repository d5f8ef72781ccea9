#pragma once

#include <cfloat>

// Every figure of the library is an x87 extended real: 64-bit significand,
// 15-bit exponent. Results are reproducible only with this exact format.
using Real = long double;

static_assert(sizeof(Real) >= 10 && LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384,
              "Real must be the 80-bit x87 extended format");

// Euler's number, the extended value nearest to it, written from its bits:
// significand ADF85458A2BB4A9Bh scaled to the exponent 2^1 (sign and
// exponent field 4000h). A constant, so it is ready before any other.
inline constexpr Real E = 0xADF85458A2BB4A9Bp-62L;
