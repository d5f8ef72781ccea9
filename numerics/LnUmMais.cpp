#include "LnUmMais.h"

#include <cmath>
#include <limits>

namespace {

// Beyond this the direct form loses at most a few units of the last place.
constexpr Real LimiteDaSerie = 0.25L;
constexpr int TermosDaSerie = 40;

} // namespace

// With w = s / (2 + s), ln(1 + s) = 2 (w + w^3/3 + w^5/5 + ...) and
// 2w - s = -s^2 / (2 + s): every term is formed to its own precision, and
// for |s| <= 1/4 the terms fall by 1/49 at each step.
Real LnUmMaisMenos(Real s)
{
    if (std::fabs(s) > LimiteDaSerie)
        return std::log1p(s) - s;
    const Real w = s / (2 + s);
    const Real w2 = w * w;
    Real potencia = 2 * w;
    Real resto = 0;
    for (int impar = 3; impar < 2 * TermosDaSerie; impar += 2) {
        potencia *= w2;
        const Real proximo = resto + potencia / impar;
        if (proximo == resto)
            break;
        resto = proximo;
    }
    return -s * s / (2 + s) + resto;
}
