// The analysis window on every page's start-up (all-zero) row and on each
// degenerate parameter a page admits: it answers within a few seconds, its
// chart stays within its bounds, and a distribution with one value or none
// is drawn as what it is. Each case runs under a watchdog, since these rows
// once hung the window with memory growing without end.

#include "JanelaDeAnalise.h"
#include "Vigia.h"

#include <QTabWidget>

#include <cmath>

namespace {

using namespace std::chrono_literals;

// Bars of 4 points each, at most one per value drawn, or one step outline.
constexpr std::size_t MaisPontosDoGrafico = 4 * MaximoDeBarras + 8;

// Every point finite and the range and height usable by the axes.
void ConfereLimites(const TPontosDoGrafico& grafico)
{
    EXPECT_LE(grafico.Curva.size(), MaisPontosDoGrafico);
    EXPECT_LE(grafico.Sombra.size(), MaisPontosDoGrafico);
    for (const std::vector<TPonto>* pontos : {&grafico.Curva, &grafico.Sombra})
        for (const TPonto& ponto : *pontos)
            ASSERT_TRUE(std::isfinite(ponto.X) && std::isfinite(ponto.Y));
    EXPECT_TRUE(std::isfinite(grafico.Inicio) && std::isfinite(grafico.Fim) && grafico.Inicio < grafico.Fim);
    EXPECT_TRUE(std::isfinite(grafico.Topo) && grafico.Topo > 0);
}

} // namespace

// The Geométrica tab, clicked with the analysis window open, hung it; every
// other tab is visited too, each on its all-zero row, on both query tabs.
TEST_F(JanelaDeAnalise, EveryPageStartUpRowAnswersAndStaysBounded)
{
    AbreAnalise();
    for (int pagina = 0; pagina < static_cast<int>(NumeroDePaginas); ++pagina) {
        SCOPED_TRACE(Paginas()[static_cast<std::size_t>(pagina)].Legenda);
        const TVigia vigia(std::string("linha inicial de ") + Paginas()[static_cast<std::size_t>(pagina)].Legenda, 20s);
        EscolhePagina(pagina);
        ConfereLimites(Grafico());
        Controle<QTabWidget>("TCConsulta")->setCurrentIndex(1);
        ConfereLimites(Grafico());
        Controle<QTabWidget>("TCConsulta")->setCurrentIndex(0);
    }
}

enum class Forma {
    // One value carries all the probability: one bar.
    PontoUnico,
    // No finite value carries any: no bar, and a note that says why.
    SemMassa,
};

struct Degenerado {
    IndiceDaPagina Pagina;
    const char* X;
    std::vector<QString> Parametros;
    Forma Desenho;
    // The one value, for a point mass.
    double Valor = 0;
};

void PrintTo(const Degenerado& caso, std::ostream* saida)
{
    *saida << Paginas()[caso.Pagina].Legenda << " x=" << caso.X;
    for (const QString& parametro : caso.Parametros)
        *saida << ' ' << parametro.toStdString();
}

class LinhaDegenerada : public JanelaDeAnalise, public testing::WithParamInterface<Degenerado> {};

TEST_P(LinhaDegenerada, IsDrawnAsWhatItIsWithinItsBounds)
{
    const Degenerado caso = GetParam();
    std::ostringstream nome;
    PrintTo(caso, &nome);
    const TVigia vigia(nome.str(), 20s);
    AnalisaPagina(caso.Pagina, caso.X, caso.Parametros);
    for (int aba : {0, 1}) {
        SCOPED_TRACE(aba);
        Controle<QTabWidget>("TCConsulta")->setCurrentIndex(aba);
        const TPontosDoGrafico& grafico = Grafico();
        ConfereLimites(grafico);
        if (caso.Desenho == Forma::PontoUnico) {
            ASSERT_EQ(grafico.Curva.size(), 4U) << "one bar";
            EXPECT_DOUBLE_EQ((grafico.Curva[0].X + grafico.Curva[3].X) / 2, caso.Valor);
            EXPECT_EQ(grafico.Curva[1].Y, 1);
        } else {
            EXPECT_TRUE(grafico.Curva.empty());
            EXPECT_EQ(Rotulo("LNota"), "Nenhum sucesso ocorre: a probabilidade de cada valor é 0.");
        }
    }
    EXPECT_FALSE(Texto("EProbabilidade").isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Analise, LinhaDegenerada,
    testing::Values(Degenerado{Binomial, "3", {"10", "0"}, Forma::PontoUnico, 0},
                    Degenerado{Binomial, "3", {"10", "1"}, Forma::PontoUnico, 10},
                    Degenerado{BinomialNegativa, "3", {"5", "0"}, Forma::SemMassa},
                    Degenerado{BinomialNegativa, "3", {"5", "1"}, Forma::PontoUnico, 0},
                    Degenerado{Geometrica, "3", {"0"}, Forma::SemMassa},
                    Degenerado{Geometrica, "3", {"1"}, Forma::PontoUnico, 0},
                    Degenerado{Hipergeometrica, "0", {"10", "0", "4"}, Forma::PontoUnico, 0},
                    Degenerado{Hipergeometrica, "3", {"10", "10", "4"}, Forma::PontoUnico, 4},
                    Degenerado{Hipergeometrica, "3", {"10", "4", "0"}, Forma::PontoUnico, 0},
                    Degenerado{Hipergeometrica, "3", {"10", "4", "10"}, Forma::PontoUnico, 4}));
