#pragma once

// The regularized incomplete gamma functions P(a, x) and Q(a, x) for real
// a > 0 and x > 0: the Poisson tails, and the classic Gama page beyond its
// series' steps, to about 1e-18 relative precision from the tiniest to the
// largest real. Their logarithms serve also far below the normal range.

#include "Caudas.h"

// {P(a, x), Q(a, x)}.
TCaudas GamaRegularizada(Real a, Real x);

// {ln P(a, x), ln Q(a, x)} for real a > 0 and x > 0.
TCaudas LnGamaRegularizada(Real a, Real x);

// ln(x^a e^-x / Gamma(a + 1)) for a > 0 and x > 0.
Real LnPrefixoGama(Real a, Real x);
