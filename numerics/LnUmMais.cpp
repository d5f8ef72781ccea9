#include "LnUmMais.h"

#include <cmath>

namespace {

// Beyond this the direct form loses at most a few units of the last place.
constexpr Real LimiteDaSerie = 0.25L;

// 2 / (2k + 1) for k = 1, 2, ...: with |w| <= 1/7 the terms fall below the
// last place of the sum within these.
constexpr Real Coeficientes[] = {2.0L / 3,  2.0L / 5,  2.0L / 7,  2.0L / 9,  2.0L / 11, 2.0L / 13,
                                 2.0L / 15, 2.0L / 17, 2.0L / 19, 2.0L / 21, 2.0L / 23, 2.0L / 25};

} // namespace

// With w = s / (2 + s), ln(1 + s) = 2 (w + w^3/3 + w^5/5 + ...) and
// 2w - s = -s^2 / (2 + s): every term is formed to its own precision, and
// for |s| <= 1/4 the terms fall by 1/49 at each step, below 1e-20 of the
// sum within a dozen.
Real LnUmMaisMenos(Real s)
{
    if (std::fabs(s) > LimiteDaSerie)
        return std::log1p(s) - s;
    const Real inverso = 1 / (2 + s);
    const Real w = s * inverso;
    const Real w2 = w * w;
    Real potencia = w;
    Real resto = 0;
    for (const Real c : Coeficientes) {
        potencia *= w2;
        const Real proximo = resto + c * potencia;
        if (proximo == resto)
            break;
        resto = proximo;
    }
    return -s * s * inverso + resto;
}
