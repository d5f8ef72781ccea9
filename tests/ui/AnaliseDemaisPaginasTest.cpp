// The analysis window on the pages other than Exponencial: a discrete page
// (Binomial) through every question, and the extreme inputs the pages admit.

#include "JanelaDeAnalise.h"

#include "Fabrica.h"

#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// One region type with its limit texts, the probability text expected and the largest shaded x.
struct CasoBinomial {
    TTipoProbabilidade Tipo;
    const char* A;
    const char* B;
    const char* Valor;
    // Shaded bars reach 0,4 past their value, so 7.4 stands for a last shaded value of 7.
    double UltimoSombreado;
};

void PrintTo(const CasoBinomial& caso, std::ostream* saida)
{
    *saida << static_cast<int>(caso.Tipo) << " a=" << caso.A << " b=" << caso.B;
}

// Callers must pass a non-empty vector, since max_element on an empty range returns end(); the
// test asserts this first.
double MaiorX(const std::vector<TPonto>& pontos)
{
    return std::max_element(pontos.begin(), pontos.end(), [](TPonto a, TPonto b) { return a.X < b.X; })->X;
}

} // namespace

class ProbabilidadeBinomial : public JanelaDeAnalise, public testing::WithParamInterface<CasoBinomial> {};

// n = 20, p = 0,3: values from exact fractions. "Below a" and "above a"
// leave a itself out, so the shaded bars stop one value earlier or later; an
// upper region is shaded up to the last bar drawn, 14 (beyond it lies less
// than 1e-4 of the probability).
TEST_P(ProbabilidadeBinomial, CountsTheEndsAsTheKindSays)
{
    const CasoBinomial caso = GetParam();
    AnalisaPagina(Binomial, "7", {"20", "0,3"});
    EXPECT_EQ(Rotulo("LCabecalho"), "Binomial (n = 20; p = 0,3), x = 7");
    EscolheTipo(caso.Tipo);
    Digita("EA", caso.A);
    Digita("EB", caso.B);
    EXPECT_EQ(Texto("EProbabilidade"), caso.Valor);
    EXPECT_EQ(Rotulo("LMensagem"), "");
    ASSERT_FALSE(Grafico().Sombra.empty());
    EXPECT_DOUBLE_EQ(MaiorX(Grafico().Sombra), caso.UltimoSombreado);
}

// P(X < 7) is P(X ≤ 6) = 0,6080098122, so P(X ≥ 7) = 1 − 0,6080098122 and P(X > 7) = 1 −
// 0,7722717974. The two regions on 5 to 9 add up to 1.
INSTANTIATE_TEST_SUITE_P(
    Analise, ProbabilidadeBinomial,
    testing::Values(CasoBinomial{TTipoProbabilidade::AteA, "7", "0", "0,7722717974", 7.4},
                    CasoBinomial{TTipoProbabilidade::AntesDeA, "7", "0", "0,6080098122", 6.4},
                    CasoBinomial{TTipoProbabilidade::DesdeA, "7", "0", "0,3919901878", 14.4},
                    CasoBinomial{TTipoProbabilidade::AlemDeA, "7", "0", "0,2277282026", 14.4},
                    CasoBinomial{TTipoProbabilidade::EntreAeB, "5", "9", "0,7145303238", 9.4},
                    CasoBinomial{TTipoProbabilidade::ForaDeAeB, "5", "9", "0,2854696762", 14.4}));

TEST_F(JanelaDeAnalise, BinomialQuantilesFollowTheirWrittenRule)
{
    AnalisaPagina(Binomial, "7", {"20", "0,3"});
    // Each row gives the side, p as a fraction or a percentage, the expected quantile and the rule
    // text.
    const std::tuple<const char*, const char*, const char*, const char*> casos[] = {
        {"RBEsquerda", "0,95", "9", "Menor k com P(X ≤ k) ≥ p"},
        {"RBDireita", "5%", "9", "Menor k com P(X > k) ≤ p"},
        {"RBCentral", "95%", "2 a 10", "De menor k com P(X ≤ k) ≥ (1 − p)/2 a menor k com P(X > k) ≤ (1 − p)/2"},
    };
    for (const auto& [lado, p, quantil, regra] : casos) {
        EscolheLado(lado);
        Digita("EP", p);
        EXPECT_EQ(Texto("EQuantil"), quantil) << lado;
        EXPECT_EQ(Rotulo("LRegra"), regra) << lado;
    }
    EscolheLado("RBEsquerda");
    // Back on the left side, Usar em X copies the quantile 9 into the main window's X.
    QTest::mouseClick(Controle<QPushButton>("BBUsarEmX"), Qt::LeftButton);
    EXPECT_EQ(Texto("EX"), "9");
}

TEST_F(JanelaDeAnalise, BinomialMomentsAndIntegerLimits)
{
    AnalisaPagina(Binomial, "7", {"20", "0,3"});
    // For n = 20 and p = 0,3: mean np = 6, variance np(1 − p) = 4,2, standard deviation √4,2 ≈
    // 2,049390153.
    const std::pair<const char*, const char*> momentos[] = {
        {"EMedia", "6"}, {"EVariancia", "4,2"}, {"EDesvioPadrao", "2,049390153"}, {"EMediana", "6"}, {"EModa", "6"}};
    for (const auto& [campo, valor] : momentos)
        EXPECT_EQ(Texto(campo), valor) << campo;
    // A fraction as a limit on a discrete page is refused with the page's message, and the
    // probability shows a dash.
    Digita("EA", "2,5");
    EXPECT_EQ(Rotulo("LMensagem"), "Binomial: Limite a deve ser um número inteiro.");
    EXPECT_EQ(Texto("EProbabilidade"), "—");
}

TEST_F(JanelaDeAnalise, FollowsPageChangesBetweenDiscreteAndContinuousPages)
{
    AnalisaPagina(Binomial, "7", {"20", "0,3"});
    // Calculating on Exponencial moves the window there. On returning, Binomial's inputs and its
    // probability for x = 7 come back.
    EscolhePagina(Exponencial);
    EXPECT_EQ(Calcula("2", {"2"}), "");
    EXPECT_EQ(Rotulo("LCabecalho"), "Exponencial (média = 2), x = 2");
    EscolhePagina(Binomial);
    EXPECT_EQ(Rotulo("LCabecalho"), "Binomial (n = 20; p = 0,3), x = 7");
    EXPECT_EQ(Texto("EProbabilidade"), "0,7722717974");
    // Bars are four points each, so a whole number of bars gives a size divisible by 4.
    EXPECT_EQ(Grafico().Curva.size() % 4, 0U) << "bars";
}

struct Extremo {
    IndiceDaPagina Pagina;
    const char* X;
    std::vector<QString> Parametros;
    // Whether the note must contain "infinita", naming a pole.
    bool Polo;
};

void PrintTo(const Extremo& caso, std::ostream* saida)
{
    *saida << caso.Pagina << " x=" << caso.X;
}

class ExtremoAdmitido : public JanelaDeAnalise, public testing::WithParamInterface<Extremo> {};

// Every figure is a number, the chart has points, and a pole is named.
TEST_P(ExtremoAdmitido, IsDrawnAndAnswered)
{
    const Extremo caso = GetParam();
    AnalisaPagina(caso.Pagina, caso.X, caso.Parametros);
    EXPECT_EQ(Rotulo("LMensagem"), "");
    // None of these fields may show the dash or any spelling of NaN or infinity.
    for (const char* campo : {"EProbabilidade", "EQuantil", "EMedia", "EMediana"}) {
        EXPECT_NE(Texto(campo), "—") << campo;
        for (const char* proibido : {"nan", "inf", "NaN", "Inf"})
            EXPECT_FALSE(Texto(campo).contains(proibido)) << campo;
    }
    const TPontosDoGrafico& grafico = Grafico();
    ASSERT_GE(grafico.Curva.size(), 4U);
    EXPECT_LE(grafico.Curva.size(), 2002U);
    for (const TPonto& ponto : grafico.Curva)
        ASSERT_TRUE(std::isfinite(ponto.X) && std::isfinite(ponto.Y));
    EXPECT_GT(grafico.Topo, 0);
    EXPECT_EQ(Rotulo("LNota").contains("infinita"), caso.Polo) << Rotulo("LNota").toStdString();
}

// The discrete cases sit at the int limits: n = 2147483647, and a range of a million values. The
// continuous ones have a pole, which the note must name.
INSTANTIATE_TEST_SUITE_P(
    Analise, ExtremoAdmitido,
    testing::Values(Extremo{Binomial, "1073741823", {"2147483647", "0,5"}, false},
                    Extremo{UniformeDiscreta, "500000", {"0", "999999"}, false},
                    Extremo{Gama, "0,001", {"1E-5", "1"}, true},
                    Extremo{Weibull, "1", {"0,05", "1"}, true}));

// The classic page overflows for alfa = 1e8, so the window never follows it
// there; the chart's points are checked on the true values directly.
TEST(PontosDoGraficoDeGama, DrawsTheNarrowPeakOfAHugeAlfa)
{
    ASSERT_NE(Paginas()[Gama].Verdadeira, nullptr);
    // Built from the page's true-value distribution with alfa 1e8, without the window or the
    // classic page.
    const auto gama = CriaVerdadeira(Paginas()[Gama], 1e8L, 1, 0);
    const Real x = gama->Mediana();
    // With the region shaded from minus infinity up to the median, the peak must still fall inside
    // the drawn range, with finite heights and no note.
    const TPontosDoGrafico grafico = CalculaPontos(*gama, {{-std::numeric_limits<Real>::infinity(), x}}, {{"x", x}});
    ASSERT_GE(grafico.Curva.size(), 800U);
    for (const TPonto& ponto : grafico.Curva)
        ASSERT_TRUE(std::isfinite(ponto.Y));
    EXPECT_LT(grafico.Inicio, static_cast<double>(x));
    EXPECT_GT(grafico.Fim, static_cast<double>(x));
    EXPECT_FALSE(grafico.Sombra.empty());
    EXPECT_EQ(grafico.Nota, "");
}
