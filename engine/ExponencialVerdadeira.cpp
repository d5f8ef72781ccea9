#include "Verdadeiras.h"

#include "PoliticaBoost.h"
#include "Potencia.h"
#include "VerdadeiraDe.h"

#include <boost/math/distributions/exponential.hpp>

#include <cmath>
#include <limits>
#include <memory>

namespace {

// Boost takes the rate, 1/mean.
using Lei = boost::math::exponential_distribution<Real, PoliticaVerdadeira>;

Lei Exponencial(Real media)
{
    return Lei(1 / media);
}

struct TLeiExponencial {
    static constexpr bool Discreta = false;

    const Real FMedia;

    Real Minimo() const { return 0; }
    Real Maximo() const { return std::numeric_limits<Real>::infinity(); }

    // Boost's rate times e^-(rate x) is 0 where e^-u underflows although the
    // density, for a tiny mean, is still a normal real (mean 1e-300, u = 12000:
    // 3e-4912); there it is the product of two halves, with the remainder of
    // the rounded u to first order.
    Real Densidade(Real x) const
    {
        const Real f = boost::math::pdf(Exponencial(FMedia), x);
        if (f >= std::numeric_limits<Real>::min() || FMedia >= 1)
            return f;
        const Real u = x / FMedia;
        const Real resto = std::fma(-u, FMedia, x) / FMedia;
        const Real metade = std::exp(-u / 2);
        return metade * (metade / FMedia) * (1 - resto);
    }

    Real Acumulada(Real x) const { return boost::math::cdf(Exponencial(FMedia), x); }
    Real Cauda(Real x) const { return boost::math::cdf(boost::math::complement(Exponencial(FMedia), x)); }

    // e^(-x/mean) / mean far out, or everywhere for the largest means.
    Real LnDensidade(Real x) const { return -PotenciaDaRazao(x, FMedia, 1) - std::log(FMedia); }

    // 1 - e^-u = u (1 - u/2 + ...) with u = x/mean below the normal range.
    Real LnAcumulada(Real x) const { return LnPotenciaDaRazao(x, FMedia, 1); }

    Real LnCauda(Real x) const { return -PotenciaDaRazao(x, FMedia, 1); }

    Real Quantil(Real p) const { return boost::math::quantile(Exponencial(FMedia), p); }

    Real QuantilSuperior(Real p) const
    {
        return boost::math::quantile(boost::math::complement(Exponencial(FMedia), p));
    }

    std::optional<Real> Media() const { return FMedia; }
    std::optional<Real> Variancia() const { return FMedia * FMedia; }

    // The mean itself, also where its square leaves the range.
    std::optional<Real> DesvioPadrao() const { return FMedia; }

    std::optional<Real> Moda() const { return 0.0L; }
};

} // namespace

std::unique_ptr<TVerdadeira> ExponencialVerdadeira(Real media)
{
    return std::make_unique<TVerdadeiraDe<TLeiExponencial>>("Exponencial", media);
}
