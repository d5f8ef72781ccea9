// The cumulative binomial beyond n is not summed term by term; it must give
// exactly what the term-by-term sum gives, value or failure.

#include "Binomial.h"
#include "Checked.h"

#include "Desfecho.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The reference: every mass from 0 to x added in order to one running sum.
// Beyond 1754 trials the part up to n is the true value, and only the terms
// beyond n are added one by one.
Real SomaTermoATermo(const TBinomial& binomial, std::int32_t x)
{
    const auto n = static_cast<std::int32_t>(binomial.Parametro1());
    const bool alemDoLimite = n > 1754 && x > n;
    CReal soma = alemDoLimite ? binomial.Acumulada(n) : 0;
    for (std::int64_t k = alemDoLimite ? n + 1 : 0; k <= x; ++k)
        soma += binomial.Massa(static_cast<std::int32_t>(k));
    return soma;
}

struct Caso {
    std::int32_t n;
    Real p;
    std::int32_t x;
};

// Where the reference would take too long, the first failure is near, so the
// reference stops there too.
const Caso Casos[] = {
    {10, 0.5L, 10 + 16383},
    {10, 0.5L, 10 + 16384},
    {10, 0.5L, 2147483647},
    {1754, 0.5L, 1754 + 16383},
    {1754, 0.5L, 1754 + 16384},
    {2000, 0.5L, 2000 + 16383},
    {2000, 0.5L, 2000 + 16384},
    {2000, 0.5L, 2147483647},
    {10, 1, 11},
    {10, 1, 2147483647},
    {10, 0, 300000},
    {10, 0x1p-70L, 300000},
    {10, 1e-6L, 300000},
    {3, 0.01L, 2147483647},
    {7, 0.3L, 2147483647},
    {7, 0.7L, 2147483647},
    {7, 0.9L, 2147483647},
    {7, 0.999L, 2147483647},
    {7, 1 - 1e-10L, 2147483647},
    {7, 1 - 0x1p-60L, 2147483647},
    {7, 1 - 0x1p-64L, 2147483647},
};

TEST(CaudaBinomial, EqualsTheTermByTermSum)
{
    for (const auto& caso : Casos) {
        const TBinomial binomial(caso.n, caso.p);
        EXPECT_EQ(Desfecho([&] { return binomial.Acumulada(caso.x); }),
                  Desfecho([&] { return SomaTermoATermo(binomial, caso.x); }))
            << "n = " << caso.n << ", p = " << double(caso.p) << ", x = " << caso.x;
    }
}

// Around the first failing term, wherever rounding puts it: the last x that
// still gives a value, the first that fails, and the largest x.
TEST(CaudaBinomial, FirstFailingTerm)
{
    const std::int32_t n = 4;
    for (const Real p : {0.5L, 0.37L, 0.61L, 0.83L, 0.95L, 0.9999L, 0.123456789L, 1 - 0x1p-63L, 1 - 3 * 0x1p-64L}) {
        const TBinomial binomial(n, p);
        std::int32_t primeira = n + 1;
        while (Desfecho([&] { return binomial.Massa(primeira); }) == Texto(0))
            ++primeira;
        const std::string falha = Desfecho([&] { return binomial.Massa(primeira); });
        const std::string valor = Texto(binomial.Acumulada(n));
        EXPECT_EQ(Desfecho([&] { return binomial.Acumulada(primeira - 1); }), valor) << double(p);
        EXPECT_EQ(Desfecho([&] { return binomial.Acumulada(primeira); }), falha) << double(p);
        EXPECT_EQ(Desfecho([&] { return binomial.Acumulada(2147483647); }), falha) << double(p);
    }
}

} // namespace
