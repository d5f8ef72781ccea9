#include "Student.h"

#include "ClassicaBoost.h"

#include <boost/math/distributions/students_t.hpp>

namespace {

using Lei = boost::math::students_t_distribution<Real>;

} // namespace

// Any real x belongs to the support.
bool TStudent::Valida(Real) const
{
    ValidaParametros();
    return true;
}

void TStudent::ValidaParametros() const
{
    if (!(FGrausDeLiberdade > 0))
        throw Exception("t de Student: Graus de liberdade devem ser maiores que zero");
}

Real TStudent::Acumulada(Real x) const
{
    if (!Valida(x))
        return 0;
    return ValorBoost(Nome(), "Probabilidade acumulada", [&] { return cdf(Lei(FGrausDeLiberdade), x); });
}

Real TStudent::Densidade(Real x) const
{
    if (!Valida(x))
        return 0;
    return ValorBoost(Nome(), "Densidade", [&] { return pdf(Lei(FGrausDeLiberdade), x); });
}
