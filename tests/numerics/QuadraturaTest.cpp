#include "Quadratura.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

namespace {

// The exponential density e^-x, whose integral over [a, b] is
// e^-a (1 - e^-(a - b)) and whose ratios are e^-u: one stretch for a
// narrow interval, many for a wide one (their ends must neither overlap nor
// leave gaps), and none where the bend calls for more than the most
// stretches.
TEST(IntegralPorRazoes, SomaOsTrechosSemFalhas)
{
    const auto densidade = [](Real x) { return std::exp(-x); };
    const auto lnRazao = [](Real) { return [](Real u) { return -u; }; };
    const struct {
        Real a;
        Real b;
    } casos[] = {{1, 1 + 1e-9L}, {0.5L, 3}, {2, 20}, {1e-3L, 32}};
    for (const auto& c : casos) {
        const std::optional<Real> obtido = IntegralPorRazoes(densidade, lnRazao, c.a, c.b, c.b - c.a);
        ASSERT_TRUE(obtido.has_value()) << static_cast<double>(c.b);
        const Real esperado = std::exp(-c.a) * -std::expm1(-(c.b - c.a));
        EXPECT_NEAR(*obtido / esperado, 1, 16 * std::numeric_limits<Real>::epsilon()) << static_cast<double>(c.b);
    }
    EXPECT_FALSE(IntegralPorRazoes(densidade, lnRazao, 1, 40, 39).has_value());
    EXPECT_FALSE(IntegralPorRazoes(densidade, lnRazao, 1, 2, std::numeric_limits<Real>::infinity()).has_value());
}

} // namespace
