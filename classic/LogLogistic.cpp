/*
 * Gives the log-logistic distribution function and density from u = x/beta; Valida either throws
 * or returns true.
 */
#include "LogLogistic.h"

#include "Exceptions.h"
#include "MathFunctions.h"

bool TLogLogistic::Valida(Real x) const
{
    if (!(x > 0))
        throw Exception("Log-logistic: Probabilidade deve ser maior que zero");
    ValidaParametros();
    return true;
}

void TLogLogistic::ValidaParametros() const
{
    if (!(FAlfa > 0))
        throw Exception("Log-logistic: Parâmetro alfa deve ser maior que zero");
    if (!(FBeta > 0))
        throw Exception("Log-logistic: Parâmetro beta deve ser maior que zero");
}

// F(x) = 1 / (1 + (x/beta)^-alfa).
Real TLogLogistic::Acumulada(Real x) const
{
    if (!Valida(x))
        return 0;
    const CReal u = CReal(x) / FBeta;
    // At x = beta, u = 1 and this power is 1, so F = 1/2 for every alfa.
    const CReal p = Power(u, -CReal(FAlfa));
    return 1 / (1 + p);
}

// f(x) = ((x/beta)^(alfa - 1) * alfa) / (((1 + (x/beta)^alfa)^2) * beta).
Real TLogLogistic::Densidade(Real x) const
{
    if (!Valida(x))
        return 0;
    const CReal u = CReal(x) / FBeta;
    const CReal n = Power(u, CReal(FAlfa) - 1) * FAlfa;
    // With alfa = 2, beta = 1, x = 1: n = 2, q = 1, d = 4, f = 0.5.
    const CReal q = Power(u, FAlfa);
    const CReal d = ((1 + q) * (1 + q)) * FBeta;
    return n / d;
}
