// The logarithms of the densities and probabilities where the reference
// tables do not reach: the ends of the support, values next to 1, and the
// single point of a count.

#include "Fabrica.h"

#include "Exceptions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr Real Infinito = std::numeric_limits<Real>::infinity();

enum Quantidade { LnDensidade, LnAcumulada, LnCauda };

Real Calcula(const TVerdadeira& d, Quantidade quantidade, Real x)
{
    switch (quantidade) {
    case LnDensidade:
        return d.LnDensidade(x);
    case LnAcumulada:
        return d.LnAcumulada(x);
    case LnCauda:
        return d.LnCauda(x);
    }
    return 0;
}

// Outside the support a value is exactly 0 or 1: -infinity or 0, with no
// negative zero for the command line to print.
TEST(Logaritmo, OutsideTheSupportIsExact)
{
    const struct {
        const char* comando;
        Real P1, P2, P3;
        Quantidade quantidade;
        Real x;
        Real esperado;
    } casos[] = {
        {"exponencial", 2, 0, 0, LnDensidade, -1, -Infinito},
        {"exponencial", 2, 0, 0, LnAcumulada, -1, -Infinito},
        {"exponencial", 2, 0, 0, LnCauda, -1, 0},
        {"exponencial", 2, 0, 0, LnAcumulada, Infinito, 0},
        {"exponencial", 2, 0, 0, LnCauda, Infinito, -Infinito},
        {"normal", 0, 1, 0, LnDensidade, Infinito, -Infinito},
        {"uniforme", 0, 1, 0, LnAcumulada, 1, 0},
        {"uniforme", 0, 1, 0, LnCauda, 1, -Infinito},
        {"binomial", 10, 0.5L, 0, LnDensidade, 11, -Infinito},
        {"binomial", 10, 0.5L, 0, LnAcumulada, 10, 0},
        {"hipergeometrica", 6, 4, 5, LnCauda, 2, 0},
        {"hipergeometrica", 6, 4, 5, LnCauda, 4, -Infinito},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.comando << " x=" << double(c.x) << " quantidade " << c.quantidade);
        const auto d = CriaVerdadeira(*PaginaDoComando(c.comando), c.P1, c.P2, c.P3);
        const Real obtido = Calcula(*d, c.quantidade, c.x);
        EXPECT_EQ(obtido, c.esperado);
        EXPECT_FALSE(std::signbit(obtido) && obtido == 0);
    }
    const auto exponencial = CriaVerdadeira(*PaginaDoComando("exponencial"), 2, 0, 0);
    EXPECT_EQ(exponencial->LnIntervalo(3, 1), -Infinito);
    EXPECT_EQ(exponencial->LnIntervalo(-Infinito, Infinito), 0);
    EXPECT_THROW(exponencial->LnCauda(std::numeric_limits<Real>::quiet_NaN()), Exception);
    EXPECT_THROW(CriaVerdadeira(*PaginaDoComando("poisson"), 3, 0, 0)->LnDensidade(1.5L), Exception);
}

// Next to 1 the logarithm is minus the other tail, to its own precision,
// not 0: ln P(Z <= 12) = -P(Z > 12) = -1.776482112077679e-33.
TEST(Logaritmo, NextToOneKeepsItsDigits)
{
    const auto normal = CriaVerdadeira(*PaginaDoComando("normal"), 0, 1, 0);
    EXPECT_NEAR(normal->LnAcumulada(12) / -1.776482112077678998e-33L, 1, 1e-15L);
    EXPECT_NEAR(normal->LnCauda(-12) / -1.776482112077678998e-33L, 1, 1e-15L);
}

// A narrow interval far below the normal range, where the two tails nearly
// meet: from the density, not from their difference.
TEST(Logaritmo, NarrowIntervalBelowTheRange)
{
    const auto normal = CriaVerdadeira(*PaginaDoComando("normal"), 0, 1, 0);
    const struct {
        Real a, b, esperado;
    } casos[] = {
        {200, 200.000001L, -20014.73454908950144684922L},
        {-300, -299.9999999L, -45017.03701918409673810073L},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << double(c.a));
        EXPECT_NEAR(normal->LnIntervalo(c.a, c.b) / c.esperado, 1, 1e-15L);
    }
}

// On a count a = b is the mass itself, also far below the normal range,
// where no difference of tails could give it.
TEST(Logaritmo, SinglePointOfACountIsItsMass)
{
    const auto poisson = CriaVerdadeira(*PaginaDoComando("poisson"), 1, 0, 0);
    EXPECT_EQ(poisson->LnIntervalo(3000, 3000), poisson->LnDensidade(3000));
    EXPECT_EQ(poisson->LnIntervalo(-5, -5), -Infinito);
}

} // namespace
