#pragma once

// The prefactor x^a (1 - x)^b / B(a, b) of the incomplete beta function, for
// real shapes a, b > 0 of any size, by the saddle-point form: a point x and
// 1 - x come each as a double real, so that neither loses the last bits of
// the other (the point of the F distribution is a quotient), and the
// deviation from the mean a - (a + b) x is formed from them exactly.

#include "RealDuplo.h"

// A point x of [0, 1] and 1 - x, each to twice the precision of a real; the
// one nearer 0 to its own relative precision, the other at least to that of
// 1.
struct TPontoBeta {
    TRealDuplo X;
    TRealDuplo Y;
};

// The point x itself (exact) with 1 - x.
TPontoBeta PontoBeta(Real x);

// a (1 - x) - b x = a - (a + b) x, where a + b itself would be rounded.
TRealDuplo DesvioDaMediaBeta(Real a, Real b, const TPontoBeta& ponto);

// ln(x^a (1 - x)^b / B(a, b)) for 0 < x < 1, given the deviation from the
// mean; the logarithms of the tails start from it.
TRealDuplo LnPrefatorBeta(Real a, Real b, TRealDuplo desvio);

// The same at a point, for 0 < x < 1.
Real LnPrefatorBeta(Real a, Real b, const TPontoBeta& ponto);

// x^a (1 - x)^b / B(a, b) from that deviation, for 0 < x < 1.
Real PrefatorBetaDoDesvio(Real a, Real b, TRealDuplo desvio);

// x^a (1 - x)^b / B(a, b) for 0 <= x <= 1: the density of the Beta
// distribution times x (1 - x), that of the F distribution times its point.
Real PrefatorBeta(Real a, Real b, const TPontoBeta& ponto);

// D(a, (a + b) x) + D(b, (a + b) (1 - x)), the saddle-point deviations that
// take the prefactor below its value at the mean (ln of their ratio), for
// 0 < x < 1: the prefactor's own rounding is some units of 1e-19 of this.
Real DesvioDoPrefatorBeta(Real a, Real b, const TPontoBeta& ponto);
