#include "ExponencialVerdadeira.h"

#include "PoliticaBoost.h"

#include <boost/math/distributions/exponential.hpp>

#include <limits>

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

Real TExponencialVerdadeira::CalculaDensidade(Real x) const
{
    return boost::math::pdf(Exponencial(FMedia), x);
}

Real TExponencialVerdadeira::CalculaAcumulada(Real x) const
{
    return boost::math::cdf(Exponencial(FMedia), x);
}

Real TExponencialVerdadeira::CalculaCauda(Real x) const
{
    return boost::math::cdf(boost::math::complement(Exponencial(FMedia), x));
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
