#include "Verdadeiras.h"

#include "VerdadeiraDe.h"

#include <cmath>
#include <limits>
#include <memory>

namespace {

struct TLeiGeometrica {
    static constexpr bool Discreta = true;

    const Real FP;
    // ln(1 - p), exact to the last bit of p; -infinity for p = 1.
    const Real FLogQ;

    // (1 - p)^x is e^(x ln(1 - p)) with the logarithm taken from p itself: the
    // power of a rounded 1 - p would lose x times its rounding error.
    explicit TLeiGeometrica(Real p) : FP(p), FLogQ(std::log1p(-p)) {}

    Real Minimo() const { return 0; }
    Real Maximo() const { return std::numeric_limits<Real>::infinity(); }

    // p (1 - p)^x; 0^0 counts as 1 for p = 1.
    Real Densidade(Real x) const { return x == 0 ? FP : FP * std::exp(x * FLogQ); }

    Real Acumulada(Real x) const { return -std::expm1((x + 1) * FLogQ); }
    Real Cauda(Real x) const { return std::exp((x + 1) * FLogQ); }
    Real LnDensidade(Real x) const { return std::log(FP) + x * FLogQ; }

    // Below the normal range only for a denormal p, where ln(1 - p) is -p
    // exactly and 1 - (1 - p)^(x + 1) is (x + 1) p to the last bit.
    Real LnAcumulada(Real x) const { return std::log(x + 1) + std::log(-FLogQ); }

    Real LnCauda(Real x) const { return (x + 1) * FLogQ; }

    std::optional<Real> Media() const { return (1 - FP) / FP; }
    std::optional<Real> Variancia() const { return (1 - FP) / (FP * FP); }

    // sqrt(1 - p)/p, also where the variance (1 - p)/p^2 leaves the range.
    std::optional<Real> DesvioPadrao() const { return std::sqrt(1 - FP) / FP; }

    std::optional<Real> Moda() const
    {
        if (FP == 0)
            return std::nullopt;
        return 0.0L;
    }

    // The smallest k with (1 - p)^(k + 1) <= 1 - P (lower quantile of P) or
    // <= P (upper quantile), up to the rounding that the search then settles.
    Real EstimaQuantil(Real p, bool superior) const
    {
        const Real logAlvo = superior ? std::log(p) : std::log1p(-p);
        return std::ceil(logAlvo / FLogQ) - 1;
    }

    // (1 - p)^a (1 - (1 - p)^(b - a + 1)): what lies beyond a - 1 times the
    // share of it that ends by b, each factor to its own precision.
    Real Intervalo(Real a, Real b) const
    {
        const Real fracao = -std::expm1((b - a + 1) * FLogQ);
        return a == 0 ? fracao : Cauda(a - 1) * fracao;
    }
};

} // namespace

std::unique_ptr<TVerdadeira> GeometricaVerdadeira(Real p)
{
    return std::make_unique<TVerdadeiraDe<TLeiGeometrica>>("Geométrica", p);
}
