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

} // namespace

Real InverteCauda(const std::function<Real(Real)>& probabilidade, const std::function<Real(Real)>& densidade, Real p,
                  Real inicio, Real maior, bool inferior)
{
    const Real lnP = std::log(p);
    Real abaixo = LnMenor, acima = std::fmin(LnMaior, std::log(maior));
    Real u = std::log(inicio);
    if (!(u > abaixo && u < acima))
        u = (abaixo + acima) / 2;
    for (int passos = 0; passos < LimitePassos; ++passos) {
        const Real x = std::exp(u);
        const Real cauda = probabilidade(x);
        const Real h = std::log(cauda) - lnP;
        if (h == 0)
            return x;
        // Which way x must move to bring the tail to p.
        const bool sobe = (h < 0) == inferior;
        if (sobe)
            abaixo = u;
        else
            acima = u;
        const Real inclinacao = (inferior ? 1 : -1) * x * densidade(x) / cauda;
        // A step too small to move u ends the search, a Newton step checked
        // before the bracket: u is itself an end of the bracket, so such a
        // step looks as if it left it.
        const auto parado = [u](Real proximo) {
            return std::fabs(proximo - u) <= 4 * std::numeric_limits<Real>::epsilon() * std::fmax(1.0L, std::fabs(u));
        };
        Real proximo = u - h / inclinacao;
        if (std::isfinite(proximo) && parado(proximo))
            return std::exp(proximo);
        if (!std::isfinite(proximo) || proximo <= abaixo || proximo >= acima)
            proximo = (abaixo + acima) / 2;
        if (parado(proximo))
            return std::exp(proximo);
        u = proximo;
    }
    throw EMathError("Tail inverse did not converge");
}

Real InverteCaudaMenor(const std::function<Real(Real)>& acumulada, const std::function<Real(Real)>& cauda,
                       const std::function<Real(Real)>& densidade, Real p, Real inicio, Real maior, bool inferior)
{
    if (p <= 0.5L)
        return InverteCauda(inferior ? acumulada : cauda, densidade, p, inicio, maior, inferior);
    return InverteCauda(inferior ? cauda : acumulada, densidade, 1 - p, inicio, maior, !inferior);
}

bool ProbabilidadeConfere(Real obtida, Real alvo)
{
    return std::fabs(obtida - alvo) <= 1e-6L * alvo;
}
