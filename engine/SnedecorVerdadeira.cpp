#include "Verdadeiras.h"

#include "BetaGrande.h"
#include "BetaIncompleta.h"
#include "CaudasDaBetaDeBoost.h"
#include "InversaDeCauda.h"
#include "PoliticaBoost.h"

#include <boost/math/distributions/fisher_f.hpp>
#include <boost/math/special_functions/beta.hpp>

#include <cmath>
#include <limits>
#include <memory>

namespace {

// True values of Snedecor's F distribution with d1, d2 > 0 degrees of freedom.
class TSnedecorVerdadeira final : public TVerdadeira {
public:
    TSnedecorVerdadeira(Real d1, Real d2);

    bool Discreta() const noexcept override { return false; }
    Real Minimo() const noexcept override { return 0; }
    Real Maximo() const noexcept override;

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
    Real QuantilDaF(Real p, bool inferior) const;

    const Real FD1;
    const Real FD2;
};

} // namespace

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

} // namespace

TSnedecorVerdadeira::TSnedecorVerdadeira(Real d1, Real d2) : TVerdadeira("F de Snedecor"), FD1(d1), FD2(d2) {}

Real TSnedecorVerdadeira::Maximo() const noexcept
{
    return std::numeric_limits<Real>::infinity();
}

// For d1 < 2 the density has its pole at 0, for d1 = 2 it is 1 there.
// Elsewhere it is the prefactor of the incomplete beta at the point of Z
// over x: f(x) = f_Z(z) dz/dx, and dz/dx = z (1 - z) / x.
Real TSnedecorVerdadeira::CalculaDensidade(Real x) const
{
    if (x == 0)
        return FD1 < 2 ? std::numeric_limits<Real>::infinity() : FD1 == 2 ? 1 : 0;
    if (FormasDoBoost(FD1 / 2, FD2 / 2))
        return pdf(Lei(FD1, FD2), x);
    return PrefatorBeta(FD1 / 2, FD2 / 2, PontoDaBeta(FD1, FD2, x)) / x;
}

Real TSnedecorVerdadeira::CalculaAcumulada(Real x) const
{
    if (FormasDoBoost(FD1 / 2, FD2 / 2))
        return AcumuladaDaBeta(Lei(FD1, FD2), x);
    return BetaIncompleta(FD1 / 2, FD2 / 2, PontoDaBeta(FD1, FD2, x)).Inferior;
}

Real TSnedecorVerdadeira::CalculaCauda(Real x) const
{
    if (FormasDoBoost(FD1 / 2, FD2 / 2))
        return CaudaDaBeta(Lei(FD1, FD2), x);
    return BetaIncompleta(FD1 / 2, FD2 / 2, PontoDaBeta(FD1, FD2, x)).Superior;
}

// The search that gives the last digits starts at that of Z, taken to X
// through its side nearer 0 (Boost's inverse costs more than the search,
// and in far tails gives up after hundreds of steps), but on Boost's
// uncommon shapes (see FormasComunsDoBoost).
Real TSnedecorVerdadeira::QuantilDaF(Real p, bool inferior) const
{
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
            return TPontoDaCauda{menor ? CalculaAcumulada(x) : CalculaCauda(x), densidade, elasticidade(z.X.Alto)};
        };
        return InverteCaudaMenor(avalia, p, inicio(), Infinito, inferior);
    }
    if (FormasDoBoost(a, b)) {
        // Boost's inverse where it lands near p, else the tails' leading
        // terms: with B = B(a, b), P(X <= x) ~ (d1 x/d2)^a / (a B) and
        // P(X > x) ~ (d2/(d1 x))^b / (b B); Newton's step, on Boost's own
        // density.
        const auto acumulada = [&](Real x) { return CalculaAcumulada(x); };
        const auto cauda = [&](Real x) { return CalculaCauda(x); };
        const Lei lei(FD1, FD2);
        const PoliticaVerdadeira politica;
        const Real x0 =
            inferior ? InicioConferido([&] { return quantile(lei, p); }, acumulada, p,
                                       [&] {
                                           return FD2 / FD1 *
                                                  std::pow(p * a * boost::math::beta(a, b, politica), 1 / a);
                                       })
                     : InicioConferido([&] { return quantile(complement(lei, p)); }, cauda, p, [&] {
                           return FD2 / FD1 / std::pow(p * b * boost::math::beta(a, b, politica), 1 / b);
                       });
        const auto avalia = [&](Real x, bool menor) {
            return TPontoDaCauda{menor ? acumulada(x) : cauda(x), CalculaDensidade(x),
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
Real TSnedecorVerdadeira::CalculaLnDensidade(Real x) const
{
    if (x == 0)
        return std::log(CalculaDensidade(x));
    const TPontoBeta w = PontoDaBeta(FD1, FD2, x);
    return LnPrefatorBeta(FD1 / 2, FD2 / 2, w) - std::log(x);
}

Real TSnedecorVerdadeira::CalculaLnAcumulada(Real x) const
{
    const TPontoBeta w = PontoDaBeta(FD1, FD2, x);
    return LnBetaIncompleta(FD1 / 2, FD2 / 2, w).Inferior;
}

Real TSnedecorVerdadeira::CalculaLnCauda(Real x) const
{
    const TPontoBeta w = PontoDaBeta(FD1, FD2, x);
    return LnBetaIncompleta(FD1 / 2, FD2 / 2, w).Superior;
}

Real TSnedecorVerdadeira::CalculaQuantil(Real p) const
{
    return QuantilDaF(p, true);
}

Real TSnedecorVerdadeira::CalculaQuantilSuperior(Real p) const
{
    return QuantilDaF(p, false);
}

std::optional<Real> TSnedecorVerdadeira::CalculaMedia() const
{
    if (FD2 > 2)
        return FD2 / (FD2 - 2);
    return std::nullopt;
}

// 2 d2^2 (d1 + d2 - 2) / (d1 (d2 - 2)^2 (d2 - 4)), grouped so that no
// factor overflows for huge degrees of freedom.
std::optional<Real> TSnedecorVerdadeira::CalculaVariancia() const
{
    if (!(FD2 > 4))
        return std::nullopt;
    const Real razao = FD2 / (FD2 - 2);
    return 2 * razao * razao * ((FD1 + FD2 - 2) / FD1) / (FD2 - 4);
}

// Below d1 = 2 the density grows without bound at 0.
std::optional<Real> TSnedecorVerdadeira::CalculaModa() const
{
    if (FD1 > 2)
        return (FD1 - 2) / FD1 * (FD2 / (FD2 + 2));
    if (FD1 == 2)
        return 0.0L;
    return std::nullopt;
}

std::unique_ptr<TVerdadeira> SnedecorVerdadeira(Real d1, Real d2)
{
    return std::make_unique<TSnedecorVerdadeira>(d1, d2);
}
