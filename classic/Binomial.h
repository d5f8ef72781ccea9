#pragma once

#include "Checked.h"
#include "Distribuicao.h"

// Number of successes in n independent trials, each a success with
// probability p. Owns the binomial coefficient, which the negative binomial
// uses too.
class TBinomial final : public TDiscreta {
public:
    TBinomial(std::int32_t n, Real p) : FN(n), FP(p) {}

    std::uint8_t NumParametros() const noexcept override { return 2; }
    std::string NomeParametro1() const override { return "n"; }
    std::string NomeParametro2() const override { return "p"; }
    std::string NomeParametro3() const override { return ""; }
    Real Parametro1() const noexcept override { return FN; }
    Real Parametro2() const noexcept override { return FP; }
    Real Parametro3() const noexcept override { return 0; }
    std::string Nome() const override { return "Binomial"; }

    Real Acumulada(std::int32_t x) const override;
    Real Massa(std::int32_t x) const override;
    bool Valida(std::int32_t x) const override;
    void ValidaParametros() const override;

    // C(n, k) for k <= n <= 1754, rounded to a whole real; 0 otherwise.
    // Never fails.
    Real Combinacao(std::uint32_t n, std::uint32_t k) const;

private:
    bool NAlemDaContagem() const;
    Real Termo(std::int64_t k) const;
    Real Termo(std::int64_t k, CReal coeficiente) const;
    Real SomaTermos(std::int32_t ultimo) const;
    void PercorreCauda(std::int32_t x) const;

    const std::int32_t FN;
    const Real FP;
};
