/*
 * Declares the discrete uniform law on the integers i to j for the TDiscreta interface: two named
 * parameters, with an empty third slot that reads as 0. Acumulada and Massa check i < j and the
 * range of x before computing.
 */
#pragma once

#include "Distribuicao.h"

// Discrete uniform distribution: every integer from i to j equally likely.
class TUniformeDiscreta final : public TDiscreta {
public:
    TUniformeDiscreta(std::int32_t i, std::int32_t j) : FI(i), FJ(j) {}

    std::uint8_t NumParametros() const noexcept override { return 2; }
    std::string NomeParametro1() const override { return "i"; }
    std::string NomeParametro2() const override { return "j"; }
    std::string NomeParametro3() const override { return ""; }
    Real Parametro1() const noexcept override { return FI; }
    Real Parametro2() const noexcept override { return FJ; }
    Real Parametro3() const noexcept override { return 0; }
    std::string Nome() const override { return "Uniforme Discreta"; }

    Real Acumulada(std::int32_t x) const override;
    Real Massa(std::int32_t x) const override;
    bool Valida(std::int32_t x) const override;
    void ValidaParametros() const override;

private:
    // Fixed at construction and not checked there; ValidaParametros checks i < j at every
    // evaluation instead.
    const std::int32_t FI;
    const std::int32_t FJ;
};
