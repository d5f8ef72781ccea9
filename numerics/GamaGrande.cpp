#include "GamaGrande.h"

#include "RealDuplo.h"
#include "LogaritmoDuplo.h"
#include "PoliticaBoost.h"
#include "TemmeNoPonto.h"

#include <boost/math/special_functions/erf.hpp>
#include <boost/math/special_functions/gamma.hpp>

#include <cmath>
#include <limits>
#include <numbers>

// Boost's gamma_p and gamma_q serve ordinary shapes. From FormaGrande up
// they lose digits in the tails: Boost forms x^a e^-x / Gamma(a) as a power
// of the rounded ratio x/(a + g - 1/2), whose rounding the power multiplies
// by a (4e-12 at a = 1e8 and a tail of 1e-300). There that factor is formed
// here with its exponent carried to twice the precision; the tails come from
// Temme's expansion near the mode and from the series and the continued
// fraction beyond; and the quantiles from Newton's method on these tails,
// about 30 times as fast as Boost's inverse at a = 1e8. Where it holds, the
// expansion is the one whose exponent is a double real too (Temme.h);
// Boost's own, called as gamma_p calls it, rounds a (u/a - 1 - ln(u/a)),
// some 11000 near the bottom of the range (2e-15 lost at a = 5e7), and
// serves only where that exponent is small.

namespace {

constexpr Real Epsilon = std::numeric_limits<Real>::epsilon();

// Temme's expansion, with Boost's coefficients for 64-bit reals, holds for
// |u - a|/a below this (Boost uses it so for shapes from 20 to 200).
constexpr Real AlcanceDeTemme = 0.4L;

// Boost's expansion rounds its exponent, about a d^2/2 with d = (u - a)/a
// as one real: it is used only while that costs below 1e-16.
constexpr Real ExpoenteDeTemme = 2000;

// Below this exponent e^x is 0 even as a denormal.
constexpr Real ExpoenteMinimo = -11500;

// No series or continued fraction below needs more terms, nor the inverse
// more steps; the bounds only stop a loop that something unforeseen kept
// from converging.
constexpr int MaximoDeTermos = 100000;
constexpr int MaximoDeIteracoes = 100;

// ln Gamma(a + 1) - ((a + 1/2) ln a - a + ln(2 pi)/2) by Stirling's series,
// whose first term left out is below 1e-30 from a = 1000 on.
Real Stirling(Real a)
{
    const Real i = 1 / a;
    const Real i2 = i * i;
    return i * (1.0L / 12 - i2 * (1.0L / 360 - i2 * (1.0L / 1260 - i2 / 1680)));
}

// u^a e^-u / Gamma(a + 1) for a >= FormaGrande, as
// e^(a (ln(u/a) - (u - a)/a) - Stirling(a)) / sqrt(2 pi a). The exponent is
// carried to twice the precision (a relative error e in it costs e |exponent|
// in the result, up to 11356 e): through ln(1 + d) - d with d = (u - a)/a,
// which keeps the digits of the difference, while -0.7 <= d <= 2; through
// ln(u/a), then the larger term, beyond.
Real Prefixo(Real a, Real u)
{
    if (!(u > 0) || std::isinf(u))
        return 0;
    const TRealDuplo diferenca = SomaExata(u, -a);
    const TRealDuplo d = diferenca / TRealDuplo{a, 0};
    Real alto = 0;
    Real baixo = 0;
    if (d.Alto >= -0.7L && d.Alto <= 2) {
        const TRealDuplo g = TRealDuplo{a, 0} * LnUmMaisMenos(d);
        alto = g.Alto;
        baixo = g.Baixo;
    } else {
        const TRealDuplo q = TRealDuplo{u, 0} / TRealDuplo{a, 0};
        const TRealDuplo produto = ProdutoExato(a, std::log(q.Alto));
        const TRealDuplo soma = SomaExata(produto.Alto, -diferenca.Alto);
        alto = soma.Alto;
        baixo = soma.Baixo + produto.Baixo + a * (q.Baixo / q.Alto) - diferenca.Baixo;
    }
    // Far enough out the sum above has dropped a term into baixo; the
    // result is 0 there anyway.
    if (!(alto + baixo > ExpoenteMinimo))
        return 0;
    return std::exp(alto) * std::exp(baixo - Stirling(a)) / std::sqrt(2 * std::numbers::pi_v<Real> * a);
}

} // namespace

Real CaudaMenorGrande(Real a, Real u)
{
    if (NoAlcanceDeTemme(a, u))
        return TemmeGamaNoPonto(a, u);
    const Real desvio = (u - a) / a;
    if (std::fabs(desvio) < AlcanceDeTemme && a * desvio * desvio < ExpoenteDeTemme)
        return boost::math::detail::igamma_temme_large(
            a, u, PoliticaVerdadeira(), static_cast<const boost::integral_constant<int, 64>*>(nullptr));
    const Real prefixo = Prefixo(a, u);
    if (prefixo == 0)
        return 0;
    if (u < a) {
        // P = prefixo * sum of u^n / ((a + 1) ... (a + n)); each term is
        // below 0.6 of the one before.
        Real termo = 1;
        Real soma = 1;
        for (int n = 1; n < MaximoDeTermos && termo > soma * Epsilon / 4; ++n) {
            termo *= u / (a + n);
            soma += termo;
        }
        return prefixo * soma;
    }
    // Q = a prefixo / (u + 1 - a - 1 (1 - a)/(u + 3 - a - 2 (2 - a)/(...))),
    // by Lentz's method.
    const Real minusculo = std::numeric_limits<Real>::min() / Epsilon;
    Real b = u + 1 - a;
    Real c = 1 / minusculo;
    Real d = 1 / b;
    Real fracao = d;
    for (int i = 1; i < MaximoDeTermos; ++i) {
        const Real an = -i * (i - a);
        b += 2;
        d = an * d + b;
        if (std::fabs(d) < minusculo)
            d = minusculo;
        c = b + an / c;
        if (std::fabs(c) < minusculo)
            c = minusculo;
        d = 1 / d;
        const Real passo = d * c;
        fracao *= passo;
        if (std::fabs(passo - 1) <= Epsilon / 2)
            break;
    }
    return prefixo * a * fracao;
}

Real DensidadeGrande(Real a, Real u)
{
    const Real prefixo = Prefixo(a, u);
    return prefixo == 0 ? 0 : prefixo / u * a;
}

// Newton's method on the logarithm of whichever tail is at most 1/2, from
// the Wilson-Hilferty approximation.
std::optional<Real> InverteGrande(Real a, Real p, bool inferior)
{
    const bool trocada = p > 0.5L;
    const Real alvo = trocada ? 1 - p : p;
    const bool naInferior = inferior != trocada;
    const Real z = std::numbers::sqrt2_v<Real> * boost::math::erfc_inv(2 * alvo, PoliticaVerdadeira());
    const Real base = 1 - 1 / (9 * a) + (naInferior ? -z : z) / (3 * std::sqrt(a));
    if (!(base > 0))
        return std::nullopt;
    Real u = a * base * base * base;
    const Real lnAlvo = std::log(alvo);
    for (int i = 0; i < MaximoDeIteracoes; ++i) {
        const Real menor = CaudaMenorGrande(a, u);
        const Real cauda = (u < a) == naInferior ? menor : 1 - menor;
        const Real densidade = DensidadeGrande(a, u);
        if (!(cauda > 0 && densidade > 0))
            return std::nullopt;
        // d ln P/du = densidade/P, d ln Q/du = -densidade/Q.
        const Real passo = (std::log(cauda) - lnAlvo) * cauda / densidade;
        u = naInferior ? u - passo : u + passo;
        if (std::fabs(passo) <= 4 * u * Epsilon)
            break;
    }
    return u;
}
