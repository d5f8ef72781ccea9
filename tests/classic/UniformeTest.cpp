/*
 * Checks TUniforme's exact F and f at both ends and inside, the order and wording of its refusals,
 * and Intervalo's check of both ends. The comma separator is set before each test because the
 * range message prints its bounds with it.
 */
#include "Uniforme.h"

#include "Desfecho.h"
#include "NumberText.h"

#include <gtest/gtest.h>

namespace {

class Uniforme : public ::testing::Test {
protected:
    // Set before every test; the range message writes 0,5 and 1,25 with it.
    void SetUp() override { SetDecimalSeparator(','); }
};

TEST_F(Uniforme, ExactValues)
{
    struct Caso {
        Real a, b, x, F, f;
    };
    // {-2, 6, 0} gives F = (0 + 2)/8 = 0.25 and f = 1/8. Both ends belong to the support and carry
    // the full density 1/(b - a).
    const Caso casos[] = {
        {0, 1, 0, 0, 1},
        {0, 1, 0.25L, 0.25L, 1},
        {0, 1, 1, 1, 1},
        {-2, 6, -2, 0, 0.125L},
        {-2, 6, 0, 0.25L, 0.125L},
        {-2, 6, 6, 1, 0.125L},
        {0.5L, 4.5L, 1.5L, 0.25L, 0.25L},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(::testing::Message() << "a=" << c.a << " b=" << c.b << " x=" << c.x);
        const TUniforme d(c.a, c.b);
        EXPECT_EQ(d.Acumulada(c.x), c.F);
        EXPECT_EQ(d.Densidade(c.x), c.f);
    }
}

// The parameters are checked before x; the range message prints both bounds
// as general texts with the user's decimal separator.
TEST_F(Uniforme, RefusalsInTheirOrder)
{
    struct Caso {
        Real a, b, x;
        const char* mensagem;
    };
    // -1e20 comes back as -1E20. In {2, 1, 7}, x is out of range too, but the a < b message wins.
    const Caso casos[] = {
        {0, 1, 1.5L, "Uniforme: Probabilidade deve estar entre 0 e 1"},
        {0, 1, -0.25L, "Uniforme: Probabilidade deve estar entre 0 e 1"},
        {0.5L, 1.25L, 2, "Uniforme: Probabilidade deve estar entre 0,5 e 1,25"},
        {-1e20L, 2.5L, 3, "Uniforme: Probabilidade deve estar entre -1E20 e 2,5"},
        {3, 3, 3, "Uniforme: Parâmetro a deve ser menor que b"},
        {2, 1, 1.5L, "Uniforme: Parâmetro a deve ser menor que b"},
        {2, 1, 7, "Uniforme: Parâmetro a deve ser menor que b"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(::testing::Message() << "a=" << c.a << " b=" << c.b << " x=" << c.x);
        const TUniforme d(c.a, c.b);
        EXPECT_EQ(MensagemDeFalha([&] { d.Acumulada(c.x); }), c.mensagem);
        EXPECT_EQ(MensagemDeFalha([&] { d.Densidade(c.x); }), c.mensagem);
    }
}

TEST_F(Uniforme, IntervalValidatesBothEnds)
{
    const TUniforme d(0, 1);
    EXPECT_EQ(d.Intervalo(0.25L, 0.75L), 0.5L);
    // Reversed ends give F(b) - F(a) = -0.5, a negative result rather than a refusal.
    EXPECT_EQ(d.Intervalo(0.75L, 0.25L), -0.5L);
    // The lower end -1 lies outside 0 to 1, so the range message is raised even though the upper
    // end is valid.
    EXPECT_EQ(MensagemDeFalha([&] { d.Intervalo(-1, 0.5L); }),
              "Uniforme: Probabilidade deve estar entre 0 e 1");
}

} // namespace
