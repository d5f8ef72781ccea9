#include "Verdadeiras.h"

#include "LnNormal.h"
#include "LogaritmoDuplo.h"
#include "NormalPadrao.h"
#include "PoliticaBoost.h"
#include "RealDuplo.h"

#include <boost/math/distributions/lognormal.hpp>

#include <cmath>
#include <limits>
#include <memory>

namespace {

// True values of the log-normal distribution: ln X normal with mean mu and
// standard deviation sigma > 0.
class TLogNormalVerdadeira final : public TVerdadeira {
public:
    TLogNormalVerdadeira(Real mu, Real sigma);

    bool Discreta() const noexcept override { return false; }
    Real Minimo() const noexcept override { return 0; }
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
    std::optional<Real> CalculaModa() const override;
    Real CalculaMediana() const override;

private:
    // (ln x - mu) / sigma, carried to twice the precision: with a small
    // sigma ln x nearly cancels mu.
    TRealDuplo Padroniza(Real x) const;

    const Real FMu;
    const Real FSigma;
};

} // namespace

namespace {

using Lei = boost::math::lognormal_distribution<Real, PoliticaVerdadeira>;

constexpr Real Infinito = std::numeric_limits<Real>::infinity();

} // namespace

TLogNormalVerdadeira::TLogNormalVerdadeira(Real mu, Real sigma) : TVerdadeira("Log-normal"), FMu(mu), FSigma(sigma) {}

Real TLogNormalVerdadeira::Maximo() const noexcept
{
    return Infinito;
}

TRealDuplo TLogNormalVerdadeira::Padroniza(Real x) const
{
    if (x == 0 || std::isinf(x))
        return {x == 0 ? -Infinito : Infinito, 0};
    const TRealDuplo ln = LogaritmoDuplo(x);
    const TRealDuplo desvio = SomaExata(ln.Alto, -FMu);
    const TRealDuplo z = SomaExata(desvio.Alto, desvio.Baixo + ln.Baixo) / TRealDuplo{FSigma, 0};
    if (!std::isfinite(z.Alto))
        return {z.Alto, 0};
    return z;
}

Real TLogNormalVerdadeira::CalculaDensidade(Real x) const
{
    if (x == 0)
        return 0;
    return DensidadeNormalPadrao(Padroniza(x)) / FSigma / x;
}

Real TLogNormalVerdadeira::CalculaAcumulada(Real x) const
{
    const TRealDuplo z = Padroniza(x);
    return CaudaNormalPadrao({-z.Alto, -z.Baixo});
}

Real TLogNormalVerdadeira::CalculaCauda(Real x) const
{
    return CaudaNormalPadrao(Padroniza(x));
}

Real TLogNormalVerdadeira::CalculaIntervalo(Real a, Real b) const
{
    return IntervaloNormalPadrao(Padroniza(a), Padroniza(b));
}

// Below the normal range: beyond 150 standard deviations of ln X, or where
// sigma x is huge.
Real TLogNormalVerdadeira::CalculaLnDensidade(Real x) const
{
    if (x == 0)
        return -Infinito;
    return LnDensidadeNormalPadrao(Padroniza(x)) - std::log(FSigma) - std::log(x);
}

Real TLogNormalVerdadeira::CalculaLnAcumulada(Real x) const
{
    const TRealDuplo t = Padroniza(x);
    return LnCaudaNormalDistante({-t.Alto, -t.Baixo});
}

Real TLogNormalVerdadeira::CalculaLnCauda(Real x) const
{
    return LnCaudaNormalDistante(Padroniza(x));
}

Real TLogNormalVerdadeira::CalculaQuantil(Real p) const
{
    return quantile(Lei(FMu, FSigma), p);
}

Real TLogNormalVerdadeira::CalculaQuantilSuperior(Real p) const
{
    return quantile(complement(Lei(FMu, FSigma), p));
}

std::optional<Real> TLogNormalVerdadeira::CalculaMedia() const
{
    return std::exp(FMu + FSigma * FSigma / 2);
}

// (e^(sigma^2) - 1) e^(2 mu + sigma^2) as one exponential, so that an
// overflowing first factor and an underflowing second one still give the
// product; e^(sigma^2) - 1 enters through its logarithm, taken without
// cancellation for small and for large sigma.
std::optional<Real> TLogNormalVerdadeira::CalculaVariancia() const
{
    const Real s2 = FSigma * FSigma;
    const Real lnFator = s2 > 1 ? s2 + std::log1p(-std::exp(-s2)) : std::log(std::expm1(s2));
    return std::exp(2 * FMu + s2 + lnFator);
}

std::optional<Real> TLogNormalVerdadeira::CalculaModa() const
{
    return std::exp(FMu - FSigma * FSigma);
}

Real TLogNormalVerdadeira::CalculaMediana() const
{
    return std::exp(FMu);
}

std::unique_ptr<TVerdadeira> LogNormalVerdadeira(Real mu, Real sigma)
{
    return std::make_unique<TLogNormalVerdadeira>(mu, sigma);
}
