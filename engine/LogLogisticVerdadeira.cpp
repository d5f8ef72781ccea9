#include "Verdadeiras.h"

#include "PoliticaBoost.h"
#include "Potencia.h"

#include <boost/math/special_functions/sin_pi.hpp>

#include <cmath>
#include <limits>
#include <memory>
#include <numbers>

namespace {

// True values of the log-logistic distribution, by its shape alfa and scale beta.
class TLogLogisticVerdadeira final : public TVerdadeira {
public:
    TLogLogisticVerdadeira(Real alfa, Real beta);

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
    const Real FAlfa;
    const Real FBeta;
};

} // namespace

// Boost has no log-logistic distribution. With v = (x/beta)^alfa,
// F = v/(1 + v) and P(X > x) = 1/(1 + v), each written around whichever of v
// and 1/v is below 1, so both tails keep their digits; v itself comes with
// the rounding of x/beta carried exactly (see Potencia.h).

namespace {

constexpr Real Infinito = std::numeric_limits<Real>::infinity();

// Outside [Pequeno, 1/Pequeno] the factor (1 + v)^2 is 1 or v^2 to the last bit.
const Real Pequeno = std::ldexp(1.0L, -70);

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

} // namespace

TLogLogisticVerdadeira::TLogLogisticVerdadeira(Real alfa, Real beta)
    : TVerdadeira("Log-logistic"), FAlfa(alfa), FBeta(beta)
{
}

Real TLogLogisticVerdadeira::Maximo() const noexcept
{
    return Infinito;
}

// f(x) = (alfa/x) F(x) P(X > x); where v is tiny or huge, the powers
// alfa (x/beta)^(alfa - 1) / beta and alfa (x/beta)^-alfa / x are formed
// directly, so that the density survives when v under- or overflows.
Real TLogLogisticVerdadeira::CalculaDensidade(Real x) const
{
    if (x == 0)
        return DensidadeNaOrigem(FAlfa, FBeta);
    const Real v = PotenciaDaRazao(x, FBeta, FAlfa);
    if (v < Pequeno)
        return FAlfa * (PotenciaDaRazao(x, FBeta, FAlfa - 1) / FBeta);
    if (v > 1 / Pequeno)
        return FAlfa * (PotenciaDaRazao(x, FBeta, -FAlfa) / x);
    const Real menor = v <= 1 ? v : 1 / v;
    return FAlfa * (menor / ((1 + menor) * (1 + menor)) / x);
}

Real TLogLogisticVerdadeira::CalculaAcumulada(Real x) const
{
    const Real v = PotenciaDaRazao(x, FBeta, FAlfa);
    return v <= 1 ? v / (1 + v) : 1 / (1 + 1 / v);
}

Real TLogLogisticVerdadeira::CalculaCauda(Real x) const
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
Real TLogLogisticVerdadeira::CalculaLnDensidade(Real x) const
{
    if (x == 0)
        return FAlfa == 1 ? -std::log(FBeta) : std::log(DensidadeNaOrigem(FAlfa, FBeta));
    const Real l = LnPotenciaDaRazao(x, FBeta, FAlfa);
    const Real uns = std::log1p(std::exp(-std::fabs(l)));
    return (std::log(FAlfa) - std::log(x)) - std::fabs(l) - 2 * uns;
}

Real TLogLogisticVerdadeira::CalculaLnAcumulada(Real x) const
{
    if (x == 0)
        return -Infinito;
    const Real l = LnPotenciaDaRazao(x, FBeta, FAlfa);
    return l <= 0 ? l - std::log1p(std::exp(l)) : -std::log1p(std::exp(-l));
}

Real TLogLogisticVerdadeira::CalculaLnCauda(Real x) const
{
    const Real l = LnPotenciaDaRazao(x, FBeta, FAlfa);
    return l <= 0 ? -std::log1p(std::exp(l)) : -l - std::log1p(std::exp(-l));
}

// beta (p/(1 - p))^(1/alfa); 1 - p is exact from p = 1/2 up.
Real TLogLogisticVerdadeira::CalculaQuantil(Real p) const
{
    return VezesPotencia(FBeta, p / (1 - p), 1 / FAlfa);
}

Real TLogLogisticVerdadeira::CalculaQuantilSuperior(Real p) const
{
    return VezesPotencia(FBeta, (1 - p) / p, 1 / FAlfa);
}

// beta b / sin(b) with b = pi/alfa, for alfa > 1. Near alfa = 1, sin(b) is
// taken as sin(pi (alfa - 1)/alfa), whose argument keeps its digits.
std::optional<Real> TLogLogisticVerdadeira::CalculaMedia() const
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
std::optional<Real> TLogLogisticVerdadeira::CalculaVariancia() const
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
std::optional<Real> TLogLogisticVerdadeira::CalculaModa() const
{
    if (FAlfa < 1)
        return std::nullopt;
    if (FAlfa == 1)
        return 0.0L;
    return VezesPotencia(FBeta, (FAlfa - 1) / (FAlfa + 1), 1 / FAlfa);
}

std::unique_ptr<TVerdadeira> LogLogisticVerdadeira(Real alfa, Real beta)
{
    return std::make_unique<TLogLogisticVerdadeira>(alfa, beta);
}
