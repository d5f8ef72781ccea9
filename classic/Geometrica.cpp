#include "Geometrica.h"

#include "Exceptions.h"
#include "MathFunctions.h"

bool TGeometrica::Valida(std::int32_t x) const
{
    if (x < 0)
        throw Exception("Geométrica: Probabilidade deve ser maior ou igual a zero");
    ValidaParametros();
    return true;
}

void TGeometrica::ValidaParametros() const
{
    if (FP < 0 || FP > 1)
        throw Exception("Geométrica: Parâmetro p deve estar entre 0 e 1");
}

// F(x) = 1 - (1 - p)^(x + 1). The exponent is formed in 64 bits: for the
// largest x it is 2^31, which a 32-bit sum would wrap to a negative power.
Real TGeometrica::Acumulada(std::int32_t x) const
{
    if (!Valida(x))
        return 0;
    const CReal q = 1 - CReal(FP);
    const std::int64_t expoente = std::int64_t{x} + 1;
    const CReal potencia = Power(q, static_cast<Real>(expoente));
    return 1 - potencia;
}

// f(x) = (1 - p)^x * p.
Real TGeometrica::Massa(std::int32_t x) const
{
    if (!Valida(x))
        return 0;
    const CReal q = 1 - CReal(FP);
    const CReal potencia = Power(q, x);
    return potencia * FP;
}
