#include "PontoDeSela.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// ln Gamma(n + 1) - ((n + 1/2) ln n - n + ln sqrt(2 pi)) from mpmath at 80
// digits: the table of whole counts, the ln Gamma form of other small reals,
// both sides of where the series takes over, and far out.
TEST(CorrecaoStirling, ConfereComOValorExato)
{
    const struct {
        Real n;
        Real valor;
        Real tolerancia;
    } casos[] = {
        {0.25L, 0.2725104012134320608816646L, 1e-17L},
        {1, 0.08106146679532725821967026L, 1e-19L},
        {2, 0.04134069595540929409382208L, 1e-19L},
        {2.5L, 0.03316287351993628748511051L, 1e-17L},
        {7, 0.01189670994589177009505572L, 1e-19L},
        {15, 0.00555473355196280137103869L, 1e-19L},
        {15.5L, 0.00537559903292683449364172L, 2e-19L},
        {16, 0.005207655919609640440717997L, 2e-19L},
        {1000, 0.00008333333055555634920575397L, 1e-19L},
        {1e12L, 8.333333333333333333333333e-14L, 2e-19L},
    };
    for (const auto& c : casos)
        EXPECT_LE(std::fabs(CorrecaoStirling(c.n) / c.valor - 1), c.tolerancia) << c.n;
}

} // namespace
