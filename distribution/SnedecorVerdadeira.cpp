#include "SnedecorVerdadeira.h"

#include "BetaRegularizada.h"
#include "FormaDaBeta.h"
#include "InversaDeCauda.h"
#include "PoliticaBoost.h"

#include <boost/math/distributions/fisher_f.hpp>
#include <boost/math/special_functions/beta.hpp>

#include <cmath>
#include <exception>
#include <limits>
#include <stdexcept>

namespace {

using Lei = boost::math::fisher_f_distribution<Real, PoliticaVerdadeira>;

// The point of the beta function, w = d1 x / (d1 x + d2), and 1 - w, each
// formed from the smaller of v = d1 x / d2 and 1/v so that neither
// overflows nor is 1 less a small number.
struct TPontoBeta {
    Real W;
    Real Resto;
};

TPontoBeta PontoBeta(Real d1, Real d2, Real x)
{
    const Real v = d1 / d2 * x;
    if (v <= 1)
        return {v / (1 + v), 1 / (1 + v)};
    const Real inverso = d2 / d1 / x;
    return {1 / (1 + inverso), inverso / (1 + inverso)};
}

} // namespace

TSnedecorVerdadeira::TSnedecorVerdadeira(Real d1, Real d2) : TVerdadeira("F de Snedecor"), FD1(d1), FD2(d2) {}

void TSnedecorVerdadeira::ExigeFormasAlcancaveis() const
{
    ExigeFormasDaBeta(FD1 / 2, FD2 / 2);
}

Real TSnedecorVerdadeira::Maximo() const noexcept
{
    return std::numeric_limits<Real>::infinity();
}

// For d1 < 2 the density has its pole at 0; Boost calls that an overflow.
Real TSnedecorVerdadeira::CalculaDensidade(Real x) const
{
    ExigeFormasAlcancaveis();
    if (x == 0 && FD1 < 2)
        return std::numeric_limits<Real>::infinity();
    return pdf(Lei(FD1, FD2), x);
}

Real TSnedecorVerdadeira::CalculaAcumulada(Real x) const
{
    ExigeFormasAlcancaveis();
    return AcumuladaDaBeta(Lei(FD1, FD2), x);
}

Real TSnedecorVerdadeira::CalculaCauda(Real x) const
{
    ExigeFormasAlcancaveis();
    return CaudaDaBeta(Lei(FD1, FD2), x);
}

// f(x) = w^a (1 - w)^b / (x B(a, b)) with a = d1/2, b = d2/2, and the tails
// through the logarithms of the incomplete beta function at w.
Real TSnedecorVerdadeira::CalculaLnDensidade(Real x) const
{
    if (x == 0)
        return std::log(CalculaDensidade(x));
    const TPontoBeta w = PontoBeta(FD1, FD2, x);
    return LnPrefixoBeta(FD1 / 2, FD2 / 2, w.W, w.Resto) - std::log(x);
}

Real TSnedecorVerdadeira::CalculaLnAcumulada(Real x) const
{
    const TPontoBeta w = PontoBeta(FD1, FD2, x);
    return LnBetaIncompleta(FD1 / 2, FD2 / 2, w.W, w.Resto).Inferior;
}

Real TSnedecorVerdadeira::CalculaLnCauda(Real x) const
{
    const TPontoBeta w = PontoBeta(FD1, FD2, x);
    return LnBetaIncompleta(FD1 / 2, FD2 / 2, w.W, w.Resto).Superior;
}

// Boost's inverse where it lands near p, else the tails' leading terms,
// start the search that gives the last digits: with a = d1/2, b = d2/2 and
// B = B(a, b), P(X <= x) ~ (d1 x/d2)^a / (a B) and
// P(X > x) ~ (d2/(d1 x))^b / (b B).
Real TSnedecorVerdadeira::CalculaQuantil(Real p) const
{
    ExigeFormasAlcancaveis();
    const Lei lei(FD1, FD2);
    const auto acumulada = [&](Real x) { return cdf(lei, x); };
    const auto cauda = [&](Real x) { return cdf(complement(lei, x)); };
    const Real inicio = InicioConferido([&] { return quantile(lei, p); }, acumulada, p, [&] {
        const PoliticaVerdadeira politica;
        const Real a = FD1 / 2, b = FD2 / 2;
        return FD2 / FD1 * std::pow(p * a * boost::math::beta(a, b, politica), 1 / a);
    });
    return InverteCaudaMenor(acumulada, cauda, [&](Real x) { return pdf(lei, x); }, p, inicio,
                             std::numeric_limits<Real>::infinity(), true);
}

Real TSnedecorVerdadeira::CalculaQuantilSuperior(Real p) const
{
    ExigeFormasAlcancaveis();
    const Lei lei(FD1, FD2);
    const auto acumulada = [&](Real x) { return cdf(lei, x); };
    const auto cauda = [&](Real x) { return cdf(complement(lei, x)); };
    const Real inicio = InicioConferido([&] { return quantile(complement(lei, p)); }, cauda, p, [&] {
        const PoliticaVerdadeira politica;
        const Real a = FD1 / 2, b = FD2 / 2;
        return FD2 / FD1 / std::pow(p * b * boost::math::beta(a, b, politica), 1 / b);
    });
    return InverteCaudaMenor(acumulada, cauda, [&](Real x) { return pdf(lei, x); }, p, inicio,
                             std::numeric_limits<Real>::infinity(), false);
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
