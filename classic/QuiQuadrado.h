/*
 * Declares the chi-squared distribution with k degrees of freedom; only validation is defined,
 * which throws an Exception for x <= 0 or k <= 0.
 */
#pragma once

#include "Distribuicao.h"

// Chi-squared distribution with k degrees of freedom, k > 0 and not
// necessarily whole.
class TQuiQuadrado final : public TRegrasContinuas {
public:
    explicit TQuiQuadrado(Real grausDeLiberdade) : FGrausDeLiberdade(grausDeLiberdade) {}

    std::uint8_t NumParametros() const noexcept override { return 1; }
    std::string NomeParametro1() const override { return "k"; }
    std::string NomeParametro2() const override { return ""; }
    std::string NomeParametro3() const override { return ""; }
    Real Parametro1() const noexcept override { return FGrausDeLiberdade; }
    Real Parametro2() const noexcept override { return 0; }
    Real Parametro3() const noexcept override { return 0; }
    std::string Nome() const override { return "Qui-quadrado"; }

    void Valida(Real x) const override;
    void ValidaParametros() const override;

private:
    // k may be fractional, such as 0.5; only k > 0 is enforced, and a NaN fails that test.
    const Real FGrausDeLiberdade;
};
