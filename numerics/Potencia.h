#pragma once

// Powers of a shape parameter: (x/beta)^e and beta * y^e to within a unit or
// two of the last place. The rounding of the quotient x/beta is carried to
// the power instead of being raised with it (at e = 50 it would cost 50
// units), and where a quotient or a power leaves the real's range the
// exponent is split off first, so the result is wrong only when it is itself
// out of range.

#include "Real.h"

// (x/beta)^e for x >= 0, beta > 0 and finite e.
Real PotenciaDaRazao(Real x, Real beta, Real e);

// e ln(x/beta) = ln((x/beta)^e) for x > 0, beta > 0 and finite e, also
// where the power leaves the range.
Real LnPotenciaDaRazao(Real x, Real beta, Real e);

// beta * y^e for y >= 0, beta > 0 and finite e.
Real VezesPotencia(Real beta, Real y, Real e);

// The density at 0 of a law on the positive reals whose density near 0
// behaves as (x/beta)^(alfa - 1) / beta (gamma, Weibull, log-logistic):
// infinite for shapes below 1, 1/beta at 1, and 0 above.
Real DensidadeNaOrigem(Real alfa, Real beta);
