#pragma once

// The integral of a smooth function over a narrow stretch, by ten-point
// Gauss-Legendre panels: an interval whose probability is a small difference
// of two nearly equal tails is taken from the density instead, which keeps
// every digit the density has.

#include "Real.h"

#include <cmath>
#include <optional>

namespace quadratura {

struct TNo {
    Real Abscissa;
    Real Peso;
};

// The positive half of the ten nodes on [-1, 1] and their weights.
inline constexpr TNo Nos[] = {
    {0.973906528517171720077964012084452053L, 0.0666713443086881375935688098933317929L},
    {0.865063366688984510732096688423493049L, 0.149451349150580593145776339657697332L},
    {0.679409568299024406234327365114873576L, 0.219086362515982043995534934228163192L},
    {0.433395394129247190799265943165784162L, 0.269266719309996355091226921569469353L},
    {0.148874338981631210884826001129719985L, 0.295524224714752870173892994651338329L},
};

// Composite rule with the given panels over [0, largura].
template <typename Funcao>
Real Composta(const Funcao& g, Real largura, int paineis)
{
    const Real passo = largura / paineis;
    const Real raio = passo / 2;
    Real soma = 0;
    for (int k = 0; k < paineis; ++k) {
        const Real centro = k * passo + raio;
        for (const TNo& no : Nos)
            soma += no.Peso * (g(centro - raio * no.Abscissa) + g(centro + raio * no.Abscissa));
    }
    return soma * raio;
}

// A relative difference between two refinements small enough that the rule
// has converged: the sums' own rounding, a few units of 1e-19, stays below
// it, and the error of the finer one, which converges far faster than the
// coarser, lies far below it.
inline constexpr Real Concordancia = 0x1p-56L;

// The largest number of panels tried.
inline constexpr int MaximoDePaineis = 64;

} // namespace quadratura

// The integral over [0, largura] of g(u), u the distance from the stretch's
// start: one panel, then twice as many until two refinements agree; empty
// when they still do not at MaximoDePaineis (the function is not smooth
// enough on this stretch for the rule).
template <typename Funcao>
std::optional<Real> IntegralDeGauss(const Funcao& g, Real largura)
{
    using namespace quadratura;
    Real anterior = Composta(g, largura, 1);
    for (int paineis = 2; paineis <= MaximoDePaineis; paineis *= 2) {
        const Real atual = Composta(g, largura, paineis);
        if (!std::isfinite(atual))
            return std::nullopt;
        if (std::fabs(atual - anterior) <= Concordancia * std::fabs(atual))
            return atual;
        anterior = atual;
    }
    return std::nullopt;
}

namespace quadratura {

// The most that ln f may turn over one stretch of IntegralPorRazoes,
// counting its terms apart: each node's ratio is then within some 8 units
// of 1e-19 of its own, and the rule converges at once. Beyond a few
// stretches the contract's rule costs no more.
inline constexpr Real FlexaoPorTrecho = 8;
inline constexpr Real MaximoDeTrechos = 4;

// How far below its bulk (in ln of the ratio) the density of a law may
// lie for IntegralPorRazoes to serve it: beyond, a density's own error
// grows with the distance (some 1e-16 at e^-800 on the saddle-point
// forms), and the contract's rule, which takes it afresh at every node,
// averages that down where one start would keep it whole.
inline constexpr Real LongeDoCentro = 32;

} // namespace quadratura

// The integral over [a, b] of a density f taken whole only at the start x
// of each stretch, and at the nodes x + u through the ratio's logarithm
// lnRazaoDesde(x)(u) = ln(f(x + u) / f(x)), which a law with a closed form
// gives from a logarithm or two where a whole f costs several times as
// much, the offset u exact (a node rounded to a real would move by units
// of the last place of its point). flexao bounds what the terms of ln f
// turn over [a, b] all told; it sets the stretches. Empty where a
// stretch's start has no finite positive density, where flexao calls for
// too many stretches, or where the rule does not settle.
template <typename Densidade, typename LnRazaoDesde>
std::optional<Real> IntegralPorRazoes(const Densidade& densidade, const LnRazaoDesde& lnRazaoDesde, Real a, Real b,
                                      Real flexao)
{
    using namespace quadratura;
    if (!(b > a && std::isfinite(flexao)))
        return std::nullopt;
    const Real trechos = std::fmax(1, std::ceil(flexao / FlexaoPorTrecho));
    if (trechos > MaximoDeTrechos)
        return std::nullopt;
    Real soma = 0;
    Real inicio = a;
    for (Real k = 1; k <= trechos; ++k) {
        const Real fim = k == trechos ? b : a + (b - a) * k / trechos;
        const Real f = densidade(inicio);
        if (!(f > 0 && std::isfinite(f)))
            return std::nullopt;
        const auto lnRazao = lnRazaoDesde(inicio);
        const std::optional<Real> integral =
            IntegralDeGauss([&](Real u) { return std::exp(lnRazao(u)); }, fim - inicio);
        if (!integral)
            return std::nullopt;
        soma += f * *integral;
        inicio = fim;
    }
    return soma;
}
