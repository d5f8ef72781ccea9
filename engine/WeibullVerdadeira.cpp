#include "Verdadeiras.h"

#include "FormaEscala.h"
#include "PoliticaBoost.h"
#include "Potencia.h"
#include "VerdadeiraDe.h"

#include <boost/math/special_functions/gamma.hpp>
#include <boost/math/special_functions/zeta.hpp>

#include <cmath>
#include <limits>
#include <memory>

// Closed forms rather than Boost's weibull_distribution: Boost raises the
// rounded x/beta to the power alfa, and the tail e^-(x/beta)^alfa multiplies
// that rounding by alfa (x/beta)^alfa, 3e4 units at alfa = 50 and a tail of
// 1e-300. Its variance, Gamma(1 + 2/alfa) - Gamma(1 + 1/alfa)^2, cancels for
// large shapes; here it goes through logarithms and, for the largest shapes,
// a series whose terms are all small.

namespace {

constexpr Real Infinito = std::numeric_limits<Real>::infinity();

// From this shape up the variance comes from the series in 1/alfa, whose
// terms then fall by 1/32 or more each: 14 of them reach 1e-20.
constexpr Real FormaDaSerie = 64;
constexpr int UltimoTermoDaSerie = 30;

// Above this h, Gamma(1 + h) leaves the real's range; above the second,
// so does beta Gamma(1 + h) for every beta.
constexpr Real MaiorArgumentoDeGama = 1700;
constexpr Real MaiorArgumentoDoLogaritmo = 1e4;

// ln Gamma(1 + h), with no rounding of 1 + h.
Real LnGamaUmMais(Real h)
{
    if (h < 1)
        return std::log1p(boost::math::tgamma1pm1(h, PoliticaVerdadeira()));
    return boost::math::lgamma(1 + h, PoliticaVerdadeira());
}

// ln Gamma(1 + 2h) - 2 ln Gamma(1 + h) for h <= 1/64, by the series
// sum over k >= 2 of (-1)^k zeta(k) (2^k - 2) h^k / k, whose Euler-constant
// terms cancel exactly; the terms fall by at least 2h each.
Real SerieDaVariancia(Real h)
{
    Real soma = 0;
    Real potencia = h;
    Real dois = 2;
    for (int k = 2; k <= UltimoTermoDaSerie; ++k) {
        potencia *= h;
        dois *= 2;
        const Real termo = boost::math::zeta(static_cast<Real>(k), PoliticaVerdadeira()) * (dois - 2) * potencia / k;
        soma += k % 2 == 0 ? termo : -termo;
        if (termo <= soma * std::numeric_limits<Real>::epsilon() / 4)
            break;
    }
    return soma;
}

struct TLeiWeibull : TFormaEscala {
    // f(x) = (alfa/x) v e^-v with v = (x/beta)^alfa.
    Real Densidade(Real x) const
    {
        return DensidadePorV(x, [&](Real v) {
            const Real e = std::exp(-v);
            return e == 0 ? 0 : FAlfa * (v / x) * e;
        });
    }

    Real Acumulada(Real x) const { return -std::expm1(-PotenciaDaRazao(x, FBeta, FAlfa)); }
    Real Cauda(Real x) const { return std::exp(-PotenciaDaRazao(x, FBeta, FAlfa)); }

    // ln f = ln(alfa/x) + ln v - v with v = (x/beta)^alfa.
    Real LnDensidade(Real x) const
    {
        if (x == 0)
            return LnDensidadeEmZero();
        const Real lnV = LnPotenciaDaRazao(x, FBeta, FAlfa);
        const Real v = PotenciaDaRazao(x, FBeta, FAlfa);
        return (std::log(FAlfa) - std::log(x)) + lnV - v;
    }

    // 1 - e^-v = v (1 - v/2 + ...) where it is below the normal range.
    Real LnAcumulada(Real x) const { return LnPotenciaDaRazao(x, FBeta, FAlfa) - PotenciaDaRazao(x, FBeta, FAlfa) / 2; }

    Real LnCauda(Real x) const { return -PotenciaDaRazao(x, FBeta, FAlfa); }

    // beta (-ln(1 - p))^(1/alfa).
    Real Quantil(Real p) const { return VezesPotencia(FBeta, -std::log1p(-p), 1 / FAlfa); }

    // beta (-ln p)^(1/alfa).
    Real QuantilSuperior(Real p) const { return VezesPotencia(FBeta, -std::log(p), 1 / FAlfa); }

    // beta Gamma(1 + 1/alfa); where Gamma alone overflows (shapes below about
    // 6e-4), through logarithms, so that a small beta still gives a mean. From
    // 1/alfa = 1e4 on, ln Gamma(1 + 1/alfa) > 82000 exceeds the logarithm of any
    // real by more than the smallest beta can take away.
    std::optional<Real> Media() const
    {
        const Real h = 1 / FAlfa;
        if (h <= MaiorArgumentoDeGama)
            return FBeta * (1 + boost::math::tgamma1pm1(h, PoliticaVerdadeira()));
        if (h > MaiorArgumentoDoLogaritmo)
            return Infinito;
        return std::exp(LnGamaUmMais(h) + std::log(FBeta));
    }

    // mean^2 (Gamma(1 + 2h) / Gamma(1 + h)^2 - 1) with h = 1/alfa, the ratio
    // taken through logarithms; infinite with the mean.
    std::optional<Real> Variancia() const
    {
        const std::optional<Real> media = Media();
        if (std::isinf(*media))
            return media;
        const Real h = 1 / FAlfa;
        const Real d = FAlfa >= FormaDaSerie ? SerieDaVariancia(h) : LnGamaUmMais(2 * h) - 2 * LnGamaUmMais(h);
        return *media * (*media * std::expm1(d));
    }

    // beta ((alfa - 1)/alfa)^(1/alfa); 0 for the exponential shape 1, where the
    // density falls from its value at 0; none below 1, where it has no bound.
    std::optional<Real> Moda() const
    {
        if (FAlfa < 1)
            return std::nullopt;
        if (FAlfa == 1)
            return 0.0L;
        return VezesPotencia(FBeta, (FAlfa - 1) / FAlfa, 1 / FAlfa);
    }
};

} // namespace

std::unique_ptr<TVerdadeira> WeibullVerdadeira(Real alfa, Real beta)
{
    return std::make_unique<TVerdadeiraDe<TLeiWeibull>>("Weibull", alfa, beta);
}
