#pragma once

#include "RealDuplo.h"
#include "Verdadeira.h"

// True values of the triangular distribution with minimum a, maximum b and
// mode c.
class TTriangularVerdadeira final : public TVerdadeira {
public:
    TTriangularVerdadeira(Real a, Real b, Real c);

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
    std::optional<Real> PontoDeQuebra() const override;

private:
    // The x with P(X <= x) = p and P(X > x) = q, from whichever of the two
    // falls on its own side of the mode; p + q = 1 exactly, each given to
    // twice the precision.
    Real Inverte(TRealDuplo p, TRealDuplo q) const;

    const Real FMinimo;
    const Real FMaximo;
    const Real FModa;
    // The parameters times FEscala (see Escala.h) and the three widths:
    // b - a, c - a and b - c.
    const Real FEscala;
    const Real FA;
    const Real FB;
    const Real FC;
    const Real FLargura;
    const Real FSubida;
    const Real FDescida;
};
