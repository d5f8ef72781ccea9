#pragma once

// Temme's expansion of the gamma function's smaller tail at a point u, for
// callers that carry their double reals in another type: a - u is formed
// exactly here.

#include "Real.h"

// Whether the expansion holds at a and u (see Temme.h).
bool NoAlcanceDeTemme(Real a, Real u);

// P(a, u) for u < a, Q(a, u) otherwise, where NoAlcanceDeTemme(a, u).
Real TemmeGamaNoPonto(Real a, Real u);
