#include "Beta.h"

#include "ClassicaBoost.h"
#include "FormaDaBeta.h"

#include <boost/math/distributions/beta.hpp>

namespace {

using Lei = boost::math::beta_distribution<Real>;

} // namespace

// Both ends are refused, as 0 is on the other pages of a positive variable:
// for shapes below 1 the density has its poles there.
bool TBeta::Valida(Real x) const
{
    if (!(x > 0 && x < 1))
        throw Exception("Beta: Probabilidade deve ser maior que 0 e menor que 1");
    ValidaParametros();
    return true;
}

void TBeta::ValidaParametros() const
{
    if (!(FAlfa > 0))
        throw Exception("Beta: Parâmetro alfa deve ser maior que zero");
    if (!(FBeta > 0))
        throw Exception("Beta: Parâmetro beta deve ser maior que zero");
}

Real TBeta::Acumulada(Real x) const
{
    if (!Valida(x))
        return 0;
    return ValorBoost(Nome(), "Probabilidade acumulada", [&] {
        ExigeFormasDaBeta(FAlfa, FBeta);
        return cdf(Lei(FAlfa, FBeta), x);
    });
}

Real TBeta::Densidade(Real x) const
{
    if (!Valida(x))
        return 0;
    return ValorBoost(Nome(), "Densidade", [&] {
        ExigeFormasDaBeta(FAlfa, FBeta);
        return pdf(Lei(FAlfa, FBeta), x);
    });
}
