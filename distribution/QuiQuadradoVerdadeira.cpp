/*
 * Gives the chi-squared law's true values. Density, tails and quantiles each build a Boost
 * chi_squared_distribution from FK under PoliticaVerdadeira and ask it directly, while mean,
 * variance and mode come from closed forms in k.
 */
#include "QuiQuadradoVerdadeira.h"

#include "PoliticaBoost.h"

#include <boost/math/distributions/chi_squared.hpp>

#include <limits>

namespace {

using Lei = boost::math::chi_squared_distribution<Real, PoliticaVerdadeira>;

} // namespace

TQuiQuadradoVerdadeira::TQuiQuadradoVerdadeira(Real grausDeLiberdade)
    : TVerdadeira("Qui-quadrado"), FK(grausDeLiberdade)
{
}

Real TQuiQuadradoVerdadeira::Maximo() const noexcept
{
    return std::numeric_limits<Real>::infinity();
}

// For k < 2 the density has its pole at 0; Boost calls that an overflow.
Real TQuiQuadradoVerdadeira::CalculaDensidade(Real x) const
{
    if (x == 0 && FK < 2)
        return std::numeric_limits<Real>::infinity();
    return pdf(Lei(FK), x);
}

Real TQuiQuadradoVerdadeira::CalculaAcumulada(Real x) const
{
    return cdf(Lei(FK), x);
}

Real TQuiQuadradoVerdadeira::CalculaCauda(Real x) const
{
    return cdf(complement(Lei(FK), x));
}

Real TQuiQuadradoVerdadeira::CalculaQuantil(Real p) const
{
    return quantile(Lei(FK), p);
}

Real TQuiQuadradoVerdadeira::CalculaQuantilSuperior(Real p) const
{
    // Boost's complement keeps the digits of a small upper tail, which 1 - p would round away.
    return quantile(complement(Lei(FK), p));
}

std::optional<Real> TQuiQuadradoVerdadeira::CalculaMedia() const
{
    return FK;
}

std::optional<Real> TQuiQuadradoVerdadeira::CalculaVariancia() const
{
    return 2 * FK;
}

// Below k = 2 the density grows without bound at 0.
std::optional<Real> TQuiQuadradoVerdadeira::CalculaModa() const
{
    // At k = 2 exactly the mode is 0, where the density reaches its finite maximum of 1/2.
    if (FK >= 2)
        return FK - 2;
    return std::nullopt;
}
