#include "Verdadeiras.h"

#include "RealDuplo.h"
#include "VerdadeiraDe.h"

#include <memory>

namespace {

struct TLeiUniformeDiscreta {
    static constexpr bool Discreta = true;

    const Real FI;
    const Real FJ;
    // j - i + 1, at most 2^32.
    const Real FContagem;

    TLeiUniformeDiscreta(Real i, Real j) : FI(i), FJ(j), FContagem(j - i + 1) {}

    Real Minimo() const { return FI; }
    Real Maximo() const { return FJ; }

    Real Densidade(Real) const { return 1 / FContagem; }
    Real Acumulada(Real x) const { return (x - FI + 1) / FContagem; }
    Real Cauda(Real x) const { return (FJ - x) / FContagem; }

    // The smallest k with (k - i + 1) / N >= p: k = i - 1 + ceil(p N), the whole
    // part taken from the exact product.
    Real Quantil(Real p) const { return FI - 1 + TetoDoProduto(p, FContagem); }

    // The smallest k with (j - k) / N <= p: k = j - floor(p N).
    Real QuantilSuperior(Real p) const { return FJ - PisoDoProduto(p, FContagem); }

    std::optional<Real> Media() const { return (FI + FJ) / 2; }

    // (N^2 - 1) / 12, with (N - 1)(N + 1) < 2^64 exact.
    std::optional<Real> Variancia() const { return (FContagem - 1) * (FContagem + 1) / 12; }

    // Every point has the same mass; the smallest is i.
    std::optional<Real> Moda() const { return FI; }

    // The count of points over N, both exact: one rounding.
    Real Intervalo(Real a, Real b) const { return (b - a + 1) / FContagem; }
};

} // namespace

std::unique_ptr<TVerdadeira> UniformeDiscretaVerdadeira(Real i, Real j)
{
    return std::make_unique<TVerdadeiraDe<TLeiUniformeDiscreta>>("Uniforme Discreta", i, j);
}
