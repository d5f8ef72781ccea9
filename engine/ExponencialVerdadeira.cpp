#include "Verdadeiras.h"

#include "PoliticaBoost.h"
#include "Potencia.h"

#include <boost/math/distributions/exponential.hpp>

#include <cmath>
#include <limits>
#include <memory>

namespace {

// True values of the exponential distribution, by its mean.
class TExponencialVerdadeira final : public TVerdadeira {
public:
    explicit TExponencialVerdadeira(Real media);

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
    std::optional<Real> CalculaDesvioPadrao() const override;
    std::optional<Real> CalculaModa() const override;

private:
    const Real FMedia;
};

} // namespace

namespace {

// Boost takes the rate, 1/mean.
using Lei = boost::math::exponential_distribution<Real, PoliticaVerdadeira>;

Lei Exponencial(Real media)
{
    return Lei(1 / media);
}

} // namespace

TExponencialVerdadeira::TExponencialVerdadeira(Real media) : TVerdadeira("Exponencial"), FMedia(media) {}

Real TExponencialVerdadeira::Maximo() const noexcept
{
    return std::numeric_limits<Real>::infinity();
}

// Boost's rate times e^-(rate x) is 0 where e^-u underflows although the
// density, for a tiny mean, is still a normal real (mean 1e-300, u = 12000:
// 3e-4912); there it is the product of two halves, with the remainder of
// the rounded u to first order.
Real TExponencialVerdadeira::CalculaDensidade(Real x) const
{
    const Real f = boost::math::pdf(Exponencial(FMedia), x);
    if (f >= std::numeric_limits<Real>::min() || FMedia >= 1)
        return f;
    const Real u = x / FMedia;
    const Real resto = std::fma(-u, FMedia, x) / FMedia;
    const Real metade = std::exp(-u / 2);
    return metade * (metade / FMedia) * (1 - resto);
}

Real TExponencialVerdadeira::CalculaAcumulada(Real x) const
{
    return boost::math::cdf(Exponencial(FMedia), x);
}

Real TExponencialVerdadeira::CalculaCauda(Real x) const
{
    return boost::math::cdf(boost::math::complement(Exponencial(FMedia), x));
}

// e^(-x/mean) / mean far out, or everywhere for the largest means.
Real TExponencialVerdadeira::CalculaLnDensidade(Real x) const
{
    return -PotenciaDaRazao(x, FMedia, 1) - std::log(FMedia);
}

// 1 - e^-u = u (1 - u/2 + ...) with u = x/mean below the normal range.
Real TExponencialVerdadeira::CalculaLnAcumulada(Real x) const
{
    return LnPotenciaDaRazao(x, FMedia, 1);
}

Real TExponencialVerdadeira::CalculaLnCauda(Real x) const
{
    return -PotenciaDaRazao(x, FMedia, 1);
}

Real TExponencialVerdadeira::CalculaQuantil(Real p) const
{
    return boost::math::quantile(Exponencial(FMedia), p);
}

Real TExponencialVerdadeira::CalculaQuantilSuperior(Real p) const
{
    return boost::math::quantile(boost::math::complement(Exponencial(FMedia), p));
}

std::optional<Real> TExponencialVerdadeira::CalculaMedia() const
{
    return FMedia;
}

std::optional<Real> TExponencialVerdadeira::CalculaVariancia() const
{
    return FMedia * FMedia;
}

// The mean itself, also where its square leaves the range.
std::optional<Real> TExponencialVerdadeira::CalculaDesvioPadrao() const
{
    return FMedia;
}

std::optional<Real> TExponencialVerdadeira::CalculaModa() const
{
    return 0.0L;
}

std::unique_ptr<TVerdadeira> ExponencialVerdadeira(Real media)
{
    return std::make_unique<TExponencialVerdadeira>(media);
}
