#include "BetaVerdadeira.h"

#include "BetaRegularizada.h"
#include "FormaDaBeta.h"
#include "InversaDeCauda.h"
#include "PoliticaBoost.h"

#include <boost/math/distributions/beta.hpp>
#include <boost/math/special_functions/beta.hpp>

#include <cmath>
#include <exception>
#include <limits>
#include <stdexcept>

namespace {

using Lei = boost::math::beta_distribution<Real, PoliticaVerdadeira>;

} // namespace

TBetaVerdadeira::TBetaVerdadeira(Real alfa, Real beta) : TVerdadeira("Beta"), FAlfa(alfa), FBeta(beta) {}

void TBetaVerdadeira::ExigeFormasAlcancaveis() const
{
    ExigeFormasDaBeta(FAlfa, FBeta);
}

// Shapes below 1 put a pole at the end they belong to; Boost calls that an
// overflow.
Real TBetaVerdadeira::CalculaDensidade(Real x) const
{
    ExigeFormasAlcancaveis();
    if ((x == 0 && FAlfa < 1) || (x == 1 && FBeta < 1))
        return std::numeric_limits<Real>::infinity();
    return pdf(Lei(FAlfa, FBeta), x);
}

Real TBetaVerdadeira::CalculaAcumulada(Real x) const
{
    ExigeFormasAlcancaveis();
    return AcumuladaDaBeta(Lei(FAlfa, FBeta), x);
}

Real TBetaVerdadeira::CalculaCauda(Real x) const
{
    ExigeFormasAlcancaveis();
    return CaudaDaBeta(Lei(FAlfa, FBeta), x);
}

// x^(alfa - 1) (1 - x)^(beta - 1) / B(alfa, beta) and the tails through the
// logarithms of the incomplete beta function (see BetaRegularizada.h).
Real TBetaVerdadeira::CalculaLnDensidade(Real x) const
{
    if (x == 0 || x == 1)
        return std::log(CalculaDensidade(x));
    return LnPrefixoBeta(FAlfa, FBeta, x, 1 - x) - std::log(x) - std::log1p(-x);
}

Real TBetaVerdadeira::CalculaLnAcumulada(Real x) const
{
    return LnBetaIncompleta(FAlfa, FBeta, x, 1 - x).Inferior;
}

Real TBetaVerdadeira::CalculaLnCauda(Real x) const
{
    return LnBetaIncompleta(FAlfa, FBeta, x, 1 - x).Superior;
}

// Boost's inverse where it lands near p, else the tail's leading term,
// P(X <= x) ~ x^alfa / (alfa B(alfa, beta)), starts the search that gives
// the last digits.
Real TBetaVerdadeira::CalculaQuantil(Real p) const
{
    ExigeFormasAlcancaveis();
    const Lei lei(FAlfa, FBeta);
    const auto acumulada = [&](Real x) { return cdf(lei, x); };
    const auto cauda = [&](Real x) { return cdf(complement(lei, x)); };
    const Real inicio = InicioConferido([&] { return quantile(lei, p); }, acumulada, p, [&] {
        const PoliticaVerdadeira politica;
        return std::pow(p * FAlfa * boost::math::beta(FAlfa, FBeta, politica), 1 / FAlfa);
    });
    return InverteCaudaMenor(acumulada, cauda, [&](Real x) { return pdf(lei, x); }, p, inicio, 1, true);
}

// The search runs on x itself, not on 1 - x: near 1 the point rounds to 1
// either way, and a point far below 1/2 (all the mass near 0, for tiny alfa)
// keeps its digits. Without Boost's answer it starts at the mean.
Real TBetaVerdadeira::CalculaQuantilSuperior(Real p) const
{
    ExigeFormasAlcancaveis();
    const Lei lei(FAlfa, FBeta);
    const auto acumulada = [&](Real x) { return cdf(lei, x); };
    const auto cauda = [&](Real x) { return cdf(complement(lei, x)); };
    const Real inicio = InicioConferido([&] { return quantile(complement(lei, p)); }, cauda, p,
                                        [&] { return FAlfa / (FAlfa + FBeta); });
    return InverteCaudaMenor(acumulada, cauda, [&](Real x) { return pdf(lei, x); }, p, inicio, 1, false);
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
