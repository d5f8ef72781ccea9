#include "NormalPadrao.h"

#include "PoliticaBoost.h"
#include "Quadratura.h"

#include <boost/math/special_functions/erf.hpp>

#include <cmath>
#include <limits>

// Boost forms (x - mean) / (sd sqrt 2) in one precision, and in the far tails
// each unit of that rounding costs about z^2 units of the result: 1.3e-15 at
// P(X <= -150) = 4e-4889. Here the standard variable and its square are
// carried to twice the precision instead, and what erfc's argument lost is
// given back to first order through erfc's derivative.

namespace {

// 1/sqrt(2) as a sum of two reals, 2/sqrt(pi) and 1/sqrt(2 pi).
constexpr Real InversoRaizDois = 0.707106781186547524400844362104849039L;
constexpr Real InversoRaizDoisResto = 1.895032558893257079621272e-20L;
constexpr Real DoisSobreRaizPi = 1.12837916709551257389615890312154517L;
constexpr Real InversoRaizDoisPi = 0.398942280401432677939946059934381868L;

// Past this many standard deviations the density is below the smallest
// denormal, and the square of the standard variable may overflow.
constexpr Real LimiteDaDensidade = 200;

// Beyond this condition the tails' rounding could reach 1e-17 of their
// difference, and the density is integrated instead.
constexpr Real CondicaoMaxima = 8;

} // namespace

// erfc(z)/2 at z = t/sqrt(2), taken as the rounded z plus its remainder dz,
// with erfc'(z) = -2/sqrt(pi) e^(-z^2).
Real CaudaNormalPadrao(TRealDuplo t)
{
    if (!std::isfinite(t.Alto))
        return t.Alto > 0 ? 0 : 1;
    const TRealDuplo z = ProdutoExato(t.Alto, InversoRaizDois);
    const Real dz = z.Baixo + t.Alto * InversoRaizDoisResto + t.Baixo * InversoRaizDois;
    const Real q = boost::math::erfc(z.Alto, PoliticaVerdadeira());
    return (q - dz * DoisSobreRaizPi * std::exp(-z.Alto * z.Alto)) / 2;
}

// With t^2 = Alto + Baixo to twice the precision, e^(-Alto/2) is exact in
// its argument and Baixo enters to first order.
Real DensidadeNormalPadrao(TRealDuplo t)
{
    if (!(std::fabs(t.Alto) < LimiteDaDensidade))
        return 0;
    const TRealDuplo quadrado = t * t;
    const Real e = std::exp(-quadrado.Alto / 2);
    return (e - e * (quadrado.Baixo / 2)) * InversoRaizDoisPi;
}

Real IntervaloNormalPadrao(TRealDuplo a, TRealDuplo b)
{
    const Real ateB = CaudaNormalPadrao(-b);
    const Real alemDeA = CaudaNormalPadrao(a);
    const bool abaixo = ateB < alemDeA;
    const Real maior = abaixo ? ateB : alemDeA;
    const Real menor = abaixo ? CaudaNormalPadrao(-a) : CaudaNormalPadrao(b);
    const Real diferenca = maior - menor;
    if (!(diferenca * CondicaoMaxima < maior + menor) || !std::isfinite(a.Alto) || !std::isfinite(b.Alto))
        return diferenca;
    const TRealDuplo largura = SomaExata(b.Alto, -a.Alto);
    const auto densidade = [&](Real u) {
        const TRealDuplo t = SomaExata(a.Alto, u);
        return DensidadeNormalPadrao(SomaExata(t.Alto, t.Baixo + a.Baixo));
    };
    const std::optional<Real> integral =
        IntegralDeGauss(densidade, largura.Alto + (largura.Baixo + (b.Baixo - a.Baixo)));
    return integral ? *integral : diferenca;
}
