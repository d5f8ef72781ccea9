/*
 * Pins TExponencial's F, f and Intervalo to exact bits and exact failure messages. The first two
 * tests rebuild each exponent in the order its own formula forms it and compare with EXPECT_EQ, so
 * a reordered operation changes the result. The parameterized suite sends every refusal through
 * all three evaluations, and the last tests cover the far tail and the sign of Intervalo.
 */
#include "Exponencial.h"

#include "Exceptions.h"
#include "MathFunctions.h"

#include <gtest/gtest.h>

#include <functional>

TEST(Exponencial, WholeExponentGoesThroughTheReciprocalOfE)
{
    // mu = 2, x = 2: both exponents are exactly -1.
    const TExponencial d(2);
    // The expected value is built as 1/E, the route a whole exponent of -1 is expected to take;
    // with EXPECT_EQ, a route that rounds differently fails.
    const Real inversoDeE = 1 / E;
    EXPECT_EQ(d.Acumulada(2), 1 - inversoDeE);
    EXPECT_EQ(d.Densidade(2), inversoDeE * (1.0L / 2));
}

TEST(Exponencial, ExponentsAreFormedInTheirOwnOrders)
{
    // F multiplies x by -1/mu, f divides -x by mu; with mu = 3 they differ.
    const TExponencial d(3);
    const Real x = 1.7L;
    // yF rounds -1/3 before multiplying by 1.7, while yf divides -1.7 by 3 once, so each
    // expectation keeps its own rounding.
    const Real yF = (-1 / 3.0L) * x;
    const Real yf = -x / 3.0L;
    EXPECT_EQ(d.Acumulada(x), 1 - Power(E, yF));
    EXPECT_EQ(d.Densidade(x), Power(E, yf) * (1 / 3.0L));
}

// One refusal: the mean given to the constructor, the point evaluated, and the exact message every
// evaluation must raise.
struct Falha {
    Real Media;
    Real X;
    const char* Mensagem;
};

// Gives gtest a readable description of each parameter when a case fails.
void PrintTo(const Falha& falha, std::ostream* saida)
{
    *saida << "media " << falha.Media << ", x " << falha.X;
}

class ExponencialRecusa : public testing::TestWithParam<Falha> {};

TEST_P(ExponencialRecusa, EveryEvaluation)
{
    const auto [media, x, mensagem] = GetParam();
    const TExponencial d(media);
    const std::function<void()> avaliacoes[] = {
        [&] { d.Acumulada(x); },
        [&] { d.Densidade(x); },
        [&] { d.Intervalo(1, x); }, // b is evaluated first
    };
    for (const auto& avaliacao : avaliacoes) {
        // A call that returns is a failure of its own; a call that throws must carry the row's
        // message.
        try {
            avaliacao();
            ADD_FAILURE() << "no failure for " << mensagem;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), mensagem);
        }
    }
}

// x is checked before the mean: mean 0 with x = 0 gives the probability message, and only x = 1
// lets the mean's rule show.
INSTANTIATE_TEST_SUITE_P(
    Exponencial, ExponencialRecusa,
    testing::Values(Falha{1, 0, "Exponencial: Probabilidade deve ser maior que zero"},
                    Falha{1, -2, "Exponencial: Probabilidade deve ser maior que zero"},
                    Falha{0, 0, "Exponencial: Probabilidade deve ser maior que zero"},
                    Falha{0, 1, "Exponencial: Parâmetro média deve ser maior que zero"},
                    Falha{-1, 1, "Exponencial: Parâmetro média deve ser maior que zero"},
                    // e^20000 is formed on the whole-exponent path before its reciprocal.
                    Falha{1, 20000, "Floating point overflow"}));

TEST(Exponencial, FarTailOffTheWholePathUnderflowsQuietly)
{
    const TExponencial d(1);
    // At 20000.5 the exponent is not whole, so the power takes the other path and rounds to 0,
    // giving F = 1 and f = 0 with no exception.
    EXPECT_EQ(d.Acumulada(20000.5L), 1);
    EXPECT_EQ(d.Densidade(20000.5L), 0);
}

TEST(Exponencial, IntervaloKeepsItsArgumentsInOrder)
{
    const TExponencial d(2);
    EXPECT_EQ(d.Intervalo(1, 3), d.Acumulada(3) - d.Acumulada(1));
    // Intervalo(a, b) is F(b) - F(a) with no reordering, so swapping the ends flips the sign and
    // equal ends give 0.
    EXPECT_EQ(d.Intervalo(3, 1), -d.Intervalo(1, 3));
    EXPECT_EQ(d.Intervalo(2, 2), 0);
}
