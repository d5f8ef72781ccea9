#pragma once

#include "Verdadeira.h"

#include <cstdint>

// True values of the hypergeometric distribution: successes among n draws
// without replacement from a population of N holding K successes, for
// N > 0, 0 <= K <= N, 0 <= n <= N.
class THipergeometricaVerdadeira final : public TVerdadeira {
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
    std::int64_t Menor() const;
    std::int64_t Maior() const;
    std::int64_t PontoDaModa() const;
    Real Massa(std::int64_t k) const;
    Real LnMassa(std::int64_t k) const;
    // ln P(X <= k) summed from k down (abaixo), or ln P(X >= k) from k up.
    Real LnSoma(std::int64_t k, bool abaixo) const;
    // Mass ratios between neighbours: P(k + 1) / P(k) and P(k - 1) / P(k).
    Real RazaoAcima(std::int64_t k) const;
    Real RazaoAbaixo(std::int64_t k) const;
    // P(X <= x) summed from x down, and P(X > x) summed from x + 1 up: each
    // right only on the far side of the mode, where its terms fall.
    Real SomaAbaixo(std::int64_t x) const;
    Real SomaAcima(std::int64_t x) const;
    Real AcumuladaEm(std::int64_t x) const;
    Real CaudaEm(std::int64_t x) const;
    // The smallest k with P(X <= k) >= p, and the smallest with P(X > k) <= q.
    std::int64_t MenorComAcumulada(Real p) const;
    std::int64_t MenorComCauda(Real q) const;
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

    const std::int64_t FPopulacao;
    const std::int64_t FSucessos;
    const std::int64_t FRetiradas;
};
