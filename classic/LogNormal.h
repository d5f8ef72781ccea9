/*
 * Declares the log-normal distribution with location mu and scale sigma; only its validation is
 * defined, which throws for x <= 0 or sigma <= 0 and leaves mu unrestricted.
 */
#pragma once

#include "Distribuicao.h"

// Log-normal distribution: ln X is normal with mean mu and standard
// deviation sigma.
class TLogNormal final : public TRegrasContinuas {
public:
    // Parameters are stored as given; nothing is checked until Valida or ValidaParametros runs.
    TLogNormal(Real mu, Real sigma) : FMu(mu), FSigma(sigma) {}

    std::uint8_t NumParametros() const noexcept override { return 2; }
    std::string NomeParametro1() const override { return "μ"; }
    std::string NomeParametro2() const override { return "σ"; }
    std::string NomeParametro3() const override { return ""; }
    Real Parametro1() const noexcept override { return FMu; }
    Real Parametro2() const noexcept override { return FSigma; }
    Real Parametro3() const noexcept override { return 0; }
    std::string Nome() const override { return "Log-normal"; }

    void Valida(Real x) const override;
    void ValidaParametros() const override;

private:
    const Real FMu;
    const Real FSigma;
};
