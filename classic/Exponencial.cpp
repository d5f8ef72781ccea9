#include "Exponencial.h"

#include "Exceptions.h"
#include "MathFunctions.h"

bool TExponencial::Valida(Real x) const
{
    if (!(x > 0))
        throw Exception("Exponencial: Probabilidade deve ser maior que zero");
    ValidaParametros();
    return true;
}

void TExponencial::ValidaParametros() const
{
    if (!(FMedia > 0))
        throw Exception("Exponencial: Parâmetro média deve ser maior que zero");
}

// F(x) = 1 - e^(-x/mu), the exponent formed as (-1/mu) * x.
Real TExponencial::Acumulada(Real x) const
{
    if (!Valida(x))
        return 0;
    const CReal t = -1 / CReal(FMedia);
    const CReal y = t * x;
    return 1 - Power(E, y);
}

// f(x) = e^(-x/mu) * (1/mu), the exponent formed as (-x) / mu.
Real TExponencial::Densidade(Real x) const
{
    if (!Valida(x))
        return 0;
    const CReal y = -CReal(x) / FMedia;
    const CReal ey = Power(E, y);
    return ey * (1 / CReal(FMedia));
}
