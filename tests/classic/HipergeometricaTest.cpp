#include "Hipergeometrica.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// Beyond Boost's populations the page sums the kernels' saddle-point masses
// with the Stirling correction its figures were first computed with; the
// kernels' own correction, closer for small counts, moves the last bit of
// each of these, which the page shows to double precision.
TEST(Hipergeometrica, PopulacaoGrandeGuardaOsUltimosBits)
{
    const struct {
        std::int32_t N, K, n, x;
        Real massa;
        Real acumulada;
    } casos[] = {
        {173054318, 27422600, 15, 1, 0xd.9719725d2ded649p-6L, 0x9.336cd5ef8b3e3e8p-5L},
        {1176459981, 524169907, 6, 5, 0xe.f3fa54fe7fef3fdp-8L, 0xf.dff50fb960f402cp-4L},
        {1987595671, 7, 824064103, 6, 0xa.a81269a50797cp-9L, 0xf.f75fd6fa95496ccp-4L},
        {2112864830, 1707008557, 20, 9, 0xa.9a6c74c421aa632p-15L, 0xc.ce8f73ebed42bd8p-15L},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(::testing::Message() << "N=" << c.N << " K=" << c.K << " n=" << c.n << " x=" << c.x);
        const THipergeometrica d(c.N, c.K, c.n);
        EXPECT_EQ(d.Massa(c.x), c.massa);
        EXPECT_EQ(d.Acumulada(c.x), c.acumulada);
    }
}

} // namespace
