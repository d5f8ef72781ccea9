#include "Potencia.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr Real Infinito = std::numeric_limits<Real>::infinity();

// Beyond any binary exponent an 80-bit result can reach.
constexpr long Fora = 1L << 20;

// m^e * 2^(n e) for m in [1/2, 2) and a whole n, as f * 2^k with f near 1:
// the whole part of the exponent n e (kept exactly through its fma
// remainder) is split off before anything is raised.
Real Escalada(Real m, Real n, Real e, long& k)
{
    const Real produto = e * n;
    const Real resto = std::fma(e, n, -produto) + e * std::log2(m);
    const Real inteiro = std::nearbyint(produto + resto);
    if (!(std::fabs(inteiro) < Fora)) {
        k = inteiro > 0 ? Fora : -Fora;
        return 1;
    }
    k = static_cast<long>(inteiro);
    return std::exp2((produto - inteiro) + resto);
}

Real Escala(Real f, long k)
{
    return std::ldexp(f, static_cast<int>(std::clamp(k, -Fora, Fora)));
}

// 0^e.
Real PotenciaDeZero(Real e)
{
    return e > 0 ? 0 : (e == 0 ? 1 : Infinito);
}

} // namespace

Real PotenciaDaRazao(Real x, Real beta, Real e)
{
    if (x == 0)
        return PotenciaDeZero(e);
    const Real u = x / beta;
    if (std::isnormal(u)) {
        const Real potencia = std::pow(u, e);
        if (!std::isnormal(potencia))
            return potencia;
        // x = u beta + r exactly, so (x/beta)^e = u^e (1 + r/x)^e, and to
        // first order the remainder adds e r/x to the power's relative size.
        const Real r = std::fma(-u, beta, x);
        return potencia + potencia * (e * (r / x));
    }
    int ex = 0;
    int eb = 0;
    const Real m = std::frexp(x, &ex) / std::frexp(beta, &eb);
    long k = 0;
    const Real f = Escalada(m, ex - eb, e, k);
    return Escala(f, k);
}

// As above: ln(x/beta) from the rounded quotient and its remainder, or from
// the two exponents split off where the quotient leaves the normal range.
Real LnPotenciaDaRazao(Real x, Real beta, Real e)
{
    const Real u = x / beta;
    if (std::isnormal(u)) {
        const Real r = std::fma(-u, beta, x);
        return e * (std::log(u) + r / x);
    }
    int ex = 0;
    int eb = 0;
    const Real m = std::frexp(x, &ex) / std::frexp(beta, &eb);
    constexpr Real Ln2 = 0.693147180559945309417232121458176568L;
    const Real n = static_cast<Real>(ex - eb);
    return e * (std::log(m) + n * Ln2);
}

Real VezesPotencia(Real beta, Real y, Real e)
{
    if (y == 0)
        return PotenciaDeZero(e);
    const Real potencia = std::pow(y, e);
    if (std::isnormal(potencia))
        return beta * potencia;
    int ey = 0;
    int eb = 0;
    const Real my = std::frexp(y, &ey);
    const Real mb = std::frexp(beta, &eb);
    long k = 0;
    const Real f = Escalada(my, ey, e, k);
    return Escala(mb * f, k + eb);
}

Real DensidadeNaOrigem(Real alfa, Real beta)
{
    if (alfa < 1)
        return std::numeric_limits<Real>::infinity();
    return alfa == 1 ? 1 / beta : 0;
}
