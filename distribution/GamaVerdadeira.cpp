#include "GamaVerdadeira.h"

#include "Dupla.h"
#include "GamaRegularizada.h"
#include "PoliticaBoost.h"
#include "Potencia.h"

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
// Temme's expansion near the mode (Boost's own, called as gamma_p calls it,
// which Boost keeps within 4.5 standard deviations) and from the series and
// the continued fraction beyond; and the quantiles from Newton's method on
// these tails, about 30 times as fast as Boost's inverse at a = 1e8.

namespace {

constexpr Real Infinito = std::numeric_limits<Real>::infinity();
constexpr Real Epsilon = std::numeric_limits<Real>::epsilon();

// Below this standardized point the tails and the density are their leading
// terms to the last digit: u^alfa / Gamma(alfa + 1) and
// u^(alfa - 1) / Gamma(alfa), formed from x and beta, since u itself would be
// a denormal that has lost digits.
constexpr Real MenorNormal = std::numeric_limits<Real>::min();

// Shapes from which the tails and the density are formed here.
constexpr Real FormaGrande = 1000;

// Temme's expansion, with Boost's coefficients for 64-bit reals, holds for
// |u - a|/a below this (Boost uses it so for shapes from 20 to 200).
constexpr Real AlcanceDeTemme = 0.4L;

// Below this exponent e^x is 0 even as a denormal.
constexpr Real ExpoenteMinimo = -11500;

// No series or continued fraction below needs more terms, nor the inverse
// more steps; the bounds only stop a loop that something unforeseen kept
// from converging.
constexpr int MaximoDeTermos = 100000;
constexpr int MaximoDeIteracoes = 100;

// ln Gamma(1 + a) for the shapes below FormaGrande, from Gamma(1 + a) - 1 so
// that a tiny shape keeps its digits (ln Gamma(1 + a) = -0.577 a there).
Real LnGamaUmMais(Real a)
{
    return std::log1p(boost::math::tgamma1pm1(a, PoliticaVerdadeira()));
}

// ln Gamma(a + 1) - ((a + 1/2) ln a - a + ln(2 pi)/2) by Stirling's series,
// whose first term left out is below 1e-30 from a = 1000 on.
Real Stirling(Real a)
{
    const Real i = 1 / a;
    const Real i2 = i * i;
    return i * (1.0L / 12 - i2 * (1.0L / 360 - i2 * (1.0L / 1260 - i2 / 1680)));
}

// ln(1 + d) - d for -0.7 <= d <= 2, with d = Alto + Baixo, to a fraction of
// a unit of the last place. With s = d/(2 + d) it is
// -d^2/(2 + d) + 2 s^3 (1/3 + s^2/5 + s^4/7 + ...); the first term, at least
// three quarters of the whole, is carried to twice the precision, and the
// series' terms fall by s^2 <= 0.3 each.
TDupla LnUmMaisMenos(TDupla d)
{
    const TDupla dois = SomaExata(2, d.Alto);
    const TDupla doisMaisD = {dois.Alto, dois.Baixo + d.Baixo};
    const TDupla razao = QuocienteDuplo(ProdutoDuplo(d, d), doisMaisD);
    const Real s = d.Alto / dois.Alto;
    const Real s2 = s * s;
    Real serie = 0;
    Real potencia = 1;
    for (int k = 0; k < MaximoDeTermos; ++k) {
        const Real parcela = potencia / (2 * k + 3);
        serie += parcela;
        if (parcela <= serie * Epsilon / 4)
            break;
        potencia *= s2;
    }
    const TDupla total = SomaExata(-razao.Alto, 2 * s * s2 * serie);
    return {total.Alto, total.Baixo - razao.Baixo};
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
    const TDupla diferenca = SomaExata(u, -a);
    const TDupla d = QuocienteDuplo(diferenca, {a, 0});
    Real alto = 0;
    Real baixo = 0;
    if (d.Alto >= -0.7L && d.Alto <= 2) {
        const TDupla g = ProdutoDuplo({a, 0}, LnUmMaisMenos(d));
        alto = g.Alto;
        baixo = g.Baixo;
    } else {
        const TDupla q = QuocienteDuplo({u, 0}, {a, 0});
        const TDupla produto = ProdutoExato(a, std::log(q.Alto));
        const TDupla soma = SomaExata(produto.Alto, -diferenca.Alto);
        alto = soma.Alto;
        baixo = soma.Baixo + produto.Baixo + a * (q.Baixo / q.Alto) - diferenca.Baixo;
    }
    // Far enough out the sum above has dropped a term into baixo; the
    // result is 0 there anyway.
    if (!(alto + baixo > ExpoenteMinimo))
        return 0;
    return std::exp(alto) * std::exp(baixo - Stirling(a)) / std::sqrt(2 * std::numbers::pi_v<Real> * a);
}

// The smaller tail at u for a >= FormaGrande: P(a, u) when u < a, Q(a, u)
// otherwise.
Real CaudaMenor(Real a, Real u)
{
    if (std::fabs((u - a) / a) < AlcanceDeTemme)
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

// The point in units of beta, U + R: the quotient and the remainder its
// rounding left. In a far tail of a large shape a relative change of 1e-19
// in u changes the result by 1e-14, so R enters to first order.
struct TPonto {
    Real U;
    Real R;
};

TPonto Padroniza(Real x, Real beta)
{
    const Real u = x / beta;
    if (!std::isnormal(u))
        return {u, 0};
    return {u, std::fma(-u, beta, x) / beta};
}

// d/du P(a, u) = u^(a - 1) e^-u / Gamma(a).
Real Derivada(Real a, Real u)
{
    if (a >= FormaGrande) {
        const Real prefixo = Prefixo(a, u);
        return prefixo == 0 ? 0 : prefixo / u * a;
    }
    return boost::math::gamma_p_derivative(a, u, PoliticaVerdadeira());
}

// The u with P(a, u) = p (inferior) or Q(a, u) = p for a >= FormaGrande, by
// Newton's method on the logarithm of whichever tail is at most 1/2, from
// the Wilson-Hilferty approximation. Empty where the approximation gives no positive start (far lower
// tails of the smaller of these shapes) or a tail underflows on the way;
// Boost's inverse is used there.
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
        const Real menor = CaudaMenor(a, u);
        const Real cauda = (u < a) == naInferior ? menor : 1 - menor;
        const Real densidade = Derivada(a, u);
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

} // namespace

TGamaVerdadeira::TGamaVerdadeira(Real alfa, Real beta) : TVerdadeira("Gama"), FAlfa(alfa), FBeta(beta) {}

Real TGamaVerdadeira::Maximo() const noexcept
{
    return Infinito;
}

Real TGamaVerdadeira::CalculaDensidade(Real x) const
{
    if (x == 0)
        return DensidadeNaOrigem(FAlfa, FBeta);
    const TPonto ponto = Padroniza(x, FBeta);
    if (std::isinf(ponto.U))
        return 0;
    // Below shape 1, Boost's u^(a - 1) e^-u / Gamma(a) overflows on its way
    // where u is near the smallest reals even when f does not; (x/beta)^a / x
    // does not, and carries the remainder of u itself.
    if (FAlfa < 1) {
        const Real e = std::exp(-ponto.U);
        if (e == 0)
            return 0;
        return PotenciaDaRazao(x, FBeta, FAlfa) / x *
               (e * (1 - ponto.R) / boost::math::tgamma(FAlfa, PoliticaVerdadeira()));
    }
    if (ponto.U < MenorNormal)
        return PotenciaDaRazao(x, FBeta, FAlfa - 1) / (boost::math::tgamma(FAlfa, PoliticaVerdadeira()) * FBeta);
    const Real f = Derivada(FAlfa, ponto.U) / FBeta;
    if (ponto.R == 0 || f == 0)
        return f;
    // d ln f/du = (alfa - 1)/u - 1.
    return f + f * (ponto.R * ((FAlfa - 1) / ponto.U - 1));
}

Real TGamaVerdadeira::CalculaAcumulada(Real x) const
{
    const TPonto ponto = Padroniza(x, FBeta);
    if (std::isinf(ponto.U))
        return 1;
    if (ponto.U < MenorNormal)
        return PotenciaDaRazao(x, FBeta, FAlfa) / boost::math::tgamma(FAlfa + 1, PoliticaVerdadeira());
    Real p = 0;
    if (FAlfa >= FormaGrande) {
        const Real menor = CaudaMenor(FAlfa, ponto.U);
        p = ponto.U < FAlfa ? menor : 1 - menor;
    } else {
        p = boost::math::gamma_p(FAlfa, ponto.U, PoliticaVerdadeira());
    }
    if (ponto.R == 0)
        return p;
    return p + ponto.R * Derivada(FAlfa, ponto.U);
}

Real TGamaVerdadeira::CalculaCauda(Real x) const
{
    const TPonto ponto = Padroniza(x, FBeta);
    if (std::isinf(ponto.U))
        return 0;
    if (ponto.U < MenorNormal) {
        const Real inferior = CalculaAcumulada(x);
        if (inferior <= 0.5L)
            return 1 - inferior;
        // A tiny shape keeps P(X <= x) = e^t near 1 even here (alfa = 1e-7:
        // t = -0.0015); 1 - e^t is then -expm1(t).
        return -std::expm1(FAlfa * (std::log(x) - std::log(FBeta)) - LnGamaUmMais(FAlfa));
    }
    Real q = 0;
    if (FAlfa >= FormaGrande) {
        const Real menor = CaudaMenor(FAlfa, ponto.U);
        q = ponto.U < FAlfa ? 1 - menor : menor;
    } else {
        q = boost::math::gamma_q(FAlfa, ponto.U, PoliticaVerdadeira());
    }
    if (ponto.R == 0)
        return q;
    return q - ponto.R * Derivada(FAlfa, ponto.U);
}

namespace {

// ln Gamma(a + 1) for any shape.
Real LnGamaDoSeguinte(Real a)
{
    return a < FormaGrande ? LnGamaUmMais(a) : boost::math::lgamma(a + 1, PoliticaVerdadeira());
}

// ln(u^(a - 1) e^-u / Gamma(a)), the logarithm of Derivada.
Real LnDerivada(Real a, Real u)
{
    return std::log(a) + LnPrefixoGama(a, u) - std::log(u);
}

// A tail's logarithm at U + R from the one at U: its derivative in u is
// the density over the tail, with the sign of the side.
Real LnCaudaNoPonto(Real a, TPonto ponto, Real lnCauda, Real sinal)
{
    if (ponto.R == 0 || std::isinf(lnCauda))
        return lnCauda;
    return lnCauda + sinal * ponto.R * std::exp(LnDerivada(a, ponto.U) - lnCauda);
}

} // namespace

// The logarithms below the normal range, from those of the tails' factor
// x^a e^-x / Gamma(a + 1) and their fractions (see GamaRegularizada.h).
// Below the smallest normal u, from the leading terms as above.
Real TGamaVerdadeira::CalculaLnDensidade(Real x) const
{
    if (x == 0)
        return FAlfa == 1 ? -std::log(FBeta) : std::log(DensidadeNaOrigem(FAlfa, FBeta));
    const TPonto ponto = Padroniza(x, FBeta);
    if (std::isinf(ponto.U))
        return -Infinito;
    if (ponto.U < MenorNormal)
        return LnPotenciaDaRazao(x, FBeta, FAlfa - 1) + std::log(FAlfa) - LnGamaDoSeguinte(FAlfa) - std::log(FBeta);
    return LnDerivada(FAlfa, ponto.U) - std::log(FBeta) + ponto.R * ((FAlfa - 1) / ponto.U - 1);
}

Real TGamaVerdadeira::CalculaLnAcumulada(Real x) const
{
    const TPonto ponto = Padroniza(x, FBeta);
    if (ponto.U < MenorNormal)
        return LnPotenciaDaRazao(x, FBeta, FAlfa) - LnGamaDoSeguinte(FAlfa);
    return LnCaudaNoPonto(FAlfa, ponto, LnGamaRegularizada(FAlfa, ponto.U).Inferior, 1);
}

Real TGamaVerdadeira::CalculaLnCauda(Real x) const
{
    const TPonto ponto = Padroniza(x, FBeta);
    if (std::isinf(ponto.U))
        return -Infinito;
    return LnCaudaNoPonto(FAlfa, ponto, LnGamaRegularizada(FAlfa, ponto.U).Superior, -1);
}

Real TGamaVerdadeira::CalculaQuantil(Real p) const
{
    if (FAlfa >= FormaGrande)
        if (const std::optional<Real> u = InverteGrande(FAlfa, p, true))
            return *u * FBeta;
    const Real u = boost::math::gamma_p_inv(FAlfa, p, PoliticaVerdadeira());
    if (u >= MenorNormal)
        return u * FBeta;
    // u has lost its digits, or is 0, though x may be an ordinary number
    // (alfa = 0.8, beta = 1.9e9: P(X <= x) = 1.5e-3985 at x = 2.3e-4924):
    // x = beta (p Gamma(alfa + 1))^(1/alfa).
    return VezesPotencia(FBeta, p * boost::math::tgamma(FAlfa + 1, PoliticaVerdadeira()), 1 / FAlfa);
}

Real TGamaVerdadeira::CalculaQuantilSuperior(Real p) const
{
    if (FAlfa >= FormaGrande)
        if (const std::optional<Real> u = InverteGrande(FAlfa, p, false))
            return *u * FBeta;
    const Real u = boost::math::gamma_q_inv(FAlfa, p, PoliticaVerdadeira());
    if (u >= MenorNormal)
        return u * FBeta;
    // P(alfa, u) = 1 - p may round to 1 here (alfa = 1e-7): x from its
    // logarithm, (ln(1 - p) + ln Gamma(alfa + 1))/alfa + ln beta.
    return std::exp((std::log1p(-p) + LnGamaUmMais(FAlfa)) / FAlfa + std::log(FBeta));
}

std::optional<Real> TGamaVerdadeira::CalculaMedia() const
{
    return FAlfa * FBeta;
}

std::optional<Real> TGamaVerdadeira::CalculaVariancia() const
{
    return FAlfa * FBeta * FBeta;
}

// (alfa - 1) beta, exact before the product; below 1 the density has no
// largest value.
std::optional<Real> TGamaVerdadeira::CalculaModa() const
{
    if (FAlfa < 1)
        return std::nullopt;
    return (FAlfa - 1) * FBeta;
}
