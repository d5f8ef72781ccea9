// The analysis window on the Exponencial page, whose true values every
// build has: following the main window, probabilities, quantiles, moments,
// copying, bad input, the chart by its data and by its pixels.

#include "JanelaDeAnalise.h"

#include "Exceptions.h"
#include "NumberText.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QLineSeries>

#include <algorithm>

TEST_F(JanelaDeAnalise, OpensWithF2AsOneNonModalWindowBesideTheMainOne)
{
    // Exponencial média 2, x 2, opened through the main window's analysis action.
    TFormAnalise* analise = AnalisaPagina(Exponencial, "2", {"2"});
    ASSERT_NE(analise, nullptr);
    EXPECT_TRUE(analise->isVisible());
    EXPECT_FALSE(analise->isModal());
    EXPECT_EQ(analise->windowTitle(), "Quelvoran — Análise");
    const QRect tela = FJanela->screen()->availableGeometry();
    EXPECT_TRUE(tela.contains(analise->frameGeometry()));
    // The window is expected to the right of the main window only when the screen has room for it
    // there.
    if (tela.right() > FJanela->frameGeometry().right() + analise->width()) {
        EXPECT_GT(analise->x(), FJanela->frameGeometry().right());
    }
    // A second open reuses the same window, so the main window owns exactly one.
    AbreAnalise();
    EXPECT_EQ(FJanela->findChildren<TFormAnalise*>().size(), 1);
    EXPECT_EQ(Rotulo("LCabecalho"), "Exponencial (média = 2), x = 2");
}

TEST_F(JanelaDeAnalise, FollowsEverySuccessfulCalcularAndPageChange)
{
    // Before any Calcular the row is all zero: média 0 is refused and results show the dash
    // placeholder.
    AbreAnalise();
    EXPECT_EQ(Rotulo("LCabecalho"), "Exponencial (média = 0), x = 0");
    EXPECT_EQ(Rotulo("LMensagem"), "Exponencial: Parâmetro média deve ser maior que zero.");
    EXPECT_EQ(Texto("EProbabilidade"), "—");
    EXPECT_EQ(Texto("EMedia"), "—");
    EXPECT_TRUE(Grafico().Curva.empty());

    EXPECT_EQ(Calcula("2", {"2"}), "");
    EXPECT_EQ(Rotulo("LCabecalho"), "Exponencial (média = 2), x = 2");
    EXPECT_EQ(Rotulo("LMensagem"), "");
    EXPECT_EQ(Texto("EA"), "2");
    EXPECT_EQ(Texto("EProbabilidade"), "0,6321205588");

    // A refused calculation leaves the window on the last one.
    EXPECT_EQ(Calcula("x", {"3"}), "O valor de X é inválido.");
    EXPECT_EQ(Rotulo("LCabecalho"), "Exponencial (média = 2), x = 2");

    EscolhePagina(Normal);
    EXPECT_EQ(Rotulo("LCabecalho"), "Normal (média = 0; desvio padrão = 0), x = 0");
    // Returning to Exponencial restores its remembered row and the probability 1 − e^(−1) ≈
    // 0,6321205588.
    EscolhePagina(Exponencial);
    EXPECT_EQ(Rotulo("LCabecalho"), "Exponencial (média = 2), x = 2");
    EXPECT_EQ(Texto("EProbabilidade"), "0,6321205588");
}

// One probability kind with bounds a and b; b is "0" where the kind uses only a, as in the first
// four cases.
struct CasoDeProbabilidade {
    TTipoProbabilidade Tipo;
    const char* A;
    const char* B;
    const char* Valor;
    const char* Descricao;
};

void PrintTo(const CasoDeProbabilidade& caso, std::ostream* saida)
{
    *saida << caso.Descricao;
}

class ProbabilidadeExponencial : public JanelaDeAnalise, public testing::WithParamInterface<CasoDeProbabilidade> {};

// Média 2: P(X <= t) = 1 - exp(-t/2). The shading covers the region and
// nothing else.
TEST_P(ProbabilidadeExponencial, ComputesAndShadesEachKind)
{
    const CasoDeProbabilidade caso = GetParam();
    AnalisaPagina(Exponencial, "2", {"2"});
    EscolheTipo(caso.Tipo);
    Digita("EA", caso.A);
    Digita("EB", caso.B);
    EXPECT_EQ(Texto("EProbabilidade"), caso.Valor);
    EXPECT_EQ(Rotulo("LMensagem"), "");
    // Copiar must put the description and value, tab-separated, on the clipboard.
    const auto texto = QApplication::clipboard();
    QTest::mouseClick(Controle<QPushButton>("BBCopiar"), Qt::LeftButton);
    EXPECT_TRUE(texto->text().contains(QString(caso.Descricao) + "\t" + caso.Valor)) << texto->text().toStdString();

    const TPontosDoGrafico& grafico = Grafico();
    ASSERT_FALSE(grafico.Sombra.empty());
    const double a = TextToReal(caso.A);
    const double b = TextToReal(caso.B);
    // Between and outside use both a and b; the other kinds use only a.
    const bool doisLados = caso.Tipo == TTipoProbabilidade::EntreAeB || caso.Tipo == TTipoProbabilidade::ForaDeAeB;
    // Each shaded point lies inside the chosen region, e.g. X ≤ 2 for AteA.
    for (const TPonto& ponto : grafico.Sombra) {
        switch (caso.Tipo) {
        case TTipoProbabilidade::AteA:
        case TTipoProbabilidade::AntesDeA:
            EXPECT_LE(ponto.X, a);
            break;
        case TTipoProbabilidade::DesdeA:
        case TTipoProbabilidade::AlemDeA:
            EXPECT_GE(ponto.X, a);
            break;
        case TTipoProbabilidade::EntreAeB:
            EXPECT_TRUE(ponto.X >= a && ponto.X <= b) << ponto.X;
            break;
        case TTipoProbabilidade::ForaDeAeB:
            EXPECT_TRUE(ponto.X <= a || ponto.X >= b) << ponto.X;
            break;
        }
    }
    // The shaded extremes must reach the region's ends: the chart's Inicio or Fim for open sides,
    // a or b otherwise; ForaDeAeB spans from Inicio to Fim.
    const auto [menor, maior] = std::minmax_element(grafico.Sombra.begin(), grafico.Sombra.end(),
                                                    [](const TPonto& p, const TPonto& q) { return p.X < q.X; });
    const bool aEsquerda = caso.Tipo == TTipoProbabilidade::AteA || caso.Tipo == TTipoProbabilidade::AntesDeA ||
                           caso.Tipo == TTipoProbabilidade::ForaDeAeB;
    const bool aDireita = caso.Tipo == TTipoProbabilidade::DesdeA || caso.Tipo == TTipoProbabilidade::AlemDeA ||
                          caso.Tipo == TTipoProbabilidade::ForaDeAeB;
    EXPECT_EQ(menor->X, aEsquerda ? grafico.Inicio : a);
    EXPECT_EQ(maior->X, aDireita ? grafico.Fim : doisLados ? b : a);
}

// Worked values for média 2: P(X ≤ 2) = 1 − e^(−1) ≈ 0,6321205588 and P(1 ≤ X ≤ 3) = e^(−0,5) −
// e^(−1,5) ≈ 0,3834004996; the complements give the others.
INSTANTIATE_TEST_SUITE_P(
    Analise, ProbabilidadeExponencial,
    testing::Values(CasoDeProbabilidade{TTipoProbabilidade::AteA, "2", "0", "0,6321205588", "P(X ≤ 2)"},
                    CasoDeProbabilidade{TTipoProbabilidade::AntesDeA, "2", "0", "0,6321205588", "P(X < 2)"},
                    CasoDeProbabilidade{TTipoProbabilidade::DesdeA, "2", "0", "0,3678794412", "P(X ≥ 2)"},
                    CasoDeProbabilidade{TTipoProbabilidade::AlemDeA, "2", "0", "0,3678794412", "P(X > 2)"},
                    CasoDeProbabilidade{TTipoProbabilidade::EntreAeB, "1", "3", "0,3834004996", "P(1 ≤ X ≤ 3)"},
                    CasoDeProbabilidade{TTipoProbabilidade::ForaDeAeB, "1", "3", "0,6165995004",
                                        "P(X < 1 ou X > 3)"}));

// Inicio and Fim as NaN mean the shading reaches the chart's own edge.
struct CasoDeQuantil {
    const char* Lado;
    const char* P;
    const char* Quantil;
    double Inicio;
    double Fim;
};

void PrintTo(const CasoDeQuantil& caso, std::ostream* saida)
{
    *saida << caso.Lado << " " << caso.P;
}

class QuantilExponencial : public JanelaDeAnalise, public testing::WithParamInterface<CasoDeQuantil> {};

// Média 2: the quantile of p is -2 ln(1 - p). The shaded stretch ends at the
// quantile; an infinite end stands at the chart's edge.
TEST_P(QuantilExponencial, GivesThePointAndShadesItsArea)
{
    const CasoDeQuantil caso = GetParam();
    AnalisaPagina(Exponencial, "2", {"2"});
    EscolheLado(caso.Lado);
    Digita("EP", caso.P);
    EXPECT_EQ(Texto("EQuantil"), caso.Quantil);
    EXPECT_EQ(Rotulo("LMensagem"), "");
    const TPontosDoGrafico& grafico = Grafico();
    ASSERT_FALSE(grafico.Sombra.empty());
    const double inicio = std::isnan(caso.Inicio) ? grafico.Inicio : caso.Inicio;
    const double fim = std::isnan(caso.Fim) ? grafico.Fim : caso.Fim;
    EXPECT_NEAR(grafico.Sombra.front().X, inicio, 1e-9);
    EXPECT_NEAR(grafico.Sombra.back().X, fim, 1e-9);
    // The central side gives two numbers, so Usar em X is disabled there.
    EXPECT_EQ(Controle<QPushButton>("BBUsarEmX")->isEnabled(), std::string(caso.Lado) != "RBCentral");
}

// Left 0,95 is −2 ln 0,05 ≈ 5,9915; right 0,95 is −2 ln 0,95 ≈ 0,1026; right "5 %" is the same
// point as left 0,95; central 0,95 runs from the 2,5% to the 97,5% quantile.
INSTANTIATE_TEST_SUITE_P(
    Analise, QuantilExponencial,
    testing::Values(CasoDeQuantil{"RBEsquerda", "0,95", "5,991464547", NAN, 5.991464547107982},
                    CasoDeQuantil{"RBEsquerda", "95%", "5,991464547", NAN, 5.991464547107982},
                    CasoDeQuantil{"RBDireita", "0,95", "0,1025865888", 0.10258658877510116, NAN},
                    CasoDeQuantil{"RBDireita", "5 %", "5,991464547", 5.991464547107982, NAN},
                    CasoDeQuantil{"RBCentral", "0,95", "0,05063561597 a 7,377758908", 0.050635615968579795,
                                  7.3777589082278725}));

TEST_F(JanelaDeAnalise, UsarEmXPutsTheQuantileIntoTheMainWindow)
{
    AnalisaPagina(Exponencial, "2", {"2"});
    EscolheLado("RBEsquerda");
    Digita("EP", "0,95");
    // Usar em X also recalculates the main window: F(x) shows 0,9500 and the header takes the new
    // x.
    QTest::mouseClick(Controle<QPushButton>("BBUsarEmX"), Qt::LeftButton);
    EXPECT_NEAR(static_cast<double>(TextToReal(Texto("EX").toStdString())), 5.991464547107982, 1e-15);
    EXPECT_EQ(Mensagem("BBCalcular"), "");
    EXPECT_EQ(Texto("EFPA"), "0,9500");
    EXPECT_EQ(Rotulo("LCabecalho").left(35), "Exponencial (média = 2), x = 5,9914");
}

TEST_F(JanelaDeAnalise, ShowsTheMomentsWithTheChosenDigits)
{
    // Média 2 gives variance 4, standard deviation 2, median 2 ln 2 and mode 0.
    AnalisaPagina(Exponencial, "2", {"2"});
    const std::pair<const char*, const char*> momentos[] = {
        {"EMedia", "2"}, {"EVariancia", "4"}, {"EDesvioPadrao", "2"}, {"EMediana", "1,386294361"}, {"EModa", "0"}};
    for (const auto& [campo, valor] : momentos)
        EXPECT_EQ(Texto(campo), valor) << campo;
    // SEAlgarismos sets significant digits in every result: 3 gives 1,39 and 0,632.
    Controle<QSpinBox>("SEAlgarismos")->setValue(3);
    EXPECT_EQ(Texto("EMediana"), "1,39");
    EXPECT_EQ(Texto("EProbabilidade"), "0,632");
    Controle<QSpinBox>("SEAlgarismos")->setValue(18);
    EXPECT_EQ(Texto("EProbabilidade"), "0,632120558828557678");
}

TEST_F(JanelaDeAnalise, ATinyProbabilityIsNeverShownAsZero)
{
    // P(X > 200) = e^(−100) ≈ 3,72E-44.
    AnalisaPagina(Exponencial, "2", {"2"});
    EscolheTipo(TTipoProbabilidade::AlemDeA);
    Digita("EA", "200");
    EXPECT_EQ(Texto("EProbabilidade"), "3,720075976E-44");
    // exp(-7500), far below the doubles but within the extended reals.
    Digita("EA", "15000");
    EXPECT_TRUE(Texto("EProbabilidade").endsWith("E-3258")) << Texto("EProbabilidade").toStdString();
}

struct EntradaDaAnalise {
    const char* Campo;
    const char* Texto;
    const char* Mensagem;
    const char* Resultado;
};

void PrintTo(const EntradaDaAnalise& caso, std::ostream* saida)
{
    *saida << caso.Campo << " '" << caso.Texto << "'";
}

class EntradaRecusadaNaAnalise : public JanelaDeAnalise, public testing::WithParamInterface<EntradaDaAnalise> {};

// A bad field names its rule under the results, shows no value where its
// result stood and leaves the other results alone.
TEST_P(EntradaRecusadaNaAnalise, NamesTheRuleAndShowsNoValue)
{
    // A valid Entre region from 1 to 3 is set first; only then is one field spoiled.
    const EntradaDaAnalise caso = GetParam();
    AnalisaPagina(Exponencial, "2", {"2"});
    EscolheTipo(TTipoProbabilidade::EntreAeB);
    Digita("EA", "1");
    Digita("EB", "3");
    Digita(caso.Campo, caso.Texto);
    EXPECT_EQ(Rotulo("LMensagem"), caso.Mensagem);
    EXPECT_EQ(Texto(caso.Resultado), "—");
    // A refused field must not leak nan or inf text into any result.
    for (const char* resultado : {"EProbabilidade", "EQuantil", "EMedia"})
        for (const char* proibido : {"nan", "inf", "NaN", "Inf"})
            EXPECT_FALSE(Texto(resultado).contains(proibido)) << resultado;
    // The moments do not depend on a, b or p, so they stay shown.
    EXPECT_EQ(Texto("EMedia"), "2");
}

// Refused inputs: letters and empty text, 1E99999 beyond range, b below a, and p at or beyond 0 or
// 1 including 100%; "95%%" is not read as a number at all.
INSTANTIATE_TEST_SUITE_P(
    Analise, EntradaRecusadaNaAnalise,
    testing::Values(EntradaDaAnalise{"EA", "abc", "Análise: O valor de a é inválido.", "EProbabilidade"},
                    EntradaDaAnalise{"EA", "", "Análise: O valor de a é inválido.", "EProbabilidade"},
                    EntradaDaAnalise{"EB", "1E99999", "Análise: O valor de b é inválido.", "EProbabilidade"},
                    EntradaDaAnalise{"EB", "0,5",
                                     "Exponencial: Limite b deve ser maior ou igual ao limite a.", "EProbabilidade"},
                    EntradaDaAnalise{"EP", "1,5",
                                     "Exponencial: Probabilidade p deve ser maior que 0 e menor que 1.", "EQuantil"},
                    EntradaDaAnalise{"EP", "0", "Exponencial: Probabilidade p deve ser maior que 0 e menor que 1.",
                                     "EQuantil"},
                    EntradaDaAnalise{"EP", "100%",
                                     "Exponencial: Probabilidade p deve ser maior que 0 e menor que 1.", "EQuantil"},
                    EntradaDaAnalise{"EP", "95%%", "Análise: O valor de p é inválido.", "EQuantil"}));

TEST_F(JanelaDeAnalise, CopiesOneTabSeparatedLine)
{
    EXPECT_EQ(Calcula("2", {"2"}), "");
    FJanela->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(FJanela.get()));
    // Ctrl+Shift+C copies page, x, mean, f(2) = 0,5 e^(−1) ≈ 0,1839 and F(2) ≈ 0,6321 as one
    // tab-separated line.
    QTest::keyClick(FJanela.get(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "Exponencial\t2\t2\t0,1839\t0,6321");
}

TEST_F(JanelaDeAnalise, MenusKeepTheButtonsAccessKeys)
{
    auto* menu = Controle<QMenuBar>("Menu");
    QStringList textos;
    for (const QAction* acao : menu->actions()) {
        textos << acao->text();
        for (const QAction* item : acao->menu()->actions())
            textos << item->text();
    }
    // The menu titles and items in order.
    EXPECT_EQ(textos, QStringList({"&Ferramentas", "&Análise…", "Copiar &resultado", "&Ajuda", "&Distribuições…",
                                   "Sobre o &Quelvoran…"}));
    for (const QString& texto : textos) {
        // The letter after & is the access key; a text with no & would yield its first letter.
        const QChar tecla = texto.at(texto.indexOf('&') + 1).toUpper();
        // C, L and S are kept free for the buttons' access keys.
        EXPECT_FALSE(tecla == 'C' || tecla == 'L' || tecla == 'S') << texto.toStdString();
    }
}

TEST_F(JanelaDeAnalise, SobreNamesVersionLicenceAndLibraries)
{
    // Caixas collects the message boxes opened while the lambda runs; the About action must open
    // one.
    const auto caixas = Caixas([&] { Controle<QAction>("AcaoSobre")->trigger(); });
    ASSERT_EQ(caixas.size(), 1U);
    for (const char* parte : {"Quelvoran", "GPL-3.0-or-later", "Qt 6", "Boost.Math"})
        EXPECT_TRUE(caixas[0].Texto.contains(parte)) << parte;
}

TEST_F(JanelaDeAnalise, EveryFieldIsNamedForScreenReaders)
{
    TFormAnalise* analise = AnalisaPagina(Exponencial, "2", {"2"});
    EXPECT_EQ(Campo("EFPA")->accessibleName(), "F(x): Distribuição");
    EXPECT_EQ(Campo("EFPA")->accessibleDescription(), "F(x): Distribuição, 0,6321");
    EXPECT_EQ(Campo("EPar1")->accessibleDescription(), "Média, 2");
    EXPECT_EQ(Campo("EProbabilidade")->accessibleDescription(), "Probabilidade, 0,6321205588");
    for (QWidget* janela : {static_cast<QWidget*>(FJanela.get()), static_cast<QWidget*>(analise)}) {
        for (const QLineEdit* campo : janela->findChildren<QLineEdit*>()) {
            // A line edit inside a spin box is the spin box's own editor and is named through it,
            // so it is skipped.
            if (campo->isVisible() && !qobject_cast<const QSpinBox*>(campo->parent())) {
                EXPECT_FALSE(campo->accessibleName().isEmpty()) << campo->objectName().toStdString();
            }
        }
    }
    EXPECT_EQ(Controle("SEAlgarismos")->accessibleName(), "Algarismos significativos");
    // The chart's description is checked only after the chart has been drawn.
    EsperaGrafico();
    EXPECT_TRUE(Controle("CHGrafico")->accessibleDescription().contains("P(X ≤ 2) = 0,6321205588"));
}

TEST_F(JanelaDeAnalise, RemembersItsSizeAndPlace)
{
    TFormAnalise* analise = AnalisaPagina(Exponencial, "2", {"2"});
    analise->resize(900, 640);
    const QSize tamanho = analise->size();
    analise->close();
    // The main window is destroyed before the program starts again, so the size must come back
    // from stored settings.
    FJanela.reset();
    FJanela = IniciaPrograma();
    TFormAnalise* outra = AbreAnalise();
    EXPECT_EQ(outra->size(), tamanho);
}

TEST_F(JanelaDeAnalise, ChartCoversAllButAFewHundredthsOfAPercent)
{
    AnalisaPagina(Exponencial, "2", {"2"});
    const TPontosDoGrafico& grafico = Grafico();
    // The range starts where the support does; the top quantile of 5e-5 is 2 ln(2e4).
    EXPECT_EQ(grafico.Inicio, 0);
    // The top quantile 2 ln(2e4) ≈ 19,81 sets the range's end.
    EXPECT_GT(grafico.Fim, 19.8);
    EXPECT_LT(grafico.Fim, 21);
    EXPECT_GE(grafico.Curva.size(), 800U);
    EXPECT_EQ(grafico.Curva.front().X, 0);
    // The density at 0 is 1/média = 0,5, and Topo leaves 5% above it.
    EXPECT_EQ(grafico.Curva.front().Y, 0.5);
    EXPECT_NEAR(grafico.Topo, 0.5 * 1.05, 1e-12);
    EXPECT_EQ(Rotulo("LNota"), "");

    // Marks far out widen the range to show them; below the support the
    // density is drawn as 0 up to a vertical edge.
    EXPECT_EQ(Calcula("100", {"2"}), "");
    EXPECT_GE(Grafico().Fim, 100);
    // A negative a widens the range below the support; the curve holds a point at 0 with density 0
    // followed by one with 0,5, drawing the vertical edge.
    Digita("EA", "-3");
    EXPECT_LT(Grafico().Inicio, -3);
    const auto borda = std::find_if(Grafico().Curva.begin(), Grafico().Curva.end(), [](const TPonto& p) { return p.X == 0; });
    ASSERT_NE(borda, Grafico().Curva.end());
    EXPECT_EQ(borda->Y, 0);
    EXPECT_EQ(std::next(borda)->Y, 0.5);
}

// x is marked apart from a (and b), which carry their names; the answer is
// the chart's title; a click on the plot moves a there, and on a two-sided
// region the nearer of a and b.
TEST_F(JanelaDeAnalise, ChartMarksXAndTheEndsAndMovesThemWhereClicked)
{
    TFormAnalise* analise = AnalisaPagina(Exponencial, "2", {"2"});
    // Resizing and processing events lay out the chart before pixel positions are used.
    analise->resize(1000, 600);
    QApplication::processEvents();
    auto* vista = Controle<TGraficoAnalise>("CHGrafico");
    // Reads the drawn marks as name and position pairs in their drawing order.
    const auto nomes = [this] {
        std::vector<std::pair<std::string, double>> marcas;
        for (const TMarcaDesenhada& marca : Grafico().Marcas)
            marcas.emplace_back(marca.Nome, marca.X);
        return marcas;
    };
    Digita("EA", "1");
    // x stays marked at 2 apart from a at 1.
    EXPECT_EQ(nomes(), (std::vector<std::pair<std::string, double>>{{"x", 2}, {"a", 1}}));
    EXPECT_EQ(vista->chart()->title(), "P(X ≤ 1) = " + Texto("EProbabilidade"));

    // As near the point as a pixel tells.
    const double pixel = (Grafico().Fim - Grafico().Inicio) / vista->chart()->plotArea().width();
    const auto valor = [this](const char* campo) { return static_cast<double>(TextToReal(Texto(campo).toStdString())); };
    QTest::mouseClick(vista->viewport(), Qt::LeftButton, {}, vista->mapFromScene(vista->Posicao({3, 0.1})));
    EXPECT_NEAR(valor("EA"), 3, pixel);

    EscolheTipo(TTipoProbabilidade::EntreAeB);
    Digita("EA", "1");
    Digita("EB", "5");
    EsperaGrafico();
    // At 4 with a = 1 and b = 5, b is nearer (1 against 3), so b moves and a stays.
    QTest::mouseClick(vista->viewport(), Qt::LeftButton, {}, vista->mapFromScene(vista->Posicao({4, 0.1})));
    EXPECT_EQ(Texto("EA"), "1");
    EXPECT_NEAR(valor("EB"), 4, pixel);
    ASSERT_EQ(nomes().size(), 3U);
    EXPECT_EQ(nomes()[2].first, "b");
}

// Rendered, the shading colour is found left of the line at x and not to
// its right.
TEST_F(JanelaDeAnalise, ShadingIsPaintedLeftOfXOnly)
{
    TFormAnalise* analise = AnalisaPagina(Exponencial, "2", {"2"});
    analise->resize(1000, 600);
    auto* vista = Controle<TGraficoAnalise>("CHGrafico");
    EsperaGrafico();
    QApplication::processEvents();
    // The rendered chart is scanned along the row at density 0,05, which the curve tops everywhere
    // from 0 to 2 since f(2) ≈ 0,184.
    const QImage imagem = vista->grab().toImage();
    const int colunaDeX = qRound(vista->Posicao({2, 0}).x());
    const int colunaDeZero = qRound(vista->Posicao({0, 0}).x());
    const int linha = qRound(vista->Posicao({0, 0.05}).y());
    int aEsquerda = 0;
    int aDireita = 0;
    for (int coluna = 0; coluna < imagem.width(); ++coluna) {
        if (imagem.pixelColor(coluna, linha) == TGraficoAnalise::CorDaSombra)
            ++(coluna < colunaDeX ? aEsquerda : aDireita);
    }
    // At least 80% of the columns from 0 to x must carry the shading colour, and none right of x.
    EXPECT_GE(aEsquerda, (colunaDeX - colunaDeZero) * 8 / 10);
    EXPECT_GT(aEsquerda, 10);
    EXPECT_EQ(aDireita, 0);
}

// The cumulative view: F(x) on the vertical axis, the region read on it.
TEST_F(JanelaDeAnalise, CumulativeViewShowsFAndTheRegionOnItsAxis)
{
    AnalisaPagina(Exponencial, "2", {"2"});
    EXPECT_FALSE(Grafico().Acumulada);
    auto* acumulada = Controle<QCheckBox>("CBAcumulada");
    // On the box itself: the row is wider than the box and its caption.
    QTest::mouseClick(acumulada, Qt::LeftButton, {}, QPoint(8, acumulada->height() / 2));
    ASSERT_TRUE(acumulada->isChecked());
    ASSERT_TRUE(Grafico().Acumulada);
    ASSERT_EQ(Grafico().Niveis.size(), 1U);
    // The level read on the F(x) axis is F(a) = 1 − e^(−1) for a = 2, and 1 − e^(−2) after a
    // becomes 4.
    EXPECT_DOUBLE_EQ(Grafico().Niveis[0].second, -std::expm1(-1.0));
    EXPECT_EQ(Controle<TGraficoAnalise>("CHGrafico")->chart()->axes(Qt::Vertical).front()->titleText(), "F(x)");
    Digita("EA", "4");
    EXPECT_DOUBLE_EQ(Grafico().Niveis[0].second, -std::expm1(-2.0));
}
