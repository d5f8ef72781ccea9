#pragma once

#include "Verdadeira.h"

// True values of the continuous uniform distribution on [a, b].
class TUniformeVerdadeira final : public TVerdadeira {
public:
    TUniformeVerdadeira(Real a, Real b);

    bool Discreta() const noexcept override { return false; }
    Real Minimo() const noexcept override { return FMinimo; }
    Real Maximo() const noexcept override { return FMaximo; }

protected:
    Real CalculaDensidade(Real x) const override;
    Real CalculaAcumulada(Real x) const override;
    Real CalculaCauda(Real x) const override;
    Real CalculaLnDensidade(Real x) const override;
    Real CalculaLnAcumulada(Real x) const override;
    Real CalculaLnCauda(Real x) const override;
    Real CalculaQuantil(Real p) const override;
    Real CalculaQuantilSuperior(Real p) const override;
    std::optional<Real> CalculaMedia() const override;
    std::optional<Real> CalculaVariancia() const override;
    std::optional<Real> CalculaDesvioPadrao() const override;
    std::optional<Real> CalculaModa() const override;

private:
    // de + passo (b - a), from the scaled end de, back in the page's units.
    Real Desloca(Real de, Real passo) const;

    const Real FMinimo;
    const Real FMaximo;
    // The bounds times FEscala (see Escala.h), and the width between them.
    const Real FEscala;
    const Real FA;
    const Real FB;
    const Real FLargura;
};
