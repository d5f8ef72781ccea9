#include "Binomial.h"
#include "Poisson.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

namespace {

struct CasoCombinacao {
    std::uint32_t n;
    std::uint32_t k;
    Real esperado;
};

// Small coefficients come out as exact integers, whatever fraction the running
// value carried (C(4, 2) passes through 1.5, C(6, 3) through 10/3); the large
// ones are pinned to the last bit, which depends on the order of the
// multiplications and divisions (all divisions last would give ...fdc, the
// exact coefficient rounded ...fd9).
const CasoCombinacao CasosCombinacao[] = {
    {5, 2, 10},
    {4, 2, 6},
    {6, 3, 20},
    {10, 7, 120},
    {0, 0, 1},
    {0, 1, 0},
    {3, 5, 0},
    {7, 0, 1},
    {7, 7, 1},
    {1000, 3, 166167000},
    {60, 30, 118264581564861424.0L},
    {100, 50, 0xa2ffae9d88381c07p+33L},
    {1754, 877, 0x9c0bd66aef618fc7p+1685L},
    {1754, 0, 1},
    {1754, 1754, 1},
    {1754, 1753, 1754},
    {1755, 0, 0},
    {1755, 1, 0},
    {4294967295U, 0, 0},
    {4294967295U, 4294967295U, 0},
};

TEST(Combinacao, ValuesAndRangeLimits)
{
    const TBinomial binomial(0, 0);
    for (const auto& caso : CasosCombinacao)
        EXPECT_EQ(binomial.Combinacao(caso.n, caso.k), caso.esperado) << "C(" << caso.n << ", " << caso.k << ")";
}

TEST(Combinacao, LargestCoefficientIsCloseToTheTrueOne)
{
    const Real c = TBinomial(0, 0).Combinacao(1754, 877);
    const Real verdadeiro = std::exp(std::lgamma(1755.0L) - 2 * std::lgamma(878.0L));
    EXPECT_NEAR(c / verdadeiro, 1, 1e-14L);
}

struct CasoFatorial {
    std::uint32_t n;
    Real esperado;
};

const CasoFatorial CasosFatorial[] = {
    {0, 1},
    {1, 1},
    {5, 120},
    {20, 2432902008176640000.0L},
    {170, 0xa55bc3220c31c78dp+956L},
    {1754, 0x8848a7629507cc6fp+16315L},
    {1755, 0},
    {4294967295U, 0},
};

TEST(Fatorial, ValuesAndRangeLimit)
{
    const TPoisson poisson(1);
    for (const auto& caso : CasosFatorial)
        EXPECT_EQ(poisson.Fatorial(caso.n), caso.esperado) << caso.n << "!";
}

TEST(Fatorial, Of1754IsJustInsideTheRange)
{
    const Real f = TPoisson(1).Fatorial(1754);
    EXPECT_GT(f * 1755, LDBL_MAX);
    EXPECT_NEAR(std::log(f) / std::lgamma(1755.0L), 1, 1e-15L);
}

} // namespace
