/*
 * Declares the Poisson distribution over counts x >= 0 with mean lambda > 0. Massa and Acumulada
 * both divide powers of lambda by Fatorial, so its 1754 cap bounds the counts they reach.
 */
#pragma once

#include "Distribuicao.h"

// A count with mean lambda. Owns the factorial.
class TPoisson final : public TDiscreta {
public:
    explicit TPoisson(Real media) : FMedia(media) {}

    std::uint8_t NumParametros() const noexcept override { return 1; }
    std::string NomeParametro1() const override { return "Média"; }
    std::string NomeParametro2() const override { return ""; }
    std::string NomeParametro3() const override { return ""; }
    Real Parametro1() const noexcept override { return FMedia; }
    Real Parametro2() const noexcept override { return 0; }
    Real Parametro3() const noexcept override { return 0; }
    std::string Nome() const override { return "Poisson"; }

    Real Acumulada(std::int32_t x) const override;
    Real Massa(std::int32_t x) const override;
    bool Valida(std::int32_t x) const override;
    void ValidaParametros() const override;

    // n! for n <= 1754; 0 otherwise. Never fails.
    Real Fatorial(std::uint32_t n) const;

private:
    // Lambda, refused by ValidaParametros unless positive.
    const Real FMedia;
};
