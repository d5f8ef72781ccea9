/*
 * Builds the hypergeometric law for TVerdadeiraDe on top of TQuantisHipergeometricos, which holds
 * the population, success and draw counts and supplies the masses, sums, mode and quantile
 * searches. Every point x is truncated to a whole count before it reaches those helpers. The
 * logarithmic tails choose between a direct log-sum and log1p of the opposite sum by which side of
 * the mode k lies on.
 */
#include "Verdadeiras.h"

#include "QuantisHipergeometricos.h"
#include "VerdadeiraDe.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>

namespace {

struct TLeiHipergeometrica : TQuantisHipergeometricos {
    static constexpr bool Discreta = true;

    using TQuantisHipergeometricos::TQuantisHipergeometricos;

    Real Minimo() const { return static_cast<Real>(Menor()); }
    Real Maximo() const { return static_cast<Real>(Maior()); }

    // Below the normal range only on the far side of the mode, where the sums
    // run.
    Real LnDensidade(Real x) const { return LnMassa(static_cast<std::int64_t>(x)); }

    Real LnAcumulada(Real x) const
    {
        const auto k = static_cast<std::int64_t>(x);
        // Below the mode the mass up to k is summed in logarithms; from the mode up, the mass
        // above k is taken from 1 through log1p.
        return k < PontoDaModa() ? LnSoma(k, true) : std::log1p(-SomaAcima(k));
    }

    Real LnCauda(Real x) const
    {
        const auto k = static_cast<std::int64_t>(x);
        return k >= PontoDaModa() ? LnSoma(k + 1, false) : std::log1p(-SomaAbaixo(k));
    }

    Real Densidade(Real x) const { return Massa(static_cast<std::int64_t>(x)); }
    Real Acumulada(Real x) const { return AcumuladaEm(static_cast<std::int64_t>(x)); }
    Real Cauda(Real x) const { return CaudaEm(static_cast<std::int64_t>(x)); }

    Real Quantil(Real p) const { return static_cast<Real>(PontoComAcumulada(p)); }
    Real QuantilSuperior(Real p) const { return static_cast<Real>(PontoComCauda(p)); }

    std::optional<Real> Media() const
    {
        return static_cast<Real>(FRetiradas * FSucessos) / static_cast<Real>(FPopulacao);
    }

    std::optional<Real> Variancia() const
    {
        // With a population of one, N - 1 is zero and the formula cannot be used; the variance is
        // then 0.
        if (FPopulacao == 1)
            return 0.0L;
        const Real N = static_cast<Real>(FPopulacao);
        const Real media = static_cast<Real>(FRetiradas * FSucessos) / N;
        // n K/N times (N - K)/N times the finite-population factor (N - n)/(N - 1).
        return media * (static_cast<Real>(FPopulacao - FSucessos) / N) *
               (static_cast<Real>(FPopulacao - FRetiradas) / (N - 1));
    }

    std::optional<Real> Moda() const { return static_cast<Real>(PontoDaModa()); }
};

} // namespace

std::unique_ptr<TVerdadeira> HipergeometricaVerdadeira(std::int32_t populacao, std::int32_t sucessos,
                                                       std::int32_t retiradas)
{
    return std::make_unique<TVerdadeiraDe<TLeiHipergeometrica>>("Hipergeométrica", populacao, sucessos, retiradas);
}
