#pragma once

// What the laws on [0, +infinity) with a shape alfa and a scale beta (gamma,
// Weibull, log-logistic) share, as the base of their formulas (see
// VerdadeiraDe.h): the parameters, the support, and the density at 0, where
// each behaves as (x/beta)^(alfa - 1) / beta.

#include "Potencia.h"
#include "Real.h"

#include <cmath>
#include <limits>

struct TFormaEscala {
    static constexpr bool Discreta = false;

    const Real FAlfa;
    const Real FBeta;

    Real Minimo() const { return 0; }
    Real Maximo() const { return std::numeric_limits<Real>::infinity(); }

    // Infinite below shape 1, 1/beta at 1, 0 above; the logarithm of 1/beta
    // taken directly, also where 1/beta leaves the range.
    Real DensidadeEmZero() const { return DensidadeNaOrigem(FAlfa, FBeta); }
    Real LnDensidadeEmZero() const { return FAlfa == 1 ? -std::log(FBeta) : std::log(DensidadeEmZero()); }

    // The density (alfa/x) v g(v) of a law with v = (x/beta)^alfa and
    // g(0) = 1 (Weibull, log-logistic), given as densidade(v) for x > 0. Where
    // v is too small for g(v) to differ from 1 in the last bit (below
    // VQuaseNulo), it is alfa (x/beta)^(alfa - 1) / beta, formed directly so
    // that it survives when v underflows.
    static constexpr Real VQuaseNulo = 0x1p-70L;
    template <typename Densidade>
    Real DensidadePorV(Real x, Densidade densidade) const
    {
        if (x == 0)
            return DensidadeEmZero();
        const Real v = PotenciaDaRazao(x, FBeta, FAlfa);
        if (v < VQuaseNulo)
            return FAlfa * (PotenciaDaRazao(x, FBeta, FAlfa - 1) / FBeta);
        return densidade(v);
    }
};
