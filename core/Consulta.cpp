/*
 * Answers two questions put to a distribution's true values: a probability of a chosen kind, and a
 * quantile on a chosen side. CalculaProbabilidade checks the limits, then turns each kind into one
 * or two calls to Acumulada, Cauda or Intervalo. On a discrete distribution, Antes and Depois
 * shift a limit by one so that strict and non-strict bounds give different answers. CalculaQuantil
 * checks p, then calls Quantil or QuantilSuperior. Both return the value together with the
 * stretches of the axis to shade.
 */
#include "Consulta.h"

#include "Exceptions.h"

#include <cmath>
#include <limits>

namespace {

constexpr Real Infinito = std::numeric_limits<Real>::infinity();

void ValidaLimite(const TVerdadeira& verdadeira, Real valor, const char* nome)
{
    // Only a discrete distribution demands a whole limit, and an infinite limit always passes: a =
    // 2.5 throws on a Poisson but not on a Normal.
    if (verdadeira.Discreta() && std::isfinite(valor) && valor != std::trunc(valor))
        throw Exception(verdadeira.Nome() + ": Limite " + nome + " deve ser um número inteiro");
}

void ValidaOrdem(const TVerdadeira& verdadeira, Real a, Real b)
{
    if (b < a)
        throw Exception(verdadeira.Nome() + ": Limite b deve ser maior ou igual ao limite a");
}

// The last value strictly below a that can carry probability: a itself on
// a continuous distribution, where the single point has none.
Real Antes(const TVerdadeira& verdadeira, Real a)
{
    return verdadeira.Discreta() ? a - 1 : a;
}

// The first value strictly above a that can carry probability.
Real Depois(const TVerdadeira& verdadeira, Real a)
{
    return verdadeira.Discreta() ? a + 1 : a;
}

} // namespace

TProbabilidade CalculaProbabilidade(const TVerdadeira& verdadeira, TTipoProbabilidade tipo, Real a, Real b)
{
    ValidaLimite(verdadeira, a, "a");
    switch (tipo) {
    case TTipoProbabilidade::AteA:
        return {verdadeira.Acumulada(a), {{-Infinito, a}}};
    case TTipoProbabilidade::AntesDeA:
        return {verdadeira.Acumulada(Antes(verdadeira, a)), {{-Infinito, Antes(verdadeira, a)}}};
    case TTipoProbabilidade::DesdeA:
        // At least a is computed as the tail beyond the value before a: on a discrete
        // distribution, a = 3 gives Cauda(2), which is the probability of 3 and up.
        return {verdadeira.Cauda(Antes(verdadeira, a)), {{a, Infinito}}};
    case TTipoProbabilidade::AlemDeA:
        return {verdadeira.Cauda(a), {{Depois(verdadeira, a), Infinito}}};
    case TTipoProbabilidade::EntreAeB:
        ValidaLimite(verdadeira, b, "b");
        ValidaOrdem(verdadeira, a, b);
        return {verdadeira.Intervalo(a, b), {{a, b}}};
    case TTipoProbabilidade::ForaDeAeB:
        break;
    }
    ValidaLimite(verdadeira, b, "b");
    ValidaOrdem(verdadeira, a, b);
    // Both tails are computed directly, so each keeps its digits however small.
    const Real abaixo = verdadeira.Acumulada(Antes(verdadeira, a));
    const Real acima = verdadeira.Cauda(b);
    // The sum is capped at 1, because the two tails can pass 1 by rounding. With a = b = 3 on a
    // discrete distribution, every value except 3 is counted.
    return {std::fmin(abaixo + acima, 1.0L), {{-Infinito, Antes(verdadeira, a)}, {Depois(verdadeira, b), Infinito}}};
}

TQuantil CalculaQuantil(const TVerdadeira& verdadeira, TLadoQuantil lado, Real p)
{
    if (!(p > 0 && p < 1))
        throw Exception(verdadeira.Nome() + ": Probabilidade p deve ser maior que 0 e menor que 1");
    switch (lado) {
    case TLadoQuantil::Esquerda: {
        const Real x = verdadeira.Quantil(p);
        return {x, x, {{-Infinito, x}}};
    }
    case TLadoQuantil::Direita: {
        const Real x = verdadeira.QuantilSuperior(p);
        return {x, x, {{Depois(verdadeira, x), Infinito}}};
    }
    case TLadoQuantil::Central:
        break;
    }
    // With p = 0.95, 0.025 is left below inferior and 0.025 above superior.
    const Real cauda = (1 - p) / 2;
    const Real inferior = verdadeira.Quantil(cauda);
    const Real superior = verdadeira.QuantilSuperior(cauda);
    return {inferior, superior, {{inferior, superior}}};
}
