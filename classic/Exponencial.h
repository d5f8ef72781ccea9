/*
 * Declares the exponential page by its mean alone, one parameter named Média and stored unchecked.
 * It is validated on each call to Acumulada or Densidade, which require x > 0 and a positive mean.
 */
#pragma once

#include "Distribuicao.h"

// Exponential distribution of a positive variable, by its mean.
class TExponencial final : public TContinua {
public:
    // explicit keeps a bare Real from converting into a distribution.
    explicit TExponencial(Real media) : FMedia(media) {}

    std::uint8_t NumParametros() const noexcept override { return 1; }
    std::string NomeParametro1() const override { return "Média"; }
    std::string NomeParametro2() const override { return ""; }
    std::string NomeParametro3() const override { return ""; }
    Real Parametro1() const noexcept override { return FMedia; }
    Real Parametro2() const noexcept override { return 0; }
    Real Parametro3() const noexcept override { return 0; }
    std::string Nome() const override { return "Exponencial"; }

    Real Acumulada(Real x) const override;
    Real Densidade(Real x) const override;
    bool Valida(Real x) const override;
    void ValidaParametros() const override;

private:
    const Real FMedia;
};
