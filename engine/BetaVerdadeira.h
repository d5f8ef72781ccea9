#pragma once

#include "Verdadeira.h"

// True values of the beta distribution with shapes alfa, beta > 0, from the
// incomplete beta function of the numerical kernels.
class TBetaVerdadeira final : public TVerdadeira {
public:
    TBetaVerdadeira(Real alfa, Real beta);

    bool Discreta() const noexcept override { return false; }
    Real Minimo() const noexcept override { return 0; }
    Real Maximo() const noexcept override { return 1; }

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
    std::optional<Real> CalculaModa() const override;

private:
    // The point where the lower tail (inferior) or the upper one is p.
    Real QuantilDaBeta(Real p, bool inferior) const;

    const Real FAlfa;
    const Real FBeta;
};
