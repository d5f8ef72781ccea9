#pragma once

#include "Verdadeira.h"

// True values of Student's t distribution with nu > 0 degrees of freedom.
class TStudentVerdadeira final : public TVerdadeira {
public:
    explicit TStudentVerdadeira(Real grausDeLiberdade);

    bool Discreta() const noexcept override { return false; }
    Real Minimo() const noexcept override;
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
    Real CalculaMediana() const override;

private:
    // P(T > x) for x >= 0, and the x >= 0 where it equals q <= 1/2.
    Real CaudaPositiva(Real x) const;
    // Whether the density's exponent at x is carried to twice the precision.
    bool ExpoenteDuplo(Real x) const;
    Real CaudaPelaSerie(Real x) const;
    Real LnCaudaPositiva(Real x) const;
    Real PontoDaCauda(Real q) const;

    const Real FNu;
};
