/*
 * Declares the log-logistic distribution as a continuous TVerdadeira with support starting at 0.
 * Its Calcula overrides give the density, both tails, their logarithms, both quantiles, and the
 * mean, variance and mode, all from the shape FAlfa and the scale FBeta set at construction.
 */
#pragma once

#include "Verdadeira.h"

// True values of the log-logistic distribution, by its shape alfa and scale beta.
class TLogLogisticVerdadeira final : public TVerdadeira {
public:
    TLogLogisticVerdadeira(Real alfa, Real beta);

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
    const Real FAlfa;
    const Real FBeta;
};
