#include "Snedecor.h"

#include "Exceptions.h"

// x = 0 is refused as on the other pages of a positive variable: for d1 < 2
// the density has its pole there.
void TSnedecor::Valida(Real x) const
{
    if (!(x > 0))
        throw Exception("F de Snedecor: Probabilidade deve ser maior que zero");
    ValidaParametros();
}

void TSnedecor::ValidaParametros() const
{
    if (!(FD1 > 0))
        throw Exception("F de Snedecor: Graus de liberdade d1 devem ser maiores que zero");
    if (!(FD2 > 0))
        throw Exception("F de Snedecor: Graus de liberdade d2 devem ser maiores que zero");
}
