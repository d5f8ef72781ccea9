#pragma once

#include "Distribuicao.h"

// Geometric distribution: the number of failures before the first success of
// independent trials that each succeed with probability p.
class TGeometrica final : public TDiscreta {
public:
    explicit TGeometrica(Real p) : FP(p) {}

    std::uint8_t NumParametros() const noexcept override { return 1; }
    std::string NomeParametro1() const override { return "p"; }
    std::string NomeParametro2() const override { return ""; }
    std::string NomeParametro3() const override { return ""; }
    Real Parametro1() const noexcept override { return FP; }
    Real Parametro2() const noexcept override { return 0; }
    Real Parametro3() const noexcept override { return 0; }
    std::string Nome() const override { return "Geométrica"; }

    Real Acumulada(std::int32_t x) const override;
    Real Massa(std::int32_t x) const override;
    bool Valida(std::int32_t x) const override;
    void ValidaParametros() const override;

private:
    const Real FP;
};
