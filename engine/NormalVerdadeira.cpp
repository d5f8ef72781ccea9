#include "Verdadeiras.h"

#include "LnNormal.h"
#include "NormalPadrao.h"
#include "PoliticaBoost.h"
#include "RealDuplo.h"

#include <boost/math/special_functions/erf.hpp>

#include <cmath>
#include <limits>
#include <memory>
#include <numbers>

namespace {

// True values of the normal distribution, by its mean and standard deviation.
class TNormalVerdadeira final : public TVerdadeira {
public:
    TNormalVerdadeira(Real media, Real desvioPadrao);

    bool Discreta() const noexcept override { return false; }
    Real Minimo() const noexcept override;
    Real Maximo() const noexcept override;

protected:
    Real CalculaDensidade(Real x) const override;
    Real CalculaAcumulada(Real x) const override;
    Real CalculaCauda(Real x) const override;
    Real CalculaIntervalo(Real a, Real b) const override;
    Real CalculaLnDensidade(Real x) const override;
    Real CalculaLnAcumulada(Real x) const override;
    Real CalculaLnCauda(Real x) const override;
    Real CalculaQuantil(Real p) const override;
    Real CalculaQuantilSuperior(Real p) const override;
    std::optional<Real> CalculaMedia() const override;
    std::optional<Real> CalculaVariancia() const override;
    std::optional<Real> CalculaDesvioPadrao() const override;
    std::optional<Real> CalculaModa() const override;

private:
    // (x - media) / desvio padrão, carried to twice the precision.
    TRealDuplo Padroniza(Real x) const;

    const Real FMedia;
    const Real FDesvioPadrao;
};

} // namespace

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

std::unique_ptr<TVerdadeira> NormalVerdadeira(Real media, Real desvioPadrao)
{
    return std::make_unique<TNormalVerdadeira>(media, desvioPadrao);
}
