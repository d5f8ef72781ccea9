// What the analysis window shows where values leave the ranges: true
// infinities, values beyond the doubles and below the extended reals, a
// quantile the page cannot take into X; and how it follows Limpar, closes,
// copies and saves.

#include "JanelaDeAnalise.h"

#include "AcoesDaAnalise.h"
#include "ExibeFalha.h"
#include "Exceptions.h"
#include "NumberText.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>

#include <limits>
#include <new>
#include <stdexcept>

namespace {

// Real's infinity, used both as a value to format and as an X that no page accepts.
constexpr Real Infinito = std::numeric_limits<Real>::infinity();

// Texts with the regional separator the windows use.
class ComVirgula : public testing::Test {
protected:
    void SetUp() override { SetDecimalSeparator(','); }
};

} // namespace

TEST_F(ComVirgula, AnalysisFormatWritesEveryFiniteValueAsDigitsAndInfinitiesAsTheSign)
{
    const TFormatoDaAnalise continua{10, false};
    const TFormatoDaAnalise discreta{10, true};
    // Infinities are written as the sign in both kinds of format, with a minus before it when
    // negative.
    EXPECT_EQ(continua.Numero(Infinito), "∞");
    EXPECT_EQ(continua.Numero(-Infinito), "−∞");
    EXPECT_EQ(discreta.Ponto(Infinito), "∞");
    // NaN has no digits to write, so it becomes the placeholder SemValor.
    EXPECT_EQ(continua.Numero(std::numeric_limits<Real>::quiet_NaN()), SemValor);
    // Past the double range a value keeps its extended magnitude, written with an exponent rather
    // than as infinity.
    EXPECT_EQ(continua.Numero(2e3297L), "2E3297");
    EXPECT_EQ(continua.Ponto(-1.5e400L), "-1,5E400");
    // A discrete point beyond the int range is still written with all its digits.
    EXPECT_EQ(discreta.Ponto(2261471713), "2261471713");
}

TEST_F(ComVirgula, RecusaDeXNamesWhatThePageXFieldHolds)
{
    const TPagina& normal = Paginas()[Normal];
    const TPagina& binomial = Paginas()[BinomialNegativa];
    // An empty text means the page takes x. Normal takes any finite double of either sign, and
    // Negative Binomial takes the whole int range, both ends included.
    EXPECT_EQ(RecusaDeX(normal, 1e308L), "");
    EXPECT_EQ(RecusaDeX(normal, -2.5L), "");
    EXPECT_EQ(RecusaDeX(binomial, 2147483647), "");
    EXPECT_EQ(RecusaDeX(binomial, -2147483648.0L), "");
    // 1e309 and 2e3297 exceed the largest double, so a real page refuses them as it refuses
    // infinity.
    for (const Real x : {2e3297L, 1e309L, Infinito})
        EXPECT_EQ(RecusaDeX(normal, x), "O campo X da página só aceita números até 1,79769E308 em módulo") << x;
    // An integer page refuses one past 2147483647, a fraction such as 0,5, and infinity alike.
    for (const Real x : {2147483648.0L, 2261471713.0L, 0.5L, Infinito})
        EXPECT_EQ(RecusaDeX(binomial, x), "O campo X da página só aceita inteiros de -2147483648 a 2147483647") << x;
}

// The C++ library's own texts never reach the user.
TEST(TextoDaFalha, KeepsOurMessagesAndReplacesTheLibraryTexts)
{
    EXPECT_EQ(TextoDaFalha(Exception("Normal: Parâmetro σ inválido")), "Normal: Parâmetro σ inválido");
    // Exception keeps its message and EOverflow gives its overflow text. The library's bad_alloc
    // and out_of_range get fixed Portuguese replacements: a memory message and the generic
    // internal-failure one.
    EXPECT_EQ(TextoDaFalha(EOverflow()), "Floating point overflow");
    EXPECT_EQ(TextoDaFalha(std::bad_alloc()), "Memória insuficiente para este cálculo");
    EXPECT_EQ(TextoDaFalha(std::out_of_range("basic_string::substr")), "Falha interna: o cálculo não pôde ser concluído");
}

struct ProbabilidadeMinuscula {
    IndiceDaPagina Pagina;
    std::vector<QString> Parametros;
    TTipoProbabilidade Tipo;
    const char* A;
    const char* B;
    const char* Texto;
};

// gtest finds this overload by argument lookup and names each case by page caption, region number
// and limits.
void PrintTo(const ProbabilidadeMinuscula& caso, std::ostream* saida)
{
    *saida << Paginas()[caso.Pagina].Legenda << ' ' << static_cast<int>(caso.Tipo) << ' ' << caso.A << ' ' << caso.B;
}

class AbaixoDoAlcance : public JanelaDeAnalise, public testing::WithParamInterface<ProbabilidadeMinuscula> {};

// Below the smallest normal real a probability is written from its
// logarithm; only an exact 0 is "0".
TEST_P(AbaixoDoAlcance, IsAPowerOfTenAndOnlyATrueZeroIsZero)
{
    const ProbabilidadeMinuscula caso = GetParam();
    AnalisaPagina(caso.Pagina, "1", caso.Parametros);
    EscolheTipo(caso.Tipo);
    Digita("EA", caso.A);
    Digita("EB", caso.B);
    // A tiny probability is a result, not an error, so no message may appear.
    EXPECT_EQ(Texto("EProbabilidade"), caso.Texto);
    EXPECT_EQ(Rotulo("LMensagem"), "");
}

using T = TTipoProbabilidade;
// For the standard normal, P(X > 200) ≈ 2,57E-8689, below the smallest normal real, and the region
// outside −200 to 200 is twice that. For n = 10⁹ and p = 0,5, P(X ≤ 0) = 0,5^10⁹ =
// 10^(−301029995,66) ≈ 2,168E-301029996. A zero-width interval, a region with no support or a zero
// success probability gives an exact 0.
INSTANTIATE_TEST_SUITE_P(
    Analise, AbaixoDoAlcance,
    testing::Values(ProbabilidadeMinuscula{Normal, {"0", "1"}, T::AlemDeA, "200", "200", "2,571764212E-8689"},
                    ProbabilidadeMinuscula{Normal, {"0", "1"}, T::AteA, "-200", "0", "2,571764212E-8689"},
                    ProbabilidadeMinuscula{Normal, {"0", "1"}, T::ForaDeAeB, "-200", "200", "5,143528423E-8689"},
                    ProbabilidadeMinuscula{Normal, {"0", "1"}, T::EntreAeB, "1", "1", "0"},
                    ProbabilidadeMinuscula{Exponencial, {"2"}, T::AteA, "-1", "0", "0"},
                    ProbabilidadeMinuscula{Binomial, {"1000000000", "0,5"}, T::AteA, "0", "0", "2,167797968E-301029996"},
                    ProbabilidadeMinuscula{Binomial, {"10", "0"}, T::DesdeA, "1", "1", "0"},
                    ProbabilidadeMinuscula{Geometrica, {"0"}, T::EntreAeB, "0", "5", "0"}));

TEST_F(JanelaDeAnalise, UsarEmXIsDisabledWithTheReasonWhereThePageCannotTakeTheQuantile)
{
    // With these parameters the left quantile of 0,95 is 2995732272, past 2147483647. The button
    // is therefore disabled, and its tooltip gives the refusal text with a final full stop.
    AnalisaPagina(BinomialNegativa, "3", {"1", "1E-9"});
    EscolheLado("RBEsquerda");
    Digita("EP", "0,95");
    auto* usar = Controle<QPushButton>("BBUsarEmX");
    EXPECT_EQ(Texto("EQuantil"), "2995732272");
    EXPECT_FALSE(usar->isEnabled());
    EXPECT_EQ(usar->toolTip(), "O campo X da página só aceita inteiros de -2147483648 a 2147483647.");
    // At 0,5 the quantile fits, and the button returns with its usual tooltip.
    Digita("EP", "0,5");
    EXPECT_TRUE(usar->isEnabled());
    EXPECT_EQ(usar->toolTip(), "Põe o quantil no campo X da janela principal");
    // The central side gives an interval, and the button is disabled there.
    EscolheLado("RBCentral");
    EXPECT_FALSE(usar->isEnabled());
}

TEST_F(JanelaDeAnalise, FollowsTheRowLimparClears)
{
    AnalisaPagina(Exponencial, "1", {"2"});
    EXPECT_EQ(Rotulo("LCabecalho"), "Exponencial (média = 2), x = 1");
    FJanela->activateWindow();
    // Limpar must raise no message. Afterwards the header shows the zeroed row, and no quantile is
    // left to use.
    EXPECT_TRUE(Clica("BBLimpar").empty());
    EXPECT_EQ(Rotulo("LCabecalho"), "Exponencial (média = 0), x = 0");
    EXPECT_EQ(Texto("EQuantil"), SemValor);
    EXPECT_FALSE(Controle<QPushButton>("BBUsarEmX")->isEnabled());
}

TEST_F(JanelaDeAnalise, EscAndCtrlWClose)
{
    const std::pair<Qt::Key, Qt::KeyboardModifiers> teclas[] = {{Qt::Key_Escape, Qt::NoModifier},
                                                                 {Qt::Key_W, Qt::ControlModifier}};
    for (const auto& [tecla, modificador] : teclas) {
        // A fresh window is opened each round, since the previous key closed the last one.
        TFormAnalise* analise = AbreAnalise();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(analise));
        // Through the window, as the keyboard delivers it.
        QTest::keyClick(analise->windowHandle(), tecla, modificador);
        EXPECT_FALSE(analise->isVisible()) << tecla;
    }
}

TEST_F(JanelaDeAnalise, CopiesLabelledRowsOfWhatTheWindowShows)
{
    AnalisaPagina(Exponencial, "2", {"2"});
    QTest::mouseClick(Controle<QPushButton>("BBCopiar"), Qt::LeftButton);
    // For an exponential of mean 2: variance 4, standard deviation 2, median 2·ln 2 ≈ 1,386294361,
    // mode 0.
    const QString momentos = "Média\t2\nVariância\t4\nDesvio-padrão\t2\nMediana\t1,386294361\nModa\t0";
    // Each row is a tab-separated label and value, and rows are joined by newlines with none after
    // the last.
    EXPECT_EQ(QApplication::clipboard()->text(),
              "Distribuição\tExponencial (média = 2)\nx\t2\nP(X ≤ 2)\t0,6321205588\n" + momentos);
    EscolheLado("RBCentral");
    QTest::mouseClick(Controle<QPushButton>("BBCopiar"), Qt::LeftButton);
    // The central side swaps the probability row for the interval, from 2·(−ln 0,975) ≈ 0,0506 to
    // 2·(−ln 0,025) ≈ 7,378; the moments stay.
    EXPECT_EQ(QApplication::clipboard()->text(), "Distribuição\tExponencial (média = 2)\nx\t2\n"
                                                 "Intervalo central de 0,95\t0,05063561597 a 7,377758908\n" +
                                                     momentos);
}

TEST(ArquivoDoFiltro, TheFilterDecidesFormatAndExtension)
{
    using F = TAcoesDaAnalise::TFormato;
    // A name without an extension gets the filter's. The filter's own extension, in any letter
    // case, is kept. Any other extension, such as .svg under PNG or .b, has the filter's appended.
    const struct {
        const char* Nome;
        const QString& Filtro;
        const char* Arquivo;
        F Formato;
    } casos[] = {{"grafico", TAcoesDaAnalise::FiltroSvg, "grafico.svg", F::Svg},
                 {"grafico", TAcoesDaAnalise::FiltroPng, "grafico.png", F::Png},
                 {"grafico.SVG", TAcoesDaAnalise::FiltroSvg, "grafico.SVG", F::Svg},
                 {"grafico.svg", TAcoesDaAnalise::FiltroPng, "grafico.svg.png", F::Png},
                 {"a.b", TAcoesDaAnalise::FiltroSvg, "a.b.svg", F::Svg}};
    for (const auto& caso : casos) {
        const auto [arquivo, formato] = TAcoesDaAnalise::ArquivoDoFiltro(caso.Nome, caso.Filtro);
        EXPECT_EQ(arquivo, caso.Arquivo) << caso.Nome;
        EXPECT_EQ(formato, caso.Formato) << caso.Nome;
    }
}

// Saved through the dialog, as the user saves: a name without extension and
// each filter.
TEST_F(JanelaDeAnalise, SavesWithEachFilterAChartUnderItsTitleLine)
{
    AnalisaPagina(Exponencial, "2", {"2"});
    auto* vista = Controle<TGraficoAnalise>("CHGrafico");
    QTemporaryDir pasta;
    for (const QString& filtro : {TAcoesDaAnalise::FiltroPng, TAcoesDaAnalise::FiltroSvg}) {
        // The save dialog is modal, so its answers are queued before the click and run once the
        // dialog's own event loop is spinning.
        QTimer::singleShot(0, [&] {
            auto* dialogo = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialogo, nullptr);
            dialogo->selectNameFilter(filtro);
            // The filter is selected and its signal sent, as a user's choice would send it.
            emit dialogo->filterSelected(filtro);
            // No extension is given, so each filter must supply its own.
            dialogo->selectFile(pasta.filePath("grafico"));
            static_cast<QDialog*>(dialogo)->accept();
        });
        EXPECT_TRUE(Clica("BBSalvarGrafico").empty());
    }
    const QImage png(pasta.filePath("grafico.png"));
    // The PNG is twice the chart's width, and taller than twice its height, leaving room for the
    // title line.
    EXPECT_EQ(png.width(), 2 * vista->width());
    EXPECT_GT(png.height(), 2 * vista->height());
    QFile svg(pasta.filePath("grafico.svg"));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    const QString conteudo = QString::fromUtf8(svg.readAll());
    EXPECT_TRUE(conteudo.contains("<svg"));
    EXPECT_TRUE(conteudo.contains("Exponencial (média = 2), x = 2 — P(X ≤ 2) = 0,6321205588"));
    EXPECT_FALSE(conteudo.contains("<image")) << "vectors";

    // Clearing first makes sure the checked image comes from this copy.
    QApplication::clipboard()->clear();
    QTest::mouseClick(Controle<QPushButton>("BBCopiarGrafico"), Qt::LeftButton);
    EXPECT_EQ(QApplication::clipboard()->image().width(), 2 * vista->width());
}
