// The normal approximation against values worked out here independently:
// Φ from std::erfc on long double, the moments from their textbook
// formulas, the binomial's exact tail from its masses summed by hand.

#include "AproximacaoNormal.h"

#include "Exceptions.h"
#include "PontosAcumulados.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>

namespace {

// Open end of a stretch. The tests compare the ends of Faixas against ±Inf exactly, so an
// unbounded side must come back as a true infinity, not as a large number.
constexpr Real Inf = std::numeric_limits<Real>::infinity();

// Standard normal distribution function, computed as ½·erfc(−z/√2) on long double. For very
// negative z this keeps its relative digits, where 1 + erf would round to zero. Upper tails are
// taken as Phi(−z) for the same reason. Example: Phi(0) = ½·erfc(0) = 0.5.
Real Phi(Real z)
{
    return 0.5L * std::erfc(-z / std::numbers::sqrt2_v<Real>);
}

// Looks up the page by its command name and records a test failure naming the command when the
// lookup gives nothing.
const TPagina& Pagina(const char* comando)
{
    const TPagina* pagina = PaginaDoComando(comando);
    EXPECT_NE(pagina, nullptr) << comando;
    return *pagina;
}

// Builds the approximation from the page and up to three parameters, with the unused ones left at
// zero. It records a failure when DaPagina answers with no value.
TAproximacaoNormal Aproximacao(const char* comando, Real p1, Real p2 = 0, Real p3 = 0)
{
    const std::optional<TAproximacaoNormal> aproximacao = TAproximacaoNormal::DaPagina(Pagina(comando), p1, p2, p3);
    EXPECT_TRUE(aproximacao.has_value()) << comando;
    return *aproximacao;
}

// Exact probability of the region, from the true law built with the same parameters. It gives the
// TProbabilidade that Compara weighs the normal against.
TProbabilidade Exata(const char* comando, std::array<Real, 3> p, TTipoProbabilidade tipo, Real a, Real b)
{
    return CalculaProbabilidade(*CriaVerdadeira(Pagina(comando), p[0], p[1], p[2]), tipo, a, b);
}

} // namespace

TEST(AproximacaoNormal, BinomialUpToSevenIsPhiOfSevenAndAHalf)
{
    // Binomial(20; 0,3): μ = 6, σ² = 4,2, P(X ≤ 7) ≈ Φ((7,5 − 6)/√4,2).
    const Real p = 0.3L;
    // np(1 − p) = 20 · 0.3 · 0.7 = 4.2.
    const Real variancia = 20 * p * (1 - p);
    const Real esperada = Phi((7.5L - 6) / std::sqrt(variancia));
    // The exact tail P(X ≤ 7) as the sum of C(20, k)·p^k·(1 − p)^(20 − k). The coefficient is
    // carried from one term to the next by C(20, k + 1) = C(20, k)·(20 − k)/(k + 1): 1, then 20,
    // then 190, and so on.
    Real exata = 0;
    Real binomial = 1;
    for (int k = 0; k <= 7; ++k) {
        exata += binomial * std::pow(p, static_cast<Real>(k)) * std::pow(1 - p, static_cast<Real>(20 - k));
        binomial = binomial * (20 - k) / (k + 1);
    }

    const TAproximacaoNormal aproximacao = Aproximacao("binomial", 20, p);
    ASSERT_TRUE(aproximacao.SeAplica());
    EXPECT_NEAR(aproximacao.Media(), 6, 1e-17L);
    EXPECT_NEAR(aproximacao.Variancia(), variancia, 1e-17L);
    // The binomial is discrete, so the normal is read with the continuity correction.
    EXPECT_TRUE(aproximacao.ComCorrecao());
    // AteA with a = 7 asks for P(X ≤ 7).
    const TComparacao c = aproximacao.Compara(Exata("binomial", {20, p, 0}, TTipoProbabilidade::AteA, 7, 7));
    EXPECT_NEAR(c.Aproximada, esperada, esperada * 1e-15L);
    EXPECT_NEAR(c.Exata, exata, exata * 1e-15L);
    // The difference is signed as approximate minus exact.
    EXPECT_NEAR(c.Diferenca, esperada - exata, 1e-16L);
    ASSERT_TRUE(c.DiferencaRelativa.has_value());
    EXPECT_NEAR(*c.DiferencaRelativa, (esperada - exata) / exata, 1e-15L);
    // A single stretch from −∞ to 7 + ½ = 7.5.
    ASSERT_EQ(c.Faixas.size(), 1u);
    EXPECT_EQ(c.Faixas[0].Inicio, -Inf);
    EXPECT_EQ(c.Faixas[0].Fim, 7.5L);
}

// Each kind of region on each page, with the stretches of the normal's axis
// the continuity correction gives and the normal's mean and variance.
struct CasoDeRegiao {
    // Command name of the page.
    const char* Pagina;
    // Up to three parameters, with unused ones given as 0.
    std::array<Real, 3> Parametros;
    TTipoProbabilidade Tipo;
    // Bounds of the region. B matters only for EntreAeB and ForaDeAeB.
    Real A;
    Real B;
    // Expected mean and variance of the normal.
    Real Media;
    Real Variancia;
    // Expected stretches of the normal's axis, in order.
    std::vector<TFaixa> Faixas;
};

// Lets gtest name the failing case. A is cast to double for printing.
void PrintTo(const CasoDeRegiao& caso, std::ostream* saida)
{
    *saida << caso.Pagina << " tipo " << static_cast<int>(caso.Tipo) << " a = " << static_cast<double>(caso.A);
}

class RegiaoAproximada : public testing::TestWithParam<CasoDeRegiao> {};

TEST_P(RegiaoAproximada, IsTheNormalsProbabilityOfTheCorrectedStretches)
{
    const CasoDeRegiao& caso = GetParam();
    const auto& p = caso.Parametros;
    const TAproximacaoNormal aproximacao = Aproximacao(caso.Pagina, p[0], p[1], p[2]);
    ASSERT_TRUE(aproximacao.SeAplica());
    // The tolerance is relative, so a mean of 0 (the t rows) must come out exactly 0.
    EXPECT_NEAR(aproximacao.Media(), caso.Media, std::fabs(caso.Media) * 1e-17L);
    EXPECT_NEAR(aproximacao.Variancia(), caso.Variancia, caso.Variancia * 1e-17L);

    const TProbabilidade exata = Exata(caso.Pagina, p, caso.Tipo, caso.A, caso.B);
    const TComparacao c = aproximacao.Compara(exata);
    ASSERT_EQ(c.Faixas.size(), caso.Faixas.size());
    const Real sigma = std::sqrt(caso.Variancia);
    Real esperada = 0;
    // The approximate probability is the normal's mass summed over every stretch. Each stretch is
    // first standardised by the expected mean and σ.
    for (std::size_t k = 0; k < caso.Faixas.size(); ++k) {
        EXPECT_EQ(c.Faixas[k].Inicio, caso.Faixas[k].Inicio);
        EXPECT_EQ(c.Faixas[k].Fim, caso.Faixas[k].Fim);
        const Real inicio = (caso.Faixas[k].Inicio - caso.Media) / sigma;
        const Real fim = (caso.Faixas[k].Fim - caso.Media) / sigma;
        // Each tail directly, so a small one keeps its digits.
        esperada += inicio == -Inf ? Phi(fim) : fim == Inf ? Phi(-inicio) : Phi(fim) - Phi(inicio);
    }
    EXPECT_NEAR(c.Aproximada, esperada, esperada * 1e-14L);
    // The exact value is passed through untouched from the TProbabilidade given to Compara.
    EXPECT_EQ(c.Exata, exata.Valor);
    EXPECT_EQ(c.Diferenca, c.Aproximada - c.Exata);
}

// Short names for the region kinds, used in the tables below.
constexpr auto Ate = TTipoProbabilidade::AteA;
constexpr auto Antes = TTipoProbabilidade::AntesDeA;
constexpr auto Desde = TTipoProbabilidade::DesdeA;
constexpr auto Alem = TTipoProbabilidade::AlemDeA;
constexpr auto Entre = TTipoProbabilidade::EntreAeB;
constexpr auto Fora = TTipoProbabilidade::ForaDeAeB;

// Continuity correction as the rows trace it. X < 7 is X ≤ 6, so the stretch ends at 6.5. X ≥ 7
// starts at 6.5, X > 7 at 7.5, and 4 ≤ X ≤ 8 runs over [3.5, 8.5]. A single point 6 gets the
// width-one stretch [5.5, 6.5]. On the t page the ends stay at A and B themselves, since no
// correction applies.
INSTANTIATE_TEST_SUITE_P(
    Paginas, RegiaoAproximada,
    testing::Values(
        CasoDeRegiao{"binomial", {20, 0.3L, 0}, Antes, 7, 0, 6, 20 * 0.3L * 0.7L, {{-Inf, 6.5L}}},
        CasoDeRegiao{"binomial", {20, 0.3L, 0}, Desde, 7, 0, 6, 20 * 0.3L * 0.7L, {{6.5L, Inf}}},
        CasoDeRegiao{"binomial", {20, 0.3L, 0}, Alem, 7, 0, 6, 20 * 0.3L * 0.7L, {{7.5L, Inf}}},
        CasoDeRegiao{"binomial", {20, 0.3L, 0}, Entre, 4, 8, 6, 20 * 0.3L * 0.7L, {{3.5L, 8.5L}}},
        CasoDeRegiao{"binomial", {20, 0.3L, 0}, Entre, 6, 6, 6, 20 * 0.3L * 0.7L, {{5.5L, 6.5L}}},
        CasoDeRegiao{"binomial", {20, 0.3L, 0}, Fora, 4, 8, 6, 20 * 0.3L * 0.7L, {{-Inf, 3.5L}, {8.5L, Inf}}},
        CasoDeRegiao{"poisson", {12, 0, 0}, Entre, 10, 14, 12, 12, {{9.5L, 14.5L}}},
        CasoDeRegiao{"poisson", {12, 0, 0}, Alem, 30, 0, 12, 12, {{30.5L, Inf}}},
        // Failures before the 10th success: μ = n(1 − p)/p, σ² = n(1 − p)/p².
        CasoDeRegiao{"binomial-negativa", {10, 0.4L, 0}, Fora, 10, 20, 15, 37.5L, {{-Inf, 9.5L}, {20.5L, Inf}}},
        // μ = nK/N, σ² = n(K/N)(1 − K/N)(N − n)/(N − 1).
        CasoDeRegiao{"hipergeometrica", {500, 200, 40}, Ate, 15, 0, 16, 40 * 0.4L * 0.6L * 460 / 499, {{-Inf, 15.5L}}},
        // Student's t beside N(0; 1), with no correction.
        CasoDeRegiao{"t", {10, 0, 0}, Ate, 1.5L, 0, 0, 1, {{-Inf, 1.5L}}},
        CasoDeRegiao{"t", {10, 0, 0}, Entre, -1, 2, 0, 1, {{-1, 2}}},
        CasoDeRegiao{"t", {4, 0, 0}, Fora, -3, 3, 0, 1, {{-Inf, -3}, {3, Inf}}}));

// Reads the normal's far upper tail of Poisson(12) against a reference taken straight from erfc.
TEST(AproximacaoNormal, FarTailKeepsItsDigits)
{
    // P(X > 60) of Poisson(12): the normal's tail beyond z ≈ 13,99 is about
    // 1e-44, which 1 − Φ would lose entirely.
    const TAproximacaoNormal aproximacao = Aproximacao("poisson", 12);
    // X > 60 gives the stretch from 60.5 upwards.
    const TComparacao c = aproximacao.Compara(Exata("poisson", {12, 0, 0}, Alem, 60, 0));
    // erfc of a positive argument, computed directly, so no subtraction from 1 erases the tail.
    const Real esperada = 0.5L * std::erfc((60.5L - 12) / std::sqrt(12.0L) / std::numbers::sqrt2_v<Real>);
    // Checks that the reference itself has not underflowed to zero, which would make the relative
    // tolerance zero.
    EXPECT_GT(esperada, 0);
    EXPECT_NEAR(c.Aproximada, esperada, esperada * 1e-14L);
}

// X < 0 has exact probability 0 for the binomial. The normal still puts mass below −0.5, so the
// relative difference would divide by zero.
TEST(AproximacaoNormal, NoRelativeDifferenceWhereTheExactProbabilityIsZero)
{
    const TAproximacaoNormal aproximacao = Aproximacao("binomial", 20, 0.3L);
    const TComparacao c = aproximacao.Compara(Exata("binomial", {20, 0.3L, 0}, Antes, 0, 0));
    EXPECT_EQ(c.Exata, 0);
    EXPECT_GT(c.Aproximada, 0);
    // With an exact value of 0 the difference is the approximate value itself.
    EXPECT_EQ(c.Diferenca, c.Aproximada);
    EXPECT_FALSE(c.DiferencaRelativa.has_value());
}

// The rule of thumb of each page, its values written at six digits.
struct CasoDeRegra {
    // Page whose rule of thumb is checked.
    const char* Pagina;
    // Up to three parameters, with unused ones given as 0.
    std::array<Real, 3> Parametros;
    // The rule as stated, without values.
    const char* Enunciado;
    // The rule with the parameters' values filled in and each side compared.
    const char* Texto;
    // Whether every condition of the rule holds.
    bool Cumprida;
};

// Lets gtest name the failing case by its page and expected text.
void PrintTo(const CasoDeRegra& caso, std::ostream* saida)
{
    *saida << caso.Pagina << ": " << caso.Texto;
}

class RegraPratica : public testing::TestWithParam<CasoDeRegra> {};

TEST_P(RegraPratica, IsStatedWithItsValuesAndJudged)
{
    const CasoDeRegra& caso = GetParam();
    const TAproximacaoNormal aproximacao =
        Aproximacao(caso.Pagina, caso.Parametros[0], caso.Parametros[1], caso.Parametros[2]);
    const TRegraPratica& regra = aproximacao.Regra();
    EXPECT_EQ(regra.Enunciado(), caso.Enunciado);
    // Values are written at six significant digits. For example, 5(2 − 0.5)² = 5 · 2.25 prints as
    // 11.25.
    EXPECT_EQ(regra.Texto(6), caso.Texto);
    EXPECT_EQ(regra.Cumprida(), caso.Cumprida);
}

// Worked values: binomial(20, 0.3) gives np = 6 and n(1 − p) = 14, so the rule holds.
// Hypergeometric N = 1000, K = 300, n = 50 gives nK/N = 15, n(N − K)/N = 35 and N/10 = 100, so it
// holds. With N = 100 the limit N/10 drops to 10 and n = 50 breaks it. Poisson λ = 5 shows the
// bound is inclusive.
INSTANTIATE_TEST_SUITE_P(
    Paginas, RegraPratica,
    testing::Values(
        CasoDeRegra{"binomial", {20, 0.3L, 0}, "np ≥ 5 e n(1 − p) ≥ 5", "np = 6 ≥ 5; n(1 − p) = 14 ≥ 5", true},
        CasoDeRegra{"binomial", {10, 0.3L, 0}, "np ≥ 5 e n(1 − p) ≥ 5", "np = 3 < 5; n(1 − p) = 7 ≥ 5", false},
        CasoDeRegra{"binomial", {10, 0.95L, 0}, "np ≥ 5 e n(1 − p) ≥ 5", "np = 9.5 ≥ 5; n(1 − p) = 0.5 < 5", false},
        CasoDeRegra{"poisson", {5, 0, 0}, "λ ≥ 5", "λ = 5 ≥ 5", true},
        CasoDeRegra{"poisson", {4.9L, 0, 0}, "λ ≥ 5", "λ = 4.9 < 5", false},
        CasoDeRegra{"binomial-negativa", {20, 0.5L, 0}, "n(1 − p) ≥ 5(2 − p)²", "n(1 − p) = 10 < 5(2 − p)² = 11.25",
                    false},
        CasoDeRegra{"binomial-negativa", {30, 0.5L, 0}, "n(1 − p) ≥ 5(2 − p)²", "n(1 − p) = 15 ≥ 5(2 − p)² = 11.25",
                    true},
        CasoDeRegra{"hipergeometrica", {1000, 300, 50}, "nK/N ≥ 5 e n(N − K)/N ≥ 5 e n ≤ N/10",
                    "nK/N = 15 ≥ 5; n(N − K)/N = 35 ≥ 5; n = 50 ≤ N/10 = 100", true},
        CasoDeRegra{"hipergeometrica", {100, 30, 50}, "nK/N ≥ 5 e n(N − K)/N ≥ 5 e n ≤ N/10",
                    "nK/N = 15 ≥ 5; n(N − K)/N = 35 ≥ 5; n = 50 > N/10 = 10", false},
        CasoDeRegra{"t", {30, 0, 0}, "ν ≥ 30", "ν = 30 ≥ 30", true},
        CasoDeRegra{"t", {29.5L, 0, 0}, "ν ≥ 30", "ν = 29.5 < 30", false}));

// Parameters that leave no spread, or no finite moments: no normal, a
// reason, and nothing drawn; never a division by zero.
struct CasoDegenerado {
    // Page whose parameters leave the normal undefined.
    const char* Pagina;
    // Up to three parameters, with unused ones given as 0.
    std::array<Real, 3> Parametros;
    // The full message the approximation must give.
    const char* Motivo;
};

// Lets gtest name the failing case by its page and expected message.
void PrintTo(const CasoDegenerado& caso, std::ostream* saida)
{
    *saida << caso.Pagina << ": " << caso.Motivo;
}

class AproximacaoDegenerada : public testing::TestWithParam<CasoDegenerado> {};

TEST_P(AproximacaoDegenerada, DoesNotApplyAndSaysWhy)
{
    const CasoDegenerado& caso = GetParam();
    const auto& p = caso.Parametros;
    const TAproximacaoNormal aproximacao = Aproximacao(caso.Pagina, p[0], p[1], p[2]);
    EXPECT_FALSE(aproximacao.SeAplica());
    EXPECT_EQ(aproximacao.Motivo(), caso.Motivo);
    // A degenerate approximation yields no curve points.
    EXPECT_TRUE(aproximacao.Curva(-5, 5, false).empty());
    const TProbabilidade exata = Exata(caso.Pagina, p, Ate, 0, 0);
    // Comparing without a normal throws the project's Exception rather than returning a value.
    EXPECT_THROW(aproximacao.Compara(exata), Exception);
    TPontosDoGrafico pontos = CalculaPontos(*CriaVerdadeira(Pagina(caso.Pagina), p[0], p[1], p[2]), {}, {});
    // Topo is kept, to show that adding nothing leaves the graph's height alone.
    const double topo = pontos.Topo;
    AcrescentaAproximacao(pontos, aproximacao);
    EXPECT_TRUE(pontos.Aproximacao.empty());
    EXPECT_EQ(pontos.Topo, topo);
}

// Why each row is degenerate. Binomial with p = 0 or p = 1 puts all mass at 0 or at n = 10. The
// negative binomial with p = 1 has no failures, and with p = 0 has no finite moments. The
// hypergeometric with no draws, or with K = 0, sits at 0. Drawing all N = 10 items takes every one
// of the K = 4 successes.
INSTANTIATE_TEST_SUITE_P(
    Paginas, AproximacaoDegenerada,
    testing::Values(
        CasoDegenerado{"binomial", {10, 0, 0}, "Não se aplica: a variância é 0, pois toda a probabilidade está em x = 0"},
        CasoDegenerado{"binomial", {10, 1, 0}, "Não se aplica: a variância é 0, pois toda a probabilidade está em x = 10"},
        CasoDegenerado{"binomial-negativa", {5, 1, 0},
                       "Não se aplica: a variância é 0, pois toda a probabilidade está em x = 0"},
        CasoDegenerado{"binomial-negativa", {5, 0, 0}, "Não se aplica: a distribuição não tem média e variância finitas"},
        CasoDegenerado{"hipergeometrica", {10, 4, 0},
                       "Não se aplica: a variância é 0, pois toda a probabilidade está em x = 0"},
        CasoDegenerado{"hipergeometrica", {10, 0, 5},
                       "Não se aplica: a variância é 0, pois toda a probabilidade está em x = 0"},
        CasoDegenerado{"hipergeometrica", {10, 4, 10},
                       "Não se aplica: a variância é 0, pois toda a probabilidade está em x = 4"}));

// Pages without an approximation answer with no value rather than throwing.
TEST(AproximacaoNormal, OnlyTheFivePagesHaveOne)
{
    const struct {
        const char* Pagina;
        std::array<Real, 3> Parametros;
    } semAproximacao[] = {{"exponencial", {2, 0, 0}},     {"normal", {0, 1, 0}},
                          {"geometrica", {0.3L, 0, 0}},   {"uniforme-discreta", {1, 6, 0}},
                          {"qui-quadrado", {40, 0, 0}},   {"gama", {2, 3, 0}}};
    for (const auto& caso : semAproximacao) {
        const auto& p = caso.Parametros;
        EXPECT_FALSE(TAproximacaoNormal::DaPagina(Pagina(caso.Pagina), p[0], p[1], p[2]).has_value()) << caso.Pagina;
    }
}

// Invalid parameters throw the page's own Exception: p = 1.5 for the binomial, N = 0 for the
// hypergeometric, ν = 0 for t.
TEST(AproximacaoNormal, RefusesWhatThePageRefuses)
{
    EXPECT_THROW(TAproximacaoNormal::DaPagina(Pagina("binomial"), 10, 1.5L, 0), Exception);
    EXPECT_THROW(TAproximacaoNormal::DaPagina(Pagina("hipergeometrica"), 0, 0, 0), Exception);
    EXPECT_THROW(TAproximacaoNormal::DaPagina(Pagina("t"), 0, 0, 0), Exception);
}

TEST(AproximacaoNormal, CurveOverTheBarsIsTheNormalsDensity)
{
    const TAproximacaoNormal aproximacao = Aproximacao("binomial", 20, 0.3L);
    TPontosDoGrafico pontos = CalculaPontos(*CriaVerdadeira(Pagina("binomial"), 20, 0.3L, 0), {}, {});
    AcrescentaAproximacao(pontos, aproximacao);
    // The name shows the mean and the variance, here 6 and 4.2.
    EXPECT_EQ(pontos.NomeDaAproximacao, "N(6; 4.2)");
    ASSERT_GT(pontos.Aproximacao.size(), 100u);
    // The curve spans the graph's whole axis, from Inicio to Fim.
    EXPECT_EQ(pontos.Aproximacao.front().X, pontos.Inicio);
    EXPECT_EQ(pontos.Aproximacao.back().X, pontos.Fim);
    const double sigma = std::sqrt(4.2);
    double pico = 0;
    for (const TPonto& ponto : pontos.Aproximacao) {
        const double z = (ponto.X - 6) / sigma;
        // The normal density e^(−z²/2)/(σ√(2π)) with μ = 6 and σ² = 4.2.
        const double esperado = std::exp(-z * z / 2) / (sigma * std::sqrt(2 * std::numbers::pi));
        EXPECT_NEAR(ponto.Y, esperado, esperado * 1e-12) << ponto.X;
        pico = std::max(pico, ponto.Y);
    }
    // Topo must leave room for the curve's highest point.
    EXPECT_GE(pontos.Topo, pico);
}

TEST(AproximacaoNormal, CurveRaisesTheTopOverALowerPeak)
{
    // t with one degree of freedom peaks at 1/π, below the normal's 1/√(2π).
    TPontosDoGrafico pontos = CalculaPontos(*CriaVerdadeira(Pagina("t"), 1, 0, 0), {}, {});
    // Checks the precondition that t with ν = 1 peaks at 1/π ≈ 0.318, below the normal's 1/√(2π) ≈
    // 0.399.
    ASSERT_LT(pontos.Topo, 0.39);
    AcrescentaAproximacao(pontos, Aproximacao("t", 1));
    EXPECT_EQ(pontos.NomeDaAproximacao, "N(0; 1)");
    EXPECT_GE(pontos.Topo, 1 / std::sqrt(2 * std::numbers::pi));
}

TEST(AproximacaoNormal, CumulativeCurveIsTheNormalsF)
{
    TPontosDoGrafico pontos = CalculaPontosAcumulados(*CriaVerdadeira(Pagina("poisson"), 12, 0, 0), {}, {});
    const double topo = pontos.Topo;
    AcrescentaAproximacao(pontos, Aproximacao("poisson", 12));
    ASSERT_FALSE(pontos.Aproximacao.empty());
    // On the cumulative graph the curve leaves Topo unchanged.
    EXPECT_EQ(pontos.Topo, topo);
    for (const TPonto& ponto : pontos.Aproximacao) {
        // The normal's F with mean and variance 12, taken at X itself with no continuity shift.
        const double esperado = 0.5 * std::erfc(-(ponto.X - 12) / std::sqrt(12.0) / std::numbers::sqrt2);
        EXPECT_NEAR(ponto.Y, esperado, 1e-15) << ponto.X;
    }
}
