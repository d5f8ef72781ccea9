#include "GamaBoost.h"

#include <boost/math/special_functions/gamma.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// P(a, a) ~ 1/2 + 1/(3 sqrt(2 pi a)) for large a.
Real MetadeMais(Real a)
{
    return 0.5L + 1 / (3 * std::sqrt(2 * std::numbers::pi_v<Real> * a));
}

} // namespace

TEST(WilsonHilferty, MatchesBoostWhereBoostStillAnswers)
{
    const Real a = 1e10L;
    for (const Real desvios : {-3.0L, -1.0L, 0.0L, 0.5L, 2.0L}) {
        const Real x = a + desvios * 1e5L;
        EXPECT_NEAR(GamaIncompletaWilsonHilferty(a, x), boost::math::gamma_p(a, x), 1e-12L)
            << "x = a + " << desvios << " sd";
    }
}

// 1/(9a) is below half the precision of 1 here: written as 1 - 1/(9a) it
// would vanish and leave exactly 1/2.
TEST(WilsonHilferty, KeepsTheSmallTermsOfHugeShapes)
{
    EXPECT_NEAR(GamaIncompletaWilsonHilferty(1e19L, 1e19L), MetadeMais(1e19L), 1e-18L);
}

TEST(GamaIncompletaBoost, AnswersWhereBoostGivesUp)
{
    const struct {
        const char* caso;
        Real a;
        Real x;
        Real esperado;
    } casos[] = {
        {"series beyond its iterations", 1e12L, 1e12L, MetadeMais(1e12L)},
        {"Gamma(a) beyond the range", 1e11L, 1, 0},
    };
    for (const auto& c : casos)
        EXPECT_NEAR(GamaIncompletaBoost(c.a, c.x), c.esperado, 1e-15L) << c.caso;
}
