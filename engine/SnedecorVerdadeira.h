#pragma once

#include "Verdadeira.h"

// True values of Snedecor's F distribution with d1, d2 > 0 degrees of freedom.
class TSnedecorVerdadeira final : public TVerdadeira {
public:
    TSnedecorVerdadeira(Real d1, Real d2);

    bool Discreta() const noexcept override { return false; }
    Real Minimo() const noexcept override { return 0; }
    Real Maximo() const noexcept override;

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
    Real QuantilDaF(Real p, bool inferior) const;

    const Real FD1;
    const Real FD2;
};
