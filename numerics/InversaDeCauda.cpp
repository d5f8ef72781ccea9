#include "InversaDeCauda.h"

#include "Exceptions.h"

#include <cmath>
#include <limits>

namespace {

// ln x over the positive reals, denormals included, and the steps after
// which the search gives up.
constexpr Real LnMenor = -11400;
constexpr Real LnMaior = 11356;
constexpr int LimitePassos = 400;

// Where a Halley step starts from a tail this near its target, ln P within
// 2^-24 of ln p, its error is of the third order in that, far below what
// the point's last digit can show: the step is taken and the search ends
// without a look at the tail there.
constexpr Real PertoDoAlvo = 0x1p-24L;

// About the distance in ln x from 1 to the largest real below it.
constexpr Real JuntoDeUm = std::numeric_limits<Real>::epsilon() / 2;

// The middle of the bracket; where it ends at x = 1 (the top of a Beta
// law's support), the middle in ln(-ln x): a point a few units of the last
// place below 1 (an upper quantile of Beta(2, 1/2) at 1e-10, 1 - 1e-19),
// is then some ten halvings from anywhere rather than seventy.
Real Meio(Real abaixo, Real acima)
{
    if (acima == 0 && abaixo < -JuntoDeUm)
        return -std::sqrt(-abaixo * JuntoDeUm);
    return (abaixo + acima) / 2;
}

// Newton's step on ln x, or Halley's where the point brings the density's
// elasticity (see InversaDeCauda.h).
Real Busca(const std::function<TPontoDaCauda(Real)>& avalia, Real p, Real inicio, Real maior, bool inferior)
{
    const Real lnP = std::log(p);
    Real abaixo = LnMenor, acima = std::fmin(LnMaior, std::log(maior));
    Real u = std::log(inicio);
    if (!(u > abaixo && u < acima))
        u = Meio(abaixo, acima);
    for (int passos = 0; passos < LimitePassos; ++passos) {
        const Real x = std::exp(u);
        const TPontoDaCauda ponto = avalia(x);
        const Real h = std::log(ponto.Probabilidade) - lnP;
        if (h == 0)
            return x;
        // Which way x must move to bring the tail to p.
        const bool sobe = (h < 0) == inferior;
        if (sobe)
            abaixo = u;
        else
            acima = u;
        // h' = +-x f / P, and h'' = h' (1 + e - h') with e = x f' / f.
        const Real inclinacao = (inferior ? 1 : -1) * x * ponto.Densidade / ponto.Probabilidade;
        const Real newton = h / inclinacao;
        const Real halley = newton / (1 - newton * (1 + ponto.Elasticidade - inclinacao) / 2);
        // Halley's step bends Newton's by a factor; far from the target the
        // bend can pass 2 or turn the step back, and Newton's serves.
        const Real fator = halley / newton;
        const bool deHalley = fator >= 0.5L && fator <= 2;
        // A step too small to move u ends the search, a step checked before
        // the bracket: u is itself an end of the bracket, so such a step
        // looks as if it left it.
        const auto parado = [u](Real proximo) {
            return std::fabs(proximo - u) <= 4 * std::numeric_limits<Real>::epsilon() * std::fmax(1.0L, std::fabs(u));
        };
        // The last step may pass the top of a bounded support by a unit of
        // the last place (Beta(1.1e17, 0.095), whose median is 1 - 4e-21):
        // the point stays inside.
        const auto dentro = [maior](Real v) { return std::fmin(std::exp(v), maior); };
        Real proximo = u - (deHalley ? halley : newton);
        if (std::isfinite(proximo) && parado(proximo))
            return dentro(proximo);
        if (!std::isfinite(proximo) || proximo <= abaixo || proximo >= acima)
            proximo = Meio(abaixo, acima);
        else if (deHalley && std::fabs(h) <= PertoDoAlvo)
            return dentro(proximo);
        if (parado(proximo))
            return dentro(proximo);
        u = proximo;
    }
    throw EMathError("Tail inverse did not converge");
}

} // namespace

Real InverteCauda(const std::function<Real(Real)>& probabilidade, const std::function<Real(Real)>& densidade, Real p,
                  Real inicio, Real maior, bool inferior)
{
    constexpr Real SemElasticidade = std::numeric_limits<Real>::quiet_NaN();
    return Busca([&](Real x) { return TPontoDaCauda{probabilidade(x), densidade(x), SemElasticidade}; }, p, inicio,
                 maior, inferior);
}

Real InverteCaudaMenor(const std::function<TPontoDaCauda(Real, bool)>& avalia, Real p, Real inicio, Real maior,
                       bool inferior)
{
    const bool menor = p <= 0.5L ? inferior : !inferior;
    return Busca([&](Real x) { return avalia(x, menor); }, p <= 0.5L ? p : 1 - p, inicio, maior, menor);
}

bool ProbabilidadeConfere(Real obtida, Real alvo)
{
    return std::fabs(obtida - alvo) <= 1e-6L * alvo;
}
