#pragma once

// The regularized incomplete beta function at a point given with its
// complement, each to twice the precision of a real (BetaRegularizada.h
// tells the methods).

#include "Caudas.h"
#include "PrefatorBeta.h"

// {I_x(a, b), 1 - I_x(a, b)} for a, b > 0.
TCaudas BetaIncompleta(Real a, Real b, const TPontoBeta& ponto);

// The same with the prefactor x^a (1 - x)^b / B(a, b), which most methods
// form on the way: a search for a quantile needs the density at each point
// it tries.
struct TBetaEPrefator {
    TCaudas Caudas;
    Real Prefator;
};
TBetaEPrefator BetaIncompletaEPrefator(Real a, Real b, const TPontoBeta& ponto);

// {ln I_x(a, b), ln(1 - I_x(a, b))} for a, b > 0, also far below the normal
// range.
TCaudas LnBetaIncompleta(Real a, Real b, const TPontoBeta& ponto);
