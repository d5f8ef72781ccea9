#pragma once

// The regularized incomplete beta function I_x(a, b) and its complement for
// real shapes a, b > 0 of any size: the binomial and negative binomial tails
// (whole shapes, p exact) and the Beta and F distributions with large
// shapes. x and 1 - x come each as a double real, so that neither loses the
// last bits of the other (the point of the F distribution is a quotient);
// the deviation from the mean a - (a + b) x is formed from them exactly, and
// both tails keep about 1e-18 relative precision for shapes up to 1e15 and
// beyond.

#include "Caudas.h"
#include "PrefatorBeta.h"

// {I_x(a, b), 1 - I_x(a, b)} for a, b > 0.
TCaudas BetaIncompleta(Real a, Real b, const TPontoBeta& ponto);

// The same for 0 <= p <= 1 exact.
TCaudas BetaRegularizada(Real a, Real b, Real p);
