#pragma once

// P(X <= x) and P(X > x) of a Boost law built on the incomplete beta, for
// the Beta and F true values on the ordinary shapes they take from Boost
// (their own incomplete beta serves elsewhere, BetaRegularizada.h).

#include "Real.h"

// Each is taken from Boost for the smaller tail only, the larger being 1
// minus it: its complement near 1 can lose digits (F(1, 1) at x = 1.9e17:
// 1 - I(1/2, 1/2) through asin(sqrt(1 - w)) was 2e-12 off).
template <class Lei>
Real AcumuladaDaBeta(const Lei& lei, Real x)
{
    const Real p = cdf(lei, x);
    return p <= 0.5L ? p : 1 - cdf(complement(lei, x));
}

template <class Lei>
Real CaudaDaBeta(const Lei& lei, Real x)
{
    const Real q = cdf(complement(lei, x));
    return q <= 0.5L ? q : 1 - cdf(lei, x);
}
