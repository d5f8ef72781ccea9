// The cumulative view by its data: the graph of F over the density's range,
// a step function on a discrete page, and each stretch of the region as the
// band of F it spans.

#include "PontosAcumulados.h"

#include "Fabrica.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr Real Infinito = std::numeric_limits<Real>::infinity();
constexpr std::size_t Exponencial = 0;
constexpr std::size_t Binomial = 7;

} // namespace

TEST(PontosAcumulados, ContinuousGraphAndTheBandsOfTheRegion)
{
    const auto exponencial = CriaVerdadeira(Paginas()[Exponencial], 2, 0, 0);
    const TPontosDoGrafico ate = CalculaPontosAcumulados(*exponencial, {{-Infinito, 1}}, {{"a", 1}});
    ASSERT_TRUE(ate.Acumulada);
    EXPECT_GE(ate.Curva.size(), 800U);
    for (std::size_t k = 1; k < ate.Curva.size(); ++k)
        EXPECT_GE(ate.Curva[k].Y, ate.Curva[k - 1].Y);
    EXPECT_EQ(ate.Curva.front().Y, 0);
    ASSERT_EQ(ate.Niveis.size(), 1U);
    EXPECT_EQ(ate.Niveis[0].first, 0);
    EXPECT_DOUBLE_EQ(ate.Niveis[0].second, -std::expm1(-0.5));

    const TPontosDoGrafico fora = CalculaPontosAcumulados(*exponencial, {{-Infinito, 1}, {3, Infinito}}, {});
    ASSERT_EQ(fora.Niveis.size(), 2U);
    EXPECT_DOUBLE_EQ(fora.Niveis[1].first, -std::expm1(-1.5));
    EXPECT_EQ(fora.Niveis[1].second, 1);
}

TEST(PontosAcumulados, DiscreteStepsAndTheBandFromTheValueBefore)
{
    const auto binomial = CriaVerdadeira(Paginas()[Binomial], 20, 0.3L, 0);
    const TPontosDoGrafico grafico = CalculaPontosAcumulados(*binomial, {{2, 5}}, {{"a", 2}, {"b", 5}});
    // Each whole number is a jump: two points at the same x.
    std::size_t saltos = 0;
    for (std::size_t k = 1; k < grafico.Curva.size(); ++k)
        saltos += grafico.Curva[k].X == grafico.Curva[k - 1].X;
    EXPECT_GE(saltos, 14U);
    ASSERT_EQ(grafico.Niveis.size(), 1U);
    EXPECT_DOUBLE_EQ(grafico.Niveis[0].first, static_cast<double>(binomial->Acumulada(1)));
    EXPECT_DOUBLE_EQ(grafico.Niveis[0].second, static_cast<double>(binomial->Acumulada(5)));
    EXPECT_EQ(grafico.Marcas.size(), 2U);
}

TEST(PontosAcumulados, AMillionValuesTakeAThousandSteps)
{
    const auto uniforme = CriaVerdadeira(Paginas()[11], 0, 999999, 0);
    const TPontosDoGrafico grafico = CalculaPontosAcumulados(*uniforme, {}, {});
    EXPECT_LE(grafico.Curva.size(), 2004U);
    EXPECT_NEAR(grafico.Curva.back().Y, 1, 1e-3);
}
