/*
 * Declares the normal distribution, whose distribution function goes through FuncaoErro and so
 * through the incomplete gamma routines of TGama. Valida accepts every x and checks only that the
 * standard deviation is positive.
 */
#pragma once

#include "Distribuicao.h"

// Normal distribution with mean and standard deviation; any x is accepted.
class TNormal final : public TContinua {
public:
    TNormal(Real media, Real desvioPadrao) : FMedia(media), FDesvioPadrao(desvioPadrao) {}

    std::uint8_t NumParametros() const noexcept override { return 2; }
    std::string NomeParametro1() const override { return "Média"; }
    std::string NomeParametro2() const override { return "Desvio Padrão"; }
    std::string NomeParametro3() const override { return ""; }
    Real Parametro1() const noexcept override { return FMedia; }
    Real Parametro2() const noexcept override { return FDesvioPadrao; }
    Real Parametro3() const noexcept override { return 0; }
    std::string Nome() const override { return "Normal"; }

    Real Acumulada(Real x) const override;
    Real Densidade(Real x) const override;
    bool Valida(Real x) const override;
    void ValidaParametros() const override;

    // erf(z) = sign(z) P(1/2, z^2): odd by construction, erf(0) exactly 0.
    Real FuncaoErro(Real z) const;

private:
    // Any real, negative included; unlike the standard deviation it is never checked.
    const Real FMedia;
    const Real FDesvioPadrao;
};
