#include "Binomial.h"

#include "Desfecho.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const std::string DivisaoPorZero = "Floating point division by zero";

struct CasoValor {
    std::int32_t n;
    Real p;
    std::int32_t x;
    std::string massa;
    std::string acumulada;
};

const CasoValor CasosValor[] = {
    {10, 0.5L, 0, Texto(1.0L / 1024), Texto(1.0L / 1024)},
    {10, 0.5L, 5, Texto(252.0L / 1024), Texto(638.0L / 1024)},
    {10, 0.5L, 10, Texto(1.0L / 1024), Texto(1)},
    // p = 0: all the mass at 0, also far beyond n.
    {5, 0, 0, Texto(1), Texto(1)},
    {5, 0, 3, Texto(0), Texto(1)},
    {5, 0, 2147483647, Texto(0), Texto(1)},
    // p = 1: all the mass at n; beyond n, 0 to a negative power.
    {5, 1, 4, Texto(0), Texto(0)},
    {5, 1, 5, Texto(1), Texto(1)},
    {5, 1, 6, DivisaoPorZero, DivisaoPorZero},
    {5, 1, 2147483647, DivisaoPorZero, DivisaoPorZero},
    {2000, 1, 2001, DivisaoPorZero, DivisaoPorZero},
    // p = 0.5 beyond n: 2^-16384 is the first power whose reciprocal overflows.
    {5, 0.5L, 5 + 16383, Texto(0), Texto(1)},
    {5, 0.5L, 5 + 16384, "Floating point overflow", "Floating point overflow"},
};

TEST(Binomial, MassesAndCumulativeValues)
{
    for (const auto& caso : CasosValor) {
        const TBinomial binomial(caso.n, caso.p);
        EXPECT_EQ(Desfecho([&] { return binomial.Massa(caso.x); }), caso.massa)
            << "n = " << caso.n << ", p = " << double(caso.p) << ", x = " << caso.x;
        EXPECT_EQ(Desfecho([&] { return binomial.Acumulada(caso.x); }), caso.acumulada)
            << "n = " << caso.n << ", p = " << double(caso.p) << ", x = " << caso.x;
    }
}

TEST(Binomial, BeyondNTheMassIsZeroAndTheSumStands)
{
    const TBinomial binomial(5, 0.3L);
    EXPECT_EQ(binomial.Massa(7), 0);
    EXPECT_EQ(Texto(binomial.Acumulada(7)), Texto(binomial.Acumulada(5)));
}

// ln C(n, k) p^k (1 - p)^(n - k), independently of the library.
Real LnMassa(Real n, Real p, Real k)
{
    return std::lgamma(n + 1) - std::lgamma(k + 1) - std::lgamma(n - k + 1) + k * std::log(p) +
           (n - k) * std::log1p(-p);
}

// Beyond 1754 trials the coefficients are out of the counting routine's reach;
// the values must still be the true ones (they used to be 0 everywhere).
TEST(Binomial, TrueValuesBeyondTheCountingLimit)
{
    const TBinomial binomial(2000, 0.5L);
    const Real meio = std::exp(LnMassa(2000, 0.5L, 1000));
    EXPECT_NEAR(binomial.Massa(1000) / meio, 1, 1e-13L);
    // By symmetry F(999) = (1 - f(1000)) / 2 and F(1000) = (1 + f(1000)) / 2.
    EXPECT_NEAR(binomial.Acumulada(999), (1 - meio) / 2, 1e-16L);
    EXPECT_NEAR(binomial.Acumulada(1000), (1 + meio) / 2, 1e-16L);
    EXPECT_EQ(binomial.Acumulada(2000), 1);
    EXPECT_NEAR(binomial.Massa(0) / std::exp(LnMassa(2000, 0.5L, 0)), 1, 1e-13L);

    const TBinomial enorme(2147483647, 0.5L);
    EXPECT_NEAR(enorme.Acumulada(1073741823), 0.5L, 1e-16L);
    EXPECT_EQ(enorme.Acumulada(2147483647), 1);

    const TBinomial raro(1755, 0.001L);
    EXPECT_NEAR(raro.Massa(2) / std::exp(LnMassa(1755, 0.001L, 2)), 1, 1e-13L);
}

// Masses for a p near the bottom of the range, where the coefficient would
// overflow on the way in the usual formula: mass 1 at 0, n p at 1, 0 beyond.
TEST(Binomial, MinuteProbabilityBeyondTheCountingLimit)
{
    for (const Real p : {0x1p-15990L, 0x1p-16010L, 1e-4940L}) {
        const TBinomial binomial(2000, p);
        EXPECT_EQ(binomial.Massa(0), 1);
        EXPECT_NEAR(binomial.Massa(1) / (2000 * p), 1, 1e-15L) << double(std::log2(p));
        EXPECT_EQ(binomial.Massa(2), 0);
        EXPECT_EQ(binomial.Acumulada(1000), 1);
    }
}

} // namespace
