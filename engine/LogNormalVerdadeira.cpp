#include "LogNormalVerdadeira.h"

#include "Dupla.h"
#include "LnNormal.h"
#include "PoliticaBoost.h"

#include <boost/math/distributions/lognormal.hpp>

#include <cmath>
#include <limits>

namespace {

using Lei = boost::math::lognormal_distribution<Real, PoliticaVerdadeira>;

// (ln x - mu) / sigma for x > 0, the difference and the quotient carried to
// twice the precision.
TDupla Padroniza(Real x, Real mu, Real sigma)
{
    const TDupla t = QuocienteDuplo(SomaExata(std::log(x), -mu), {sigma, 0});
    return std::isfinite(t.Alto) ? t : TDupla{t.Alto, 0};
}

} // namespace

TLogNormalVerdadeira::TLogNormalVerdadeira(Real mu, Real sigma) : TVerdadeira("Log-normal"), FMu(mu), FSigma(sigma) {}

Real TLogNormalVerdadeira::Maximo() const noexcept
{
    return std::numeric_limits<Real>::infinity();
}

Real TLogNormalVerdadeira::CalculaDensidade(Real x) const
{
    return pdf(Lei(FMu, FSigma), x);
}

Real TLogNormalVerdadeira::CalculaAcumulada(Real x) const
{
    return cdf(Lei(FMu, FSigma), x);
}

Real TLogNormalVerdadeira::CalculaCauda(Real x) const
{
    return cdf(complement(Lei(FMu, FSigma), x));
}

// Below the normal range: beyond 150 standard deviations of ln X, or where
// sigma x is huge.
Real TLogNormalVerdadeira::CalculaLnDensidade(Real x) const
{
    if (x == 0)
        return -std::numeric_limits<Real>::infinity();
    return LnDensidadeNormalPadrao(Padroniza(x, FMu, FSigma)) - std::log(FSigma) - std::log(x);
}

Real TLogNormalVerdadeira::CalculaLnAcumulada(Real x) const
{
    const TDupla t = Padroniza(x, FMu, FSigma);
    return LnCaudaNormalDistante({-t.Alto, -t.Baixo});
}

Real TLogNormalVerdadeira::CalculaLnCauda(Real x) const
{
    return LnCaudaNormalDistante(Padroniza(x, FMu, FSigma));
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
