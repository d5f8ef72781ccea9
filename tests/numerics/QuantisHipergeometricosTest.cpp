#include "QuantisHipergeometricos.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ostream>

namespace {

struct Lei {
    std::int64_t Populacao, Sucessos, Retiradas;
};

void PrintTo(const Lei& lei, std::ostream* saida)
{
    *saida << "N " << lei.Populacao << ", K " << lei.Sucessos << ", n " << lei.Retiradas;
}

// Two probabilities a < b whose gap shows in the smaller tail, the one the
// search sums: beyond 1/2 a probability keeps only the digits of 1 - p, and
// near 1 the points of a far tail share one.
bool Separadas(Real a, Real b)
{
    return b - a > 1e-10L * std::min(a, 1 - b);
}

class QuantisHipergeometricos : public ::testing::TestWithParam<Lei> {};

// At points from 38 standard deviations below the mean to 38 above, the
// probability the sums report there gives that point back (a tie, which the
// search settles with the reported sums; on the small tail, whose digits the
// probability carries), and a probability halfway to the neighbour's gives
// it too (no tie: the search's own sums decide). The
// laws are wide ones, where the search starts by Newton's steps and sums
// with masses taken afresh only now and then, skewed ones, and one whose
// standard deviation, 229, keeps the normal approximation's start.
TEST_P(QuantisHipergeometricos, GiveBackThePointOfEveryProbability)
{
    const Lei lei = GetParam();
    const TQuantisHipergeometricos massas(lei.Populacao, lei.Sucessos, lei.Retiradas);
    const Real N = static_cast<Real>(lei.Populacao);
    const Real media = static_cast<Real>(lei.Retiradas) * static_cast<Real>(lei.Sucessos) / N;
    const Real desvio = std::sqrt(media * (1 - static_cast<Real>(lei.Sucessos) / N) *
                                  static_cast<Real>(lei.Populacao - lei.Retiradas) / (N - 1));
    for (const Real z : {-38.0L, -9.0L, -2.5L, -0.3L, 0.0L, 0.4L, 3.0L, 9.0L, 38.0L}) {
        const auto k = static_cast<std::int64_t>(std::floor(media + z * desvio));
        if (k <= massas.Menor() || k > massas.Maior() || massas.Massa(k) == 0)
            continue;
        SCOPED_TRACE(::testing::Message() << "z = " << static_cast<double>(z) << ", k = " << k);
        const Real acumulada = massas.AcumuladaEm(k);
        const Real anterior = massas.AcumuladaEm(k - 1);
        if (acumulada <= 0.5L) {
            EXPECT_EQ(massas.PontoComAcumulada(acumulada), k);
        }
        if (Separadas(anterior, acumulada)) {
            EXPECT_EQ(massas.PontoComAcumulada(anterior + (acumulada - anterior) / 2), k);
        }
        const Real cauda = massas.CaudaEm(k);
        const Real caudaAnterior = massas.CaudaEm(k - 1);
        if (cauda <= 0.5L && cauda > 0) {
            EXPECT_EQ(massas.PontoComCauda(cauda), k);
        }
        if (Separadas(cauda, caudaAnterior)) {
            EXPECT_EQ(massas.PontoComCauda(cauda + (caudaAnterior - cauda) / 2), k);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Numerics, QuantisHipergeometricos,
                         ::testing::Values(Lei{2147483647, 1073741823, 1073741823}, Lei{2147483647, 100000000, 2000000000},
                                           Lei{2147483647, 21474836, 536870912}, Lei{2000000000, 1999000000, 1500000000},
                                           Lei{10000000, 5000000, 5000000}, Lei{1000000, 300000, 500000}));

} // namespace

namespace {

// Tails below the bottom of the normal range are made of masses below it,
// which the search once skipped as adding nothing that counts: every such p
// then got the first point whose mass is normal (535125817 for both on the
// wide law). Further down the reported tails lose their digits with the
// masses' (the logarithms keep them), so the check stops at 1e-4940.
TEST(QuantisHipergeometricos, ReachTailsBelowTheNormalRange)
{
    for (const Lei lei : {Lei{2147483647, 1073741824, 1073741824}, Lei{100000, 50000, 50000}}) {
        const TQuantisHipergeometricos massas(lei.Populacao, lei.Sucessos, lei.Retiradas);
        for (const Real p : {1e-4930L, 1e-4940L}) {
            SCOPED_TRACE(::testing::Message() << ::testing::PrintToString(lei) << ", p = " << p);
            const std::int64_t k = massas.PontoComAcumulada(p);
            EXPECT_GE(massas.AcumuladaEm(k), p);
            EXPECT_LT(massas.AcumuladaEm(k - 1), p);
            const std::int64_t superior = massas.PontoComCauda(p);
            EXPECT_LE(massas.CaudaEm(superior), p);
            EXPECT_GT(massas.CaudaEm(superior - 1), p);
        }
    }
}

} // namespace
