/*
 * Validates the uniform distribution on [a, b] and gives its linear distribution function and
 * constant density.
 */
#include "Uniforme.h"

#include "Checked.h"
#include "Exceptions.h"
#include "NumberText.h"

bool TUniforme::Valida(Real x) const
{
    ValidaParametros();
    // Closed test: x = a gives F = 0, x = b gives F = 1, and a NaN x throws.
    if (!(FA <= x && x <= FB))
        throw Exception("Uniforme: Probabilidade deve estar entre " + GeneralText(FA) + " e " +
                        GeneralText(FB));
    return true;
}

void TUniforme::ValidaParametros() const
{
    if (!(FA < FB))
        throw Exception("Uniforme: Parâmetro a deve ser menor que b");
}

// F(x) = (x - a) / (b - a).
Real TUniforme::Acumulada(Real x) const
{
    if (!Valida(x))
        return 0;
    const CReal numerador = CReal(x) - FA;
    const CReal largura = CReal(FB) - FA;
    // With a = 2, b = 6, x = 3 this is 1/4.
    return numerador / largura;
}

// f(x) = 1 / (b - a), the bounds included.
Real TUniforme::Densidade(Real x) const
{
    if (!Valida(x))
        return 0;
    const CReal largura = CReal(FB) - FA;
    return 1 / largura;
}
