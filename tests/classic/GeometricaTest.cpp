#include "Geometrica.h"

#include "Desfecho.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

constexpr std::int32_t MaiorInteiro = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t MenorInteiro = std::numeric_limits<std::int32_t>::min();

// For the largest x the cumulative exponent is 2^31: past the whole-exponent
// path, so (1 - p)^(x + 1) goes through the logarithm and underflows to 0
// for p = 0.5, and 0^(x + 1) is 0 for p = 1. A wrapped exponent would be
// -2^31 instead and fail.
TEST(Geometrica, ExactValues)
{
    struct Caso {
        Real p;
        std::int32_t x;
        Real massa, F;
    };
    const Caso casos[] = {
        {0.5L, 0, 0.5L, 0.5L},
        {0.5L, 2, 0.125L, 0.875L},
        {0.3L, 0, 0.3L, 1 - (1 - 0.3L)},
        {0.75L, 3, 0.01171875L, 0.99609375L},
        {0, 0, 0, 0},
        {0, 7, 0, 0},
        {0, MaiorInteiro, 0, 0},
        {1, 0, 1, 1},
        {1, 1, 0, 1},
        {1, MaiorInteiro, 0, 1},
        {0.5L, 100000, 0, 1},
        {0.5L, MaiorInteiro, 0, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(::testing::Message() << "p=" << c.p << " x=" << c.x);
        const TGeometrica d(c.p);
        EXPECT_EQ(d.Massa(c.x), c.massa);
        EXPECT_EQ(d.Acumulada(c.x), c.F);
    }
}

// x first, then p; both ends of p are accepted.
TEST(Geometrica, RefusalsInTheirOrder)
{
    struct Caso {
        Real p;
        std::int32_t x;
        const char* mensagem;
    };
    const Caso casos[] = {
        {0.5L, -1, "Geométrica: Probabilidade deve ser maior ou igual a zero"},
        {1.5L, -1, "Geométrica: Probabilidade deve ser maior ou igual a zero"},
        {0.5L, MenorInteiro, "Geométrica: Probabilidade deve ser maior ou igual a zero"},
        {1.5L, 0, "Geométrica: Parâmetro p deve estar entre 0 e 1"},
        {-0.1L, 3, "Geométrica: Parâmetro p deve estar entre 0 e 1"},
        {1.0000000000000000001L, MaiorInteiro, "Geométrica: Parâmetro p deve estar entre 0 e 1"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(::testing::Message() << "p=" << c.p << " x=" << c.x);
        const TGeometrica d(c.p);
        EXPECT_EQ(MensagemDeFalha([&] { d.Acumulada(c.x); }), c.mensagem);
        EXPECT_EQ(MensagemDeFalha([&] { d.Massa(c.x); }), c.mensagem);
    }
}

} // namespace
