#include "Verdadeiras.h"

#include "LnNormal.h"
#include "LogaritmoDuplo.h"
#include "NormalPadrao.h"
#include "PoliticaBoost.h"
#include "RealDuplo.h"
#include "VerdadeiraDe.h"

#include <boost/math/distributions/lognormal.hpp>

#include <cmath>
#include <limits>
#include <memory>

namespace {

using Lei = boost::math::lognormal_distribution<Real, PoliticaVerdadeira>;

constexpr Real Infinito = std::numeric_limits<Real>::infinity();

struct TLeiLogNormal {
    static constexpr bool Discreta = false;

    const Real FMu;
    const Real FSigma;

    Real Minimo() const { return 0; }
    Real Maximo() const { return Infinito; }

    // (ln x - mu) / sigma, carried to twice the precision: with a small
    // sigma ln x nearly cancels mu.
    TRealDuplo Padroniza(Real x) const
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

    Real Densidade(Real x) const
    {
        if (x == 0)
            return 0;
        return DensidadeNormalPadrao(Padroniza(x)) / FSigma / x;
    }

    Real Acumulada(Real x) const
    {
        const TRealDuplo z = Padroniza(x);
        return CaudaNormalPadrao({-z.Alto, -z.Baixo});
    }

    Real Cauda(Real x) const { return CaudaNormalPadrao(Padroniza(x)); }
    Real Intervalo(Real a, Real b) const { return IntervaloNormalPadrao(Padroniza(a), Padroniza(b)); }

    // Below the normal range: beyond 150 standard deviations of ln X, or where
    // sigma x is huge.
    Real LnDensidade(Real x) const
    {
        if (x == 0)
            return -Infinito;
        return LnDensidadeNormalPadrao(Padroniza(x)) - std::log(FSigma) - std::log(x);
    }

    Real LnAcumulada(Real x) const
    {
        const TRealDuplo t = Padroniza(x);
        return LnCaudaNormalDistante({-t.Alto, -t.Baixo});
    }

    Real LnCauda(Real x) const { return LnCaudaNormalDistante(Padroniza(x)); }
    Real Quantil(Real p) const { return quantile(Lei(FMu, FSigma), p); }
    Real QuantilSuperior(Real p) const { return quantile(complement(Lei(FMu, FSigma), p)); }
    std::optional<Real> Media() const { return std::exp(FMu + FSigma * FSigma / 2); }

    // (e^(sigma^2) - 1) e^(2 mu + sigma^2) as one exponential, so that an
    // overflowing first factor and an underflowing second one still give the
    // product; e^(sigma^2) - 1 enters through its logarithm, taken without
    // cancellation for small and for large sigma.
    std::optional<Real> Variancia() const
    {
        const Real s2 = FSigma * FSigma;
        const Real lnFator = s2 > 1 ? s2 + std::log1p(-std::exp(-s2)) : std::log(std::expm1(s2));
        return std::exp(2 * FMu + s2 + lnFator);
    }

    std::optional<Real> Moda() const { return std::exp(FMu - FSigma * FSigma); }
    Real Mediana() const { return std::exp(FMu); }
};

} // namespace

std::unique_ptr<TVerdadeira> LogNormalVerdadeira(Real mu, Real sigma)
{
    return std::make_unique<TVerdadeiraDe<TLeiLogNormal>>("Log-normal", mu, sigma);
}
