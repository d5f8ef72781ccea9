#pragma once

#include "Verdadeira.h"

// True values of the discrete uniform distribution on the whole numbers from
// i to j, both included. Every figure is a count over j - i + 1, formed
// exactly, so the results are the exact values rounded once.
class TUniformeDiscretaVerdadeira final : public TVerdadeira {
public:
    TUniformeDiscretaVerdadeira(Real i, Real j);

    bool Discreta() const noexcept override { return true; }
    Real Minimo() const noexcept override { return FI; }
    Real Maximo() const noexcept override { return FJ; }

protected:
    Real CalculaDensidade(Real x) const override;
    Real CalculaAcumulada(Real x) const override;
    Real CalculaCauda(Real x) const override;
    Real CalculaIntervalo(Real a, Real b) const override;
    Real CalculaQuantil(Real p) const override;
    Real CalculaQuantilSuperior(Real p) const override;
    std::optional<Real> CalculaMedia() const override;
    std::optional<Real> CalculaVariancia() const override;
    std::optional<Real> CalculaModa() const override;

private:
    const Real FI;
    const Real FJ;
    // j - i + 1, at most 2^32.
    const Real FContagem;
};
