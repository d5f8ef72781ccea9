#pragma once

// Binomial and Poisson masses by the saddle-point form (C. Loader, "Fast and
// accurate computation of binomial probabilities", 2000): a mass is
// exp(-(deviations from the mean) + (Stirling corrections)) / sqrt(2 pi ...),
// where nothing large cancels. The deviation of a count from its mean comes
// from an exact product, so the last bit of p counts even at n = 2^31, and
// the exponent is carried as a double real, so masses keep their relative
// precision down to the smallest normal reals (e^-11000).

#include "RealDuplo.h"

// ln Gamma(n + 1) - ln(sqrt(2 pi n) (n/e)^n), the Stirling correction, for
// any real n > 0: whole counts and shapes of every page alike (the
// chi-squared density asks it at k/2 - 1).
Real CorrecaoStirling(Real n);

// x ln(x / m) + m - x, for x >= 0 and m > 0, given m and d = x - m as double
// reals; near the mean its leading term keeps the double precision.
TRealDuplo DesvioDeSela(Real x, TRealDuplo m, TRealDuplo d);

// C(n, k) p^k (1 - p)^(n - k), with Gamma functions for the factorials of
// real n and k: for 0 <= k <= n and 0 <= p <= 1.
Real MassaBinomialSela(Real n, Real p, Real k);

// e^-media media^k / Gamma(k + 1), for media > 0 and real k >= 0.
Real MassaPoissonSela(Real media, Real k);

// Their logarithms, also below the normal range.
Real LnMassaBinomialSela(Real n, Real p, Real k);
Real LnMassaPoissonSela(Real media, Real k);
