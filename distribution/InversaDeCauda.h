#pragma once

// The point where a tail probability of a continuous distribution meets a
// given p, for the far tails where Boost's inverse of the incomplete beta
// function gives up (it stalls for shapes below 1 and p far below 1e-50).

#include "Real.h"

#include <exception>
#include <functional>
#include <optional>

// probabilidade(x) is the tail for 0 < x < maior (maior may be infinite):
// the lower one, increasing in x, or the upper one, decreasing; densidade(x)
// is the density there. Newton's method on ln x from inicio, with bisection
// on ln x whenever a step leaves the bracket found so far. Failures of the
// two functions propagate.
Real InverteCauda(const std::function<Real(Real)>& probabilidade, const std::function<Real(Real)>& densidade, Real p,
                  Real inicio, Real maior, bool inferior);

// Whether a tail probability lands on its target to 1e-6 of it. Boost's
// inverse of the incomplete beta can return a point far off without failing
// (for d1 = 4.6e-20 on the F page, 3.8e18 where the answer is 1e225); its
// answers are checked with this before they stand.
bool ProbabilidadeConfere(Real obtida, Real alvo);

// Boost's answer to a quantile, where computing it does not fail and its
// probability lands on the target; empty otherwise, for the caller's own
// search.
template <typename Quantil, typename Probabilidade>
std::optional<Real> QuantilConferido(Quantil quantil, Probabilidade probabilidade, Real p)
{
    try {
        const Real x = quantil();
        if (ProbabilidadeConfere(probabilidade(x), p))
            return x;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}
