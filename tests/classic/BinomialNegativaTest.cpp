#include "BinomialNegativa.h"
#include "Checked.h"
#include "MathFunctions.h"

#include "Desfecho.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct CasoValor {
    std::int32_t n;
    Real p;
    std::int32_t x;
    Real massa;
    Real acumulada;
};

// Exact values; on both sides of the counting limit for p = 0 and p = 1.
const CasoValor CasosValor[] = {
    {3, 0.5L, 0, 1.0L / 8, 1.0L / 8},
    {3, 0.5L, 2, 3.0L / 16, 1.0L / 2},
    {3, 0, 0, 0, 0},
    {3, 0, 5000, 0, 0},
    {2000, 0, 0, 0, 0},
    {3, 1, 0, 1, 1},
    {3, 1, 4, 0, 1},
    {3, 1, 2147483647, 0, 1},
    {1755, 1, 0, 1, 1},
    {1756, 1, 0, 1, 1},
    {2147483647, 1, 2147483647, 0, 1},
};

TEST(BinomialNegativa, ExactValues)
{
    for (const auto& caso : CasosValor) {
        const TBinomialNegativa binomial(caso.n, caso.p);
        EXPECT_EQ(binomial.Massa(caso.x), caso.massa) << caso.n << ", " << double(caso.p) << ", " << caso.x;
        EXPECT_EQ(binomial.Acumulada(caso.x), caso.acumulada) << caso.n << ", " << double(caso.p) << ", " << caso.x;
    }
}

// With n = 1 the masses are the geometric ones, (1 - p)^x * p, to the last bit
// while the coefficients are counted.
TEST(BinomialNegativa, WithNOneItIsTheGeometric)
{
    for (const Real p : {0.3L, 0.001L})
        for (const std::int32_t x : {0, 1, 10, 1000, 1754}) {
            const CReal geometrica = Power(1 - CReal(p), x) * p;
            EXPECT_EQ(Texto(TBinomialNegativa(1, p).Massa(x)), Texto(geometrica)) << double(p) << ", " << x;
        }
}

// ln C(n + k - 1, k) p^n (1 - p)^k, independently of the library.
Real LnMassa(Real n, Real p, Real k)
{
    return std::lgamma(n + k) - std::lgamma(k + 1) - std::lgamma(n) + n * std::log(p) + k * std::log1p(-p);
}

// Terms whose coefficient is beyond the counting limit used to count as 0
// (n = 1, p = 0.001, x = 5000 gave about 0.83; n >= 1756 gave 0 everywhere).
TEST(BinomialNegativa, TrueValuesBeyondTheCountingLimit)
{
    // n = 1: F(x) = 1 - (1 - p)^(x + 1).
    const TBinomialNegativa geometrica(1, 0.001L);
    EXPECT_NEAR(geometrica.Acumulada(5000), -std::expm1(5001 * std::log1p(-0.001L)), 1e-17L);
    EXPECT_NEAR(geometrica.Massa(1755) / std::exp(LnMassa(1, 0.001L, 1755)), 1, 1e-15L);
    EXPECT_NEAR(geometrica.Acumulada(1755) / geometrica.Acumulada(1754), 1, 1e-3L);

    const TBinomialNegativa rara(1, 1e-9L);
    EXPECT_NEAR(rara.Acumulada(2147483647), -std::expm1(2147483648.0L * std::log1p(-1e-9L)), 1e-15L);

    // F(k) for n successes is the chance of at least n successes in n + k
    // trials; for p = 0.5 and k = n that is (1 + C(2n, n) / 2^(2n)) / 2.
    const TBinomialNegativa grande(1756, 0.5L);
    const Real centro = std::exp(std::lgamma(3513.0L) - 2 * std::lgamma(1757.0L) - 3512 * std::log(2.0L));
    EXPECT_NEAR(grande.Acumulada(1756), (1 + centro) / 2, 1e-16L);
    EXPECT_NEAR(grande.Massa(1756) / std::exp(LnMassa(1756, 0.5L, 1756)), 1, 1e-13L);
    EXPECT_NEAR(TBinomialNegativa(1756, 0.999L).Massa(0) / std::pow(0.999L, 1756), 1, 1e-15L);
}

// Masses for a p near the bottom of the range: only n = 1 leaves p itself.
TEST(BinomialNegativa, MinuteProbability)
{
    for (const Real p : {0x1p-15990L, 0x1p-16010L, 1e-4940L}) {
        EXPECT_NEAR(TBinomialNegativa(1, p).Massa(5000) / p, 1, 1e-15L) << double(std::log2(p));
        EXPECT_EQ(TBinomialNegativa(2, p).Massa(5000), 0);
        EXPECT_NEAR(TBinomialNegativa(1, p).Acumulada(5000) / (5001 * p), 1, 1e-12L);
    }
}

} // namespace
