#pragma once

// The point where a tail probability of a continuous distribution meets a
// given p, for the far tails where Boost's inverse of the incomplete beta
// function gives up (it stalls for shapes below 1 and p far below 1e-50).

#include "Real.h"

#include <functional>

// probabilidade(x) is the tail for 0 < x < maior (maior may be infinite):
// the lower one, increasing in x, or the upper one, decreasing; densidade(x)
// is the density there. Newton's method on ln x from inicio, with bisection
// on ln x whenever a step leaves the bracket found so far. Failures of the
// two functions propagate.
Real InverteCauda(const std::function<Real(Real)>& probabilidade, const std::function<Real(Real)>& densidade, Real p,
                  Real inicio, Real maior, bool inferior);
