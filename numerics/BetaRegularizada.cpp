#include "BetaRegularizada.h"

#include "BetaAssimetrica.h"
#include "BetaIncompleta.h"
#include "Lentz.h"
#include "PrefatorBeta.h"
#include "RealDuplo.h"
#include "Temme.h"

#include <cmath>
#include <limits>
#include <optional>

namespace {

// I_x(a, b) / (x^a (1 - x)^b / B(a, b)) for x below the mean a / (a + b), by
// the continued fraction of DiDonato and Morris (ACM TOMS 708, BFRAC), an
// even contraction of the classic one written in lambda = a - (a + b) x:
//   1 / (b0 + alpha1 / (beta1 + alpha2 / (beta2 + ...))), b0 = a (lambda + 1) / (a + 1),
//   alpha(n) = (a + n - 1)(a + b + n - 1) n (b - n) x^2 / (a + 2n - 1)^2,
//   beta(n) = n + n (b - n) x / (a + 2n - 1) + (a + n)(lambda + 1 + n (1 + y)) / (a + 2n + 1).
// The classic form subtracts numbers near 1 in every term when a is far
// larger than lambda; this one adds positive terms only. For a whole b it
// ends at n = b. Each coefficient is a product of ratios, and the fraction is
// evaluated divided by s = lambda + 1 (b0 and beta over s, alpha over s^2),
// so that parameters up to the largest real neither overflow nor leave the
// evaluation with denormal reciprocals. x comes as a double real, for 1 - p,
// whose rounding error would otherwise shift every term the same way.
Real Fracao(Real a, Real b, TRealDuplo x, Real y, Real lambda)
{
    const auto vezesX = [&](Real v) { return v * x.Alto + v * x.Baixo; };
    const Real s = lambda + 1;
    const Real k = FracaoContinua(a / (a + 1), [&](long i) {
        const Real n = static_cast<Real>(i);
        const Real impar = a + 2 * n - 1;
        const Real w = n * vezesX(b - n);
        const Real alfa = (a + n - 1) / impar * (vezesX(a + b + n - 1) / impar / s) * (w / s);
        const Real beta = (n + w / impar) / s + (a + n) / (a + 2 * n + 1) * (1 + n * (1 + y) / s);
        return std::pair{alfa, beta};
    });
    return 1 / k / s;
}

bool PertoDaMedia(Real a, Real b, Real lambda)
{
    const Real menor = std::fmin(a, b);
    return menor >= MinimoTemme && lambda <= FaixaTemme * menor;
}

// I_x(a, b) for x at or below the mean (lambda >= 0): Temme's expansion near
// the mean of two large shapes, the asymmetric expansion for a large a and a
// small b that is not whole (for a whole one the fraction ends at n = b),
// else the fraction. Where prefator is given it receives x^a (1 - x)^b /
// B(a, b), which the fraction needs anyway.
Real AbaixoDaMedia(Real a, Real b, const TPontoBeta& ponto, TRealDuplo desvio, Real* prefator = nullptr)
{
    const auto outroMetodo = [&](Real valor) {
        if (prefator)
            *prefator = PrefatorBetaDoDesvio(a, b, desvio);
        return valor;
    };
    if (PertoDaMedia(a, b, desvio.Alto))
        return outroMetodo(TemmeBeta(a, b, desvio));
    if (a >= MinimoGrandeAssimetrica && b < MaximoPequenaAssimetrica && b != std::floor(b))
        if (const std::optional<Real> valor = BetaAssimetrica(a, b, ponto))
            return outroMetodo(*valor);
    const Real doDesvio = PrefatorBetaDoDesvio(a, b, desvio);
    if (prefator)
        *prefator = doDesvio;
    return doDesvio * Fracao(a, b, ponto.X, ponto.Y.Alto, desvio.Alto);
}

// With a shape below 1, the tail on the side of the mean may hold nearly
// all the mass (Beta(1e-5, 1e7) has P(X <= x) = 0.9999 below its mean);
// where it holds more than half, the other tail I_x(a, b) comes directly
// from the asymmetric expansion if that serves it.
std::optional<Real> OutraCauda(Real calculada, Real a, Real b, const TPontoBeta& ponto)
{
    if (calculada <= 0.5L || !(a >= MinimoGrandeAssimetrica && b < 1))
        return std::nullopt;
    return BetaAssimetrica(a, b, ponto);
}

// lambda tells the side of the mean and so which tail is the smaller; that
// one is computed, the other is 1 less it.
TCaudas Caudas(Real a, Real b, const TPontoBeta& ponto, Real* prefator)
{
    if (ponto.X.Alto == 0 || ponto.Y.Alto == 0) {
        if (prefator)
            *prefator = 0;
        return ponto.X.Alto == 0 ? TCaudas{0, 1} : TCaudas{1, 0};
    }
    const TRealDuplo desvio = DesvioDaMediaBeta(a, b, ponto);
    if (desvio.Alto >= 0) {
        const Real inferior = AbaixoDaMedia(a, b, ponto, desvio, prefator);
        if (const std::optional<Real> superior = OutraCauda(inferior, b, a, {ponto.Y, ponto.X}))
            return {1 - *superior, *superior};
        return {inferior, 1 - inferior};
    }
    const Real superior = AbaixoDaMedia(b, a, {ponto.Y, ponto.X}, -desvio, prefator);
    if (const std::optional<Real> inferior = OutraCauda(superior, a, b, ponto))
        return {*inferior, 1 - *inferior};
    return {1 - superior, superior};
}

} // namespace

TCaudas BetaIncompleta(Real a, Real b, const TPontoBeta& ponto)
{
    return Caudas(a, b, ponto, nullptr);
}

TBetaEPrefator BetaIncompletaEPrefator(Real a, Real b, const TPontoBeta& ponto)
{
    Real prefator = 0;
    const TCaudas caudas = Caudas(a, b, ponto, &prefator);
    return {caudas, prefator};
}

TCaudas BetaRegularizada(Real a, Real b, Real p)
{
    return BetaIncompleta(a, b, PontoBeta(p));
}

namespace {

// ln I_x(a, b) for x at or below the mean: the deviation a - (a + b) x >= 0.
Real LnInferior(Real a, Real b, const TPontoBeta& ponto, TRealDuplo desvio)
{
    if (PertoDaMedia(a, b, desvio.Alto))
        return LnTemmeBeta(a, b, desvio);
    const TRealDuplo prefator = LnPrefatorBeta(a, b, desvio);
    return (prefator.Alto + prefator.Baixo) + std::log(Fracao(a, b, ponto.X, ponto.Y.Alto, desvio.Alto));
}

} // namespace

TCaudas LnBetaIncompleta(Real a, Real b, const TPontoBeta& ponto)
{
    constexpr Real Infinito = std::numeric_limits<Real>::infinity();
    if (ponto.X.Alto == 0)
        return {-Infinito, 0};
    if (ponto.Y.Alto == 0)
        return {0, -Infinito};
    const TRealDuplo desvio = DesvioDaMediaBeta(a, b, ponto);
    const auto maior = [](Real menor) { return std::log1p(-std::exp(menor)); };
    if (desvio.Alto >= 0) {
        const Real inferior = LnInferior(a, b, ponto, desvio);
        return {inferior, maior(inferior)};
    }
    const Real superior = LnInferior(b, a, {ponto.Y, ponto.X}, -desvio);
    return {maior(superior), superior};
}

TCaudas LnBetaRegularizada(Real a, Real b, Real p)
{
    return LnBetaIncompleta(a, b, PontoBeta(p));
}
