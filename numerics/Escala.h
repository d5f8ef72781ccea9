#pragma once

// The factor by which the bounded distributions bring their parameters and
// points down before any difference or sum: 1 for ordinary values, 2^-4 when
// a bound is so large that b - a or a + b + c could overflow. A power of 2,
// so the scaled values are exact.

#include "Real.h"

#include <cmath>

inline Real EscalaDosLimites(Real a, Real b)
{
    const Real grande = std::ldexp(1.0L, 16000);
    return std::fmax(std::fabs(a), std::fabs(b)) > grande ? std::ldexp(1.0L, -4) : 1;
}
