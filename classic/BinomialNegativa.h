/*
 * Declares the negative binomial with n and p stored unchecked. f and F are summed from terms that
 * borrow TBinomial's coefficient, or are handed to the Boost routines once n + x - 1 passes the
 * counting limit.
 */
#pragma once

#include "Distribuicao.h"

// A forward declaration is enough here, since Termo takes a TBinomial only by reference.
class TBinomial;

// Number of failures before the n-th success in independent trials, each a
// success with probability p.
class TBinomialNegativa final : public TDiscreta {
public:
    TBinomialNegativa(std::int32_t n, Real p) : FN(n), FP(p) {}

    std::uint8_t NumParametros() const noexcept override { return 2; }
    std::string NomeParametro1() const override { return "n"; }
    std::string NomeParametro2() const override { return "p"; }
    std::string NomeParametro3() const override { return ""; }
    Real Parametro1() const noexcept override { return FN; }
    Real Parametro2() const noexcept override { return FP; }
    Real Parametro3() const noexcept override { return 0; }
    std::string Nome() const override { return "Binomial Negativa"; }

    Real Acumulada(std::int32_t x) const override;
    Real Massa(std::int32_t x) const override;
    bool Valida(std::int32_t x) const override;
    void ValidaParametros() const override;

private:
    bool AlemDaContagem(std::int32_t x) const;
    // contagem supplies Combinacao. k is 64-bit, but n + k - 1 is formed unsigned.
    Real Termo(const TBinomial& contagem, std::int64_t k) const;

    const std::int32_t FN;
    const Real FP;
};
