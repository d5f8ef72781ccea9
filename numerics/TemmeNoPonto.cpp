#include "TemmeNoPonto.h"

#include "RealDuplo.h"
#include "Temme.h"

#include <cmath>

bool NoAlcanceDeTemme(Real a, Real u)
{
    return a >= MinimoTemme && std::fabs(a - u) <= FaixaTemme * a;
}

// TemmeGama gives P at u = a itself; Q is its complement there, near 1/2.
Real TemmeGamaNoPonto(Real a, Real u)
{
    const Real menor = TemmeGama(a, SomaExata(a, -u));
    return u == a ? 1 - menor : menor;
}
