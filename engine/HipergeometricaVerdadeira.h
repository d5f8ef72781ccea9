#pragma once

#include "MassasHipergeometricas.h"
#include "Verdadeira.h"

#include <cstdint>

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
