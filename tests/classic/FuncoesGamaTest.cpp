#include "Gama.h"

#include "Exceptions.h"

#include <boost/math/special_functions/gamma.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// The routines read no field, so an object built with zeros serves them.
const TGama Rotinas(0, 0);

const Real Pi = std::numbers::pi_v<Real>;

} // namespace

TEST(LnGama, OneAndTwoBothShiftToSevenAndGiveTheSameSmallNegativeValue)
{
    EXPECT_EQ(Rotinas.LnGama(1), Rotinas.LnGama(2));
    EXPECT_NEAR(Rotinas.LnGama(1), -2e-11L, 0.1e-11L);
}

TEST(LnGama, HalfLiesAbout1e11BelowLnSqrtPi)
{
    const Real abaixo = std::log(std::sqrt(Pi)) - Rotinas.LnGama(0.5L);
    EXPECT_GT(abaixo, 0.5e-11L);
    EXPECT_LT(abaixo, 2e-11L);
}

TEST(GamaIncompleta, OneOneLiesAbout5e11BelowOneMinusOneOverE)
{
    const Real abaixo = (1 - std::exp(-1.0L)) - Rotinas.GamaIncompleta(1, 1);
    EXPECT_GT(abaixo, 4e-11L);
    EXPECT_LT(abaixo, 6e-11L);
}

// Each step rounded to extended precision in the algorithm's order, with this
// platform's logarithm and exponential; worked out step by step apart from
// this code. A changed constant, a reordered operation or another stop rule
// moves these bits.
TEST(FuncoesGama, GiveTheBitsOfTheStepByStepEvaluation)
{
    const struct {
        const char* caso;
        Real valor;
        Real esperado;
    } casos[] = {
        {"LnGama(1)", Rotinas.LnGama(1), -0xaf7b6d6f40000000p-99L},
        {"LnGama(0.5)", Rotinas.LnGama(0.5L), 0x928682473133339bp-64L},
        {"LnGama(7)", Rotinas.LnGama(7), 0xd28939d675506054p-61L},
        {"P(1, 1)", Rotinas.GamaIncompleta(1, 1), 0xa1d2a72714339314p-64L},
        {"P(0.5, 1)", Rotinas.GamaIncompleta(0.5L, 1), 0xd7bb3d3912fb6101p-64L},
        {"P(2, 4/3)", Rotinas.GamaIncompleta(2, 4.0L / 3), 0xc516db6b58336726p-65L},
        {"P(3, 3)", Rotinas.GamaIncompleta(3, 3), 0x93a9d0998848b464p-64L},
        {"P(5, 10)", Rotinas.GamaIncompleta(5, 10), 0xf882e55563090800p-64L},
        {"P(2.5, 4)", Rotinas.GamaIncompleta(2.5L, 4), 0xd800f11b19981484p-64L},
        {"P(0.5, 4)", Rotinas.GamaIncompleta(0.5L, 4), 0xfecd70a1283e7e39p-64L},
    };
    for (const auto& c : casos)
        EXPECT_EQ(c.valor, c.esperado) << c.caso;
}

// Halving the factor x^a e^-x / Gamma(a) (by passing ln Gamma(a) + ln 2)
// halves the series' P but the continued fraction's 1 - P, which tells the
// two branches apart from outside.
TEST(RazaoGamaIncompleta, ChoosesTheBranchAndMatchesTheReference)
{
    enum Ramo { Serie, FracaoContinua };
    const struct {
        Real a;
        Real x;
        Ramo ramo;
    } casos[] = {
        {0.5L, 1, Serie},       // x = 1 is not above 1
        {2, 4.0L / 3, Serie},   // a > x
        {3, 3, FracaoContinua}, // x > 1 and x >= a
        {5, 10, FracaoContinua},
    };
    for (const auto& c : casos) {
        const Real g = Rotinas.LnGama(c.a);
        const Real p = Rotinas.RazaoGamaIncompleta(c.x, c.a, g);
        const Real metade = Rotinas.RazaoGamaIncompleta(c.x, c.a, g + std::log(2.0L));
        if (c.ramo == Serie)
            EXPECT_NEAR(metade, p / 2, 1e-15L) << "P(" << c.a << ", " << c.x << ")";
        else
            EXPECT_NEAR(1 - metade, (1 - p) / 2, 1e-15L) << "P(" << c.a << ", " << c.x << ")";
        EXPECT_NEAR(p, boost::math::gamma_p(c.a, c.x), 1e-8L) << "P(" << c.a << ", " << c.x << ")";
    }
}

TEST(GamaIncompleta, IsExactlyOneWhenTheFactorUnderflows)
{
    EXPECT_EQ(Rotinas.GamaIncompleta(2, 20000), 1);
}

TEST(RazaoGamaIncompleta, IsZeroAtZeroWhateverTheShape)
{
    for (const Real a : {1.0L, 0.0L, -1.0L})
        EXPECT_EQ(Rotinas.RazaoGamaIncompleta(0, a, 0), 0) << "a = " << a;
}

TEST(RazaoGamaIncompleta, RefusesArgumentsOutOfBounds)
{
    const struct {
        Real x;
        Real a;
    } casos[] = {{-1, 1}, {1, 0}, {1, -2}};
    for (const auto& c : casos) {
        try {
            Rotinas.RazaoGamaIncompleta(c.x, c.a, 0);
            ADD_FAILURE() << "x = " << c.x << ", a = " << c.a << " returned";
        } catch (const EMathError& e) {
            EXPECT_STREQ(e.what(), "Arguments out of bounds") << "x = " << c.x << ", a = " << c.a;
        }
    }
}

TEST(GamaIncompleta, FailsInLnGamaFirstForAShapeThatCollapsesToZero)
{
    EXPECT_THROW(Rotinas.GamaIncompleta(1e-20L, 1), EZeroDivide);
    EXPECT_THROW(Rotinas.GamaIncompleta(0x1p-65L, 0), EZeroDivide);
}

// Near x = a for large shapes the loops would run for minutes or forever;
// after 100000 steps the point goes to Boost, or, where Boost gives up too, to
// the normal approximation (P(a, a) ~ 1/2 + 1/(3 sqrt(2 pi a))).
TEST(GamaIncompleta, AnswersPointsWhereTheLoopsWouldNotEnd)
{
    const auto metadeMais = [](Real a) { return 0.5L + 1 / (3 * std::sqrt(2 * Pi * a)); };
    const struct {
        Real a;
        Real x;
        Real esperado;
    } casos[] = {
        {1e10L, 1e10L - 1e5L, boost::math::gamma_p(1e10L, 1e10L - 1e5L)},   // series
        {1e12L, 1e12L - 1e5L, boost::math::gamma_p(1e12L, 1e12L - 1e5L)},   // series
        {1e20L, 1e20L - 1e9L, boost::math::gamma_p(1e20L, 1e20L - 1e9L)},   // series
        {1e20L, 1e20L, metadeMais(1e20L)},                                   // continued fraction
    };
    for (const auto& c : casos)
        EXPECT_NEAR(Rotinas.GamaIncompleta(c.a, c.x), c.esperado, 1e-15L) << "P(" << c.a << ", " << c.x << ")";
}
