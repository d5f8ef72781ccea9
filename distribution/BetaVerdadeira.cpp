#include "BetaVerdadeira.h"

#include "PoliticaBoost.h"

#include <boost/math/distributions/beta.hpp>

#include <limits>

namespace {

using Lei = boost::math::beta_distribution<Real, PoliticaVerdadeira>;

} // namespace

TBetaVerdadeira::TBetaVerdadeira(Real alfa, Real beta) : TVerdadeira("Beta"), FAlfa(alfa), FBeta(beta) {}

// Shapes below 1 put a pole at the end they belong to; Boost calls that an
// overflow.
Real TBetaVerdadeira::CalculaDensidade(Real x) const
{
    if ((x == 0 && FAlfa < 1) || (x == 1 && FBeta < 1))
        return std::numeric_limits<Real>::infinity();
    return pdf(Lei(FAlfa, FBeta), x);
}

Real TBetaVerdadeira::CalculaAcumulada(Real x) const
{
    return cdf(Lei(FAlfa, FBeta), x);
}

Real TBetaVerdadeira::CalculaCauda(Real x) const
{
    return cdf(complement(Lei(FAlfa, FBeta), x));
}

Real TBetaVerdadeira::CalculaQuantil(Real p) const
{
    return quantile(Lei(FAlfa, FBeta), p);
}

Real TBetaVerdadeira::CalculaQuantilSuperior(Real p) const
{
    return quantile(complement(Lei(FAlfa, FBeta), p));
}

std::optional<Real> TBetaVerdadeira::CalculaMedia() const
{
    return FAlfa / (FAlfa + FBeta);
}

// alfa beta / ((alfa + beta)^2 (alfa + beta + 1)), as a product of ratios
// so that huge shapes do not overflow.
std::optional<Real> TBetaVerdadeira::CalculaVariancia() const
{
    const Real soma = FAlfa + FBeta;
    return FAlfa / soma * (FBeta / soma) / (soma + 1);
}

// Shapes below 1 make the density grow without bound at an end, and
// alfa = beta = 1 is flat: no mode in either case.
std::optional<Real> TBetaVerdadeira::CalculaModa() const
{
    if (FAlfa > 1 && FBeta > 1)
        return (FAlfa - 1) / (FAlfa + FBeta - 2);
    if (FAlfa == 1 && FBeta > 1)
        return 0.0L;
    if (FAlfa > 1 && FBeta == 1)
        return 1.0L;
    return std::nullopt;
}
