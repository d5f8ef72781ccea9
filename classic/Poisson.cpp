#include "Poisson.h"

#include "Exceptions.h"
#include "LimiteContagem.h"
#include "MathFunctions.h"

bool TPoisson::Valida(std::int32_t x) const
{
    if (x < 0)
        throw Exception("Poisson: Probabilidade deve ser maior ou igual a zero");
    ValidaParametros();
    return true;
}

void TPoisson::ValidaParametros() const
{
    if (!(FMedia > 0))
        throw Exception("Poisson: Parâmetro média deve ser maior que 0");
}

// 1754! is about 2e4930, inside the range, so plain arithmetic cannot fail.
Real TPoisson::Fatorial(std::uint32_t n) const
{
    if (n > LimiteContagem)
        return 0;
    if (n < 2)
        return 1;
    Real r = 1;
    for (std::uint32_t m = 2; m <= n; ++m)
        r = r * m;
    return r;
}

// (e^-lambda * lambda^x) / x!, in that order.
Real TPoisson::Massa(std::int32_t x) const
{
    if (!Valida(x))
        return 0;
    const CReal emenoslambda = Power(E, -CReal(FMedia));
    const CReal lambdax = Power(FMedia, static_cast<Real>(x));
    const CReal numerador = emenoslambda * lambdax;
    return numerador / Fatorial(static_cast<std::uint32_t>(x));
}

// e^-lambda * (s(0) + ... + s(x)), s(k) = lambda^k / k!, each term formed
// afresh and e^-lambda only after the sum. The sum never runs past k = 1755:
// there the factorial is 0, and lambda^1755 either overflows or is divided by
// 0, so that term fails whatever x is, unless an earlier one already has.
Real TPoisson::Acumulada(std::int32_t x) const
{
    if (!Valida(x))
        return 0;
    CReal soma = 0;
    for (std::int64_t k = 0; k <= x; ++k) {
        const CReal lambdak = Power(FMedia, static_cast<Real>(k));
        soma += lambdak / Fatorial(static_cast<std::uint32_t>(k));
    }
    const CReal emenoslambda = Power(E, -CReal(FMedia));
    return emenoslambda * soma;
}
