#pragma once

#include "Verdadeira.h"

// True values of the chi-squared distribution with k > 0 degrees of freedom.
class TQuiQuadradoVerdadeira final : public TVerdadeira {
public:
    explicit TQuiQuadradoVerdadeira(Real grausDeLiberdade);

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
    // From k = 2 FormaGrande on, the gamma function's large-shape tails of
    // a = k/2 at x/2; below that, large k take the saddle-point density, and
    // the probabilities are corrected by it.
    bool Grande() const;
    Real MenorGrande(Real x) const;
    bool PelaSela() const;
    Real DensidadePelaSela(Real x) const;
    Real CorrigePelaSela(Real probabilidade, Real x) const;

    const Real FK;
};
