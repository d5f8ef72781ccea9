/*
 * Declares Snedecor's F distribution; only validation is defined, which throws for x <= 0 and
 * tests d1 before d2, so with both invalid the d1 message is the one raised.
 */
#pragma once

#include "Distribuicao.h"

// Snedecor's F distribution with d1 and d2 degrees of freedom, both > 0 and
// not necessarily whole.
class TSnedecor final : public TRegrasContinuas {
public:
    TSnedecor(Real d1, Real d2) : FD1(d1), FD2(d2) {}

    std::uint8_t NumParametros() const noexcept override { return 2; }
    std::string NomeParametro1() const override { return "d1"; }
    std::string NomeParametro2() const override { return "d2"; }
    std::string NomeParametro3() const override { return ""; }
    Real Parametro1() const noexcept override { return FD1; }
    Real Parametro2() const noexcept override { return FD2; }
    Real Parametro3() const noexcept override { return 0; }
    std::string Nome() const override { return "F de Snedecor"; }

    void Valida(Real x) const override;
    void ValidaParametros() const override;

private:
    // Both must exceed 0; fractional values pass.
    const Real FD1;
    const Real FD2;
};
