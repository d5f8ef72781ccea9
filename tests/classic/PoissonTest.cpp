/*
 * Checks TPoisson's mass and cumulative probability against e^-2 formed by Power. It then checks
 * which floating-point failure or parameter message each call ends in when the factorial, the
 * power of the mean, or the inputs go out of range. A last check confirms that F still reaches 1
 * at the last x before those failures.
 */
#include "Poisson.h"
#include "Checked.h"
#include "MathFunctions.h"

#include "Desfecho.h"

#include <gtest/gtest.h>

namespace {

// The expected outcomes of Massa and Acumulada are kept apart because they can differ. At mean 2
// and the largest int32, the mass overflows while F divides by zero.
struct Caso {
    Real media;
    std::int32_t x;
    std::string massa;
    std::string acumulada;
};

// These are the texts Desfecho yields for each floating-point failure and each parameter refusal.
const std::string Divisao = "Floating point division by zero";
const std::string Invalida = "Invalid floating point operation";
const std::string Estouro = "Floating point overflow";
const std::string MediaInvalida = "Poisson: Parâmetro média deve ser maior que 0";
const std::string XInvalido = "Poisson: Probabilidade deve ser maior ou igual a zero";

TEST(Poisson, MeanTwo)
{
    // e^-2 by the power function, as the distribution forms it.
    const CReal emenos2 = Power(E, -2);
    const TPoisson poisson(2);
    // Values are compared through Texto, so they must agree as printed, not merely within a
    // tolerance. Massa(2) = e^-2 * 2^2 / 2! and Acumulada(2) = e^-2 * (1 + 2 + 2).
    EXPECT_EQ(Texto(poisson.Massa(0)), Texto(emenos2));
    EXPECT_EQ(Texto(poisson.Acumulada(0)), Texto(emenos2));
    EXPECT_EQ(Texto(poisson.Massa(2)), Texto(emenos2 * 4 / 2));
    EXPECT_EQ(Texto(poisson.Acumulada(2)), Texto(emenos2 * 5));
}

const Caso Casos[] = {
    // 1755! is beyond the range: the term divides by 0.
    {2, 1755, Divisao, Divisao},
    {2, 2147483647, Estouro, Divisao},
    // ... 0 by 0 when lambda^1755 has underflowed.
    {1e-4000L, 1755, Invalida, Invalida},
    // lambda^k beyond the range before k reaches 1755.
    {1000, 1645, Estouro, Estouro},
    {1000, 2147483647, Estouro, Estouro},
    {0, 3, MediaInvalida, MediaInvalida},
    {-1, 3, MediaInvalida, MediaInvalida},
    {-1, -1, XInvalido, XInvalido},
    {2, -1, XInvalido, XInvalido},
};

TEST(Poisson, FailuresAndValidation)
{
    for (const auto& caso : Casos) {
        const TPoisson poisson(caso.media);
        // The mean is printed as a double only for the failure note; the call itself uses the
        // Real.
        EXPECT_EQ(Desfecho([&] { return poisson.Massa(caso.x); }), caso.massa) << double(caso.media) << ", " << caso.x;
        EXPECT_EQ(Desfecho([&] { return poisson.Acumulada(caso.x); }), caso.acumulada)
            << double(caso.media) << ", " << caso.x;
    }
}

TEST(Poisson, LastXWithAFactorial)
{
    // 1754 and 1644 are the last x before the rows above that divide by zero or overflow, and F
    // must already be 1 there.
    EXPECT_NEAR(TPoisson(2).Acumulada(1754), 1, 1e-17L);
    EXPECT_NEAR(TPoisson(1000).Acumulada(1644), 1, 1e-15L);
}

} // namespace
