#include "Verdadeiras.h"

#include "MassasHipergeometricas.h"
#include "PoliticaBoost.h"

#include <boost/math/special_functions/erf.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>
#include <numbers>

namespace {

// True values of the hypergeometric distribution: successes among n draws
// without replacement from a population of N holding K successes, for
// N > 0, 0 <= K <= N, 0 <= n <= N.
class THipergeometricaVerdadeira final : public TVerdadeira, private TMassasHipergeometricas {
public:
    THipergeometricaVerdadeira(std::int32_t populacao, std::int32_t sucessos, std::int32_t retiradas);

    bool Discreta() const noexcept override { return true; }
    Real Minimo() const noexcept override;
    Real Maximo() const noexcept override;

protected:
    Real CalculaDensidade(Real x) const override;
    Real CalculaAcumulada(Real x) const override;
    Real CalculaCauda(Real x) const override;
    Real CalculaLnDensidade(Real x) const override;
    Real CalculaLnAcumulada(Real x) const override;
    Real CalculaLnCauda(Real x) const override;
    Real CalculaQuantil(Real p) const override;
    Real CalculaQuantilSuperior(Real p) const override;
    std::optional<Real> CalculaMedia() const override;
    std::optional<Real> CalculaVariancia() const override;
    std::optional<Real> CalculaModa() const override;

private:
    // The point a search found, and whether the sums of its walk left the
    // rule clear of a tie at it and at its neighbour below, so that the
    // probabilities as Acumulada and Cauda report them need not be summed
    // again to settle it.
    struct TAchado {
        std::int64_t K;
        bool Claro;
    };
    // The smallest k with P(X <= k) >= p, and the smallest with P(X > k) <= q.
    TAchado MenorComAcumulada(Real p) const;
    TAchado MenorComCauda(Real q) const;
    // k moved to the smallest point where atinge holds, atinge growing in k.
    template <typename Atinge>
    std::int64_t Acerta(std::int64_t k, Atinge atinge) const;
    // A start for the search of the point with P(X <= x) = q (inferior) or
    // P(X > x) = q, for q <= 1/2, from the normal approximation.
    std::int64_t Estimativa(Real q, bool inferior) const;
    // The mass at k from its neighbour's: termo times razao, or afresh.
    Real Vizinha(Real termo, Real razao, std::int64_t k) const;
    // From a k whose mass lies below the normal range, the nearest point
    // towards the mode whose mass does not.
    std::int64_t PrimeiraNormal(std::int64_t k) const;
};

} // namespace

namespace {

// How far, relative to its target, a tail may miss it and still count as a
// tie: a few dozen units of the last place, far below the 1e-15 of the
// true values.
constexpr Real Folga = 64 * std::numeric_limits<Real>::epsilon();

// How far a walk's sum must lie from its target for the rule to read the
// same on the probability that Acumulada or Cauda reports: well beyond the
// rounding that the walk's ratios pile up.
bool Longe(Real soma, Real alvo)
{
    return std::fabs(soma - alvo) > 1e-13L * alvo;
}

} // namespace

THipergeometricaVerdadeira::THipergeometricaVerdadeira(std::int32_t populacao, std::int32_t sucessos,
                                                       std::int32_t retiradas)
    : TVerdadeira("Hipergeométrica"), TMassasHipergeometricas(populacao, sucessos, retiradas)
{
}

Real THipergeometricaVerdadeira::Minimo() const noexcept
{
    return static_cast<Real>(Menor());
}

Real THipergeometricaVerdadeira::Maximo() const noexcept
{
    return static_cast<Real>(Maior());
}

// Below the normal range only on the far side of the mode, where the sums
// run.
Real THipergeometricaVerdadeira::CalculaLnDensidade(Real x) const
{
    return LnMassa(static_cast<std::int64_t>(x));
}

Real THipergeometricaVerdadeira::CalculaLnAcumulada(Real x) const
{
    const auto k = static_cast<std::int64_t>(x);
    return k < PontoDaModa() ? LnSoma(k, true) : std::log1p(-SomaAcima(k));
}

Real THipergeometricaVerdadeira::CalculaLnCauda(Real x) const
{
    const auto k = static_cast<std::int64_t>(x);
    return k >= PontoDaModa() ? LnSoma(k + 1, false) : std::log1p(-SomaAbaixo(k));
}

Real THipergeometricaVerdadeira::CalculaDensidade(Real x) const
{
    return Massa(static_cast<std::int64_t>(x));
}

Real THipergeometricaVerdadeira::CalculaAcumulada(Real x) const
{
    return AcumuladaEm(static_cast<std::int64_t>(x));
}

Real THipergeometricaVerdadeira::CalculaCauda(Real x) const
{
    return CaudaEm(static_cast<std::int64_t>(x));
}

// The normal approximation's point, on the side of the tail of probability
// q < 1/2, moved away from the centre by half a standard deviation and a
// tenth of one per unit of z: the walks that follow start from the far side
// of the answer, where a step costs one ratio, rather than from the near
// side, where each retreat costs a fresh sum.
std::int64_t THipergeometricaVerdadeira::Estimativa(Real q, bool inferior) const
{
    const Real N = static_cast<Real>(FPopulacao);
    const Real media = static_cast<Real>(FRetiradas) * static_cast<Real>(FSucessos) / N;
    const Real variancia = FPopulacao > 1 ? media * (1 - static_cast<Real>(FSucessos) / N) *
                                                static_cast<Real>(FPopulacao - FRetiradas) / (N - 1)
                                          : 0;
    const PoliticaVerdadeira politica;
    const Real z = std::numbers::sqrt2_v<Real> * boost::math::erfc_inv(2 * q, politica);
    const Real afastamento = (z + (0.5L + z / 10)) * std::sqrt(variancia);
    const Real x = std::floor(inferior ? media - afastamento : media + afastamento);
    return static_cast<std::int64_t>(std::clamp(x, Minimo(), Maximo()));
}

// A mass below the normal range has too few bits to follow by ratios (times
// a ratio near 1 it rounds back to itself); it is then taken afresh.
Real THipergeometricaVerdadeira::Vizinha(Real termo, Real razao, std::int64_t k) const
{
    return termo >= std::numeric_limits<Real>::min() ? termo * razao : Massa(k);
}

// The masses grow from either end of the support up to the mode, so the
// border of those below the normal range is found by bisection.
std::int64_t THipergeometricaVerdadeira::PrimeiraNormal(std::int64_t k) const
{
    std::int64_t abaixo = k, normal = PontoDaModa();
    while (std::abs(normal - abaixo) > 1) {
        const std::int64_t meio = abaixo + (normal - abaixo) / 2;
        (Massa(meio) >= std::numeric_limits<Real>::min() ? normal : abaixo) = meio;
    }
    return normal;
}

// From a start below the answer (moved down, with fresh sums, until it is),
// the walk up only adds masses, which keeps the sum exact in the far tail.
THipergeometricaVerdadeira::TAchado THipergeometricaVerdadeira::MenorComAcumulada(Real p) const
{
    std::int64_t k = Estimativa(p, true);
    Real acumulada = AcumuladaEm(k);
    for (std::int64_t passo = 1; acumulada >= p && k > Menor(); passo *= 2) {
        k = std::max(Menor(), k - passo);
        acumulada = AcumuladaEm(k);
    }
    if (acumulada >= p)
        return {k, false};
    // Masses below the normal range add nothing that counts; the walk skips
    // them rather than take each afresh.
    Real termo = Massa(k);
    if (termo < std::numeric_limits<Real>::min()) {
        k = PrimeiraNormal(k) - 1;
        termo = Massa(k);
    }
    while (acumulada < p && k < Maior()) {
        termo = Vizinha(termo, RazaoAcima(k), k + 1);
        ++k;
        acumulada += termo;
    }
    return {k, acumulada >= p && Longe(acumulada, p) && Longe(acumulada - termo, p)};
}

// From a start at or above the answer, the walk down only adds masses.
THipergeometricaVerdadeira::TAchado THipergeometricaVerdadeira::MenorComCauda(Real q) const
{
    std::int64_t k = std::min(Estimativa(q, false) + 1, Maior());
    Real cauda = CaudaEm(k);
    for (std::int64_t passo = 1; cauda > q && k < Maior(); passo *= 2) {
        k = std::min(Maior(), k + passo);
        cauda = CaudaEm(k);
    }
    Real termo = Massa(k);
    if (termo < std::numeric_limits<Real>::min()) {
        k = PrimeiraNormal(k);
        termo = Massa(k);
    }
    while (k > Menor()) {
        const Real anterior = cauda + termo;
        if (anterior > q)
            return {k, Longe(cauda, q) && Longe(anterior, q)};
        cauda = anterior;
        termo = Vizinha(termo, RazaoAbaixo(k), k - 1);
        --k;
    }
    return {k, false};
}

// The search found the point by the tail on the small side, adding masses
// one by one; its neighbours are settled with the tail as Acumulada or Cauda
// computes it, on that same small side: beyond 1/2 the complement that
// Acumulada reports rounds to a unit of the last place of 1, far coarser
// than the gap between two far-tail points (1 - P(X <= k) = 1.0005e-18
// against 1 - p = 9.758e-19 both report P(X <= k) as p). A tail within
// Folga of its target counts as reaching it: a tie that the rounding of the
// masses or of p itself would otherwise split.
template <typename Atinge>
std::int64_t THipergeometricaVerdadeira::Acerta(std::int64_t k, Atinge atinge) const
{
    while (k > Menor() && atinge(k - 1))
        --k;
    while (k < Maior() && !atinge(k))
        ++k;
    return k;
}

// 1 - p is exact above 1/2, and P(X <= k) >= p exactly when P(X > k) <= 1 - p.
// A point whose walk left the rule clear of a tie, at it and below it, is
// the one the small tail as computed gives too, and no sum is taken again.
Real THipergeometricaVerdadeira::CalculaQuantil(Real p) const
{
    if (p <= 0.5L) {
        const TAchado achado = MenorComAcumulada(p);
        return static_cast<Real>(achado.Claro ? achado.K : Acerta(achado.K, [&](std::int64_t j) {
            return AcumuladaEm(j) >= p * (1 - Folga);
        }));
    }
    const Real q = 1 - p;
    const TAchado achado = MenorComCauda(q);
    return static_cast<Real>(
        achado.Claro ? achado.K : Acerta(achado.K, [&](std::int64_t j) { return CaudaEm(j) <= q * (1 + Folga); }));
}

Real THipergeometricaVerdadeira::CalculaQuantilSuperior(Real p) const
{
    if (p <= 0.5L) {
        const TAchado achado = MenorComCauda(p);
        return static_cast<Real>(
            achado.Claro ? achado.K : Acerta(achado.K, [&](std::int64_t j) { return CaudaEm(j) <= p * (1 + Folga); }));
    }
    const Real q = 1 - p;
    const TAchado achado = MenorComAcumulada(q);
    return static_cast<Real>(achado.Claro ? achado.K : Acerta(achado.K, [&](std::int64_t j) {
        return AcumuladaEm(j) >= q * (1 - Folga);
    }));
}

std::optional<Real> THipergeometricaVerdadeira::CalculaMedia() const
{
    return static_cast<Real>(FRetiradas * FSucessos) / static_cast<Real>(FPopulacao);
}

std::optional<Real> THipergeometricaVerdadeira::CalculaVariancia() const
{
    if (FPopulacao == 1)
        return 0.0L;
    const Real N = static_cast<Real>(FPopulacao);
    const Real media = static_cast<Real>(FRetiradas * FSucessos) / N;
    return media * (static_cast<Real>(FPopulacao - FSucessos) / N) *
           (static_cast<Real>(FPopulacao - FRetiradas) / (N - 1));
}

std::optional<Real> THipergeometricaVerdadeira::CalculaModa() const
{
    return static_cast<Real>(PontoDaModa());
}

std::unique_ptr<TVerdadeira> HipergeometricaVerdadeira(std::int32_t populacao, std::int32_t sucessos,
                                                       std::int32_t retiradas)
{
    return std::make_unique<THipergeometricaVerdadeira>(populacao, sucessos, retiradas);
}
