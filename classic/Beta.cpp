#include "Beta.h"

#include "Exceptions.h"

// Both ends are refused, as 0 is on the other pages of a positive variable:
// for shapes below 1 the density has its poles there.
void TBeta::Valida(Real x) const
{
    if (!(x > 0 && x < 1))
        throw Exception("Beta: Probabilidade deve ser maior que 0 e menor que 1");
    ValidaParametros();
}

void TBeta::ValidaParametros() const
{
    if (!(FAlfa > 0))
        throw Exception("Beta: Parâmetro alfa deve ser maior que zero");
    if (!(FBeta > 0))
        throw Exception("Beta: Parâmetro beta deve ser maior que zero");
}
