/*
 * Declares the continuous uniform distribution on [a, b]; Valida checks a < b before testing that
 * x lies inside, so bad parameters are reported ahead of a point out of range, and that message
 * prints both bounds.
 */
#pragma once

#include "Distribuicao.h"

// Continuous uniform distribution on the closed interval [a, b].
class TUniforme final : public TContinua {
public:
    // No check here; equal or reversed bounds are caught only when Valida runs.
    TUniforme(Real a, Real b) : FA(a), FB(b) {}

    std::uint8_t NumParametros() const noexcept override { return 2; }
    std::string NomeParametro1() const override { return "a"; }
    std::string NomeParametro2() const override { return "b"; }
    std::string NomeParametro3() const override { return ""; }
    Real Parametro1() const noexcept override { return FA; }
    Real Parametro2() const noexcept override { return FB; }
    Real Parametro3() const noexcept override { return 0; }
    std::string Nome() const override { return "Uniforme"; }

    Real Acumulada(Real x) const override;
    Real Densidade(Real x) const override;
    bool Valida(Real x) const override;
    void ValidaParametros() const override;

private:
    const Real FA;
    const Real FB;
};
