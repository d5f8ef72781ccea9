#include "LnUmMais.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// ln(1 + s) - s from mpmath at 40 digits: tiny s, where the difference
// would keep no digit at all, both sides of where the series gives way to
// the direct form, and negative s.
TEST(LnUmMaisMenos, ConfereComOValorExato)
{
    const struct {
        Real s;
        Real valor;
    } casos[] = {
        {1e-10L, -4.999999999666666666691667e-21L}, {-3e-6L, -4.500009000020250048600122e-12L},
        {0.01L, -0.00004966914683191715178464246L}, {0.1L, -0.004689820195675139956047877L},
        {-0.2L, -0.02314355131420975576629509L},    {0.25L, -0.02685644868579024423370491L},
        {-0.25L, -0.03768207245178092743921901L},   {0.3L, -0.03763573553250894796450401L},
        {-0.5L, -0.1931471805599453094172321L},     {3, -1.613705638880109381165536L},
    };
    for (const auto& c : casos)
        EXPECT_NEAR(LnUmMaisMenos(c.s) / c.valor, 1, 8 * std::numeric_limits<Real>::epsilon())
            << static_cast<double>(c.s);
}

} // namespace
