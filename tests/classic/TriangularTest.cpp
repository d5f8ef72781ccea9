/*
 * Checks TTriangular's exact F and f at both ends, at the mode and at points on each branch, along
 * with the order and wording of its refusals. The decimal separator is set to a comma first,
 * because the range message prints its bounds with it.
 */
#include "Triangular.h"

#include "Desfecho.h"
#include "NumberText.h"

#include <gtest/gtest.h>

namespace {

class Triangular : public ::testing::Test {
protected:
    // Set before every test, since the range message's bounds are written with this separator, as
    // in "-0,5 e 2,75".
    void SetUp() override { SetDecimalSeparator(','); }
};

// The mode belongs to the rising branch; both ends have density 0.
TEST_F(Triangular, ExactValues)
{
    struct Caso {
        Real a, b, c, x, F, f;
    };
    // On the rising branch, {0, 2, 1, 0.5} gives F = (x - a)^2 / ((b - a)(c - a)) = 0.25/2 = 0.125
    // and f = 2(x - a)/2 = 0.5. On the falling branch, {-1, 3, 1, 2} gives F = 1 - (b - x)^2 / ((b
    // - a)(b - c)) = 1 - 1/8 and f = 2/8. All values are dyadic, so the comparison is exact.
    const Caso casos[] = {
        {0, 2, 1, 0, 0, 0},
        {0, 2, 1, 0.5L, 0.125L, 0.5L},
        {0, 2, 1, 1, 0.5L, 1},
        {0, 2, 1, 1.5L, 0.875L, 0.5L},
        {0, 2, 1, 2, 1, 0},
        {-1, 3, 0, 0, 0.25L, 0.5L},
        {-1, 3, 1, 1, 0.5L, 0.5L},
        {-1, 3, 1, 2, 0.875L, 0.25L},
        {-1, 3, 2, 2, 0.75L, 0.5L},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(::testing::Message() << "a=" << c.a << " b=" << c.b << " c=" << c.c
                                          << " x=" << c.x);
        const TTriangular d(c.a, c.b, c.c);
        EXPECT_EQ(d.Acumulada(c.x), c.F);
        EXPECT_EQ(d.Densidade(c.x), c.f);
    }
}

// a < c first, then c < b, then the range, which prints a and b but not c.
TEST_F(Triangular, RefusalsInTheirOrder)
{
    struct Caso {
        Real a, b, c, x;
        const char* mensagem;
    };
    // {0, 2, 0, 1} shows that a = c is refused, so the inequality is strict. In {0, 2, -1, 9}, x
    // is out of range too, yet the a < c message wins. In {1, 2, 3, 1.5}, a < c holds but c < b
    // does not.
    const Caso casos[] = {
        {0, 2, 0, 1, "Triangular: Parâmetro a deve ser menor que c"},
        {0, 2, -1, 9, "Triangular: Parâmetro a deve ser menor que c"},
        {0, -1, 1, 1, "Triangular: Parâmetro c deve ser menor que b"},
        {0, 2, 2, 1, "Triangular: Parâmetro c deve ser menor que b"},
        {1, 2, 3, 1.5L, "Triangular: Parâmetro c deve ser menor que b"},
        {0, 2, 1, 3, "Triangular: Probabilidade deve estar entre 0 e 2"},
        {0, 2, 1, -0.5L, "Triangular: Probabilidade deve estar entre 0 e 2"},
        {-0.5L, 2.75L, 1, 3, "Triangular: Probabilidade deve estar entre -0,5 e 2,75"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(::testing::Message() << "a=" << c.a << " b=" << c.b << " c=" << c.c
                                          << " x=" << c.x);
        const TTriangular d(c.a, c.b, c.c);
        // F and f must fail with the same message for every case.
        EXPECT_EQ(MensagemDeFalha([&] { d.Acumulada(c.x); }), c.mensagem);
        EXPECT_EQ(MensagemDeFalha([&] { d.Densidade(c.x); }), c.mensagem);
    }
}

} // namespace
