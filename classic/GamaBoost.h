#pragma once

// The gamma function's probability and density from Boost.Math, for the
// shapes and points where the series and the continued fraction cannot give
// them. No Boost exception leaves these routines.

#include "Real.h"

// P(a, x) for a > 0 and x >= 0. Where Boost gives up (near x = a for shapes
// above about 1e10, and at points so far below a that its Gamma(a)
// overflows), the Wilson-Hilferty approximation takes over: its error there
// is below 1e-11, and in the far tails it gives the probability that
// underflows, 0.
Real GamaIncompletaBoost(Real a, Real x);

// P(a, x) ~ Phi(3 sqrt(a) ((x/a)^(1/3) - 1 + 1/(9a))) for a > 0, x >= 0; its
// error falls as 1/a, about 0.005/a. The cube root less 1 is formed through
// log1p and expm1, so that 1/(9a) still counts when it is far below the
// precision of 1.
Real GamaIncompletaWilsonHilferty(Real a, Real x);

// Density at x > 0 of the gamma distribution with shape alfa > 0 and scale
// beta > 0. Where Boost gives no density (the pole of shapes below 1, a
// result that is not a number), raises Exception with a message that begins
// "Gama: " and names the problem; beyond the range, the overflow failure.
Real DensidadeGamaBoost(Real alfa, Real beta, Real x);
