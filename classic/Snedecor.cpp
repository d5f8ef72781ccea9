#include "Snedecor.h"

#include "ClassicaBoost.h"
#include "FormaDaBeta.h"

#include <boost/math/distributions/fisher_f.hpp>

namespace {

using Lei = boost::math::fisher_f_distribution<Real>;

} // namespace

// x = 0 is refused as on the other pages of a positive variable: for d1 < 2
// the density has its pole there.
bool TSnedecor::Valida(Real x) const
{
    if (!(x > 0))
        throw Exception("F de Snedecor: Probabilidade deve ser maior que zero");
    ValidaParametros();
    return true;
}

void TSnedecor::ValidaParametros() const
{
    if (!(FD1 > 0))
        throw Exception("F de Snedecor: Graus de liberdade d1 devem ser maiores que zero");
    if (!(FD2 > 0))
        throw Exception("F de Snedecor: Graus de liberdade d2 devem ser maiores que zero");
}

Real TSnedecor::Acumulada(Real x) const
{
    if (!Valida(x))
        return 0;
    return ValorBoost(Nome(), "Probabilidade acumulada", [&] {
        ExigeFormasDaBeta(FD1 / 2, FD2 / 2);
        return cdf(Lei(FD1, FD2), x);
    });
}

Real TSnedecor::Densidade(Real x) const
{
    if (!Valida(x))
        return 0;
    return ValorBoost(Nome(), "Densidade", [&] {
        ExigeFormasDaBeta(FD1 / 2, FD2 / 2);
        return pdf(Lei(FD1, FD2), x);
    });
}
