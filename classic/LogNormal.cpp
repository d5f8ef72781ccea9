#include "LogNormal.h"

#include "Exceptions.h"

// ln x must exist; mu, like the normal page's mean, may be any real.
void TLogNormal::Valida(Real x) const
{
    if (!(x > 0))
        throw Exception("Log-normal: Probabilidade deve ser maior que zero");
    ValidaParametros();
}

void TLogNormal::ValidaParametros() const
{
    if (!(FSigma > 0))
        throw Exception("Log-normal: Parâmetro σ deve ser maior que zero");
}
