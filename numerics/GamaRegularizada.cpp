#include "GamaRegularizada.h"

#include "Lentz.h"
#include "PontoDeSela.h"
#include "RealDuplo.h"
#include "Temme.h"

#include <cmath>
#include <numbers>

namespace {

// P(a, x) / (x^a e^-x / (a - 1)!) for x below a, by the fraction of the beta
// function (see BetaRegularizada) in the limit b -> infinity with b x -> x,
// written in lambda = a - x and evaluated divided by s = lambda + 1, so that
// arguments up to the largest real neither overflow nor leave the evaluation
// with denormal reciprocals:
//   1 / (b0 + alpha1 / (beta1 + alpha2 / (beta2 + ...))), b0 = a (lambda + 1) / (a + 1),
//   alpha(n) = (a + n - 1) n x^2 / (a + 2n - 1)^2,
//   beta(n) = n + n x / (a + 2n - 1) + (a + n)(lambda + 1 + 2n) / (a + 2n + 1).
Real FracaoInferior(Real a, Real x, Real lambda)
{
    const Real s = lambda + 1;
    const Real k = FracaoContinua(a / (a + 1), [&](long i) {
        const Real n = static_cast<Real>(i);
        const Real impar = a + 2 * n - 1;
        const Real alfa = (a + n - 1) / impar * (x / impar / s) * (n * x / s);
        const Real beta = (n + n * x / impar) / s + (a + n) / (a + 2 * n + 1) * (1 + 2 * n / s);
        return std::pair{alfa, beta};
    });
    return 1 / k / s;
}

// Q(a, x) / (x^a e^-x / (a - 1)!) by Legendre's fraction
//   1 / (x + 1 - a - 1 (1 - a) / (x + 3 - a - 2 (2 - a) / (x + 5 - a - ...))),
// fast for x above a, and evaluated divided by s = x + 1 - a for the same
// reason as the other.
Real FracaoSuperior(Real a, Real x)
{
    const Real s = x + 1 - a;
    const Real k = FracaoContinua(1, [&](long i) {
        const Real m = static_cast<Real>(i);
        return std::pair{-m / s * ((m - a) / s), (x + 2 * m + 1 - a) / s};
    });
    return 1 / k / s;
}

} // namespace

// The smaller tail is computed and the other is 1 less it. The fractions'
// prefactor x^a e^-x / Gamma(a) is a times the Poisson mass at a, or x times
// the mass at a - 1 where that count is not negative.
TCaudas GamaRegularizada(Real a, Real x)
{
    const TRealDuplo desvio = SomaExata(a, -x);
    const Real lambda = desvio.Alto;
    const bool pertoDaMedia = a >= MinimoTemme && std::fabs(lambda) <= FaixaTemme * a;
    if (lambda >= 0) {
        const Real inferior =
            pertoDaMedia ? TemmeGama(a, desvio) : a * MassaPoissonSela(x, a) * FracaoInferior(a, x, lambda);
        return {inferior, 1 - inferior};
    }
    const Real superior =
        pertoDaMedia ? TemmeGama(a, desvio) : (a >= 1 ? x * MassaPoissonSela(x, a - 1) : a * MassaPoissonSela(x, a)) * FracaoSuperior(a, x);
    return {1 - superior, superior};
}

// x^a e^-x / Gamma(a + 1) is the Poisson mass at a, in the saddle-point
// form for a >= 1 (with the Stirling correction of any real a); below, its
// terms are small and nothing cancels.
Real LnPrefixoGama(Real a, Real x)
{
    if (a < 1)
        return a * std::log(x) - x - std::lgamma(a + 1);
    const TRealDuplo desvio = DesvioDeSela(a, {x, 0}, SomaExata(a, -x));
    return ((-std::log(2 * std::numbers::pi_v<Real> * a) / 2 - CorrecaoStirling(a)) - desvio.Baixo) - desvio.Alto;
}

// The smaller tail from Temme's expansion or from the prefactor times its
// fraction, as above, through logarithms; the larger from it.
TCaudas LnGamaRegularizada(Real a, Real x)
{
    const TRealDuplo desvio = SomaExata(a, -x);
    const Real lambda = desvio.Alto;
    const bool pertoDaMedia = a >= MinimoTemme && std::fabs(lambda) <= FaixaTemme * a;
    const auto maior = [](Real menor) { return std::log1p(-std::exp(menor)); };
    if (lambda >= 0) {
        const Real inferior = pertoDaMedia ? LnTemmeGama(a, desvio)
                                           : std::log(a) + LnPrefixoGama(a, x) + std::log(FracaoInferior(a, x, lambda));
        return {inferior, maior(inferior)};
    }
    const Real superior =
        pertoDaMedia ? LnTemmeGama(a, desvio) : std::log(a) + LnPrefixoGama(a, x) + std::log(FracaoSuperior(a, x));
    return {maior(superior), superior};
}
