#include "NormalVerdadeira.h"

#include "LnNormal.h"
#include "PoliticaBoost.h"

#include <boost/math/special_functions/erf.hpp>

#include <cmath>
#include <limits>
#include <numbers>

// Boost forms (x - mean) / (sd sqrt 2) in one precision, and in the far tails
// each unit of that rounding costs about z^2 units of the result: 1.3e-15 at
// P(X <= -150) = 4e-4889. Here the standard variable and its square are
// carried to twice the precision instead, and what erfc's argument lost is
// given back to first order through erfc's derivative.

namespace {

constexpr Real Infinito = std::numeric_limits<Real>::infinity();

// 1/sqrt(2) as a sum of two reals, 2/sqrt(pi) and 1/sqrt(2 pi).
constexpr Real InversoRaizDois = 0.707106781186547524400844362104849039L;
constexpr Real InversoRaizDoisResto = 1.895032558893257079621272e-20L;
constexpr Real DoisSobreRaizPi = 1.12837916709551257389615890312154517L;
constexpr Real InversoRaizDoisPi = 0.398942280401432677939946059934381868L;

// Past this many standard deviations the density is below the smallest
// denormal, and the square of the standard variable may overflow.
constexpr Real LimiteDaDensidade = 200;

// P(Z > t) for t = Alto + Baixo: erfc(z)/2 at z = t/sqrt(2), taken as the
// rounded z plus its remainder dz, with erfc'(z) = -2/sqrt(pi) e^(-z^2).
Real CaudaPadrao(TDupla t)
{
    if (!std::isfinite(t.Alto))
        return t.Alto > 0 ? 0 : 1;
    const TDupla z = ProdutoExato(t.Alto, InversoRaizDois);
    const Real dz = z.Baixo + t.Alto * InversoRaizDoisResto + t.Baixo * InversoRaizDois;
    const Real q = boost::math::erfc(z.Alto, PoliticaVerdadeira());
    return (q - dz * DoisSobreRaizPi * std::exp(-z.Alto * z.Alto)) / 2;
}

} // namespace

TNormalVerdadeira::TNormalVerdadeira(Real media, Real desvioPadrao)
    : TVerdadeira("Normal"), FMedia(media), FDesvioPadrao(desvioPadrao)
{
}

Real TNormalVerdadeira::Minimo() const noexcept
{
    return -Infinito;
}

Real TNormalVerdadeira::Maximo() const noexcept
{
    return Infinito;
}

TDupla TNormalVerdadeira::Padroniza(Real x) const
{
    const TDupla t = QuocienteDuplo(SomaExata(x, -FMedia), {FDesvioPadrao, 0});
    if (!std::isfinite(t.Alto))
        return {t.Alto, 0};
    return t;
}

// e^(-t^2/2) / (sigma sqrt(2 pi)), with t^2 = Alto + Baixo to twice the
// precision: e^(-Alto/2) is exact in its argument and Baixo enters to first
// order.
Real TNormalVerdadeira::CalculaDensidade(Real x) const
{
    const TDupla t = Padroniza(x);
    if (!(std::fabs(t.Alto) < LimiteDaDensidade))
        return 0;
    const TDupla quadrado = ProdutoDuplo(t, t);
    const Real e = std::exp(-quadrado.Alto / 2);
    return (e - e * (quadrado.Baixo / 2)) * InversoRaizDoisPi / FDesvioPadrao;
}

Real TNormalVerdadeira::CalculaAcumulada(Real x) const
{
    const TDupla t = Padroniza(x);
    return CaudaPadrao({-t.Alto, -t.Baixo});
}

Real TNormalVerdadeira::CalculaCauda(Real x) const
{
    return CaudaPadrao(Padroniza(x));
}

// The density underflows far out, or everywhere for the widest normals.
Real TNormalVerdadeira::CalculaLnDensidade(Real x) const
{
    return LnDensidadeNormalPadrao(Padroniza(x)) - std::log(FDesvioPadrao);
}

// A tail below the normal range lies beyond 150 standard deviations.
Real TNormalVerdadeira::CalculaLnAcumulada(Real x) const
{
    const TDupla t = Padroniza(x);
    return LnCaudaNormalDistante({-t.Alto, -t.Baixo});
}

Real TNormalVerdadeira::CalculaLnCauda(Real x) const
{
    return LnCaudaNormalDistante(Padroniza(x));
}

// mean + sd z with z = -sqrt(2) erfc_inv(2p), as Boost's normal quantile
// but with sd multiplied last, so that the median of the widest normal is
// its mean rather than 0 times an overflow.
Real TNormalVerdadeira::CalculaQuantil(Real p) const
{
    return FMedia + FDesvioPadrao * (-std::numbers::sqrt2_v<Real> * boost::math::erfc_inv(2 * p, PoliticaVerdadeira()));
}

Real TNormalVerdadeira::CalculaQuantilSuperior(Real p) const
{
    return FMedia + FDesvioPadrao * (std::numbers::sqrt2_v<Real> * boost::math::erfc_inv(2 * p, PoliticaVerdadeira()));
}

std::optional<Real> TNormalVerdadeira::CalculaMedia() const
{
    return FMedia;
}

std::optional<Real> TNormalVerdadeira::CalculaVariancia() const
{
    return FDesvioPadrao * FDesvioPadrao;
}

// The parameter itself, also where its square leaves the range.
std::optional<Real> TNormalVerdadeira::CalculaDesvioPadrao() const
{
    return FDesvioPadrao;
}

std::optional<Real> TNormalVerdadeira::CalculaModa() const
{
    return FMedia;
}
