#pragma once

#include "MassasHipergeometricas.h"

#include <cstdint>
#include <optional>

// The quantiles of the hypergeometric distribution: for 0 < p < 1, the
// smallest count whose probability up to it, or beyond it, reaches p, read
// on the probabilities as AcumuladaEm and CaudaEm report them. A population
// of 2^31 spreads a standard deviation over some 11600 masses, and a tail
// over some 110000: the search sums each mass once, from a start just beyond
// the answer.
class TQuantisHipergeometricos : public TMassasHipergeometricas {
public:
    using TMassasHipergeometricas::TMassasHipergeometricas;

    // The smallest k with P(X <= k) >= p, and the smallest with P(X > k) <= p.
    std::int64_t PontoComAcumulada(Real p) const;
    std::int64_t PontoComCauda(Real p) const;

private:
    // The point a search found, whether the sums of its walk left the rule
    // clear of a tie at it (it reaches p), and the lowest point below which
    // they left it clear that none does: there the probabilities as
    // AcumuladaEm and CaudaEm report them need not be summed to settle it.
    struct TAchado {
        std::int64_t K;
        bool ChegaClaro;
        std::int64_t Piso;
    };
    // For p, q <= 1/2: the smallest k with P(X <= k) >= p, and the smallest
    // with P(X > k) <= q.
    TAchado MenorComAcumulada(Real p) const;
    TAchado MenorComCauda(Real q) const;
    std::int64_t PelaAcumulada(Real p) const;
    std::int64_t PelaCauda(Real q) const;
    // The found point moved to the smallest point where atinge holds,
    // atinge growing in k.
    template <typename Atinge>
    std::int64_t Acerta(TAchado achado, Atinge atinge) const;
    // A start for the search of the point with P(X <= x) = q (inferior) or
    // P(X > x) = q, for q <= 1/2, at or beyond it on the side of that tail.
    std::int64_t Inicio(Real q, bool inferior) const;
    // A point of that tail where the tail's bound by a geometric series is
    // at most q, near the answer: from the normal approximation's point k, by
    // Newton's steps.
    std::optional<std::int64_t> PelaCotaGeometrica(Real q, bool inferior, std::int64_t k) const;
    // P(X <= x) and P(X > x) as AcumuladaEm and CaudaEm form them, times
    // 2^escala, with the terms taken afresh less often: within some 1e-14,
    // enough for the search, which settles anything nearer its target with
    // AcumuladaEm and CaudaEm themselves.
    Real AcumuladaDaBusca(std::int64_t x, int escala) const;
    Real CaudaDaBusca(std::int64_t x, int escala) const;
    Real SomaDaBusca(std::int64_t primeiro, bool abaixo, int escala) const;
    // The mass at k (times 2^escala) from its neighbour's, termo times razao,
    // or afresh: every so many steps, counted by passos, and below the normal
    // range.
    Real Vizinha(Real termo, Real razao, std::int64_t k, std::int64_t& passos, int escala) const;
    // From a k whose mass times 2^escala lies below the normal range, the
    // nearest point towards the mode whose does not.
    std::int64_t PrimeiraNormal(std::int64_t k, int escala) const;
};
