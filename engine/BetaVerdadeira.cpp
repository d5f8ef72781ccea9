#include "Verdadeiras.h"

#include "BetaGrande.h"
#include "BetaIncompleta.h"
#include "CaudasDaBetaDeBoost.h"
#include "InversaDeCauda.h"
#include "LnUmMais.h"
#include "PoliticaBoost.h"
#include "Quadratura.h"
#include "VerdadeiraDe.h"

#include <boost/math/distributions/beta.hpp>
#include <boost/math/special_functions/beta.hpp>

#include <cmath>
#include <limits>
#include <memory>

namespace {

using Lei = boost::math::beta_distribution<Real, PoliticaVerdadeira>;

// Below this the prefactor x^a (1 - x)^b / B(a, b) has lost digits to the
// bottom of the range while the density, the prefactor over x (1 - x), may
// not have (Beta(2, 3) at x = 1e-3000: 1.2e-2999): there it is taken
// through logarithms.
constexpr Real LimiteDoPrefator = std::numeric_limits<Real>::min() * 0x1p64L;

// The density at an end of the support, where the shape s of that end puts
// a pole (s < 1), the value 1 / B(a, b) (s = 1, with the other shape o: o),
// or 0.
Real DensidadeNaPonta(Real s, Real o)
{
    if (s < 1)
        return std::numeric_limits<Real>::infinity();
    return s == 1 ? o : 0;
}

struct TLeiBeta {
    static constexpr bool Discreta = false;

    const Real FAlfa;
    const Real FBeta;

    Real Minimo() const { return 0; }
    Real Maximo() const { return 1; }

    // Within the support, the prefactor of the incomplete beta over x (1 - x).
    Real Densidade(Real x) const
    {
        if (x == 0)
            return DensidadeNaPonta(FAlfa, FBeta);
        if (x == 1)
            return DensidadeNaPonta(FBeta, FAlfa);
        if (FormasDoBoost(FAlfa, FBeta))
            return pdf(Lei(FAlfa, FBeta), x);
        const TPontoBeta ponto = PontoBeta(x);
        const Real prefator = PrefatorBeta(FAlfa, FBeta, ponto);
        if (prefator >= LimiteDoPrefator)
            return prefator / x / ponto.Y.Alto;
        const TRealDuplo ln = LnPrefatorBeta(FAlfa, FBeta, DesvioDaMediaBeta(FAlfa, FBeta, ponto));
        return ExpDuplo(ln - TRealDuplo{std::log(x), 0} - TRealDuplo{std::log(ponto.Y.Alto), 0});
    }

    Real Acumulada(Real x) const
    {
        const TPontoBeta ponto = PontoBeta(x);
        if (CaudasDoBoost(FAlfa, FBeta, ponto))
            return AcumuladaDaBeta(Lei(FAlfa, FBeta), x);
        return BetaIncompleta(FAlfa, FBeta, ponto).Inferior;
    }

    Real Cauda(Real x) const
    {
        const TPontoBeta ponto = PontoBeta(x);
        if (CaudasDoBoost(FAlfa, FBeta, ponto))
            return CaudaDaBeta(Lei(FAlfa, FBeta), x);
        return BetaIncompleta(FAlfa, FBeta, ponto).Superior;
    }

    // The point where the lower tail (inferior) or the upper one is p.
    // The search that gives the last digits starts at an approximation of the
    // law (Boost's inverse costs more than the search, and in far tails gives
    // up after hundreds of steps), but on Boost's uncommon shapes (see
    // FormasComunsDoBoost). It runs on x itself, not on 1 - x: near 1
    // the point rounds to 1 either way, and a point far below 1/2 (all the mass
    // near 0, for tiny alfa) keeps its digits.
    Real QuantilDaBeta(Real p, bool inferior) const
    {
        // A symmetric law's middle is 1/2; with tiny shapes the tails round
        // to 1/2 over most of (0, 1), and the search would stop anywhere.
        if (FAlfa == FBeta && p == 0.5L)
            return 0.5L;
        // x f'(x) / f(x) = (alfa - 1) - (beta - 1) x / (1 - x).
        const auto elasticidade = [&](Real x, Real y) { return (FAlfa - 1) - (FBeta - 1) * (x / y); };
        if (FormasComunsDoBoost(FAlfa, FBeta)) {
            // Boost's tails. The density only steers the steps: it comes from
            // ln B(alfa, beta) taken once, where Boost's costs as much as a tail.
            const Real lnB = std::lgamma(FAlfa) + std::lgamma(FBeta) - std::lgamma(FAlfa + FBeta);
            const auto avalia = [&](Real x, bool menor) {
                const Real densidade = std::exp((FAlfa - 1) * std::log(x) + (FBeta - 1) * std::log1p(-x) - lnB);
                return TPontoDaCauda{menor ? Acumulada(x) : Cauda(x), densidade, elasticidade(x, 1 - x)};
            };
            return InverteCaudaMenor(avalia, p, InicioDoQuantilBeta(FAlfa, FBeta, p, inferior).X.Alto, 1, inferior);
        }
        if (FormasDoBoost(FAlfa, FBeta)) {
            // From the lower tail's leading term, P(X <= x) ~ x^alfa / (alfa
            // B(alfa, beta)), or the mean; Newton's step, on Boost's own
            // density. Not from Boost's inverse: on tiny shapes its bracketing
            // can run on without end once its steps are spent.
            const auto acumulada = [&](Real x) { return Acumulada(x); };
            const auto cauda = [&](Real x) { return Cauda(x); };
            const PoliticaVerdadeira politica;
            const Real inicio = inferior ? std::pow(p * FAlfa * boost::math::beta(FAlfa, FBeta, politica), 1 / FAlfa)
                                         : FAlfa / (FAlfa + FBeta);
            const auto avalia = [&](Real x, bool menor) {
                return TPontoDaCauda{menor ? acumulada(x) : cauda(x), Densidade(x),
                                     std::numeric_limits<Real>::quiet_NaN()};
            };
            return InverteCaudaMenor(avalia, p, inicio, 1, inferior);
        }
        // The tails and the density from one evaluation, which forms the
        // prefactor for both.
        const auto avalia = [&](Real x, bool menor) {
            const TPontoBeta ponto = PontoBeta(x);
            const TBetaEPrefator valor = BetaIncompletaEPrefator(FAlfa, FBeta, ponto);
            const Real densidade =
                valor.Prefator >= LimiteDoPrefator ? valor.Prefator / x / ponto.Y.Alto : Densidade(x);
            return TPontoDaCauda{menor ? valor.Caudas.Inferior : valor.Caudas.Superior, densidade,
                                 elasticidade(x, ponto.Y.Alto)};
        };
        return InverteCaudaMenor(avalia, p, InicioDoQuantilBeta(FAlfa, FBeta, p, inferior).X.Alto, 1, inferior);
    }

    // x^(alfa - 1) (1 - x)^(beta - 1) / B(alfa, beta) and the tails through the
    // logarithms of the incomplete beta function (see BetaRegularizada.h).
    Real LnDensidade(Real x) const
    {
        if (x == 0 || x == 1)
            return std::log(Densidade(x));
        return LnPrefatorBeta(FAlfa, FBeta, PontoBeta(x)) - std::log(x) - std::log1p(-x);
    }

    Real LnAcumulada(Real x) const { return LnBetaIncompleta(FAlfa, FBeta, PontoBeta(x)).Inferior; }
    Real LnCauda(Real x) const { return LnBetaIncompleta(FAlfa, FBeta, PontoBeta(x)).Superior; }
    // An interval too narrow for its tails, from the density at each
    // stretch's start and its ratios to it there,
    // f(x + u) / f(x) = (1 + u/x)^(alfa - 1) (1 - u/(1 - x))^(beta - 1),
    // whose logarithm's first order, u (lambda - (1 - 2x)) / (x (1 - x))
    // with lambda = alfa - (alfa + beta) x, is formed apart (its two terms
    // nearly cancel for large shapes); on our own shapes, only near enough
    // to the bulk (LongeDoCentro).
    std::optional<Real> IntegralDaDensidade(Real a, Real b) const
    {
        if (!FormasDoBoost(FAlfa, FBeta) &&
            !(DesvioDoPrefatorBeta(FAlfa, FBeta, PontoBeta(a)) <= quadratura::LongeDoCentro))
            return std::nullopt;
        const auto inclinacao = [&](Real x) {
            const TPontoBeta ponto = PontoBeta(x);
            const TRealDuplo lambda = DesvioDaMediaBeta(FAlfa, FBeta, ponto);
            return ((lambda.Alto - (ponto.Y.Alto - x)) + lambda.Baixo) / (x * ponto.Y.Alto);
        };
        const auto lnRazao = [&](Real x) {
            return [&, x, primeira = inclinacao(x)](Real u) {
                return u * primeira + (FAlfa - 1) * LnUmMaisMenos(u / x) + (FBeta - 1) * LnUmMaisMenos(-u / (1 - x));
            };
        };
        const Real largura = b - a;
        const Real flexao = std::fabs(largura * inclinacao(a)) +
                            std::fabs(FAlfa - 1) * (largura / a) * (largura / a) +
                            std::fabs(FBeta - 1) * (largura / (1 - b)) * (largura / (1 - b));
        return IntegralPorRazoes([&](Real x) { return Densidade(x); }, lnRazao, a, b, flexao);
    }

    Real Quantil(Real p) const { return QuantilDaBeta(p, true); }
    Real QuantilSuperior(Real p) const { return QuantilDaBeta(p, false); }
    std::optional<Real> Media() const { return FAlfa / (FAlfa + FBeta); }

    // alfa beta / ((alfa + beta)^2 (alfa + beta + 1)), as a product of ratios
    // so that huge shapes do not overflow.
    std::optional<Real> Variancia() const
    {
        const Real soma = FAlfa + FBeta;
        return FAlfa / soma * (FBeta / soma) / (soma + 1);
    }

    // Shapes below 1 make the density grow without bound at an end, and
    // alfa = beta = 1 is flat: no mode in either case.
    std::optional<Real> Moda() const
    {
        if (FAlfa > 1 && FBeta > 1)
            return (FAlfa - 1) / (FAlfa + FBeta - 2);
        if (FAlfa == 1 && FBeta > 1)
            return 0.0L;
        if (FAlfa > 1 && FBeta == 1)
            return 1.0L;
        return std::nullopt;
    }
};

} // namespace

std::unique_ptr<TVerdadeira> BetaVerdadeira(Real alfa, Real beta)
{
    return std::make_unique<TVerdadeiraDe<TLeiBeta>>("Beta", alfa, beta);
}
