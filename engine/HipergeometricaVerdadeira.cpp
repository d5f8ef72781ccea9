#include "Verdadeiras.h"

#include "MassasHipergeometricas.h"
#include "PoliticaBoost.h"
#include "VerdadeiraDe.h"

#include <boost/math/special_functions/erf.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>
#include <numbers>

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

struct TLeiHipergeometrica : TMassasHipergeometricas {
    static constexpr bool Discreta = true;

    // The point a search found, and whether the sums of its walk left the
    // rule clear of a tie at it and at its neighbour below, so that the
    // probabilities as Acumulada and Cauda report them need not be summed
    // again to settle it.
    struct TAchado {
        std::int64_t K;
        bool Claro;
    };

    using TMassasHipergeometricas::TMassasHipergeometricas;

    Real Minimo() const { return static_cast<Real>(Menor()); }
    Real Maximo() const { return static_cast<Real>(Maior()); }

    // Below the normal range only on the far side of the mode, where the sums
    // run.
    Real LnDensidade(Real x) const { return LnMassa(static_cast<std::int64_t>(x)); }

    Real LnAcumulada(Real x) const
    {
        const auto k = static_cast<std::int64_t>(x);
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

    // A start for the search of the point with P(X <= x) = q (inferior) or
    // P(X > x) = q, for q <= 1/2: the normal approximation's point, on the
    // side of that tail, moved away from the centre by half a standard
    // deviation and a tenth of one per unit of z: the walks that follow start
    // from the far side of the answer, where a step costs one ratio, rather
    // than from the near side, where each retreat costs a fresh sum.
    std::int64_t Estimativa(Real q, bool inferior) const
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

    // The mass at k from its neighbour's, termo times razao; a mass below the
    // normal range has too few bits to follow by ratios (times a ratio near 1
    // it rounds back to itself), and the mass at k is then taken afresh.
    Real Vizinha(Real termo, Real razao, std::int64_t k) const
    {
        return termo >= std::numeric_limits<Real>::min() ? termo * razao : Massa(k);
    }

    // From a k whose mass lies below the normal range, the nearest point
    // towards the mode whose mass does not. The masses grow from either end of the support up to the mode, so the
    // border of those below the normal range is found by bisection.
    std::int64_t PrimeiraNormal(std::int64_t k) const
    {
        std::int64_t abaixo = k, normal = PontoDaModa();
        while (std::abs(normal - abaixo) > 1) {
            const std::int64_t meio = abaixo + (normal - abaixo) / 2;
            (Massa(meio) >= std::numeric_limits<Real>::min() ? normal : abaixo) = meio;
        }
        return normal;
    }

    // The smallest k with P(X <= k) >= p. From a start below the answer (moved down, with fresh sums, until it is),
    // the walk up only adds masses, which keeps the sum exact in the far tail.
    TAchado MenorComAcumulada(Real p) const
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

    // The smallest k with P(X > k) <= q. From a start at or above the answer,
    // the walk down only adds masses.
    TAchado MenorComCauda(Real q) const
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

    // k moved to the smallest point where atinge holds, atinge growing in k.
    // The search found the point by the tail on the small side, adding masses
    // one by one; its neighbours are settled with the tail as Acumulada or Cauda
    // computes it, on that same small side: beyond 1/2 the complement that
    // Acumulada reports rounds to a unit of the last place of 1, far coarser
    // than the gap between two far-tail points (1 - P(X <= k) = 1.0005e-18
    // against 1 - p = 9.758e-19 both report P(X <= k) as p). A tail within
    // Folga of its target counts as reaching it: a tie that the rounding of the
    // masses or of p itself would otherwise split.
    template <typename Atinge>
    std::int64_t Acerta(std::int64_t k, Atinge atinge) const
    {
        while (k > Menor() && atinge(k - 1))
            --k;
        while (k < Maior() && !atinge(k))
            ++k;
        return k;
    }

    // The smallest k with P(X <= k) >= p, and the smallest with P(X > k) <= q,
    // for p, q <= 1/2. A point whose walk left the rule clear of a tie, at it
    // and below it, is the one the small tail as computed gives too, and no
    // sum is taken again.
    Real PelaAcumulada(Real p) const
    {
        const TAchado achado = MenorComAcumulada(p);
        return static_cast<Real>(achado.Claro ? achado.K : Acerta(achado.K, [&](std::int64_t j) {
            return AcumuladaEm(j) >= p * (1 - Folga);
        }));
    }

    Real PelaCauda(Real q) const
    {
        const TAchado achado = MenorComCauda(q);
        return static_cast<Real>(
            achado.Claro ? achado.K : Acerta(achado.K, [&](std::int64_t j) { return CaudaEm(j) <= q * (1 + Folga); }));
    }

    // 1 - p is exact above 1/2, and P(X <= k) >= p exactly when P(X > k) <= 1 - p.
    Real Quantil(Real p) const { return p <= 0.5L ? PelaAcumulada(p) : PelaCauda(1 - p); }
    Real QuantilSuperior(Real p) const { return p <= 0.5L ? PelaCauda(p) : PelaAcumulada(1 - p); }

    std::optional<Real> Media() const
    {
        return static_cast<Real>(FRetiradas * FSucessos) / static_cast<Real>(FPopulacao);
    }

    std::optional<Real> Variancia() const
    {
        if (FPopulacao == 1)
            return 0.0L;
        const Real N = static_cast<Real>(FPopulacao);
        const Real media = static_cast<Real>(FRetiradas * FSucessos) / N;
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
