#include "RealDuplo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// The library's fused multiply-add rounds a * b - p once, so where that
// error is a normal real it is the exact one: the oracle for the split
// product, which must agree with it to the bit on both sides of the range
// where the split changes method.
TEST(RealDuplo, ProdutoExatoTemOErroExato)
{
    const Real casos[][2] = {
        {1.0L / 3, 3},
        {0.1L, 0.7L},
        {-1e300L, 7e-200L},
        {0x1.fffffffffffffffep0L, 0x1.fffffffffffffffep0L},
        {1e4000L, -3.3L},
        {0x1p16341L * 1.1L, 0.3L},
        {0.3L, -0x1p16342L * 1.7L},
        {1e-4000L, 1e-900L},
    };
    for (const auto& c : casos) {
        const Real p = c[0] * c[1];
        const TRealDuplo produto = ProdutoExato(c[0], c[1]);
        EXPECT_EQ(produto.Alto, p);
        EXPECT_EQ(produto.Baixo, std::fma(c[0], c[1], -p)) << c[0] << " * " << c[1];
    }
    const TRealDuplo infinito = ProdutoExato(1e4000L, 1e4000L);
    EXPECT_TRUE(std::isinf(infinito.Alto));
    EXPECT_EQ(infinito.Baixo, 0);
}

// The root squared gives back its argument to about 2^-126: one rounding
// of the root alone leaves 2^-64.
TEST(RealDuplo, RaizDuplaDevolveOQuadrado)
{
    const TRealDuplo casos[] = {{2, 0}, {0.1L, 1e-21L}, {1e-300L, 0}, {3e4000L, -1e3980L}, {0, 0}};
    for (const TRealDuplo& a : casos) {
        const TRealDuplo raiz = RaizDupla(a);
        const TRealDuplo volta = raiz * raiz - a;
        EXPECT_LE(std::fabs(volta.Alto + volta.Baixo), std::fabs(a.Alto) * 0x1p-124L) << a.Alto;
    }
}

// (1 + 2^-70) / 3 and back: the low part carries what one real would lose.
TEST(RealDuplo, QuocienteEProdutoGuardamAParteBaixa)
{
    const TRealDuplo um = SomaExata(1, 0x1p-70L);
    const TRealDuplo tres{3, 0};
    const TRealDuplo volta = um / tres * tres - um;
    EXPECT_LE(std::fabs(volta.Alto + volta.Baixo), 0x1p-125L);
}

// An infinite result comes with no error, never NaN (the normal's standard
// point at an infinite x).
TEST(RealDuplo, InfinitoSemErro)
{
    const TRealDuplo infinito{std::numeric_limits<Real>::infinity(), 0};
    const TRealDuplo dois{2, 0};
    for (const TRealDuplo r : {SomaExata(infinito.Alto, 1), infinito * dois, infinito / dois, dois / TRealDuplo{0, 0},
                               TRealDuplo{1e4000L, 0} * TRealDuplo{1e4000L, 0}}) {
        EXPECT_TRUE(std::isinf(r.Alto));
        EXPECT_EQ(r.Baixo, 0);
    }
}

} // namespace
