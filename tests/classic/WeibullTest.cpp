#include "Weibull.h"

#include "Exceptions.h"

#include <boost/math/distributions/weibull.hpp>
#include <gtest/gtest.h>

#include <cmath>

namespace {

// Whole powers are formed by square-and-multiply, e^-n as the reciprocal of
// e^n; the expected values are formed the same way, so they agree to the bit.
TEST(Weibull, ExactValues)
{
    const Real umSobreE = 1 / E;
    const Real umSobreE4 = 1 / ((E * E) * (E * E));
    struct Caso {
        Real alfa, beta, x, F, f;
    };
    const Caso casos[] = {
        {1, 1, 1, 1 - umSobreE, umSobreE},
        {1, 2, 2, 1 - umSobreE, umSobreE / 2},
        {2, 1, 1, 1 - umSobreE, 2 * umSobreE},
        {2, 1, 2, 1 - umSobreE4, 4 * umSobreE4},
        {2, 0.5L, 1, 1 - umSobreE4, 8 * umSobreE4},
        // Off the whole-exponent path e^-p underflows silently to 0.
        {1, 1, 20000.5L, 1, 0},
        {1, 1, 2147483648.0L, 1, 0},
        {0.5L, 1, 1e9L, 1, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(::testing::Message() << "alfa=" << c.alfa << " beta=" << c.beta << " x=" << c.x);
        const TWeibull d(c.alfa, c.beta);
        EXPECT_EQ(d.Acumulada(c.x), c.F);
        EXPECT_EQ(d.Densidade(c.x), c.f);
    }
}

TEST(Weibull, AgreesWithBoost)
{
    struct Caso {
        Real alfa, beta, x;
    };
    const Caso casos[] = {
        {1.5L, 2, 1.3L},
        {0.7L, 3, 0.2L},
        {3.2L, 0.5L, 0.6L},
        {2, 10, 25},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(::testing::Message() << "alfa=" << c.alfa << " beta=" << c.beta << " x=" << c.x);
        const TWeibull d(c.alfa, c.beta);
        const boost::math::weibull_distribution<Real> referencia(c.alfa, c.beta);
        const Real F = cdf(referencia, c.x);
        const Real f = pdf(referencia, c.x);
        EXPECT_NEAR(d.Acumulada(c.x), F, 1e-17L * F);
        EXPECT_NEAR(d.Densidade(c.x), f, 1e-17L * f);
    }
}

// A whole (x/beta)^alfa from 11357 on forms e^p before its reciprocal, and
// e^p leaves the extended range.
TEST(Weibull, LargeWholeExponentOverflows)
{
    struct Caso {
        Real alfa, beta, x;
    };
    const Caso casos[] = {
        {1, 1, 20000},
        {1, 1, 11357},
        {2, 1, 150},
        {1, 2, 2147483646},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(::testing::Message() << "alfa=" << c.alfa << " beta=" << c.beta << " x=" << c.x);
        const TWeibull d(c.alfa, c.beta);
        EXPECT_THROW(d.Acumulada(c.x), EOverflow);
        EXPECT_THROW(d.Densidade(c.x), EOverflow);
    }
    // e^11356 still fits, and its reciprocal is a denormal.
    EXPECT_EQ(TWeibull(1, 1).Acumulada(11356), 1);
}

} // namespace
