// Intervals at the edges of the ways they are computed: infinite ends, ends
// beyond 2^63 on a discrete page, where the masses can no longer be visited
// one by one, and a continuous page whose ends lie outside the support.
// Narrow and single-point intervals are checked in the reference tables.

#include "Fabrica.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

namespace {

constexpr Real Infinito = std::numeric_limits<Real>::infinity();

struct Caso {
    const char* Comando;
    Real P1, P2;
    Real A, B;
    Real Esperado;
};

void PrintTo(const Caso& caso, std::ostream* saida)
{
    *saida << caso.Comando << " " << static_cast<double>(caso.P1) << " [" << static_cast<double>(caso.A) << ", "
           << static_cast<double>(caso.B) << "]";
}

class Intervalos : public testing::TestWithParam<Caso> {};

TEST_P(Intervalos, MeetTheirValue)
{
    const Caso& caso = GetParam();
    const auto lei = CriaVerdadeira(*PaginaDoComando(caso.Comando), caso.P1, caso.P2, 0);
    const Real obtido = lei->Intervalo(caso.A, caso.B);
    if (caso.Esperado == 0 || caso.Esperado == 1)
        EXPECT_EQ(obtido, caso.Esperado);
    else {
        EXPECT_NEAR(obtido / caso.Esperado, 1, 1e-15L);
        EXPECT_NEAR(lei->LnIntervalo(caso.A, caso.B), std::log(caso.Esperado), 1e-15L);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Extremos, Intervalos,
    testing::Values(Caso{"normal", 0, 1, -Infinito, 0, 0.5L}, Caso{"normal", 0, 1, 0, Infinito, 0.5L},
                    Caso{"normal", 0, 1, -Infinito, Infinito, 1}, Caso{"normal", 0, 1, Infinito, Infinito, 0},
                    Caso{"log-normal", 0, 1, -5, 1, 0.5L}, Caso{"exponencial", 1, 0, -1, 0, 0},
                    Caso{"geometrica", 0.5L, 0, 0, Infinito, 1}, Caso{"geometrica", 1, 0, 0, 0, 1},
                    Caso{"geometrica", 1, 0, 1, 5, 0},
                    // Both tails round to 1/2 and the density spans 400
                    // decades: alfa ln(1e400)/4.
                    Caso{"log-logistic", 1e-30L, 1, 1, 1e400L, 2.302585092994045684017991e-28L}));

// Beyond 2^63 the whole numbers between two ends are not all reals: the
// interval is the tails' difference, about Phi(0.1407) - 1/2 here, and it
// must come back rather than step from a to a + 1 = a forever.
TEST(Intervalo, AHugeDiscreteRangeEnds)
{
    const auto lei = CriaVerdadeira(*PaginaDoComando("poisson"), 1e30L, 0, 0);
    EXPECT_NEAR(lei->Intervalo(1e30L, 1e30L + 0x1p47L), 0.05595L, 1e-4L);
    EXPECT_EQ(lei->Intervalo(1e30L, 1e30L), lei->Densidade(1e30L));
}

} // namespace
