#pragma once

#include "Distribuicao.h"

// Gamma distribution with shape alfa and scale beta. It also carries the
// gamma-function routines that it and the normal distribution rest on; they
// read no field, so any object, even one built with zeros, can serve them.
class TGama final : public TContinua {
public:
    TGama(Real alfa, Real beta) : FAlfa(alfa), FBeta(beta) {}

    std::uint8_t NumParametros() const noexcept override { return 2; }
    std::string NomeParametro1() const override { return "Alfa"; }
    std::string NomeParametro2() const override { return "Beta"; }
    std::string NomeParametro3() const override { return ""; }
    Real Parametro1() const noexcept override { return FAlfa; }
    Real Parametro2() const noexcept override { return FBeta; }
    Real Parametro3() const noexcept override { return 0; }
    std::string Nome() const override { return "Gama"; }

    Real Acumulada(Real x) const override;
    Real Densidade(Real x) const override;
    bool Valida(Real x) const override;
    void ValidaParametros() const override;

    // ln Gamma(a) for a > 0: Stirling's series after shifting a to 7 or more.
    // Tests nothing; for a <= 2^-65 the shift collapses to 0 and the
    // logarithm of the product fails with a division by zero.
    Real LnGama(Real a) const;

    // Regularized lower incomplete gamma function P(a, x), shape first.
    // ln Gamma(a) is formed first, so its failures come before any other.
    Real GamaIncompleta(Real a, Real x) const;

    // P(a, x) given g = ln Gamma(a), point first: a series for small x, a
    // continued fraction for large x. 0 for x = 0; "Arguments out of bounds"
    // for x < 0 or a <= 0; never above 1. A loop that has not converged
    // after 100000 steps hands the point over to Boost instead of running on.
    Real RazaoGamaIncompleta(Real x, Real a, Real g) const;

private:
    // Shapes at which the series and the continued fraction lose the
    // result: above 1e10 the a ln a terms cancel, and below 1e-11 the shift
    // of LnGama drops the bits of alfa.
    bool AlfaExtremo() const;

    const Real FAlfa;
    const Real FBeta;
};
