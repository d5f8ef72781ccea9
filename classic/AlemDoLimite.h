#pragma once

// True masses and cumulative values for the counts that the counting routines
// cannot form (beyond 1754), from Boost.Math. Arguments are admitted values:
// n >= 1, 0 <= p <= 1, k >= 0, and k <= n for the binomial.

#include "Real.h"

#include <cstdint>

Real MassaBinomial(std::int32_t n, Real p, std::int32_t k);
Real AcumuladaBinomial(std::int32_t n, Real p, std::int32_t k);

Real MassaBinomialNegativa(std::int32_t n, Real p, std::int32_t k);
Real AcumuladaBinomialNegativa(std::int32_t n, Real p, std::int32_t k);
