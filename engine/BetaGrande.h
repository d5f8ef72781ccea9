#pragma once

// What the Beta and F true values share: which shapes are left to Boost,
// and where the search for a quantile starts on the others.

#include "PrefatorBeta.h"

#include <cmath>

// Both shapes from this on: the normal law is near enough to start from.
inline constexpr Real FormaGrandeBeta = 1000;

// Ordinary shapes with one below 1, where the mass crowds at an end and the
// side of the mean no longer tells the smaller tail (Beta(1e-123, 1) has
// P(X <= x) near 1 below its mean): Boost's incomplete beta holds its
// digits there, though our own serves near the bulk of the common ones
// (CaudasDoBoost). Elsewhere the values are BetaIncompleta's: Boost's lose
// about 2e-20 per unit of the larger shape (it rounds 1 - x, and its power
// of it multiplies that error by the shape), take milliseconds from about
// 1e10, and cost several times as much even on ordinary shapes.
inline bool FormasDoBoost(Real a, Real b)
{
    return std::fmin(a, b) < 1 && std::fmax(a, b) <= FormaGrandeBeta;
}

// Boost's shapes from 1/4 on (F's degrees of freedom from 1/2): there the
// search for a quantile starts at InicioDoQuantilBeta and steers by the
// density's elasticity, a few of Boost's tails in all. Below, the mass
// crowds at an end so closely that quantiles leave the range (F with
// d1 = 4.6e-20 at 0.3: below the smallest real), and the search starts
// from the tails' leading terms.
inline bool FormasComunsDoBoost(Real a, Real b)
{
    return FormasDoBoost(a, b) && std::fmin(a, b) >= 0.25L;
}

// Within e^-32 of the prefactor at the mean our own incomplete beta keeps
// Boost's common shapes to some 1e-17 at worst (8e-18 over a grid of shapes
// from 1/4 and points whose smaller tail exceeds 1e-14) in a fraction of
// Boost's time (Beta(0.7, 10) at its 0.7 quantile: 2 us against 9);
// further out the prefactor's own error grows with the deviation, and
// Boost's keeps its digits.
inline constexpr Real CentroDaBetaPropria = 32;

// Whether the tails at ponto are Boost's: always where it has a closed
// form, the arcsine law's (both shapes 1/2: F(1, 1)) or a power (a shape
// of 1), which costs less than our fraction.
inline bool CaudasDoBoost(Real a, Real b, const TPontoBeta& ponto)
{
    if (!FormasDoBoost(a, b))
        return false;
    if ((a == 0.5L && b == 0.5L) || a == 1 || b == 1)
        return true;
    return !(FormasComunsDoBoost(a, b) && DesvioDoPrefatorBeta(a, b, ponto) <= CentroDaBetaPropria);
}

// Where the search for the point x with P(X <= x) = p (inferior) or
// P(X > x) = p starts, for Beta(a, b): the normal law with the same mean and
// variance when both shapes are large, else the gamma law of the smaller
// shape, to which the Beta law tends as the other grows. The side nearer 0
// is formed directly and the other as 1 less it, so that a point near 1
// keeps its distance to 1.
TPontoBeta InicioDoQuantilBeta(Real a, Real b, Real p, bool inferior);
