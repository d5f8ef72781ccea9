#include "Triangular.h"

#include "Checked.h"
#include "Exceptions.h"
#include "NumberText.h"

// The peak strictly inside the interval; the message prints the minimum and
// the maximum, never the mode.
bool TTriangular::Valida(Real x) const
{
    ValidaParametros();
    if (!(FA <= x && x <= FB))
        throw Exception("Triangular: Probabilidade deve estar entre " + GeneralText(FA) + " e " +
                        GeneralText(FB));
    return true;
}

void TTriangular::ValidaParametros() const
{
    if (!(FA < FC))
        throw Exception("Triangular: Parâmetro a deve ser menor que c");
    if (!(FC < FB))
        throw Exception("Triangular: Parâmetro c deve ser menor que b");
}

// Rising branch up to the mode (x = c included), falling branch after it:
//   F(x) = (x - a)^2 / ((b - a)(c - a))      for x <= c
//   F(x) = 1 - (b - x)^2 / ((b - a)(b - c))  for x > c
Real TTriangular::Acumulada(Real x) const
{
    if (!Valida(x))
        return 0;
    if (x <= FC) {
        const CReal d = CReal(x) - FA;
        const CReal numerador = d * d;
        const CReal denominador = (CReal(FB) - FA) * (CReal(FC) - FA);
        return numerador / denominador;
    }
    const CReal d = CReal(FB) - x;
    const CReal numerador = d * d;
    const CReal denominador = (CReal(FB) - FA) * (CReal(FB) - FC);
    return 1 - numerador / denominador;
}

//   f(x) = 2(x - a) / ((b - a)(c - a))  for x <= c
//   f(x) = 2(b - x) / ((b - a)(b - c))  for x > c
Real TTriangular::Densidade(Real x) const
{
    if (!Valida(x))
        return 0;
    if (x <= FC) {
        const CReal numerador = (CReal(x) - FA) * 2;
        const CReal denominador = (CReal(FB) - FA) * (CReal(FC) - FA);
        return numerador / denominador;
    }
    const CReal numerador = (CReal(FB) - x) * 2;
    const CReal denominador = (CReal(FB) - FA) * (CReal(FB) - FC);
    return numerador / denominador;
}
