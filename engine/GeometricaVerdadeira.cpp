#include "Verdadeiras.h"

#include "DiscretaVerdadeira.h"

#include <cmath>
#include <limits>
#include <memory>

namespace {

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

} // namespace

// (1 - p)^x is e^(x ln(1 - p)) with the logarithm taken from p itself: the
// power of a rounded 1 - p would lose x times its rounding error.
TGeometricaVerdadeira::TGeometricaVerdadeira(Real p) : TDiscretaVerdadeira("Geométrica"), FP(p), FLogQ(std::log1p(-p))
{
}

Real TGeometricaVerdadeira::Maximo() const noexcept
{
    return std::numeric_limits<Real>::infinity();
}

// p (1 - p)^x; 0^0 counts as 1 for p = 1.
Real TGeometricaVerdadeira::CalculaDensidade(Real x) const
{
    return x == 0 ? FP : FP * std::exp(x * FLogQ);
}

Real TGeometricaVerdadeira::CalculaAcumulada(Real x) const
{
    return -std::expm1((x + 1) * FLogQ);
}

Real TGeometricaVerdadeira::CalculaCauda(Real x) const
{
    return std::exp((x + 1) * FLogQ);
}

Real TGeometricaVerdadeira::CalculaLnDensidade(Real x) const
{
    return std::log(FP) + x * FLogQ;
}

// Below the normal range only for a denormal p, where ln(1 - p) is -p
// exactly and 1 - (1 - p)^(x + 1) is (x + 1) p to the last bit.
Real TGeometricaVerdadeira::CalculaLnAcumulada(Real x) const
{
    return std::log(x + 1) + std::log(-FLogQ);
}

Real TGeometricaVerdadeira::CalculaLnCauda(Real x) const
{
    return (x + 1) * FLogQ;
}

std::optional<Real> TGeometricaVerdadeira::CalculaMedia() const
{
    return (1 - FP) / FP;
}

std::optional<Real> TGeometricaVerdadeira::CalculaVariancia() const
{
    return (1 - FP) / (FP * FP);
}

// sqrt(1 - p)/p, also where the variance (1 - p)/p^2 leaves the range.
std::optional<Real> TGeometricaVerdadeira::CalculaDesvioPadrao() const
{
    return std::sqrt(1 - FP) / FP;
}

std::optional<Real> TGeometricaVerdadeira::CalculaModa() const
{
    if (FP == 0)
        return std::nullopt;
    return 0.0L;
}

// The smallest k with (1 - p)^(k + 1) <= 1 - P (lower quantile of P) or
// <= P (upper quantile), up to the rounding that the search then settles.
Real TGeometricaVerdadeira::EstimaQuantil(Real p, bool superior) const
{
    const Real logAlvo = superior ? std::log(p) : std::log1p(-p);
    return std::ceil(logAlvo / FLogQ) - 1;
}

// (1 - p)^a (1 - (1 - p)^(b - a + 1)): what lies beyond a - 1 times the
// share of it that ends by b, each factor to its own precision.
Real TGeometricaVerdadeira::CalculaIntervalo(Real a, Real b) const
{
    const Real fracao = -std::expm1((b - a + 1) * FLogQ);
    return a == 0 ? fracao : CalculaCauda(a - 1) * fracao;
}

std::unique_ptr<TVerdadeira> GeometricaVerdadeira(Real p)
{
    return std::make_unique<TGeometricaVerdadeira>(p);
}
