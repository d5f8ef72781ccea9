#include "SnedecorVerdadeira.h"

#include "PoliticaBoost.h"

#include <boost/math/distributions/fisher_f.hpp>

#include <limits>

namespace {

using Lei = boost::math::fisher_f_distribution<Real, PoliticaVerdadeira>;

} // namespace

TSnedecorVerdadeira::TSnedecorVerdadeira(Real d1, Real d2) : TVerdadeira("F de Snedecor"), FD1(d1), FD2(d2) {}

Real TSnedecorVerdadeira::Maximo() const noexcept
{
    return std::numeric_limits<Real>::infinity();
}

// For d1 < 2 the density has its pole at 0; Boost calls that an overflow.
Real TSnedecorVerdadeira::CalculaDensidade(Real x) const
{
    if (x == 0 && FD1 < 2)
        return std::numeric_limits<Real>::infinity();
    return pdf(Lei(FD1, FD2), x);
}

Real TSnedecorVerdadeira::CalculaAcumulada(Real x) const
{
    return cdf(Lei(FD1, FD2), x);
}

Real TSnedecorVerdadeira::CalculaCauda(Real x) const
{
    return cdf(complement(Lei(FD1, FD2), x));
}

Real TSnedecorVerdadeira::CalculaQuantil(Real p) const
{
    return quantile(Lei(FD1, FD2), p);
}

Real TSnedecorVerdadeira::CalculaQuantilSuperior(Real p) const
{
    return quantile(complement(Lei(FD1, FD2), p));
}

std::optional<Real> TSnedecorVerdadeira::CalculaMedia() const
{
    if (FD2 > 2)
        return FD2 / (FD2 - 2);
    return std::nullopt;
}

// 2 d2^2 (d1 + d2 - 2) / (d1 (d2 - 2)^2 (d2 - 4)), grouped so that no
// factor overflows for huge degrees of freedom.
std::optional<Real> TSnedecorVerdadeira::CalculaVariancia() const
{
    if (!(FD2 > 4))
        return std::nullopt;
    const Real razao = FD2 / (FD2 - 2);
    return 2 * razao * razao * ((FD1 + FD2 - 2) / FD1) / (FD2 - 4);
}

// Below d1 = 2 the density grows without bound at 0.
std::optional<Real> TSnedecorVerdadeira::CalculaModa() const
{
    if (FD1 > 2)
        return (FD1 - 2) / FD1 * (FD2 / (FD2 + 2));
    if (FD1 == 2)
        return 0.0L;
    return std::nullopt;
}
