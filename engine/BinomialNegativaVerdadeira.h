#pragma once

#include "DiscretaVerdadeira.h"

// True values of the negative binomial distribution: failures before the
// n-th success of trials that each succeed with probability p. p = 1 puts all
// the mass on 0; with p = 0 no success ever comes, and no count has any mass:
// P(X <= x) = 0 everywhere, the quantiles and the median are +infinity, and
// the mean, variance and mode do not exist.
class TBinomialNegativaVerdadeira final : public TDiscretaVerdadeira {
public:
    TBinomialNegativaVerdadeira(Real n, Real p);

    Real Minimo() const noexcept override { return 0; }
    Real Maximo() const noexcept override;

protected:
    Real CalculaDensidade(Real x) const override;
    Real CalculaAcumulada(Real x) const override;
    Real CalculaCauda(Real x) const override;
    Real CalculaLnDensidade(Real x) const override;
    Real CalculaLnAcumulada(Real x) const override;
    Real CalculaLnCauda(Real x) const override;
    std::optional<Real> CalculaMedia() const override;
    std::optional<Real> CalculaVariancia() const override;
    std::optional<Real> CalculaModa() const override;
    Real EstimaQuantil(Real p, bool superior) const override;

private:
    const Real FN;
    const Real FP;
};
