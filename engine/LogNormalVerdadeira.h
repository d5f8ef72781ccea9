#pragma once

#include "RealDuplo.h"
#include "Verdadeira.h"

// True values of the log-normal distribution: ln X normal with mean mu and
// standard deviation sigma > 0.
class TLogNormalVerdadeira final : public TVerdadeira {
public:
    TLogNormalVerdadeira(Real mu, Real sigma);

    bool Discreta() const noexcept override { return false; }
    Real Minimo() const noexcept override { return 0; }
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
    std::optional<Real> CalculaModa() const override;
    Real CalculaMediana() const override;

private:
    // (ln x - mu) / sigma, carried to twice the precision: with a small
    // sigma ln x nearly cancels mu.
    TRealDuplo Padroniza(Real x) const;

    const Real FMu;
    const Real FSigma;
};
