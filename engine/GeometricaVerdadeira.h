#pragma once

#include "DiscretaVerdadeira.h"

// True values of the geometric distribution: failures before the first
// success, P(X <= x) = 1 - (1 - p)^(x + 1). p = 1 puts all the mass on 0;
// with p = 0 no success ever comes, and no count has any mass: P(X <= x) = 0
// everywhere, the quantiles and the median are +infinity, and the mean,
// variance and mode do not exist.
class TGeometricaVerdadeira final : public TDiscretaVerdadeira {
public:
    explicit TGeometricaVerdadeira(Real p);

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
    std::optional<Real> CalculaMedia() const override;
    std::optional<Real> CalculaVariancia() const override;
    std::optional<Real> CalculaDesvioPadrao() const override;
    std::optional<Real> CalculaModa() const override;
    Real EstimaQuantil(Real p, bool superior) const override;

private:
    const Real FP;
    // ln(1 - p), exact to the last bit of p; -infinity for p = 1.
    const Real FLogQ;
};
