#pragma once

// The value of b0 + a1 / (b1 + a2 / (b2 + ...)) by the modified Lentz method,
// to the precision of the real; termo(i) gives {a_i, b_i} for i >= 1. The
// fractions of the incomplete beta and gamma functions are taken only where
// they converge in at most a few hundred terms; the bound on the terms is a
// guard, and its failure becomes the quantity's message in TVerdadeira.

#include "Real.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

inline constexpr long MaximoDeTermosDaFracao = 100000;

template <typename Termo>
Real FracaoContinua(Real b0, Termo termo)
{
    constexpr Real minusculo = std::numeric_limits<Real>::min() / std::numeric_limits<Real>::epsilon();
    constexpr Real precisao = std::numeric_limits<Real>::epsilon();
    const auto longeDeZero = [&](Real v) { return v == 0 ? minusculo : v; };
    Real valor = longeDeZero(b0);
    Real c = valor;
    Real d = 0;
    for (long i = 1; i <= MaximoDeTermosDaFracao; ++i) {
        const auto [a, b] = termo(i);
        d = 1 / longeDeZero(b + a * d);
        c = longeDeZero(b + a / c);
        const Real fator = c * d;
        valor *= fator;
        if (std::fabs(fator - 1) <= precisao)
            return valor;
    }
    throw std::runtime_error("fração contínua sem convergência");
}
