#include "QuiQuadrado.h"

#include "Exceptions.h"

// As on the other pages of a positive variable, x = 0 is refused too: for
// k < 2 the density has its pole there.
void TQuiQuadrado::Valida(Real x) const
{
    if (!(x > 0))
        throw Exception("Qui-quadrado: Probabilidade deve ser maior que zero");
    ValidaParametros();
}

void TQuiQuadrado::ValidaParametros() const
{
    if (!(FGrausDeLiberdade > 0))
        throw Exception("Qui-quadrado: Graus de liberdade devem ser maiores que zero");
}
