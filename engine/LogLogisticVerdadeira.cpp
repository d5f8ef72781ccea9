#include "Verdadeiras.h"

#include "FormaEscala.h"
#include "PoliticaBoost.h"
#include "Potencia.h"
#include "VerdadeiraDe.h"

#include <boost/math/special_functions/sin_pi.hpp>

#include <cmath>
#include <limits>
#include <memory>
#include <numbers>

// Boost has no log-logistic distribution. With v = (x/beta)^alfa,
// F = v/(1 + v) and P(X > x) = 1/(1 + v), each written around whichever of v
// and 1/v is below 1, so both tails keep their digits; v itself comes with
// the rounding of x/beta carried exactly (see Potencia.h).

namespace {

constexpr Real Infinito = std::numeric_limits<Real>::infinity();

// (sin(b) - b cos(b))/b^3 for 0 < b < pi/2 by its series, the sum over
// k >= 1 of (-1)^(k+1) 2k b^(2k-2)/(2k+1)!: 1/3 - b^2/30 + b^4/840 - ...,
// which keeps the digits that sin(b) - b cos(b) loses to cancellation. By
// b = pi/2 the terms fall below 1e-20 of the sum after 14 of them.
constexpr int UltimoTermo = 30;

Real SenoMenosCossenoSobreCubo(Real b)
{
    const Real quadrado = b * b;
    Real termo = 1;
    Real soma = 0;
    for (int k = 1; k <= UltimoTermo; ++k) {
        termo /= (2 * k) * (2 * k + 1);
        const Real parcela = 2 * k * termo;
        soma += k % 2 == 1 ? parcela : -parcela;
        if (parcela <= soma * std::numeric_limits<Real>::epsilon() / 4)
            break;
        termo *= quadrado;
    }
    return soma;
}

struct TLeiLogLogistic : TFormaEscala {
    // f(x) = (alfa/x) F(x) P(X > x) = (alfa/x) v / (1 + v)^2; where v is huge,
    // (1 + v)^2 is v^2 to the last bit and alfa (x/beta)^-alfa / x is formed
    // directly, so that the density survives when v overflows.
    Real Densidade(Real x) const
    {
        return DensidadePorV(x, [&](Real v) {
            if (v > 1 / VQuaseNulo)
                return FAlfa * (PotenciaDaRazao(x, FBeta, -FAlfa) / x);
            const Real menor = v <= 1 ? v : 1 / v;
            return FAlfa * (menor / ((1 + menor) * (1 + menor)) / x);
        });
    }

    // The contract's interval, diferenca, except where both tails round to
    // the same value and the density varies too much for the quadrature
    // (alfa = 1e-30 from 1 to 1e400: F is 1/2 + 2.3e-28 at both ends): there
    // the difference from its own form:
    // F(b) - F(a) = v_a expm1(alfa ln(b/a)) / ((1 + v_a)(1 + v_b)).
    Real RefinaIntervalo(Real a, Real b, Real diferenca) const
    {
        if (diferenca != 0 || !(a > 0 && a < b && std::isfinite(b)))
            return diferenca;
        const Real razao = b / a;
        const Real lnRazao = std::isfinite(razao) ? std::log1p((b - a) / a) : std::log(b) - std::log(a);
        const Real va = PotenciaDaRazao(a, FBeta, FAlfa), vb = PotenciaDaRazao(b, FBeta, FAlfa);
        const Real valor = va * std::expm1(FAlfa * lnRazao) / ((1 + va) * (1 + vb));
        return std::isfinite(valor) && valor >= 0 && valor <= 1 ? valor : diferenca;
    }

    Real Acumulada(Real x) const
    {
        const Real v = PotenciaDaRazao(x, FBeta, FAlfa);
        return v <= 1 ? v / (1 + v) : 1 / (1 + 1 / v);
    }

    Real Cauda(Real x) const
    {
        const Real v = PotenciaDaRazao(x, FBeta, FAlfa);
        if (v <= 1)
            return 1 / (1 + v);
        const Real inverso = PotenciaDaRazao(x, FBeta, -FAlfa);
        return inverso / (1 + inverso);
    }

    // With L = ln v: ln F = L - ln(1 + e^L), ln P(X > x) = -ln(1 + e^L) and
    // ln f = ln(alfa/x) + ln F + ln P(X > x), each written around the sign of L
    // so that no exponential overflows.
    Real LnDensidade(Real x) const
    {
        if (x == 0)
            return LnDensidadeEmZero();
        const Real l = LnPotenciaDaRazao(x, FBeta, FAlfa);
        const Real uns = std::log1p(std::exp(-std::fabs(l)));
        return (std::log(FAlfa) - std::log(x)) - std::fabs(l) - 2 * uns;
    }

    Real LnAcumulada(Real x) const
    {
        if (x == 0)
            return -Infinito;
        const Real l = LnPotenciaDaRazao(x, FBeta, FAlfa);
        return l <= 0 ? l - std::log1p(std::exp(l)) : -std::log1p(std::exp(-l));
    }

    Real LnCauda(Real x) const
    {
        const Real l = LnPotenciaDaRazao(x, FBeta, FAlfa);
        return l <= 0 ? -std::log1p(std::exp(l)) : -l - std::log1p(std::exp(-l));
    }

    // beta (p/(1 - p))^(1/alfa); 1 - p is exact from p = 1/2 up.
    Real Quantil(Real p) const { return VezesPotencia(FBeta, p / (1 - p), 1 / FAlfa); }

    Real QuantilSuperior(Real p) const { return VezesPotencia(FBeta, (1 - p) / p, 1 / FAlfa); }

    // beta b / sin(b) with b = pi/alfa, for alfa > 1. Near alfa = 1, sin(b) is
    // taken as sin(pi (alfa - 1)/alfa), whose argument keeps its digits.
    std::optional<Real> Media() const
    {
        if (FAlfa <= 1)
            return std::nullopt;
        const Real seno = boost::math::sin_pi(FAlfa >= 2 ? 1 / FAlfa : (FAlfa - 1) / FAlfa, PoliticaVerdadeira());
        return FBeta * ((std::numbers::pi_v<Real> / FAlfa) / seno);
    }

    // beta^2 (2b/sin(2b) - b^2/sin^2(b)) for alfa > 2, rewritten without the
    // difference as (beta b)^2 (b/sin b)^2 ((sin b - b cos b)/b^3) / cos b,
    // which neither cancels nor underflows for the largest shapes; cos b is
    // sin(pi (alfa - 2)/(2 alfa)), which keeps its digits near alfa = 2.
    std::optional<Real> Variancia() const
    {
        if (FAlfa <= 2)
            return std::nullopt;
        const Real b = std::numbers::pi_v<Real> / FAlfa;
        const Real escala = FBeta * b;
        const Real razao = b / boost::math::sin_pi(1 / FAlfa, PoliticaVerdadeira());
        const Real cosseno = boost::math::sin_pi((FAlfa - 2) / FAlfa / 2, PoliticaVerdadeira());
        return escala * escala * (razao * razao) * (SenoMenosCossenoSobreCubo(b) / cosseno);
    }

    // beta ((alfa - 1)/(alfa + 1))^(1/alfa); 0 at alfa = 1, where the density
    // falls from its value at 0; none below 1, where it has no bound.
    std::optional<Real> Moda() const
    {
        if (FAlfa < 1)
            return std::nullopt;
        if (FAlfa == 1)
            return 0.0L;
        return VezesPotencia(FBeta, (FAlfa - 1) / (FAlfa + 1), 1 / FAlfa);
    }
};

} // namespace

std::unique_ptr<TVerdadeira> LogLogisticVerdadeira(Real alfa, Real beta)
{
    return std::make_unique<TVerdadeiraDe<TLeiLogLogistic>>("Log-logistic", alfa, beta);
}
