/*
 * Gives an interval's probability as F(b) - F(a), evaluating b first so that its error is raised
 * first.
 */
#include "Distribuicao.h"

#include "Checked.h"

Real TContinua::Intervalo(Real a, Real b) const
{
    const CReal fb = Acumulada(b);
    return fb - Acumulada(a);
}

Real TDiscreta::Intervalo(std::int32_t a, std::int32_t b) const
{
    const CReal fb = Acumulada(b);
    return fb - Acumulada(a);
}
