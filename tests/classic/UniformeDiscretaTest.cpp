/*
 * Checks TUniformeDiscreta's exact mass and F over small ranges and over the whole 32-bit range,
 * the order and wording of its refusals, and Intervalo's check of both ends. The comma separator
 * is set before each test so the messages read as the user sees them.
 */
#include "UniformeDiscreta.h"

#include "Desfecho.h"
#include "NumberText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

constexpr std::int32_t MaiorInteiro = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t MenorInteiro = std::numeric_limits<std::int32_t>::min();
// 2^-32 is the mass of each value when i and j span all 2^32 int32 values.
constexpr Real UmSobre2a32 = 0x1p-32L;

class UniformeDiscreta : public ::testing::Test {
protected:
    // Set before every test, since the range messages format their bounds with this separator.
    void SetUp() override { SetDecimalSeparator(','); }
};

// The counts j - i + 1 and x - i + 1 reach 2^32 over the whole 32-bit range.
TEST_F(UniformeDiscreta, ExactValues)
{
    struct Caso {
        std::int32_t i, j, x;
        Real massa, F;
    };
    // With i = MenorInteiro and x = 0, the count x - i + 1 is 2^31 + 1, and over 2^32 that gives
    // 0.5 + 2^-32. On 1 to 6, x = 3 gives 3/6 = 0.5.
    const Caso casos[] = {
        {1, 6, 1, 1.0L / 6, 1.0L / 6},
        {1, 6, 3, 1.0L / 6, 0.5L},
        {1, 6, 6, 1.0L / 6, 1},
        {-3, 2, -3, 1.0L / 6, 1.0L / 6},
        {-3, 2, 0, 1.0L / 6, 4.0L / 6},
        {MenorInteiro, MaiorInteiro, MenorInteiro, UmSobre2a32, UmSobre2a32},
        {MenorInteiro, MaiorInteiro, 0, UmSobre2a32, 0.5L + UmSobre2a32},
        {MenorInteiro, MaiorInteiro, MaiorInteiro, UmSobre2a32, 1},
        {MaiorInteiro - 1, MaiorInteiro, MaiorInteiro, 0.5L, 1},
        {MenorInteiro, MenorInteiro + 1, MenorInteiro, 0.5L, 0.5L},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(::testing::Message() << "i=" << c.i << " j=" << c.j << " x=" << c.x);
        const TUniformeDiscreta d(c.i, c.j);
        // Exact equality: 1/6 must match the Real literal 1.0L/6, and the full-range cases must
        // hold no rounding.
        EXPECT_EQ(d.Massa(c.x), c.massa);
        EXPECT_EQ(d.Acumulada(c.x), c.F);
    }
}

// Unlike the other discrete distributions the parameters come before x.
TEST_F(UniformeDiscreta, RefusalsInTheirOrder)
{
    struct Caso {
        std::int32_t i, j, x;
        const char* mensagem;
    };
    // Equal ends are refused, so i < j is strict. The extremes reversed are still caught by the
    // same rule. In {5, 2, -1} and {5, 2, 3}, whether or not x is out of range, the parameter
    // message wins.
    const Caso casos[] = {
        {3, 3, 3, "Uniforme Discreta: Parâmetro i deve ser menor que j"},
        {5, 2, -1, "Uniforme Discreta: Parâmetro i deve ser menor que j"},
        {5, 2, 3, "Uniforme Discreta: Parâmetro i deve ser menor que j"},
        {MaiorInteiro, MenorInteiro, 0, "Uniforme Discreta: Parâmetro i deve ser menor que j"},
        {1, 6, 0, "Uniforme Discreta: Probabilidade deve estar entre 1 e 6"},
        {1, 6, 7, "Uniforme Discreta: Probabilidade deve estar entre 1 e 6"},
        {-3, 2, 5, "Uniforme Discreta: Probabilidade deve estar entre -3 e 2"},
        {MenorInteiro, 0, 1,
         "Uniforme Discreta: Probabilidade deve estar entre -2147483648 e 0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(::testing::Message() << "i=" << c.i << " j=" << c.j << " x=" << c.x);
        const TUniformeDiscreta d(c.i, c.j);
        // Both calls must give the same message in each case.
        EXPECT_EQ(MensagemDeFalha([&] { d.Acumulada(c.x); }), c.mensagem);
        EXPECT_EQ(MensagemDeFalha([&] { d.Massa(c.x); }), c.mensagem);
    }
}

TEST_F(UniformeDiscreta, IntervalValidatesBothEnds)
{
    const TUniformeDiscreta d(1, 6);
    // F(6) - F(1) = 1 - 1/6, so the lower end's own mass is left out, and an equal pair gives 0.
    EXPECT_EQ(d.Intervalo(1, 6), 5.0L / 6);
    EXPECT_EQ(d.Intervalo(3, 3), 0);
    // The lower end 0 lies outside 1 to 6, so the whole interval is refused with the range
    // message.
    EXPECT_EQ(MensagemDeFalha([&] { d.Intervalo(0, 6); }),
              "Uniforme Discreta: Probabilidade deve estar entre 1 e 6");
}

} // namespace
