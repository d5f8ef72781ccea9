#pragma once

// The regularized incomplete gamma functions P(a, x) and Q(a, x) for whole
// a >= 1 and x > 0: the Poisson tails, to about 1e-18 relative precision for
// any mean, from the tiniest to the largest real.

#include "Caudas.h"

// {P(a, x), Q(a, x)}.
TCaudas GamaRegularizada(Real a, Real x);
