// The six pages whose f and F come from Boost.Math: their refusals, in the
// order they are checked, their values against closed forms, the support of
// the hypergeometric, and Boost's failures turned into the pages' messages.

#include "Beta.h"
#include "Hipergeometrica.h"
#include "LogNormal.h"
#include "QuiQuadrado.h"
#include "Snedecor.h"
#include "Student.h"

#include "Desfecho.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <numbers>

namespace {

// Pi and the closed forms built from it are formed in Real, so the expected values carry the
// extended precision the tolerances below assume.
const Real Pi = std::numbers::pi_v<Real>;
// Quiet NaN used as a degrees-of-freedom value that must be refused just as zero or a negative is.
const Real NaN = std::numeric_limits<Real>::quiet_NaN();

// One refusal case: a factory that builds a fresh page of its concrete class behind TContinua, the
// x to evaluate at, and the exact message that both f and F must fail with.
struct Recusa {
    std::function<std::unique_ptr<TContinua>()> cria;
    Real x;
    const char* mensagem;
};

// The first rule broken wins: x before the parameters, then the parameters
// in their order.
const Recusa RecusasContinuas[] = {
    {[] { return std::make_unique<TStudent>(0); }, 1, "t de Student: Graus de liberdade devem ser maiores que zero"},
    {[] { return std::make_unique<TStudent>(-2); }, -1e300L,
     "t de Student: Graus de liberdade devem ser maiores que zero"},
    {[] { return std::make_unique<TStudent>(NaN); }, 0, "t de Student: Graus de liberdade devem ser maiores que zero"},
    {[] { return std::make_unique<TQuiQuadrado>(-1); }, 0, "Qui-quadrado: Probabilidade deve ser maior que zero"},
    {[] { return std::make_unique<TQuiQuadrado>(3); }, -1, "Qui-quadrado: Probabilidade deve ser maior que zero"},
    {[] { return std::make_unique<TQuiQuadrado>(0); }, 1, "Qui-quadrado: Graus de liberdade devem ser maiores que zero"},
    {[] { return std::make_unique<TSnedecor>(0, 0); }, 0, "F de Snedecor: Probabilidade deve ser maior que zero"},
    {[] { return std::make_unique<TSnedecor>(0, 0); }, 1,
     "F de Snedecor: Graus de liberdade d1 devem ser maiores que zero"},
    {[] { return std::make_unique<TSnedecor>(2, -3); }, 1,
     "F de Snedecor: Graus de liberdade d2 devem ser maiores que zero"},
    {[] { return std::make_unique<TLogNormal>(0, 0); }, 0, "Log-normal: Probabilidade deve ser maior que zero"},
    {[] { return std::make_unique<TLogNormal>(0, 1); }, -2, "Log-normal: Probabilidade deve ser maior que zero"},
    {[] { return std::make_unique<TLogNormal>(-5, 0); }, 1, "Log-normal: Parâmetro σ deve ser maior que zero"},
    {[] { return std::make_unique<TBeta>(0, 0); }, 0, "Beta: Probabilidade deve ser maior que 0 e menor que 1"},
    {[] { return std::make_unique<TBeta>(2, 3); }, 1, "Beta: Probabilidade deve ser maior que 0 e menor que 1"},
    {[] { return std::make_unique<TBeta>(2, 3); }, 1.5L, "Beta: Probabilidade deve ser maior que 0 e menor que 1"},
    {[] { return std::make_unique<TBeta>(0, 0); }, 0.5L, "Beta: Parâmetro alfa deve ser maior que zero"},
    {[] { return std::make_unique<TBeta>(2, -1); }, 0.5L, "Beta: Parâmetro beta deve ser maior que zero"},
};

// f and F must share one checking order. TSnedecor(0, 0) fails with the probability message at x =
// 0 but with the d1 message at x = 1, which shows x is checked before d1.
TEST(PaginasBoost, ContinuousPagesRefuseInTheirOrder)
{
    for (const Recusa& caso : RecusasContinuas) {
        // The message doubles as the trace label, since a table row has no name of its own.
        SCOPED_TRACE(caso.mensagem);
        // The page is built outside MensagemDeFalha, so a constructor given invalid parameters
        // must not throw; the refusal has to come from the evaluation.
        const auto d = caso.cria();
        // The value Acumulada returns is discarded; only the text of the failure is compared.
        EXPECT_EQ(MensagemDeFalha([&] { d->Acumulada(caso.x); }), caso.mensagem);
        EXPECT_EQ(MensagemDeFalha([&] { d->Densidade(caso.x); }), caso.mensagem);
    }
}

// Hypergeometric order: x first, then N > 0, then K >= 0, then K <= N, then n >= 0, then n <= N.
// In {10, -1, 11, 0} both K and n are bad and the K message wins; in {10, 11, -1, 0} K > N is
// reported before n < 0.
TEST(PaginasBoost, HypergeometricRefusesInItsOrder)
{
    const struct {
        // N, K and n go to the constructor; x is the point where Acumulada and Massa are asked.
        std::int32_t N, K, n, x;
        const char* mensagem;
    } casos[] = {
        {0, -1, -1, -1, "Hipergeométrica: Probabilidade deve ser maior ou igual a zero"},
        {0, 0, 0, 0, "Hipergeométrica: Parâmetro N deve ser maior que 0"},
        {-5, 2, 1, 0, "Hipergeométrica: Parâmetro N deve ser maior que 0"},
        {10, -1, 11, 0, "Hipergeométrica: Parâmetro K deve ser maior ou igual que 0"},
        {10, 11, -1, 0, "Hipergeométrica: Parâmetro K deve estar entre 0 e N"},
        {10, 10, -1, 0, "Hipergeométrica: Parâmetro n deve ser maior ou igual que 0"},
        {10, 3, 11, 0, "Hipergeométrica: Parâmetro n deve estar entre 0 e N"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mensagem);
        // Built outside MensagemDeFalha, so invalid parameters are accepted here and refused only
        // by Acumulada or Massa.
        const THipergeometrica d(c.N, c.K, c.n);
        EXPECT_EQ(MensagemDeFalha([&] { d.Acumulada(c.x); }), c.mensagem);
        EXPECT_EQ(MensagemDeFalha([&] { d.Massa(c.x); }), c.mensagem);
    }
}

// Within tolerancia of esperado, in the extended reals (EXPECT_NEAR would
// compare doubles).
testing::AssertionResult Proximo(Real obtido, Real esperado, Real tolerancia)
{
    // The difference is taken in Real. A tolerance of zero demands exact equality, and a NaN
    // result always fails because the comparison is false.
    if (std::fabs(obtido - esperado) <= tolerancia)
        return testing::AssertionSuccess();
    // Both values go through Texto, so a failure shows them as the program itself writes them.
    return testing::AssertionFailure() << Texto(obtido) << " differs from " << Texto(esperado);
}

// P(Z <= z) of the standard normal.
Real Phi(Real z)
{
    // erfc(-z/sqrt 2)/2 equals (1 + erf(z/sqrt 2))/2 but keeps its precision for negative z, where
    // 1 + erf would cancel. For example, z = 0 gives erfc(0)/2 = 0.5.
    return std::erfc(-z / std::numbers::sqrt2_v<Real>) / 2;
}

// t with 1 degree is Cauchy: F = 1/2 + atan(x)/pi and f = 1/(pi(1 + x^2)), which is 1/(10 pi) at x
// = -3. With 2 degrees, F = 1/2 + x/(2 sqrt(2 + x^2)) and f = (2 + x^2)^(-3/2). Chi-square with 2
// degrees has F = -expm1(-x/2). F(2, 2) has F = x/(1 + x) = 4/5 and f = 1/(1 + x)^2 = 1/25 at x =
// 4. Beta(2, 1) gives x^2 and 2x. The arcsine gives (2/pi) asin(sqrt x).
TEST(PaginasBoost, ContinuousPagesMatchTheClosedForms)
{
    const struct {
        const char* nome;
        std::function<std::unique_ptr<TContinua>()> cria;
        Real x;
        Real acumulada;
        Real densidade;
    } casos[] = {
        {"Cauchy", [] { return std::make_unique<TStudent>(1); }, -3, 0.5L + std::atan(-3.0L) / Pi,
         1 / (Pi * 10)},
        {"t, 2 graus", [] { return std::make_unique<TStudent>(2); }, 1.5L,
         0.5L + 1.5L / (2 * std::sqrt(2 + 2.25L)), 1 / std::pow(2 + 2.25L, 1.5L)},
        {"qui-quadrado, 2 graus", [] { return std::make_unique<TQuiQuadrado>(2); }, 3, -std::expm1(-1.5L),
         std::exp(-1.5L) / 2},
        {"F, 2 e 2", [] { return std::make_unique<TSnedecor>(2, 2); }, 4, 4.0L / 5, 1.0L / 25},
        {"log-normal", [] { return std::make_unique<TLogNormal>(1, 0.5L); }, 2, Phi((std::log(2.0L) - 1) / 0.5L),
         std::exp(-std::pow((std::log(2.0L) - 1) / 0.5L, 2) / 2) / (2 * 0.5L * std::sqrt(2 * Pi))},
        {"beta 2 e 1", [] { return std::make_unique<TBeta>(2, 1); }, 0.25L, 0.0625L, 0.5L},
        {"arco-seno", [] { return std::make_unique<TBeta>(0.5L, 0.5L); }, 0.25L,
         2 / Pi * std::asin(0.5L), 1 / (Pi * std::sqrt(0.25L * 0.75L))},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const auto d = c.cria();
        // The tolerance is relative, 4e-18 times the expected value, so small values are held to
        // the same number of significant digits as large ones.
        EXPECT_TRUE(Proximo(d->Acumulada(c.x), c.acumulada, 4e-18L * c.acumulada));
        EXPECT_TRUE(Proximo(d->Densidade(c.x), c.densidade, 4e-18L * c.densidade));
    }
}

// N = 5, K = 2, n = 3: masses 1/10, 6/10, 3/10 at 0, 1, 2; N = 6, K = 4,
// n = 5: 2/3 and 1/3 at 3 and 4. Beyond the draws
// or the successes, as below n + K - N, the mass is 0 and F is 0 or 1, not
// a Boost refusal.
TEST(PaginasBoost, HypergeometricMassesAndItsSupport)
{
    // N, K and n are the population, its successes and the draws; massa and acumulada are the
    // expected values at x.
    const struct {
        std::int32_t N, K, n, x;
        Real massa;
        Real acumulada;
    } casos[] = {
        {5, 2, 3, 0, 0.1L, 0.1L},
        {5, 2, 3, 1, 0.6L, 0.7L},
        {5, 2, 3, 2, 0.3L, 1},
        {5, 2, 3, 3, 0, 1},
        {5, 2, 3, 2147483647, 0, 1},
        // Support 3 to 4: n + K - N = 3.
        {6, 4, 5, 2, 0, 0},
        {6, 4, 5, 3, 2.0L / 3, 2.0L / 3},
        {6, 4, 5, 4, 1.0L / 3, 1},
        {6, 0, 5, 0, 1, 1},
        {6, 6, 5, 5, 1, 1},
        {6, 6, 5, 4, 0, 0},
    };
    for (const auto& c : casos) {
        // The trace prints all four integers, since a table row has no name.
        SCOPED_TRACE(::testing::Message() << "N=" << c.N << " K=" << c.K << " n=" << c.n << " x=" << c.x);
        const THipergeometrica d(c.N, c.K, c.n);
        // An absolute tolerance is enough because every expected mass and F lies in [0, 1]. The
        // rows with K = 0 and K = N put all the mass at one point, and {6, 6, 5, 4} falls below n
        // + K - N = 5.
        EXPECT_TRUE(Proximo(d.Massa(c.x), c.massa, 4e-18L));
        EXPECT_TRUE(Proximo(d.Acumulada(c.x), c.acumulada, 4e-18L));
    }
}

// Boost refuses these densities (a pole that leaves the range, a location
// that is not a number), or is not asked at all (shapes beyond its
// incomplete beta's reach, where it runs for minutes); the page says so in
// its own words.
TEST(PaginasBoost, BoostFailuresBecomeThePagesMessages)
{
    // Each case is a lambda that both constructs and evaluates, so a failure from either step is
    // caught by Desfecho.
    const struct {
        std::function<Real()> avalia;
        const char* mensagem;
    } casos[] = {
        {[] { return TQuiQuadrado(1e-10L).Densidade(0x1p-16440L); },
         "Qui-quadrado: Densidade grande demais para estes valores de x e dos parâmetros"},
        {[] { return TBeta(1e-10L, 2).Densidade(0x1p-16440L); },
         "Beta: Densidade grande demais para estes valores de x e dos parâmetros"},
        {[] { return TLogNormal(NaN, 1).Acumulada(2); },
         "Log-normal: Probabilidade acumulada não pôde ser calculada para estes valores de x e dos parâmetros"},
        {[] { return TLogNormal(NaN, 1).Densidade(2); },
         "Log-normal: Densidade não pôde ser calculada para estes valores de x e dos parâmetros"},
        {[] { return TBeta(1e15L, 3e15L).Acumulada(0.25L); },
         "Beta: Probabilidade acumulada não pôde ser calculada para estes valores de x e dos parâmetros"},
        {[] { return TSnedecor(5.87806822488141637046e1772L, 5.6133372798172279051e112L).Densidade(1); },
         "F de Snedecor: Densidade não pôde ser calculada para estes valores de x e dos parâmetros"},
    };
    // Desfecho runs each evaluation and gives its outcome as text; every case must end in the
    // page's own message, not in a value.
    for (const auto& c : casos)
        EXPECT_EQ(Desfecho(c.avalia), c.mensagem);
}

} // namespace
