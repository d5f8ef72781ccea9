#include "LnNormal.h"

#include "RealDuplo.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace {

// ln sqrt(2 pi).
constexpr Real LnRaizDoisPi = 0.918938533204672741780329736405617639861L;

// Enough terms of the asymptotic series for t >= 40: they fall by 1/1600 or
// more each, below the real's precision within eight.
constexpr int TermosDaSerie = 12;

// Beyond this |t| its square leaves the range, and so does the logarithm.
constexpr Real MaiorPonto = 1e2400L;

} // namespace

Real LnDensidadeNormalPadrao(const TRealDuplo& t)
{
    if (!(std::fabs(t.Alto) < MaiorPonto))
        return -std::numeric_limits<Real>::infinity();
    const TRealDuplo quadrado = t * t;
    return (-LnRaizDoisPi - quadrado.Baixo / 2) - quadrado.Alto / 2;
}

// P(Z > t) = phi(t)/t (1 - 1/t^2 + 1.3/t^4 - 1.3.5/t^6 + ...); the series'
// logarithm and ln t, with the remainder of t to first order, are small
// beside t^2/2 and enter first.
Real LnCaudaNormalDistante(const TRealDuplo& t)
{
    if (!(t.Alto < MaiorPonto))
        return -std::numeric_limits<Real>::infinity();
    const Real inverso = 1 / (t.Alto * t.Alto);
    Real termo = 1;
    Real serie = 1;
    for (int k = 1; k <= TermosDaSerie; ++k) {
        termo *= -(2 * k - 1) * inverso;
        serie += termo;
    }
    const Real lnT = std::log(t.Alto) + t.Baixo / t.Alto;
    return (std::log(serie) - lnT) + LnDensidadeNormalPadrao(t);
}

// 1/(z sqrt(pi)) (1 - 1/(2z^2) + 1.3/(2z^2)^2 - ...).
Real ErfcxDistante(Real z)
{
    const Real inverso = 1 / (2 * z * z);
    Real termo = 1;
    Real serie = 1;
    for (int k = 1; k <= TermosDaSerie; ++k) {
        termo *= -(2 * k - 1) * inverso;
        serie += termo;
    }
    return serie * std::numbers::inv_sqrtpi_v<Real> / z;
}
