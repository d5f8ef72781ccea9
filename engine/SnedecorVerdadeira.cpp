#include "Verdadeiras.h"

#include "BetaGrande.h"
#include "BetaIncompleta.h"
#include "CaudasDaBetaDeBoost.h"
#include "InversaDeCauda.h"
#include "LnUmMais.h"
#include "PoliticaBoost.h"
#include "Quadratura.h"
#include "VerdadeiraDe.h"

#include <boost/math/distributions/fisher_f.hpp>
#include <boost/math/special_functions/beta.hpp>

#include <cmath>
#include <limits>
#include <memory>

namespace {

using Lei = boost::math::fisher_f_distribution<Real, PoliticaVerdadeira>;

// X = (d2/d1) Z/(1 - Z) with Z ~ Beta(d1/2, d2/2): the point of Z is
// d1 x / (d1 x + d2) and its complement d2 / (d1 x + d2), both quotients
// carried to twice the precision, whose rounding the large shapes would
// otherwise multiply.
TPontoBeta PontoDaBeta(Real d1, Real d2, Real x)
{
    const TRealDuplo produto = ProdutoExato(d1, x);
    const TRealDuplo soma = produto + TRealDuplo{d2, 0};
    return {produto / soma, TRealDuplo{d2, 0} / soma};
}

struct TLeiSnedecor {
    static constexpr bool Discreta = false;

    const Real FD1;
    const Real FD2;

    Real Minimo() const { return 0; }
    Real Maximo() const { return std::numeric_limits<Real>::infinity(); }

    // For d1 < 2 the density has its pole at 0, for d1 = 2 it is 1 there.
    // Elsewhere it is the prefactor of the incomplete beta at the point of Z
    // over x: f(x) = f_Z(z) dz/dx, and dz/dx = z (1 - z) / x.
    Real Densidade(Real x) const
    {
        if (x == 0)
            return FD1 < 2 ? std::numeric_limits<Real>::infinity() : FD1 == 2 ? 1 : 0;
        if (FormasDoBoost(FD1 / 2, FD2 / 2))
            return pdf(Lei(FD1, FD2), x);
        return PrefatorBeta(FD1 / 2, FD2 / 2, PontoDaBeta(FD1, FD2, x)) / x;
    }

    Real Acumulada(Real x) const
    {
        const TPontoBeta z = PontoDaBeta(FD1, FD2, x);
        if (CaudasDoBoost(FD1 / 2, FD2 / 2, z))
            return AcumuladaDaBeta(Lei(FD1, FD2), x);
        return BetaIncompleta(FD1 / 2, FD2 / 2, z).Inferior;
    }

    Real Cauda(Real x) const
    {
        const TPontoBeta z = PontoDaBeta(FD1, FD2, x);
        if (CaudasDoBoost(FD1 / 2, FD2 / 2, z))
            return CaudaDaBeta(Lei(FD1, FD2), x);
        return BetaIncompleta(FD1 / 2, FD2 / 2, z).Superior;
    }

    // The point where the lower tail (inferior) or the upper one is p.
    // The search that gives the last digits starts at that of Z, taken to X
    // through its side nearer 0 (Boost's inverse costs more than the search,
    // and in far tails gives up after hundreds of steps), but on Boost's
    // uncommon shapes (see FormasComunsDoBoost).
    Real QuantilDaF(Real p, bool inferior) const
    {
        // X and 1/X share one law where d1 = d2, so its middle is 1; with
        // tiny degrees of freedom the tails round to 1/2 over decades around
        // it, and the search would stop anywhere there.
        if (FD1 == FD2 && p == 0.5L)
            return 1;
        const Real a = FD1 / 2, b = FD2 / 2;
        // x f'(x) / f(x) = (a - 1) - (a + b) z, z the point of Z.
        const auto elasticidade = [&](Real z) { return (a - 1) - (a + b) * z; };
        constexpr Real Infinito = std::numeric_limits<Real>::infinity();
        const auto inicio = [&] {
            const TPontoBeta z = InicioDoQuantilBeta(a, b, p, inferior);
            return FD2 / FD1 * (z.X.Alto / z.Y.Alto);
        };
        if (FormasComunsDoBoost(a, b)) {
            // Boost's tails. The density only steers the steps: it comes from
            // ln B(a, b) taken once, where Boost's costs as much as a tail.
            const Real lnB = std::lgamma(a) + std::lgamma(b) - std::lgamma(a + b);
            const auto avalia = [&](Real x, bool menor) {
                const TPontoBeta z = PontoDaBeta(FD1, FD2, x);
                const Real densidade = std::exp(a * std::log(z.X.Alto) + b * std::log(z.Y.Alto) - lnB) / x;
                return TPontoDaCauda{menor ? Acumulada(x) : Cauda(x), densidade, elasticidade(z.X.Alto)};
            };
            return InverteCaudaMenor(avalia, p, inicio(), Infinito, inferior);
        }
        if (FormasDoBoost(a, b)) {
            // From the tails' leading terms: with B = B(a, b),
            // P(X <= x) ~ (d1 x/d2)^a / (a B) and P(X > x) ~ (d2/(d1 x))^b /
            // (b B); Newton's step, on Boost's own density. Not from Boost's
            // inverse: on tiny degrees of freedom (d1 = 5e-315, d2 = 1e-4929)
            // its bracketing can run on for minutes once its steps are spent.
            const auto acumulada = [&](Real x) { return Acumulada(x); };
            const auto cauda = [&](Real x) { return Cauda(x); };
            const PoliticaVerdadeira politica;
            const Real x0 = inferior ? FD2 / FD1 * std::pow(p * a * boost::math::beta(a, b, politica), 1 / a)
                                     : FD2 / FD1 / std::pow(p * b * boost::math::beta(a, b, politica), 1 / b);
            const auto avalia = [&](Real x, bool menor) {
                return TPontoDaCauda{menor ? acumulada(x) : cauda(x), Densidade(x),
                                     std::numeric_limits<Real>::quiet_NaN()};
            };
            return InverteCaudaMenor(avalia, p, x0, Infinito, inferior);
        }
        // The tails and the density from one evaluation, which forms the
        // prefactor for both.
        const auto avalia = [&](Real x, bool menor) {
            const TPontoBeta z = PontoDaBeta(FD1, FD2, x);
            const TBetaEPrefator valor = BetaIncompletaEPrefator(a, b, z);
            return TPontoDaCauda{menor ? valor.Caudas.Inferior : valor.Caudas.Superior, valor.Prefator / x,
                                 elasticidade(z.X.Alto)};
        };
        return InverteCaudaMenor(avalia, p, inicio(), Infinito, inferior);
    }

    // f(x) = w^a (1 - w)^b / (x B(a, b)) with a = d1/2, b = d2/2, and the tails
    // through the logarithms of the incomplete beta function at w.
    Real LnDensidade(Real x) const
    {
        if (x == 0)
            return std::log(Densidade(x));
        const TPontoBeta w = PontoDaBeta(FD1, FD2, x);
        return LnPrefatorBeta(FD1 / 2, FD2 / 2, w) - std::log(x);
    }

    Real LnAcumulada(Real x) const
    {
        const TPontoBeta w = PontoDaBeta(FD1, FD2, x);
        return LnBetaIncompleta(FD1 / 2, FD2 / 2, w).Inferior;
    }

    Real LnCauda(Real x) const
    {
        const TPontoBeta w = PontoDaBeta(FD1, FD2, x);
        return LnBetaIncompleta(FD1 / 2, FD2 / 2, w).Superior;
    }

    // An interval too narrow for its tails, from the density at each
    // stretch's start and its ratios to it there, with a = d1/2, b = d2/2,
    // t = u/x and z the point of Z:
    // f(x + u) / f(x) = (1 + t)^(a - 1) (1 + t z)^-(a + b), whose
    // logarithm's first order, t (lambda - 1) with lambda = a - (a + b) z,
    // is formed apart (its two terms nearly cancel for large a); on our own
    // shapes, only near enough to the bulk (LongeDoCentro).
    std::optional<Real> IntegralDaDensidade(Real a, Real b) const
    {
        const Real forma = FD1 / 2, outra = FD2 / 2;
        if (!FormasDoBoost(forma, outra) &&
            !(DesvioDoPrefatorBeta(forma, outra, PontoDaBeta(FD1, FD2, a)) <= quadratura::LongeDoCentro))
            return std::nullopt;
        struct TInclinacao {
            Real Z;
            Real Primeira;
        };
        const auto inclinacao = [&](Real x) {
            const TPontoBeta z = PontoDaBeta(FD1, FD2, x);
            const TRealDuplo lambda = DesvioDaMediaBeta(forma, outra, z);
            return TInclinacao{z.X.Alto, (lambda.Alto - 1) + lambda.Baixo};
        };
        const auto lnRazao = [&](Real x) {
            return [&, x, i = inclinacao(x)](Real u) {
                const Real t = u / x;
                return t * i.Primeira + (forma - 1) * LnUmMaisMenos(t) - (forma + outra) * LnUmMaisMenos(t * i.Z);
            };
        };
        const TInclinacao i = inclinacao(a);
        const Real t = (b - a) / a;
        const Real flexao = std::fabs(t * i.Primeira) + std::fabs(forma - 1) * t * t + (forma + outra) * t * t;
        return IntegralPorRazoes([&](Real x) { return Densidade(x); }, lnRazao, a, b, flexao);
    }

    Real Quantil(Real p) const { return QuantilDaF(p, true); }
    Real QuantilSuperior(Real p) const { return QuantilDaF(p, false); }

    std::optional<Real> Media() const
    {
        if (FD2 > 2)
            return FD2 / (FD2 - 2);
        return std::nullopt;
    }

    // 2 d2^2 (d1 + d2 - 2) / (d1 (d2 - 2)^2 (d2 - 4)), grouped so that no
    // factor overflows for huge degrees of freedom.
    std::optional<Real> Variancia() const
    {
        if (!(FD2 > 4))
            return std::nullopt;
        const Real razao = FD2 / (FD2 - 2);
        return 2 * razao * razao * ((FD1 + FD2 - 2) / FD1) / (FD2 - 4);
    }

    // Below d1 = 2 the density grows without bound at 0.
    std::optional<Real> Moda() const
    {
        if (FD1 > 2)
            return (FD1 - 2) / FD1 * (FD2 / (FD2 + 2));
        if (FD1 == 2)
            return 0.0L;
        return std::nullopt;
    }
};

} // namespace

std::unique_ptr<TVerdadeira> SnedecorVerdadeira(Real d1, Real d2)
{
    return std::make_unique<TVerdadeiraDe<TLeiSnedecor>>("F de Snedecor", d1, d2);
}
