#include "Hipergeometrica.h"

#include "Exceptions.h"

// As on the binomial page, a count beyond the draws is admitted: its mass
// is 0 and F there is 1.
void THipergeometrica::Valida(std::int32_t x) const
{
    if (x < 0)
        throw Exception("Hipergeométrica: Probabilidade deve ser maior ou igual a zero");
    ValidaParametros();
}

void THipergeometrica::ValidaParametros() const
{
    if (FPopulacao <= 0)
        throw Exception("Hipergeométrica: Parâmetro N deve ser maior que 0");
    if (FSucessos < 0)
        throw Exception("Hipergeométrica: Parâmetro K deve ser maior ou igual que 0");
    if (FSucessos > FPopulacao)
        throw Exception("Hipergeométrica: Parâmetro K deve estar entre 0 e N");
    if (FRetiradas < 0)
        throw Exception("Hipergeométrica: Parâmetro n deve ser maior ou igual que 0");
    if (FRetiradas > FPopulacao)
        throw Exception("Hipergeométrica: Parâmetro n deve estar entre 0 e N");
}
