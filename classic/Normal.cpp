#include "Normal.h"

#include "Exceptions.h"
#include "Gama.h"
#include "MathFunctions.h"

#include <numbers>

namespace {

// sqrt(2) and sqrt(2 pi), each the square root of the extended value.
const Real RaizDois = Sqrt(2);
const Real RaizDoisPi = Sqrt(2 * std::numbers::pi_v<Real>);

} // namespace

void TNormal::ValidaParametros() const
{
    if (!(FDesvioPadrao > 0))
        throw Exception("Normal: Parâmetro desvio padrão deve ser maior que zero");
}

bool TNormal::Valida(Real) const
{
    ValidaParametros();
    return true;
}

// F(x) = (erf((x - mu) / (sqrt(2) sigma)) + 1) / 2.
Real TNormal::Acumulada(Real x) const
{
    if (!Valida(x))
        return 0;
    const CReal desvio = CReal(x) - FMedia;
    const CReal escala = RaizDois * CReal(FDesvioPadrao);
    const CReal z = desvio / escala;
    return (FuncaoErro(z) + CReal(1)) * 0.5L;
}

// f(x) = e^u / (sqrt(2 pi) sigma) with u = -(x - mu)^2 / (2 sigma^2). The
// power of e takes the whole-exponent path when u is whole, so a whole u of
// -11357 or below overflows where a fractional one gives 0.
Real TNormal::Densidade(Real x) const
{
    if (!Valida(x))
        return 0;
    const CReal q = (CReal(FDesvioPadrao) * FDesvioPadrao) * 2;
    const CReal desvio = CReal(x) - FMedia;
    const CReal u = -(desvio * desvio) / q;
    const CReal k = 1 / (RaizDoisPi * CReal(FDesvioPadrao));
    const CReal eu = Power(E, u);
    return k * eu;
}

Real TNormal::FuncaoErro(Real z) const
{
    const TGama gama(0, 0);
    if (z > 0)
        return gama.GamaIncompleta(0.5L, CReal(z) * z);
    if (z == 0)
        return 0;
    return -gama.GamaIncompleta(0.5L, CReal(z) * z);
}
