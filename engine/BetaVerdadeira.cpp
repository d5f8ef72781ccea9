#include "Verdadeiras.h"

#include "BetaGrande.h"
#include "BetaIncompleta.h"
#include "CaudasDaBetaDeBoost.h"
#include "InversaDeCauda.h"
#include "PoliticaBoost.h"

#include <boost/math/distributions/beta.hpp>
#include <boost/math/special_functions/beta.hpp>

#include <cmath>
#include <limits>
#include <memory>

namespace {

// True values of the beta distribution with shapes alfa, beta > 0, from the
// incomplete beta function of the numerical kernels.
class TBetaVerdadeira final : public TVerdadeira {
public:
    TBetaVerdadeira(Real alfa, Real beta);

    bool Discreta() const noexcept override { return false; }
    Real Minimo() const noexcept override { return 0; }
    Real Maximo() const noexcept override { return 1; }

protected:
    Real CalculaDensidade(Real x) const override;
    Real CalculaAcumulada(Real x) const override;
    Real CalculaCauda(Real x) const override;
    Real CalculaLnDensidade(Real x) const override;
    Real CalculaLnAcumulada(Real x) const override;
    Real CalculaLnCauda(Real x) const override;
    Real CalculaQuantil(Real p) const override;
    Real CalculaQuantilSuperior(Real p) const override;
    std::optional<Real> CalculaMedia() const override;
    std::optional<Real> CalculaVariancia() const override;
    std::optional<Real> CalculaModa() const override;

private:
    // The point where the lower tail (inferior) or the upper one is p.
    Real QuantilDaBeta(Real p, bool inferior) const;

    const Real FAlfa;
    const Real FBeta;
};

} // namespace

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

} // namespace

TBetaVerdadeira::TBetaVerdadeira(Real alfa, Real beta) : TVerdadeira("Beta"), FAlfa(alfa), FBeta(beta) {}

// Within the support, the prefactor of the incomplete beta over x (1 - x).
Real TBetaVerdadeira::CalculaDensidade(Real x) const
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

Real TBetaVerdadeira::CalculaAcumulada(Real x) const
{
    if (FormasDoBoost(FAlfa, FBeta))
        return AcumuladaDaBeta(Lei(FAlfa, FBeta), x);
    return BetaIncompleta(FAlfa, FBeta, PontoBeta(x)).Inferior;
}

Real TBetaVerdadeira::CalculaCauda(Real x) const
{
    if (FormasDoBoost(FAlfa, FBeta))
        return CaudaDaBeta(Lei(FAlfa, FBeta), x);
    return BetaIncompleta(FAlfa, FBeta, PontoBeta(x)).Superior;
}

// The search that gives the last digits starts at an approximation of the
// law (Boost's inverse costs more than the search, and in far tails gives
// up after hundreds of steps), but on Boost's uncommon shapes (see
// FormasComunsDoBoost). It runs on x itself, not on 1 - x: near 1
// the point rounds to 1 either way, and a point far below 1/2 (all the mass
// near 0, for tiny alfa) keeps its digits.
Real TBetaVerdadeira::QuantilDaBeta(Real p, bool inferior) const
{
    // x f'(x) / f(x) = (alfa - 1) - (beta - 1) x / (1 - x).
    const auto elasticidade = [&](Real x, Real y) { return (FAlfa - 1) - (FBeta - 1) * (x / y); };
    if (FormasComunsDoBoost(FAlfa, FBeta)) {
        // Boost's tails. The density only steers the steps: it comes from
        // ln B(alfa, beta) taken once, where Boost's costs as much as a tail.
        const Real lnB = std::lgamma(FAlfa) + std::lgamma(FBeta) - std::lgamma(FAlfa + FBeta);
        const auto avalia = [&](Real x, bool menor) {
            const Real densidade = std::exp((FAlfa - 1) * std::log(x) + (FBeta - 1) * std::log1p(-x) - lnB);
            return TPontoDaCauda{menor ? CalculaAcumulada(x) : CalculaCauda(x), densidade, elasticidade(x, 1 - x)};
        };
        return InverteCaudaMenor(avalia, p, InicioDoQuantilBeta(FAlfa, FBeta, p, inferior).X.Alto, 1, inferior);
    }
    if (FormasDoBoost(FAlfa, FBeta)) {
        // Boost's inverse where it lands near p, else the lower tail's
        // leading term, P(X <= x) ~ x^alfa / (alfa B(alfa, beta)), or the
        // mean; Newton's step, on Boost's own density.
        const auto acumulada = [&](Real x) { return CalculaAcumulada(x); };
        const auto cauda = [&](Real x) { return CalculaCauda(x); };
        const Lei lei(FAlfa, FBeta);
        const Real inicio =
            inferior ? InicioConferido([&] { return quantile(lei, p); }, acumulada, p,
                                       [&] {
                                           const PoliticaVerdadeira politica;
                                           return std::pow(p * FAlfa * boost::math::beta(FAlfa, FBeta, politica),
                                                           1 / FAlfa);
                                       })
                     : InicioConferido([&] { return quantile(complement(lei, p)); }, cauda, p,
                                       [&] { return FAlfa / (FAlfa + FBeta); });
        const auto avalia = [&](Real x, bool menor) {
            return TPontoDaCauda{menor ? acumulada(x) : cauda(x), CalculaDensidade(x),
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
            valor.Prefator >= LimiteDoPrefator ? valor.Prefator / x / ponto.Y.Alto : CalculaDensidade(x);
        return TPontoDaCauda{menor ? valor.Caudas.Inferior : valor.Caudas.Superior, densidade,
                             elasticidade(x, ponto.Y.Alto)};
    };
    return InverteCaudaMenor(avalia, p, InicioDoQuantilBeta(FAlfa, FBeta, p, inferior).X.Alto, 1, inferior);
}

// x^(alfa - 1) (1 - x)^(beta - 1) / B(alfa, beta) and the tails through the
// logarithms of the incomplete beta function (see BetaRegularizada.h).
Real TBetaVerdadeira::CalculaLnDensidade(Real x) const
{
    if (x == 0 || x == 1)
        return std::log(CalculaDensidade(x));
    return LnPrefatorBeta(FAlfa, FBeta, PontoBeta(x)) - std::log(x) - std::log1p(-x);
}

Real TBetaVerdadeira::CalculaLnAcumulada(Real x) const
{
    return LnBetaIncompleta(FAlfa, FBeta, PontoBeta(x)).Inferior;
}

Real TBetaVerdadeira::CalculaLnCauda(Real x) const
{
    return LnBetaIncompleta(FAlfa, FBeta, PontoBeta(x)).Superior;
}

Real TBetaVerdadeira::CalculaQuantil(Real p) const
{
    return QuantilDaBeta(p, true);
}

Real TBetaVerdadeira::CalculaQuantilSuperior(Real p) const
{
    return QuantilDaBeta(p, false);
}

std::optional<Real> TBetaVerdadeira::CalculaMedia() const
{
    return FAlfa / (FAlfa + FBeta);
}

// alfa beta / ((alfa + beta)^2 (alfa + beta + 1)), as a product of ratios
// so that huge shapes do not overflow.
std::optional<Real> TBetaVerdadeira::CalculaVariancia() const
{
    const Real soma = FAlfa + FBeta;
    return FAlfa / soma * (FBeta / soma) / (soma + 1);
}

// Shapes below 1 make the density grow without bound at an end, and
// alfa = beta = 1 is flat: no mode in either case.
std::optional<Real> TBetaVerdadeira::CalculaModa() const
{
    if (FAlfa > 1 && FBeta > 1)
        return (FAlfa - 1) / (FAlfa + FBeta - 2);
    if (FAlfa == 1 && FBeta > 1)
        return 0.0L;
    if (FAlfa > 1 && FBeta == 1)
        return 1.0L;
    return std::nullopt;
}

std::unique_ptr<TVerdadeira> BetaVerdadeira(Real alfa, Real beta)
{
    return std::make_unique<TBetaVerdadeira>(alfa, beta);
}
