#include "Verdadeiras.h"

#include "RealDuplo.h"

#include <memory>

namespace {

// True values of the discrete uniform distribution on the whole numbers from
// i to j, both included. Every figure is a count over j - i + 1, formed
// exactly, so the results are the exact values rounded once.
class TUniformeDiscretaVerdadeira final : public TVerdadeira {
public:
    TUniformeDiscretaVerdadeira(Real i, Real j);

    bool Discreta() const noexcept override { return true; }
    Real Minimo() const noexcept override { return FI; }
    Real Maximo() const noexcept override { return FJ; }

protected:
    Real CalculaDensidade(Real x) const override;
    Real CalculaAcumulada(Real x) const override;
    Real CalculaCauda(Real x) const override;
    Real CalculaIntervalo(Real a, Real b) const override;
    Real CalculaQuantil(Real p) const override;
    Real CalculaQuantilSuperior(Real p) const override;
    std::optional<Real> CalculaMedia() const override;
    std::optional<Real> CalculaVariancia() const override;
    std::optional<Real> CalculaModa() const override;

private:
    const Real FI;
    const Real FJ;
    // j - i + 1, at most 2^32.
    const Real FContagem;
};

} // namespace

TUniformeDiscretaVerdadeira::TUniformeDiscretaVerdadeira(Real i, Real j)
    : TVerdadeira("Uniforme Discreta"), FI(i), FJ(j), FContagem(j - i + 1)
{
}

Real TUniformeDiscretaVerdadeira::CalculaDensidade(Real) const
{
    return 1 / FContagem;
}

Real TUniformeDiscretaVerdadeira::CalculaAcumulada(Real x) const
{
    return (x - FI + 1) / FContagem;
}

Real TUniformeDiscretaVerdadeira::CalculaCauda(Real x) const
{
    return (FJ - x) / FContagem;
}

// The smallest k with (k - i + 1) / N >= p: k = i - 1 + ceil(p N), the whole
// part taken from the exact product.
Real TUniformeDiscretaVerdadeira::CalculaQuantil(Real p) const
{
    return FI - 1 + TetoDoProduto(p, FContagem);
}

// The smallest k with (j - k) / N <= p: k = j - floor(p N).
Real TUniformeDiscretaVerdadeira::CalculaQuantilSuperior(Real p) const
{
    return FJ - PisoDoProduto(p, FContagem);
}

std::optional<Real> TUniformeDiscretaVerdadeira::CalculaMedia() const
{
    return (FI + FJ) / 2;
}

// (N^2 - 1) / 12, with (N - 1)(N + 1) < 2^64 exact.
std::optional<Real> TUniformeDiscretaVerdadeira::CalculaVariancia() const
{
    return (FContagem - 1) * (FContagem + 1) / 12;
}

// Every point has the same mass; the smallest is i.
std::optional<Real> TUniformeDiscretaVerdadeira::CalculaModa() const
{
    return FI;
}

// The count of points over N, both exact: one rounding.
Real TUniformeDiscretaVerdadeira::CalculaIntervalo(Real a, Real b) const
{
    return (b - a + 1) / FContagem;
}

std::unique_ptr<TVerdadeira> UniformeDiscretaVerdadeira(Real i, Real j)
{
    return std::make_unique<TUniformeDiscretaVerdadeira>(i, j);
}
