/*
 * Checks TLogLogistic's F and f against exact values, a closed form and the limits of extreme
 * ratios. Exact rows use ratios whose powers are exact in binary, so EXPECT_EQ can hold; the
 * closed-form test allows a relative error of 1e-17, and the last test fixes which exception each
 * extreme ratio raises.
 */
#include "LogLogistic.h"

#include "Exceptions.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(LogLogistic, ExactValues)
{
    struct Caso {
        Real alfa, beta, x, F, f;
    };
    // E.g. alfa 2, beta 1, x 2: r = 4, F = 4/5 = 1/1.25, f = 2·2/25 = 4/25; alfa 1, beta 4, x 16:
    // r = 4, f = (1/4)/25 = 1/100.
    const Caso casos[] = {
        {1, 1, 1, 0.5L, 0.25L},
        {2, 3, 3, 0.5L, 1.0L / 6},
        {0.5L, 2.5L, 2.5L, 0.5L, 0.05L},
        {2, 1, 2, 1 / 1.25L, 4.0L / 25},
        {1, 4, 16, 1 / 1.25L, 1.0L / 100},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(::testing::Message() << "alfa=" << c.alfa << " beta=" << c.beta << " x=" << c.x);
        const TLogLogistic d(c.alfa, c.beta);
        EXPECT_EQ(d.Acumulada(c.x), c.F);
        EXPECT_EQ(d.Densidade(c.x), c.f);
    }
}

// At x = beta the ratio is 1, and 1 to any power is 1.
TEST(LogLogistic, MedianAtBeta)
{
    // Shapes from tiny to huge, including the largest 32-bit integer and 1e10, must all give
    // exactly 0.5.
    for (const Real alfa : {0.001L, 0.5L, 1.0L, 3.7L, 2147483647.0L, 1e10L}) {
        SCOPED_TRACE(::testing::Message() << "alfa=" << alfa);
        EXPECT_EQ(TLogLogistic(alfa, 7.25L).Acumulada(7.25L), 0.5L);
    }
}

TEST(LogLogistic, AgreesWithTheClosedForm)
{
    struct Caso {
        Real alfa, beta, x;
    };
    const Caso casos[] = {
        {1.5L, 2, 1.3L},
        {0.7L, 3, 0.2L},
        {3.2L, 0.5L, 0.6L},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(::testing::Message() << "alfa=" << c.alfa << " beta=" << c.beta << " x=" << c.x);
        const TLogLogistic d(c.alfa, c.beta);
        // The reference is computed directly with std::pow; the relative tolerance holds small
        // densities to the same digits as large ones.
        const Real r = std::pow(c.x / c.beta, c.alfa);
        const Real F = r / (1 + r);
        const Real f = c.alfa / c.beta * std::pow(c.x / c.beta, c.alfa - 1) / ((1 + r) * (1 + r));
        EXPECT_NEAR(d.Acumulada(c.x), F, 1e-17L * F);
        EXPECT_NEAR(d.Densidade(c.x), f, 1e-17L * f);
    }
}

// With a whole alfa, (x/beta)^-alfa is the reciprocal of (x/beta)^alfa: that
// power overflows for a huge ratio and underflows to 0 for a tiny one.
TEST(LogLogistic, ExtremeRatiosWithAWholeAlfa)
{
    const TLogLogistic d(2, 1);
    EXPECT_THROW(d.Acumulada(1e3000L), EOverflow);
    EXPECT_THROW(d.Densidade(1e3000L), EOverflow);
    // At 1e-3000 the power (x/beta)^2 underflows to 0, so its reciprocal divides by zero in F,
    // while f needs only x^(alfa-1): 2·1e-3000/(1+0)^2 = 2e-3000.
    EXPECT_THROW(d.Acumulada(1e-3000L), EZeroDivide);
    EXPECT_EQ(d.Densidade(1e-3000L), 2e-3000L);
}

} // namespace
