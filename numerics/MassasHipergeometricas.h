#pragma once

#include "RealDuplo.h"

#include <algorithm>
#include <cstdint>

// The masses and cumulative sums of the hypergeometric distribution, with
// every figure within about 1e-15 relative: successes among n draws without
// replacement from a population of N holding K successes, for N > 0,
// 0 <= K <= N, 0 <= n <= N. The true values build on them.
class TMassasHipergeometricas {
public:
    TMassasHipergeometricas(std::int64_t populacao, std::int64_t sucessos, std::int64_t retiradas);

    // The ends of the support.
    std::int64_t Menor() const { return std::max<std::int64_t>(0, FRetiradas + FSucessos - FPopulacao); }
    std::int64_t Maior() const { return std::min(FRetiradas, FSucessos); }
    std::int64_t PontoDaModa() const;
    // The mass at k, times 2^escala: a search for a tail near the bottom of
    // the range keeps its masses normal so.
    Real Massa(std::int64_t k, int escala = 0) const;
    Real LnMassa(std::int64_t k) const;
    // Mass ratios between neighbours: P(k + 1) / P(k) and P(k - 1) / P(k),
    // here so that the sums' loops keep their terms in registers.
    Real RazaoAcima(std::int64_t k) const
    {
        return static_cast<Real>((FSucessos - k) * (FRetiradas - k)) /
               static_cast<Real>((k + 1) * (FPopulacao - FSucessos - FRetiradas + k + 1));
    }
    Real RazaoAbaixo(std::int64_t k) const
    {
        return static_cast<Real>(k * (FPopulacao - FSucessos - FRetiradas + k)) /
               static_cast<Real>((FSucessos - k + 1) * (FRetiradas - k + 1));
    }
    // P(X <= x) summed from x down, and P(X > x) summed from x + 1 up: each
    // right only on the far side of the mode, where its terms fall.
    Real SomaAbaixo(std::int64_t x) const;
    Real SomaAcima(std::int64_t x) const;
    // P(X <= x) and P(X > x) for any x from Menor() on.
    Real AcumuladaEm(std::int64_t x) const;
    Real CaudaEm(std::int64_t x) const;
    // ln P(X <= k) summed from k down (abaixo), or ln P(X >= k) from k up.
    Real LnSoma(std::int64_t k, bool abaixo) const;
    // P(X <= primeiro) summed from it down (abaixo), or P(X >= primeiro)
    // from it up, times 2^escala, each term from its neighbour's by the
    // ratio and taken afresh every renovacao steps (a multiple of 4): on
    // the far side of the mode.
    Real SomaDe(std::int64_t primeiro, bool abaixo, std::int64_t renovacao, int escala) const;

protected:
    const std::int64_t FPopulacao;
    const std::int64_t FSucessos;
    const std::int64_t FRetiradas;

private:
    // The part of every mass's exponent that does not depend on k, ln C(N, n)
    // in the saddle-point form, formed once.
    const TRealDuplo FExpoenteComum;

    TRealDuplo ExpoenteDaMassa(std::int64_t k) const;
    template <bool Abaixo>
    Real Soma(std::int64_t primeiro, std::int64_t renovacao, int escala) const;
};
