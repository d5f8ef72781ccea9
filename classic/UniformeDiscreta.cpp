#include "UniformeDiscreta.h"

#include "Checked.h"
#include "Exceptions.h"
#include "NumberText.h"

namespace {

// The number of integers from `de` to `ate`, both included. It reaches 2^32
// for the whole 32-bit range, so it is counted in 64 bits.
Real Contagem(std::int32_t de, std::int32_t ate)
{
    return static_cast<Real>(std::int64_t{ate} - de + 1);
}

} // namespace

// The parameters are checked before x.
bool TUniformeDiscreta::Valida(std::int32_t x) const
{
    ValidaParametros();
    if (x < FI || x > FJ)
        throw Exception("Uniforme Discreta: Probabilidade deve estar entre " + GeneralText(FI) +
                        " e " + GeneralText(FJ));
    return true;
}

void TUniformeDiscreta::ValidaParametros() const
{
    if (FJ <= FI)
        throw Exception("Uniforme Discreta: Parâmetro i deve ser menor que j");
}

// F(x) = (x - i + 1) / (j - i + 1).
Real TUniformeDiscreta::Acumulada(std::int32_t x) const
{
    if (!Valida(x))
        return 0;
    return CReal(Contagem(FI, x)) / Contagem(FI, FJ);
}

// f(x) = 1 / (j - i + 1).
Real TUniformeDiscreta::Massa(std::int32_t x) const
{
    if (!Valida(x))
        return 0;
    return 1 / CReal(Contagem(FI, FJ));
}
