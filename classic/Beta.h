/*
 * Declares the Beta page's rules. It stores alfa and beta unchecked and names them for the window.
 * It leaves checking x and both shapes to Valida, and has no f or F of its own.
 */
#pragma once

#include "Distribuicao.h"

// Beta distribution on (0, 1) with shapes alfa and beta.
class TBeta final : public TRegrasContinuas {
public:
    TBeta(Real alfa, Real beta) : FAlfa(alfa), FBeta(beta) {}

    // Two matches the two non-empty names; the third slot reads an empty name and 0.
    std::uint8_t NumParametros() const noexcept override { return 2; }
    std::string NomeParametro1() const override { return "Alfa"; }
    std::string NomeParametro2() const override { return "Beta"; }
    std::string NomeParametro3() const override { return ""; }
    Real Parametro1() const noexcept override { return FAlfa; }
    Real Parametro2() const noexcept override { return FBeta; }
    Real Parametro3() const noexcept override { return 0; }
    std::string Nome() const override { return "Beta"; }

    void Valida(Real x) const override;
    void ValidaParametros() const override;

private:
    const Real FAlfa;
    const Real FBeta;
};
