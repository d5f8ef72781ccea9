#include "Gama.h"

#include "Exceptions.h"
#include "GamaBoost.h"
#include "Desfecho.h"

#include <boost/math/special_functions/gamma.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

const TGama Rotinas(0, 0);

} // namespace

TEST(Gama, ValidatesXThenAlfaThenBeta)
{
    const struct {
        Real x;
        Real alfa;
        Real beta;
        const char* mensagem;
    } casos[] = {
        {0, 2, 3, "Gama: Probabilidade deve ser maior que zero"},
        {-1, -1, 0, "Gama: Probabilidade deve ser maior que zero"},
        {1, 0, 0, "Gama: Parâmetro alfa deve ser maior que zero"},
        {1, -2, 3, "Gama: Parâmetro alfa deve ser maior que zero"},
        {1, 2, 0, "Gama: Parâmetro beta deve ser maior que zero"},
        {1, 1e20L, -3, "Gama: Parâmetro beta deve ser maior que zero"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(::testing::Message() << "x=" << c.x << " alfa=" << c.alfa << " beta=" << c.beta);
        const TGama gama(c.alfa, c.beta);
        EXPECT_EQ(MensagemDeFalha([&] { gama.Acumulada(c.x); }), c.mensagem);
        EXPECT_EQ(MensagemDeFalha([&] { gama.Densidade(c.x); }), c.mensagem);
    }
}

TEST(Gama, ShapeTwoScaleThreeMatchesTheClosedForms)
{
    const TGama gama(2, 3);
    for (const Real x : {2.0L, 5.0L}) {
        EXPECT_NEAR(gama.Acumulada(x), 1 - std::exp(-x / 3) * (1 + x / 3), 1e-8L) << "x = " << x;
        EXPECT_NEAR(gama.Densidade(x), x * std::exp(-x / 3) / 9, 1e-11L) << "x = " << x;
    }
}

// LnGama(1) is slightly negative instead of 0, so f(1) lies just above 1/e.
TEST(Gama, ShapeOneIsTheExponentialWithFLyingJustAbove)
{
    const TGama gama(1, 1);
    EXPECT_NEAR(gama.Acumulada(1), 1 - std::exp(-1.0L), 1e-10L);
    const Real acima = gama.Densidade(1) - std::exp(-1.0L);
    EXPECT_GT(acima, 0);
    EXPECT_LT(acima, 1e-10L);
}

TEST(Gama, FarPointGivesOneButItsDensityOverflows)
{
    const TGama gama(2, 1);
    EXPECT_EQ(gama.Acumulada(20000), 1);
    EXPECT_THROW(gama.Densidade(20000), EOverflow);
}

TEST(Gama, ShapeAtOrBelowTwoToMinus65FailsWithDivisionByZero)
{
    const TGama gama(0x1p-65L, 1);
    EXPECT_THROW(gama.Acumulada(1), EZeroDivide);
    EXPECT_THROW(gama.Densidade(1), EZeroDivide);
}

// Above 1e10 and between 2^-65 and 1e-11 the page takes Boost's values; at
// and within the bounds it keeps the series and the continued fraction. Each
// row's point is one where the two give different bits.
TEST(Gama, TakesBoostOnlyForExtremeShapes)
{
    const struct {
        Real alfa;
        Real x;
        bool boost;
    } casos[] = {
        {1e10L, 1e10L - 3e6L, false},
        {std::nextafter(1e10L, 2e10L), 1e10L - 3e6L, true},
        {1e-11L, 1, false},
        {std::nextafter(1e-11L, 0.0L), 1, true},
        {std::nextafter(0x1p-65L, 1.0L), 1e-300L, true},
    };
    for (const auto& c : casos) {
        const Real serie = Rotinas.GamaIncompleta(c.alfa, c.x);
        const Real boost = GamaIncompletaBoost(c.alfa, c.x);
        ASSERT_NE(serie, boost) << "alfa = " << c.alfa;
        EXPECT_EQ(TGama(c.alfa, 1).Acumulada(c.x), c.boost ? boost : serie) << "alfa = " << c.alfa;
    }
}

// Where the series stops at its step limit (near x = alfa for large shapes),
// the regularized gamma of the numerical kernels gives F to the last digits
// (mpmath).
TEST(Gama, BeyondTheSeriesStepLimitTheRegularizedGammaAnswers)
{
    const struct {
        Real x;
        Real esperado;
    } casos[] = {
        {9999999999, 0.499997340384797224785358943807L},
        {9999900000, 0.158655253927424177327890361971L},
    };
    for (const auto& c : casos)
        EXPECT_NEAR(TGama(1e10L, 1).Acumulada(c.x), c.esperado, 1e-15L * c.esperado) << "x = " << c.x;
}

// Shapes at which the series and the continued fraction hang or leave [0, 1]:
// F stays a probability and agrees with Boost (or, where Boost gives up, with
// P(a, a) ~ 1/2 + 1/(3 sqrt(2 pi a))).
TEST(Gama, ExtremeShapesGiveProbabilitiesThatMatchTheReference)
{
    const Real pi = std::numbers::pi_v<Real>;
    const struct {
        Real alfa;
        Real beta;
        Real x;
        Real esperado;
    } casos[] = {
        {1e20L, 1, 1e20L, 0.5L + 1 / (3 * std::sqrt(2 * pi * 1e20L))},
        {1e20L, 1, 1e20L - 1e9L, boost::math::gamma_p(1e20L, 1e20L - 1e9L)},
        {1e12L, 1, 1e12L - 1e5L, boost::math::gamma_p(1e12L, 1e12L - 1e5L)},
        {1e12L, 2, 2e12L - 3e6L, boost::math::gamma_p(1e12L, 1e12L - 1.5e6L)},
        {1e11L, 1, 1, 0},
        {1e-19L, 1, 1, boost::math::gamma_p(1e-19L, 1.0L)},
        {std::nextafter(0x1p-65L, 1.0L), 1, 0.5L, boost::math::gamma_p(std::nextafter(0x1p-65L, 1.0L), 0.5L)},
        {1.1e-11L, 1, 0.25L, boost::math::gamma_p(1.1e-11L, 0.25L)},
        {1.1e-11L, 1, 1, boost::math::gamma_p(1.1e-11L, 1.0L)},
    };
    for (const auto& c : casos) {
        const Real f = TGama(c.alfa, c.beta).Acumulada(c.x);
        EXPECT_GE(f, 0) << "alfa = " << c.alfa << ", x = " << c.x;
        EXPECT_LE(f, 1) << "alfa = " << c.alfa << ", x = " << c.x;
        EXPECT_NEAR(f, c.esperado, 1e-10L) << "alfa = " << c.alfa << ", x = " << c.x;
    }
}

// Where exp(LnGama(alfa) + x/beta) would overflow, or alfa's bits would be
// lost, the density comes from Boost: near the mean of a huge shape it is
// 1/(beta sqrt(2 pi alfa)); for a tiny shape about alfa e^(-x/beta) / x.
TEST(Gama, ExtremeShapesHaveTheirDensity)
{
    const Real pi = std::numbers::pi_v<Real>;
    const struct {
        Real alfa;
        Real beta;
        Real x;
        Real esperado;
    } casos[] = {
        {1e20L, 1, 1e20L, 1 / std::sqrt(2 * pi * 1e20L)},
        {1e12L, 2, 2e12L, 1 / (2 * std::sqrt(2 * pi * 1e12L))},
        {1e-19L, 1, 1, 1e-19L * std::exp(-1.0L)},
        {1e-12L, 4, 2, 1e-12L * std::exp(-0.5L) / 2},
    };
    for (const auto& c : casos)
        EXPECT_NEAR(TGama(c.alfa, c.beta).Densidade(c.x) / c.esperado, 1, 1e-9L)
            << "alfa = " << c.alfa << ", x = " << c.x;
}

TEST(Gama, DensityFailuresAtExtremeShapesNameTheProblem)
{
    EXPECT_EQ(MensagemDeFalha([] { TGama(1e-12L, 1e4640L).Densidade(1e-320L); }),
              "Gama: Densidade grande demais, pois x/beta está muito próximo de zero e alfa é menor que um");
    EXPECT_THROW(TGama(1e11L, 1e-4700L).Densidade(1e300L), EOverflow);
}
