#include "Verdadeiras.h"

#include "FormaEscala.h"
#include "GamaGrande.h"
#include "GamaRegularizada.h"
#include "PoliticaBoost.h"
#include "Potencia.h"
#include "RealDuplo.h"
#include "VerdadeiraDe.h"

#include <boost/math/special_functions/gamma.hpp>

#include <cmath>
#include <limits>
#include <memory>

// Boost's gamma_p and gamma_q serve ordinary shapes; from FormaGrande up
// the tails, the density and the quantiles come from GamaGrande.

namespace {

constexpr Real Infinito = std::numeric_limits<Real>::infinity();

// Below this standardized point the tails and the density are their leading
// terms to the last digit: u^alfa / Gamma(alfa + 1) and
// u^(alfa - 1) / Gamma(alfa), formed from x and beta, since u itself would be
// a denormal that has lost digits.
constexpr Real MenorNormal = std::numeric_limits<Real>::min();

// Above this shape those leading terms are 0 there (u^2 / beta lies far
// below the smallest denormal), while Gamma(alfa) overflows from 1755 on.
constexpr Real FormaSemMassaNaOrigem = 3;

// ln Gamma(1 + a) for the shapes below FormaGrande, from Gamma(1 + a) - 1 so
// that a tiny shape keeps its digits (ln Gamma(1 + a) = -0.577 a there).
Real LnGamaUmMais(Real a)
{
    return std::log1p(boost::math::tgamma1pm1(a, PoliticaVerdadeira()));
}

// Below e^LnPontoDaSerie, far below the mean of a shape under 1,
// P(alfa, u) is u^alfa / Gamma(alfa + 1) to within alfa u of itself, so its
// inverse (p Gamma(alfa + 1))^(1/alfa) holds to within u.
constexpr Real LnPontoDaSerie = -46;

// There a quantile magnifies the error of the probability by 1/alfa (1e4
// at alfa = 1e-4), more than Boost's inverse holds (3e-15 off at p = 1/2):
// x = beta e^((ln P + ln Gamma(1 + alfa))/alfa), the exponent carried to
// twice the precision from the logarithm of P. Empty where the point is not
// that far below the mean or x leaves the normal range.
std::optional<Real> QuantilDaSerie(Real alfa, Real beta, Real lnP)
{
    if (!(alfa < 1))
        return std::nullopt;
    const TRealDuplo lnU = SomaExata(lnP, LnGamaUmMais(alfa)) / TRealDuplo{alfa, 0};
    if (!(lnU.Alto < LnPontoDaSerie))
        return std::nullopt;
    const TRealDuplo lnX = SomaExata(lnU.Alto, std::log(beta));
    const Real x = std::exp(lnX.Alto) * std::exp(lnX.Baixo + lnU.Baixo);
    if (!(x >= MenorNormal) || std::isinf(x))
        return std::nullopt;
    return x;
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
    if (a >= FormaGrande)
        return DensidadeGrande(a, u);
    return boost::math::gamma_p_derivative(a, u, PoliticaVerdadeira());
}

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

struct TLeiGama : TFormaEscala {
    Real Densidade(Real x) const
    {
        if (x == 0)
            return DensidadeEmZero();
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
        if (ponto.U < MenorNormal) {
            if (FAlfa > FormaSemMassaNaOrigem)
                return 0;
            return PotenciaDaRazao(x, FBeta, FAlfa - 1) / (boost::math::tgamma(FAlfa, PoliticaVerdadeira()) * FBeta);
        }
        const Real f = Derivada(FAlfa, ponto.U) / FBeta;
        if (ponto.R == 0 || f == 0)
            return f;
        // d ln f/du = (alfa - 1)/u - 1.
        return f + f * (ponto.R * ((FAlfa - 1) / ponto.U - 1));
    }

    Real Acumulada(Real x) const
    {
        const TPonto ponto = Padroniza(x, FBeta);
        if (std::isinf(ponto.U))
            return 1;
        if (ponto.U < MenorNormal) {
            if (FAlfa > FormaSemMassaNaOrigem)
                return 0;
            return PotenciaDaRazao(x, FBeta, FAlfa) / boost::math::tgamma(FAlfa + 1, PoliticaVerdadeira());
        }
        Real p = 0;
        if (FAlfa >= FormaGrande) {
            const Real menor = CaudaMenorGrande(FAlfa, ponto.U);
            p = ponto.U < FAlfa ? menor : 1 - menor;
        } else {
            p = boost::math::gamma_p(FAlfa, ponto.U, PoliticaVerdadeira());
        }
        if (ponto.R == 0)
            return p;
        return p + ponto.R * Derivada(FAlfa, ponto.U);
    }

    Real Cauda(Real x) const
    {
        const TPonto ponto = Padroniza(x, FBeta);
        if (std::isinf(ponto.U))
            return 0;
        if (ponto.U < MenorNormal) {
            const Real inferior = Acumulada(x);
            if (inferior <= 0.5L)
                return 1 - inferior;
            // A tiny shape keeps P(X <= x) = e^t near 1 even here (alfa = 1e-7:
            // t = -0.0015); 1 - e^t is then -expm1(t).
            return -std::expm1(FAlfa * (std::log(x) - std::log(FBeta)) - LnGamaUmMais(FAlfa));
        }
        Real q = 0;
        if (FAlfa >= FormaGrande) {
            const Real menor = CaudaMenorGrande(FAlfa, ponto.U);
            q = ponto.U < FAlfa ? 1 - menor : menor;
        } else {
            q = boost::math::gamma_q(FAlfa, ponto.U, PoliticaVerdadeira());
        }
        if (ponto.R == 0)
            return q;
        return q - ponto.R * Derivada(FAlfa, ponto.U);
    }

    // The logarithms below the normal range, from those of the tails' factor
    // x^a e^-x / Gamma(a + 1) and their fractions (see GamaRegularizada.h).
    // Below the smallest normal u, from the leading terms as above.
    Real LnDensidade(Real x) const
    {
        if (x == 0)
            return LnDensidadeEmZero();
        const TPonto ponto = Padroniza(x, FBeta);
        if (std::isinf(ponto.U))
            return -Infinito;
        if (ponto.U < MenorNormal)
            return LnPotenciaDaRazao(x, FBeta, FAlfa - 1) + std::log(FAlfa) - LnGamaDoSeguinte(FAlfa) - std::log(FBeta);
        return LnDerivada(FAlfa, ponto.U) - std::log(FBeta) + ponto.R * ((FAlfa - 1) / ponto.U - 1);
    }

    Real LnAcumulada(Real x) const
    {
        const TPonto ponto = Padroniza(x, FBeta);
        if (ponto.U < MenorNormal)
            return LnPotenciaDaRazao(x, FBeta, FAlfa) - LnGamaDoSeguinte(FAlfa);
        return LnCaudaNoPonto(FAlfa, ponto, LnGamaRegularizada(FAlfa, ponto.U).Inferior, 1);
    }

    Real LnCauda(Real x) const
    {
        const TPonto ponto = Padroniza(x, FBeta);
        if (std::isinf(ponto.U))
            return -Infinito;
        return LnCaudaNoPonto(FAlfa, ponto, LnGamaRegularizada(FAlfa, ponto.U).Superior, -1);
    }

    Real Quantil(Real p) const
    {
        if (FAlfa >= FormaGrande)
            if (const std::optional<Real> u = InverteGrande(FAlfa, p, true))
                return *u * FBeta;
        if (const std::optional<Real> x = QuantilDaSerie(FAlfa, FBeta, std::log(p)))
            return *x;
        const Real u = boost::math::gamma_p_inv(FAlfa, p, PoliticaVerdadeira());
        if (u >= MenorNormal)
            return u * FBeta;
        // u has lost its digits, or is 0, though x may be an ordinary number
        // (alfa = 0.8, beta = 1.9e9: P(X <= x) = 1.5e-3985 at x = 2.3e-4924):
        // x = beta (p Gamma(alfa + 1))^(1/alfa).
        return VezesPotencia(FBeta, p * boost::math::tgamma(FAlfa + 1, PoliticaVerdadeira()), 1 / FAlfa);
    }

    Real QuantilSuperior(Real p) const
    {
        if (FAlfa >= FormaGrande)
            if (const std::optional<Real> u = InverteGrande(FAlfa, p, false))
                return *u * FBeta;
        if (const std::optional<Real> x = QuantilDaSerie(FAlfa, FBeta, std::log1p(-p)))
            return *x;
        const Real u = boost::math::gamma_q_inv(FAlfa, p, PoliticaVerdadeira());
        if (u >= MenorNormal)
            return u * FBeta;
        // P(alfa, u) = 1 - p may round to 1 here (alfa = 1e-7): x from its
        // logarithm, (ln(1 - p) + ln Gamma(alfa + 1))/alfa + ln beta.
        return std::exp((std::log1p(-p) + LnGamaUmMais(FAlfa)) / FAlfa + std::log(FBeta));
    }

    std::optional<Real> Media() const { return FAlfa * FBeta; }
    std::optional<Real> Variancia() const { return FAlfa * FBeta * FBeta; }

    // (alfa - 1) beta, exact before the product; below 1 the density has no
    // largest value.
    std::optional<Real> Moda() const
    {
        if (FAlfa < 1)
            return std::nullopt;
        return (FAlfa - 1) * FBeta;
    }
};

} // namespace

std::unique_ptr<TVerdadeira> GamaVerdadeira(Real alfa, Real beta)
{
    return std::make_unique<TVerdadeiraDe<TLeiGama>>("Gama", alfa, beta);
}
