#include "Weibull.h"

#include "Exceptions.h"
#include "MathFunctions.h"

bool TWeibull::Valida(Real x) const
{
    if (!(x > 0))
        throw Exception("Weibull: Probabilidade deve ser maior que zero");
    ValidaParametros();
    return true;
}

void TWeibull::ValidaParametros() const
{
    if (!(FAlfa > 0))
        throw Exception("Weibull: Parâmetro alfa deve ser maior que zero");
    if (!(FBeta > 0))
        throw Exception("Weibull: Parâmetro beta deve ser maior que zero");
}

// F(x) = 1 - e^(-(x/beta)^alfa). Every power goes through Power, so a whole
// (x/beta)^alfa forms e^-p as the reciprocal of e^p, which may overflow.
Real TWeibull::Acumulada(Real x) const
{
    if (!Valida(x))
        return 0;
    const CReal u = CReal(x) / FBeta;
    const CReal p = Power(u, FAlfa);
    const CReal r = Power(E, -p);
    return 1 - r;
}

// f(x) = e^(-(x/beta)^alfa) * (x^(alfa - 1) * (beta^-alfa * alfa)).
Real TWeibull::Densidade(Real x) const
{
    if (!Valida(x))
        return 0;
    const CReal k = Power(FBeta, -CReal(FAlfa)) * FAlfa;
    const CReal m = Power(x, CReal(FAlfa) - 1) * k;
    const CReal u = CReal(x) / FBeta;
    const CReal p = Power(u, FAlfa);
    const CReal r = Power(E, -p);
    return r * m;
}
