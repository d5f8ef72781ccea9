/*
 * Declares the normal law as a final TVerdadeira. Its protected Calcula overrides give the
 * density, the probabilities, their logarithms, the quantiles and the moments. The private
 * Padroniza gives the standardized point that these overrides can share. Both parameters are fixed
 * when the object is built.
 */
#pragma once

#include "RealDuplo.h"
#include "Verdadeira.h"

// True values of the normal distribution, by its mean and standard deviation.
class TNormalVerdadeira final : public TVerdadeira {
public:
    TNormalVerdadeira(Real media, Real desvioPadrao);

    // Continuous for every parameter, so this answers false without reading either field.
    bool Discreta() const noexcept override { return false; }
    Real Minimo() const noexcept override;
    Real Maximo() const noexcept override;

protected:
    Real CalculaDensidade(Real x) const override;
    Real CalculaAcumulada(Real x) const override;
    Real CalculaCauda(Real x) const override;
    Real CalculaIntervalo(Real a, Real b) const override;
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
    // (x - media) / desvio padrão, carried to twice the precision.
    TRealDuplo Padroniza(Real x) const;

    // Being const, the mean and standard deviation never change after construction.
    const Real FMedia;
    const Real FDesvioPadrao;
};
