#include "InversaDeCauda.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// The Weibull law of shape 3, P(X > x) = e^(-x^3): its quantiles are exact,
// (-ln(1 - p))^(1/3), and its density's elasticity 2 - 3 x^3 changes sign
// at the bulk, so Halley's step bends both ways on the way. The search ends
// as soon as a step from near the target would leave only third-order
// error: that shortcut must still land on the last digits, from a close
// start and from one far off, on either tail, and with p on either side of
// 1/2.
TEST(InverteCaudaMenor, HalleyChegaAoUltimoAlgarismo)
{
    const auto avalia = [](Real x, bool inferior) {
        const Real cubo = x * x * x;
        const Real cauda = inferior ? -std::expm1(-cubo) : std::exp(-cubo);
        return TPontoDaCauda{cauda, 3 * x * x * std::exp(-cubo), 2 - 3 * cubo};
    };
    const struct {
        Real p;
        Real inicio;
        bool inferior;
    } casos[] = {
        {1e-300L, 1e-100L, true}, {1e-10L, 1, true},   {0.3L, 0.7L, true},   {0.5L, 0.9L, true},
        {0.7L, 0.2L, true},       {0.999L, 1, true},   {1e-10L, 2, false},   {0.05L, 1e-3L, false},
        {0.3L, 1.05L, false},     {0.95L, 10, false},  {1e-4000L, 3, false}, {1 - 1e-12L, 0.5L, false},
    };
    for (const auto& c : casos) {
        const Real esperado = std::cbrt(c.inferior ? -std::log1p(-c.p) : -std::log(c.p));
        const Real obtido = InverteCaudaMenor(avalia, c.p, c.inicio, std::numeric_limits<Real>::infinity(), c.inferior);
        // The tail's own rounding moves the point by its relative error over
        // the tail's elasticity, 3 x^3 in the upper tail.
        EXPECT_NEAR(obtido / esperado, 1, 8 * std::numeric_limits<Real>::epsilon())
            << "p = " << static_cast<double>(c.p) << (c.inferior ? " inferior" : " superior");
    }
}

} // namespace
