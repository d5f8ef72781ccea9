#include "UniformeDiscretaVerdadeira.h"

#include "RealDuplo.h"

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
