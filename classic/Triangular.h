#pragma once

#include "Distribuicao.h"

// Triangular distribution with minimum a, maximum b and mode c; the mode is
// the third parameter although it lies between the other two.
class TTriangular final : public TContinua {
public:
    TTriangular(Real a, Real b, Real c) : FA(a), FB(b), FC(c) {}

    std::uint8_t NumParametros() const noexcept override { return 3; }
    std::string NomeParametro1() const override { return "a"; }
    std::string NomeParametro2() const override { return "b"; }
    std::string NomeParametro3() const override { return "c"; }
    Real Parametro1() const noexcept override { return FA; }
    Real Parametro2() const noexcept override { return FB; }
    Real Parametro3() const noexcept override { return FC; }
    std::string Nome() const override { return "Triangular"; }

    Real Acumulada(Real x) const override;
    Real Densidade(Real x) const override;
    bool Valida(Real x) const override;
    void ValidaParametros() const override;

private:
    const Real FA;
    const Real FB;
    const Real FC;
};
