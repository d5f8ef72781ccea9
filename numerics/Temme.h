#pragma once

// The smaller tail of the incomplete beta and gamma functions for large
// parameters near their mean, by Temme's uniform asymptotic expansion in the
// form of DiDonato and Morris (ACM TOMS 708, BASYM): an erfc term and a
// series in 1/sqrt(a) whose coefficients follow from a recursion. There the
// continued fractions would need thousands of terms. The deviation lambda
// comes from the caller as a double real, and the exponent f of the result
// e^-f (...) is formed as one, so the result keeps its relative precision
// down to the smallest normal reals.

#include "RealDuplo.h"

// Parameters from which the expansion is accurate to the real's precision,
// within |lambda| <= FaixaTemme * the smaller parameter.
inline constexpr Real MinimoTemme = 10000;
inline constexpr Real FaixaTemme = 0.1L;

// I_x(a, b) for a, b >= MinimoTemme and 0 <= lambda = a - (a + b) x <=
// FaixaTemme * min(a, b).
Real TemmeBeta(Real a, Real b, TRealDuplo lambda);

// For a >= MinimoTemme and |lambda| <= FaixaTemme * a, with lambda = a - x:
// P(a, x) when lambda >= 0, Q(a, x) when lambda < 0.
Real TemmeGama(Real a, TRealDuplo lambda);

// Their logarithms, also where the result is below the normal range.
Real LnTemmeBeta(Real a, Real b, TRealDuplo lambda);
Real LnTemmeGama(Real a, TRealDuplo lambda);
