#include "QuiQuadrado.h"

#include "ClassicaBoost.h"

#include <boost/math/distributions/chi_squared.hpp>

namespace {

using Lei = boost::math::chi_squared_distribution<Real>;

} // namespace

// As on the other pages of a positive variable, x = 0 is refused too: for
// k < 2 the density has its pole there.
bool TQuiQuadrado::Valida(Real x) const
{
    if (!(x > 0))
        throw Exception("Qui-quadrado: Probabilidade deve ser maior que zero");
    ValidaParametros();
    return true;
}

void TQuiQuadrado::ValidaParametros() const
{
    if (!(FGrausDeLiberdade > 0))
        throw Exception("Qui-quadrado: Graus de liberdade devem ser maiores que zero");
}

Real TQuiQuadrado::Acumulada(Real x) const
{
    if (!Valida(x))
        return 0;
    return ValorBoost(Nome(), "Probabilidade acumulada", [&] { return cdf(Lei(FGrausDeLiberdade), x); });
}

Real TQuiQuadrado::Densidade(Real x) const
{
    if (!Valida(x))
        return 0;
    return ValorBoost(Nome(), "Densidade", [&] { return pdf(Lei(FGrausDeLiberdade), x); });
}
