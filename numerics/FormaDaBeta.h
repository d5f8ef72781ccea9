#pragma once

// How far the Beta and F pages trust Boost's incomplete beta function (their
// true values take it only for ordinary shapes with one below 1, and have
// their own elsewhere, BetaRegularizada.h).

#include "Real.h"

#include <cmath>
#include <stdexcept>

// Beyond this shape (alfa or beta; d1/2 or d2/2) it loses its digits near
// the mean (1e-8 of the probability at 1e12, 1e-4 at 1e16), takes
// milliseconds, and from about 1e15 runs for minutes, while its inverse may
// never end: the pages' values are refused there rather than given wrong or
// late.
constexpr Real FormaMaximaDaBeta = 1e10L;

// Raises std::domain_error, which every caller turns into its "could not be
// calculated" message, for shapes beyond that.
inline void ExigeFormasDaBeta(Real a, Real b)
{
    if (std::fmax(a, b) > FormaMaximaDaBeta)
        throw std::domain_error("shapes beyond the incomplete beta function's reach");
}

// P(X <= x) and P(X > x) of a Boost law built on the incomplete beta, taken
// from it for the smaller tail only, the larger being 1 minus it: its
// complement near 1 can lose digits (F(1, 1) at x = 1.9e17: 1 - I(1/2, 1/2)
// through asin(sqrt(1 - w)) was 2e-12 off).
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
