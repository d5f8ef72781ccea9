/*
 * Declares the Poisson law, by its mean, over TDiscretaVerdadeira. It overrides no CalculaQuantil
 * and gives EstimaQuantil in its place, with superior choosing the upper tail.
 */
#pragma once

#include "DiscretaVerdadeira.h"

// True values of the Poisson distribution by its mean.
class TPoissonVerdadeira final : public TDiscretaVerdadeira {
public:
    explicit TPoissonVerdadeira(Real media);

    // The support starts at 0 for every mean.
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
    // The mean is the law's only parameter and stays fixed once the object is built.
    const Real FMedia;
};
