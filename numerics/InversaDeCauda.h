#pragma once

// The point where a tail probability of a continuous distribution meets a
// given p, to its last digits: Boost's inverse of the incomplete beta
// function gives up in the far tails (it stalls for shapes below 1 and p far
// below 1e-50), on tiny shapes may run for minutes, and elsewhere may land
// near the point without reaching it.

#include "Real.h"

#include <functional>

// probabilidade(x) is the tail for 0 < x < maior (maior may be infinite):
// the lower one, increasing in x, or the upper one, decreasing; densidade(x)
// is the density there. Newton's method on ln x from inicio, with bisection
// on ln x whenever a step leaves the bracket found so far. Failures of the
// two functions propagate.
Real InverteCauda(const std::function<Real(Real)>& probabilidade, const std::function<Real(Real)>& densidade, Real p,
                  Real inicio, Real maior, bool inferior);

// What the search asks of a point x: the tail probability there, the
// density, and the density's elasticity x f'(x) / f(x) (NaN where not
// known).
struct TPontoDaCauda {
    Real Probabilidade;
    Real Densidade;
    Real Elasticidade;
};

// The same point (of the lower tail where inferior), searched on whichever
// tail holds at most 1/2: 1 - p is exact there, while the logarithm of a
// tail near 1 keeps few digits of the distance to 1 (Beta(1/2, 1/2),
// P(X > x) = 1 - 1e-6 at x = 2.5e-12). avalia(x, inferior) gives the lower
// tail at x where inferior, else the upper one. With the elasticity the
// bend of the tail's logarithm is known, and Halley's step on ln x takes the
// place of Newton's: two or three points reach the last digit from the
// usual starts, where Newton needs four to six.
Real InverteCaudaMenor(const std::function<TPontoDaCauda(Real, bool)>& avalia, Real p, Real inicio, Real maior,
                       bool inferior);

// Whether a tail probability lands on its target to 1e-6 of it. Boost's
// inverses can return a point far off without failing (its incomplete
// beta's, for d1 = 4.6e-20 on the F page, 3.8e18 where the answer is
// 1e225), and near enough is not exact (F with d1 = d2 = 2 at
// P(X > x) = 1.6e-9: 1e-11 of x off): their answers are checked with this.
bool ProbabilidadeConfere(Real obtida, Real alvo);
