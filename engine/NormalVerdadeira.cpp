#include "NormalVerdadeira.h"

#include "LnNormal.h"
#include "NormalPadrao.h"
#include "PoliticaBoost.h"

#include <boost/math/special_functions/erf.hpp>

#include <cmath>
#include <limits>
#include <numbers>

namespace {

constexpr Real Infinito = std::numeric_limits<Real>::infinity();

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

TRealDuplo TNormalVerdadeira::Padroniza(Real x) const
{
    const TRealDuplo t = SomaExata(x, -FMedia) / TRealDuplo{FDesvioPadrao, 0};
    if (!std::isfinite(t.Alto))
        return {t.Alto, 0};
    return t;
}

Real TNormalVerdadeira::CalculaDensidade(Real x) const
{
    return DensidadeNormalPadrao(Padroniza(x)) / FDesvioPadrao;
}

Real TNormalVerdadeira::CalculaAcumulada(Real x) const
{
    const TRealDuplo t = Padroniza(x);
    return CaudaNormalPadrao({-t.Alto, -t.Baixo});
}

Real TNormalVerdadeira::CalculaCauda(Real x) const
{
    return CaudaNormalPadrao(Padroniza(x));
}

// On the standard variable, whose two ends keep the digits of x - mean.
Real TNormalVerdadeira::CalculaIntervalo(Real a, Real b) const
{
    return IntervaloNormalPadrao(Padroniza(a), Padroniza(b));
}

// The density underflows far out, or everywhere for the widest normals.
Real TNormalVerdadeira::CalculaLnDensidade(Real x) const
{
    return LnDensidadeNormalPadrao(Padroniza(x)) - std::log(FDesvioPadrao);
}

// A tail below the normal range lies beyond 150 standard deviations.
Real TNormalVerdadeira::CalculaLnAcumulada(Real x) const
{
    const TRealDuplo t = Padroniza(x);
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
