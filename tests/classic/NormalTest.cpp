#include "Normal.h"

#include "Exceptions.h"
#include "Desfecho.h"

#include <boost/math/special_functions/erf.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

const TNormal Padrao(0, 1);

// Phi(x) from Boost: erfc(-x / sqrt 2) / 2.
Real Phi(Real x)
{
    return boost::math::erfc(-x / std::numbers::sqrt2_v<Real>) / 2;
}

} // namespace

// Each step rounded to extended precision in the formulas' order, with this
// platform's logarithm and exponential, sqrt 2 = 1.4142135623730950488 and
// sqrt(2 pi) = 2.5066282746310005025; worked out step by step apart from
// this code.
TEST(Normal, GivesTheBitsOfTheStepByStepEvaluation)
{
    const struct {
        const char* caso;
        Real valor;
        Real esperado;
    } casos[] = {
        {"F(1)", Padrao.Acumulada(1), 0xd7625e88f66ddd84p-64L},
        {"F(1.96)", Padrao.Acumulada(1.96), 0xf999bce8cc881294p-64L},
        {"F(-1.96)", Padrao.Acumulada(-1.96), 0xccc862e66efdad70p-69L},
        {"f(1)", Padrao.Densidade(1), 0xf7c72c7198b9bb86p-66L},
        {"f(0)", Padrao.Densidade(0), 1 / 2.5066282746310005025L},
    };
    for (const auto& c : casos)
        EXPECT_EQ(c.valor, c.esperado) << c.caso;
}

TEST(Normal, IsHalfAtTheMeanAndSymmetricAroundIt)
{
    EXPECT_EQ(Padrao.Acumulada(0), 0.5L);
    EXPECT_EQ(TNormal(-3, 2).Acumulada(-3), 0.5L);
    for (const Real z : {0.3L, 1.0L, 1.96L, 4.5L, 9.0L}) {
        EXPECT_EQ(Padrao.FuncaoErro(-z), -Padrao.FuncaoErro(z)) << "z = " << z;
        EXPECT_NEAR(Padrao.Acumulada(-z) + Padrao.Acumulada(z), 1, 0x1p-63L) << "z = " << z;
    }
}

TEST(Normal, MatchesTheReference)
{
    for (const Real x : {1.0L, 1.96L, -0.5L})
        EXPECT_NEAR(Padrao.Acumulada(x), Phi(x), 1e-8L) << "x = " << x;
    EXPECT_NEAR(TNormal(10, 4).Acumulada(13), Phi(0.75L), 1e-8L);
}

TEST(Normal, FarTailsAreExactlyZeroAndOne)
{
    EXPECT_EQ(Padrao.Acumulada(200), 1);
    EXPECT_EQ(Padrao.Acumulada(-200), 0);
}

// u = -x^2/2: whole at 160 (-12800), so e^u is multiplied out and overflows;
// not whole at 150.5, where it just underflows far below the double range.
TEST(Normal, DensityOverflowsOnlyOnTheWholeExponentPath)
{
    EXPECT_THROW(Padrao.Densidade(160), EOverflow);
    EXPECT_EQ(Padrao.Acumulada(160), 1);
    const Real f = Padrao.Densidade(150.5L);
    EXPECT_GT(f, 0);
    EXPECT_LT(f, 1e-4900L);
}

// Neither x nor the mean is tested, only sigma.
TEST(Normal, RefusesADeviationThatIsNotPositive)
{
    const char* mensagem = "Normal: Parâmetro desvio padrão deve ser maior que zero";
    for (const Real sigma : {0.0L, -1.0L}) {
        const TNormal normal(-5, sigma);
        EXPECT_EQ(MensagemDeFalha([&] { normal.Acumulada(-7); }), mensagem) << "sigma = " << sigma;
        EXPECT_EQ(MensagemDeFalha([&] { normal.Densidade(-7); }), mensagem) << "sigma = " << sigma;
    }
}
