#pragma once

// What the laws on a bounded interval [a, b] (uniform, triangular) share, as
// the base of their formulas (see VerdadeiraDe.h): the bounds as given, which
// are the support, and the same bounds times EscalaDosLimites with the width
// between them, from which every difference is formed.

#include "Escala.h"
#include "Real.h"

struct TLimitesEscalados {
    static constexpr bool Discreta = false;

    const Real FMinimo;
    const Real FMaximo;
    const Real FEscala;
    const Real FA;
    const Real FB;
    const Real FLargura;

    TLimitesEscalados(Real a, Real b)
        : FMinimo(a), FMaximo(b), FEscala(EscalaDosLimites(a, b)), FA(a * FEscala), FB(b * FEscala), FLargura(FB - FA)
    {
    }

    Real Minimo() const { return FMinimo; }
    Real Maximo() const { return FMaximo; }
};
