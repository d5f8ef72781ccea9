/*
 * Maps each probability kind to the engine's log distribution function, log tail or log interval,
 * and joins the two tails of an outside region in log space.
 */
#include "LnDaProbabilidade.h"

#include <algorithm>
#include <cmath>

namespace {

// The last value strictly below a that can carry probability.
Real Antes(const TVerdadeira& verdadeira, Real a)
{
    // On a discrete axis P(X < 3) is P(X ≤ 2).
    return verdadeira.Discreta() ? a - 1 : a;
}

// ln(e^x + e^y), without leaving the range for either.
Real SomaLn(Real x, Real y)
{
    const Real maior = std::max(x, y);
    // When both are -infinity, returning early avoids -inf minus -inf, which is NaN.
    if (std::isinf(maior))
        return maior;
    return maior + std::log1p(std::exp(std::min(x, y) - maior));
}

} // namespace

Real LnDaProbabilidade(const TVerdadeira& verdadeira, TTipoProbabilidade tipo, Real a, Real b)
{
    switch (tipo) {
    case TTipoProbabilidade::AteA:
        return verdadeira.LnAcumulada(a);
    case TTipoProbabilidade::AntesDeA:
        return verdadeira.LnAcumulada(Antes(verdadeira, a));
    case TTipoProbabilidade::DesdeA:
        return verdadeira.LnCauda(Antes(verdadeira, a));
    case TTipoProbabilidade::AlemDeA:
        return verdadeira.LnCauda(a);
    case TTipoProbabilidade::EntreAeB:
        return verdadeira.LnIntervalo(a, b);
    case TTipoProbabilidade::ForaDeAeB:
        break;
    }
    // Outside [a, b]: P(X < a) plus P(X > b).
    return SomaLn(verdadeira.LnAcumulada(Antes(verdadeira, a)), verdadeira.LnCauda(b));
}
