#pragma once

#include "DiscretaVerdadeira.h"

// True values of the binomial distribution: successes in n trials, each a
// success with probability p. p = 0 and p = 1 put all the mass on 0 and on n.
class TBinomialVerdadeira final : public TDiscretaVerdadeira {
public:
    TBinomialVerdadeira(Real n, Real p);

    Real Minimo() const noexcept override { return 0; }
    Real Maximo() const noexcept override { return FN; }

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
