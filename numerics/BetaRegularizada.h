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

// {I_p(a, b), 1 - I_p(a, b)} for a, b > 0 and 0 <= p <= 1 exact (see
// BetaIncompleta.h).
TCaudas BetaRegularizada(Real a, Real b, Real p);

// {ln I_p(a, b), ln(1 - I_p(a, b))} for a, b > 0 and 0 <= p <= 1 exact,
// also far below the normal range.
TCaudas LnBetaRegularizada(Real a, Real b, Real p);
