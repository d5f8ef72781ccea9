#include "Verdadeiras.h"

#include "GamaGrande.h"
#include "GamaRegularizada.h"
#include "InversaDeCauda.h"
#include "PoliticaBoost.h"
#include "PontoDeSela.h"
#include "VerdadeiraDe.h"

#include <boost/math/distributions/chi_squared.hpp>
#include <boost/math/special_functions/gamma.hpp>

#include <cmath>
#include <limits>
#include <memory>
#include <numbers>

namespace {

using Lei = boost::math::chi_squared_distribution<Real, PoliticaVerdadeira>;

// Beyond this a = k/2 Boost's factor t^a e^-t / Gamma(a) (t = x/2) loses
// about a units of the last bit in the tails, some 1e-14 at k = 1e6; the
// saddle-point form takes its place.
constexpr Real MetadeGrande = 100;

struct TLeiQuiQuadrado {
    static constexpr bool Discreta = false;

    const Real FK;

    Real Minimo() const { return 0; }
    Real Maximo() const { return std::numeric_limits<Real>::infinity(); }

    // From k = 2 FormaGrande on, the gamma function's large-shape tails of
    // a = k/2 at x/2; below that, large k take the saddle-point density, and
    // the probabilities are corrected by it.
    bool Grande() const { return FK / 2 >= FormaGrande; }
    bool PelaSela() const { return FK / 2 > MetadeGrande; }

    // The smaller tail: P(X <= x) below the mean, P(X > x) from it. x/2 is exact
    // wherever the tail is not 0.
    Real MenorGrande(Real x) const { return CaudaMenorGrande(FK / 2, x / 2); }

    // t^(a-1) e^-t / Gamma(a) at t = x/2, a = k/2, is the Poisson term of mean t
    // at a - 1, which Loader's form gives exactly; f(x) is half of it.
    Real DensidadePelaSela(Real x) const { return MassaPoissonSela(x / 2, FK / 2 - 1) / 2; }

    // Boost's probability divided by its own density keeps the continued
    // fraction or series and drops the factor that lost the digits; the
    // saddle-point density puts an exact one back. Where Boost's density
    // underflows, its probability stands.
    Real CorrigePelaSela(Real probabilidade, Real x) const
    {
        const PoliticaVerdadeira politica;
        const Real densidadeBoost = boost::math::gamma_p_derivative(FK / 2, x / 2, politica) / 2;
        if (!(densidadeBoost > 0) || !std::isfinite(densidadeBoost))
            return probabilidade;
        return probabilidade / densidadeBoost * DensidadePelaSela(x);
    }

    // For k < 2 the density has its pole at 0; Boost calls that an overflow.
    Real Densidade(Real x) const
    {
        if (x == 0 && FK < 2)
            return std::numeric_limits<Real>::infinity();
        if (Grande())
            return DensidadeGrande(FK / 2, x / 2) / 2;
        if (PelaSela())
            return DensidadePelaSela(x);
        return pdf(Lei(FK), x);
    }

    // The correction holds for the probability Boost sums itself, the smaller
    // one, below the mean for F and above it for the tail; the other is its
    // complement.
    Real Acumulada(Real x) const
    {
        if (Grande())
            return x < FK ? MenorGrande(x) : 1 - MenorGrande(x);
        if (!PelaSela())
            return cdf(Lei(FK), x);
        if (x < FK)
            return CorrigePelaSela(cdf(Lei(FK), x), x);
        return 1 - CorrigePelaSela(cdf(complement(Lei(FK), x)), x);
    }

    Real Cauda(Real x) const
    {
        if (Grande())
            return x < FK ? 1 - MenorGrande(x) : MenorGrande(x);
        if (!PelaSela())
            return cdf(complement(Lei(FK), x));
        if (x < FK)
            return 1 - CorrigePelaSela(cdf(Lei(FK), x), x);
        return CorrigePelaSela(cdf(complement(Lei(FK), x)), x);
    }

    // The gamma function's logarithms at a = k/2, t = x/2; the density is
    // half of t^(a - 1) e^-t / Gamma(a).
    Real LnDensidade(Real x) const
    {
        if (x == 0)
            return std::log(Densidade(x));
        const Real a = FK / 2;
        const Real t = x / 2;
        return std::log(a) + LnPrefixoGama(a, t) - std::log(t) - std::numbers::ln2_v<Real>;
    }

    Real LnAcumulada(Real x) const { return LnGamaRegularizada(FK / 2, x / 2).Inferior; }
    Real LnCauda(Real x) const { return LnGamaRegularizada(FK / 2, x / 2).Superior; }

    // Boost's answer stands where its probability lands on p; near the bottom
    // of the range (x/2 subnormal) its inverse of the incomplete gamma gives 0
    // instead, and the search on ln x, from Boost's point or the mean, takes over.
    Real Quantil(Real p) const
    {
        if (Grande())
            if (const std::optional<Real> u = InverteGrande(FK / 2, p, true))
                return 2 * *u;
        const Lei lei(FK);
        const Real x = quantile(lei, p);
        if (ProbabilidadeConfere(Acumulada(x), p))
            return x;
        return InverteCauda([&](Real t) { return Acumulada(t); }, [&](Real t) { return pdf(lei, t); }, p,
                            x > 0 ? x : FK, std::numeric_limits<Real>::infinity(), true);
    }

    Real QuantilSuperior(Real p) const
    {
        if (Grande())
            if (const std::optional<Real> u = InverteGrande(FK / 2, p, false))
                return 2 * *u;
        const Lei lei(FK);
        const Real x = quantile(complement(lei, p));
        if (ProbabilidadeConfere(Cauda(x), p))
            return x;
        return InverteCauda([&](Real t) { return Cauda(t); }, [&](Real t) { return pdf(lei, t); }, p,
                            x > 0 ? x : FK, std::numeric_limits<Real>::infinity(), false);
    }

    std::optional<Real> Media() const { return FK; }
    std::optional<Real> Variancia() const { return 2 * FK; }

    // Below k = 2 the density grows without bound at 0.
    std::optional<Real> Moda() const
    {
        if (FK >= 2)
            return FK - 2;
        return std::nullopt;
    }
};

} // namespace

std::unique_ptr<TVerdadeira> QuiQuadradoVerdadeira(Real grausDeLiberdade)
{
    return std::make_unique<TVerdadeiraDe<TLeiQuiQuadrado>>("Qui-quadrado", grausDeLiberdade);
}
