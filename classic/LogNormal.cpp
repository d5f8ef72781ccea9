#include "LogNormal.h"

#include "ClassicaBoost.h"

#include <boost/math/distributions/lognormal.hpp>

namespace {

using Lei = boost::math::lognormal_distribution<Real>;

} // namespace

// ln x must exist; mu, like the normal page's mean, may be any real.
bool TLogNormal::Valida(Real x) const
{
    if (!(x > 0))
        throw Exception("Log-normal: Probabilidade deve ser maior que zero");
    ValidaParametros();
    return true;
}

void TLogNormal::ValidaParametros() const
{
    if (!(FSigma > 0))
        throw Exception("Log-normal: Parâmetro σ deve ser maior que zero");
}

Real TLogNormal::Acumulada(Real x) const
{
    if (!Valida(x))
        return 0;
    return ValorBoost(Nome(), "Probabilidade acumulada", [&] { return cdf(Lei(FMu, FSigma), x); });
}

Real TLogNormal::Densidade(Real x) const
{
    if (!Valida(x))
        return 0;
    return ValorBoost(Nome(), "Densidade", [&] { return pdf(Lei(FMu, FSigma), x); });
}
