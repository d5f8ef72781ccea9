// The analysis window's own distribution and parameters: typed in place they
// answer what the page's Calcular cannot, a refused parameter shows the
// page's message and no number, the main window is never changed by them,
// and the window says whether it follows the main window and goes back to
// following when asked.

#include "JanelaDeAnalise.h"

#include "Anuncio.h"
#include "Guia.h"
#include "NumberText.h"

#include <QPushButton>

namespace {

// The two texts the tests expect in LAcompanhamento: Acompanha while the window follows the main
// window, Proprios once it holds its own distribution or parameters; Proprios also opens the
// announcement checked in StopsFollowingWhenEditedAndFollowsAgainWhenAsked.
const QString Acompanha = "Acompanha a janela principal";
const QString Proprios = "Parâmetros próprios: não acompanha a janela principal";
// Object names of the analysis window's parameter fields, in parameter order; Recusado::Campo and
// every loop over k index this array, so those indexes stay from 0 to 2.
const char* const CamposDeParametro[] = {"EParametro1", "EParametro2", "EParametro3"};

} // namespace

// Fixture helpers for the analysis window's own parameters: typing them, picking a distribution in
// its list, and taking a snapshot of the main window to prove later that nothing there moved.
class ParametrosDaAnalise : public JanelaDeAnalise {
protected:
    // Types the k-th text into the k-th parameter field, so parametros holds at most three entries
    // and a shorter vector leaves the remaining fields as they were.
    void DigitaParametros(const std::vector<QString>& parametros)
    {
        for (std::size_t k = 0; k < parametros.size(); ++k)
            Digita(CamposDeParametro[k], parametros[k]);
    }

    // Sets the list's index straight from the page index, so the tests take the list's order to be
    // the IndiceDaPagina order; they check CBDistribuicao's index against page constants on the
    // same basis.
    void EscolheDistribuicao(IndiceDaPagina pagina) { Controle<QComboBox>("CBDistribuicao")->setCurrentIndex(pagina); }

    // What the main window holds of a page: its memory row and the texts of
    // its parameter and x fields.
    std::pair<std::array<Real, 6>, QStringList> Principal(IndiceDaPagina pagina) const
    {
        // The pair is compared with == after the analysis window is used, so any change to the
        // memory row or to one of the four field texts fails the test.
        return {InspecaoDaJanela::Memoria(*FJanela, pagina),
                {Texto("EPar1"), Texto("EPar2"), Texto("EPar3"), Texto("EX")}};
    }

    QPushButton* UsarEmX() const { return Controle<QPushButton>("BBUsarEmX"); }
};

// One case of parameters typed in the analysis window where the main window's Calcular on the same
// page refuses or answers differently.
struct Proprio {
    IndiceDaPagina Pagina;
    // What the page's Calcular is given first, and the message it shows.
    const char* X;
    std::vector<QString> Parametros;
    // The message Calcula returns for X and Parametros; empty means the main window accepted them.
    const char* Classico;
    // Then typed in the analysis window.
    std::vector<QString> Digitados;
    // The probability kind, the bound a and the texts expected in EProbabilidade, EMedia and
    // LCabecalho after typing.
    TTipoProbabilidade Tipo;
    const char* A;
    const char* Probabilidade;
    const char* Media;
    const char* Cabecalho;
};

// Names each case in gtest output by the page's legend and a, since several cases share a page.
void PrintTo(const Proprio& caso, std::ostream* saida)
{
    *saida << Paginas()[caso.Pagina].Legenda << " a=" << caso.A;
}

class ParametrosDigitados : public ParametrosDaAnalise, public testing::WithParamInterface<Proprio> {};

// Each case goes through the main window's Calcular, then the analysis window, and ends by
// checking that the main window's row, fields and page are the same as before.
TEST_P(ParametrosDigitados, AnswerWhereTheMainWindowCannotAndLeaveItAsItWas)
{
    const Proprio caso = GetParam();
    // The main window already starts on Exponencial, so only the other pages are selected.
    if (caso.Pagina != Exponencial)
        EscolhePagina(caso.Pagina);
    // The four overflow cases are where the main window cannot answer; the analysis window must
    // still give a number for them below.
    EXPECT_EQ(Calcula(caso.X, caso.Parametros), caso.Classico);
    // The snapshot is taken after Calcula, so it holds whatever that call left; the window must
    // leave that state alone.
    const auto antes = Principal(caso.Pagina);
    AbreAnalise();
    // A freshly opened window follows the main window; typing the parameters must switch it to
    // Proprios.
    EXPECT_EQ(Rotulo("LAcompanhamento"), Acompanha);
    DigitaParametros(caso.Digitados);
    EscolheTipo(caso.Tipo);
    Digita("EA", caso.A);
    EXPECT_EQ(Texto("EProbabilidade"), caso.Probabilidade);
    EXPECT_EQ(Texto("EMedia"), caso.Media);
    EXPECT_EQ(Rotulo("LMensagem"), "");
    // The header's x comes from the main window's last accepted Calcular: 0 where Calcular
    // refused, 5 and 1 in the Binomial and Exponencial cases, while the parameters are the typed
    // ones.
    EXPECT_EQ(Rotulo("LCabecalho"), caso.Cabecalho);
    EXPECT_EQ(Rotulo("LAcompanhamento"), Proprios);
    EXPECT_FALSE(Grafico().Curva.empty());
    EXPECT_EQ(Principal(caso.Pagina), antes);
    // PCDistro is the main window's page control, so the analysis window's page choice must not
    // reach it.
    EXPECT_EQ(Controle<PageControl>("PCDistro")->currentIndex(), caso.Pagina);
}

using T = TTipoProbabilidade;
// Two Normal and two Poisson cases refused with overflow by the main window; one Poisson case
// typed as 1E6 to show exponent notation is accepted; Binomial and Exponencial accepted with other
// values. Exponencial média 3: P(X ≤ 1) = 1 − e^(−1/3) ≈ 0,2834686894; the AlemDeA Normal value
// near E-5562 lies below what a double holds.
INSTANTIATE_TEST_SUITE_P(
    Analise, ParametrosDigitados,
    testing::Values(
        Proprio{Normal, "160", {"0", "1"}, "Floating point overflow.", {"0", "1"}, T::AlemDeA, "160",
                "2,675498788E-5562", "0", "Normal (média = 0; desvio padrão = 1), x = 0"},
        Proprio{Normal, "160", {"0", "1"}, "Floating point overflow.", {"0", "1"}, T::AteA, "160", "1", "0",
                "Normal (média = 0; desvio padrão = 1), x = 0"},
        Proprio{Poisson, "1000000", {"1000000"}, "Floating point overflow.", {"1E6"}, T::AteA, "1000000",
                "0,5002659615", "1000000", "Poisson (média = 1000000), x = 0"},
        Proprio{Poisson, "1000000", {"1000000"}, "Floating point overflow.", {"1000000"}, T::AntesDeA, "1000000",
                "0,4998670192", "1000000", "Poisson (média = 1000000), x = 0"},
        Proprio{Binomial, "5", {"10", "0,5"}, "", {"20", "0,25"}, T::AteA, "5", "0,6171726544", "5",
                "Binomial (n = 20; p = 0,25), x = 5"},
        Proprio{Exponencial, "1", {"2"}, "", {"3"}, T::AteA, "1", "0,2834686894", "3",
                "Exponencial (média = 3), x = 1"}));

// A parameter refused in the analysis window: the page and its valid parameters, which field to
// spoil and the text typed into it.
struct Recusado {
    IndiceDaPagina Pagina;
    std::vector<QString> Parametros;
    // Index into both Parametros and CamposDeParametro.
    std::size_t Campo;
    const char* Texto;
    // Empty: the message the page's own Calcular shows for that parameter.
    const char* Mensagem;
    const char* Cabecalho;
};

void PrintTo(const Recusado& caso, std::ostream* saida)
{
    *saida << Paginas()[caso.Pagina].Legenda << ' ' << caso.Campo << '=' << caso.Texto;
}

class ParametroRecusado : public ParametrosDaAnalise, public testing::WithParamInterface<Recusado> {};

// The message is the page's, and nothing on view is left from the values
// before; the value typed back brings every answer back as it was.
TEST_P(ParametroRecusado, ShowsThePageMessageAndNoStaleNumber)
{
    // The case sets up valid values first so the refusal must visibly clear numbers that were on
    // view.
    const Recusado caso = GetParam();
    AnalisaPagina(caso.Pagina, "1", caso.Parametros);
    // A left-sided p of 0,5 fills EQuantil as well, so all five results hold numbers before the
    // refusal.
    EscolheLado("RBEsquerda");
    Digita("EP", "0,5");
    const char* const resultados[] = {"EProbabilidade", "EQuantil", "EMedia", "EVariancia", "EMediana"};
    QStringList validos;
    for (const char* campo : resultados)
        validos.append(Texto(campo));
    // Guards the premise: if any result were already SemValor, the checks after the refusal would
    // pass without proving anything.
    ASSERT_FALSE(validos.contains(SemValor));

    // When no message is given, the expected one comes from the main window's Calcular fed the
    // same spoiled parameters, e.g. Exponencial with média -1 gives whatever Calcula("1", {"-1"})
    // returns; the non-numeric cases carry their own "Análise:" message instead.
    QString mensagem = caso.Mensagem;
    if (mensagem.isEmpty()) {
        std::vector<QString> recusados = caso.Parametros;
        recusados[caso.Campo] = caso.Texto;
        mensagem = Calcula("1", recusados);
        ASSERT_FALSE(mensagem.isEmpty());
    }
    // The header still shows the refused text, so the user sees which value was rejected.
    Digita(CamposDeParametro[caso.Campo], caso.Texto);
    EXPECT_EQ(Rotulo("LMensagem"), mensagem);
    EXPECT_EQ(Rotulo("LCabecalho"), caso.Cabecalho);
    for (const char* campo : resultados)
        EXPECT_EQ(Texto(campo), SemValor) << campo;
    EXPECT_TRUE(Grafico().Curva.empty());
    // Nothing valid to write into the main window while a parameter is refused.
    EXPECT_FALSE(UsarEmX()->isEnabled());

    // Typing the original text back must restore each result exactly, compared text for text with
    // the values saved above.
    Digita(CamposDeParametro[caso.Campo], caso.Parametros[caso.Campo]);
    EXPECT_EQ(Rotulo("LMensagem"), "");
    for (std::size_t k = 0; k < std::size(resultados); ++k)
        EXPECT_EQ(Texto(resultados[k]), validos[static_cast<qsizetype>(k)]) << resultados[k];
    EXPECT_TRUE(UsarEmX()->isEnabled());
}

// Spoiled values: mean -1, standard deviation 0, p of 1,5, a non-integer n of 2,5, K of 11 above N
// of 10, then a non-numeric and an empty text that the analysis window refuses with its own
// message.
INSTANTIATE_TEST_SUITE_P(
    Analise, ParametroRecusado,
    testing::Values(
        Recusado{Exponencial, {"2"}, 0, "-1", "", "Exponencial (média = -1), x = 1"},
        Recusado{Normal, {"0", "1"}, 1, "0", "", "Normal (média = 0; desvio padrão = 0), x = 1"},
        Recusado{Binomial, {"10", "0,5"}, 1, "1,5", "", "Binomial (n = 10; p = 1,5), x = 1"},
        Recusado{Binomial, {"10", "0,5"}, 0, "2,5", "", "Binomial (n = 2,5; p = 0,5), x = 1"},
        Recusado{Hipergeometrica, {"10", "4", "3"}, 1, "11", "", "Hipergeométrica (N = 10; K = 11; n = 3), x = 1"},
        Recusado{Exponencial, {"2"}, 0, "dois", "Análise: O valor do parâmetro Média é inválido.",
                 "Exponencial (média = dois), x = 1"},
        Recusado{Normal, {"0", "1"}, 1, "", "Análise: O valor do parâmetro Desvio Padrão é inválido.",
                 "Normal (média = 0; desvio padrão = ), x = 1"}));

// "Usar em X" writes only into the very distribution the main window last
// calculated; otherwise it says why not.
TEST_F(ParametrosDaAnalise, UsarEmXOnlyWhereTheMainWindowHasTheSameDistribution)
{
    // Main window at Exponencial média 2, x 1; p 0,5 on the left side gives a quantile that Usar
    // em X can write.
    AnalisaPagina(Exponencial, "1", {"2"});
    const auto antes = Principal(Exponencial);
    EscolheLado("RBEsquerda");
    Digita("EP", "0,5");
    EXPECT_TRUE(UsarEmX()->isEnabled());

    // A different mean disables the button, and the tooltip says why.
    Digita("EParametro1", "3");
    EXPECT_FALSE(UsarEmX()->isEnabled());
    EXPECT_EQ(UsarEmX()->toolTip(), "A janela principal tem outros parâmetros.");
    // The same parameters as the main window's, typed: writing is safe again.
    Digita("EParametro1", "2,0");
    EXPECT_TRUE(UsarEmX()->isEnabled());
    EXPECT_EQ(Rotulo("LAcompanhamento"), Proprios);

    EscolheDistribuicao(Normal);
    EXPECT_FALSE(UsarEmX()->isEnabled());
    EXPECT_EQ(UsarEmX()->toolTip(), "A janela principal está em outra distribuição.");
    // Coming back to Exponencial in the list loads the main window's row again, so the field shows
    // "2" and not the typed "2,0".
    EscolheDistribuicao(Exponencial);
    EXPECT_EQ(Texto("EParametro1"), "2");
    EXPECT_TRUE(UsarEmX()->isEnabled());
    EXPECT_EQ(Principal(Exponencial), antes);

    QTest::mouseClick(UsarEmX(), Qt::LeftButton);
    // The median of an exponential of mean 2: −2 ln 0,5 = 2 ln 2 ≈ 1,3862943611.
    EXPECT_NEAR(static_cast<double>(TextToReal(Texto("EX").toStdString())), 1.3862943611198906, 1e-15);
    // Usar em X changes the EX field only; the page's memory row stays as before.
    EXPECT_EQ(InspecaoDaJanela::Memoria(*FJanela, Exponencial), antes.first);

    // The main window moved to another page: the window keeps its own.
    EscolhePagina(Gama);
    EXPECT_EQ(Controle<QComboBox>("CBDistribuicao")->currentIndex(), Exponencial);
    EXPECT_FALSE(UsarEmX()->isEnabled());
    EXPECT_EQ(UsarEmX()->toolTip(), "A janela principal está em outra distribuição.");
}

TEST_F(ParametrosDaAnalise, StopsFollowingWhenEditedAndFollowsAgainWhenAsked)
{
    // AnalisaPagina returns the window itself, giving direct access to Acompanha() and its
    // children.
    TFormAnalise* analise = AnalisaPagina(Exponencial, "1", {"2"});
    auto* acompanhar = Controle<QPushButton>("BBAcompanhar");
    auto* anuncio = analise->findChild<TAnuncio*>("LAnuncio");
    EXPECT_TRUE(analise->Acompanha());
    EXPECT_EQ(Rotulo("LAcompanhamento"), Acompanha);
    // Acompanhar is enabled only while the window does not follow, since there is nothing to
    // resume before that.
    EXPECT_FALSE(acompanhar->isEnabled());

    Digita("EParametro1", "3");
    EXPECT_FALSE(analise->Acompanha());
    EXPECT_EQ(Rotulo("LAcompanhamento"), Proprios);
    EXPECT_TRUE(acompanhar->isEnabled());
    // The announcement may appear later, hence the wait of up to 2000 ms; its probability is 1 −
    // e^(−1/3) for média 3 and x 1.
    EXPECT_TRUE(QTest::qWaitFor([&] { return anuncio->isVisible(); }, 2000));
    EXPECT_EQ(anuncio->text(), Proprios + ". P(X ≤ 1) = 0,2834686894");

    // Neither a Calcular nor another page in the main window reaches it.
    EXPECT_EQ(Calcula("4", {"5"}), "");
    EscolhePagina(Normal);
    EXPECT_EQ(Rotulo("LCabecalho"), "Exponencial (média = 3), x = 1");
    EXPECT_EQ(Texto("EParametro1"), "3");
    EXPECT_EQ(Texto("EProbabilidade"), "0,2834686894");

    QTest::mouseClick(acompanhar, Qt::LeftButton);
    EXPECT_TRUE(analise->Acompanha());
    EXPECT_EQ(Rotulo("LAcompanhamento"), Acompanha);
    EXPECT_FALSE(acompanhar->isEnabled());
    // Following again jumps to the main window's current page, Normal, whose row is still zero.
    EXPECT_EQ(Controle<QComboBox>("CBDistribuicao")->currentIndex(), Normal);
    EXPECT_EQ(Rotulo("LCabecalho"), "Normal (média = 0; desvio padrão = 0), x = 0");
    EXPECT_TRUE(QTest::qWaitFor([&] { return anuncio->text().startsWith(Acompanha + ". "); }, 2000))
        << anuncio->text().toStdString();
    // The Calcular made while the window did not follow was stored in the Exponencial row, and now
    // shows up: média 5, x 4.
    EscolhePagina(Exponencial);
    EXPECT_EQ(Rotulo("LCabecalho"), "Exponencial (média = 5), x = 4");
    EXPECT_EQ(Texto("EParametro1"), "5");
}

// Limpar clears the main window's row; a window that follows it shows the
// cleared row, one with its own parameters keeps them but no longer writes
// into the cleared page.
TEST_F(ParametrosDaAnalise, LimparReachesTheWindowOnlyWhileItFollows)
{
    // Runs once with the window following and once with its own parameters, each from a fresh
    // analysis of Exponencial média 2.
    for (const bool editada : {false, true}) {
        SCOPED_TRACE(editada);
        AnalisaPagina(Exponencial, "1", {"2"});
        if (editada)
            Digita("EParametro1", "3");
        EscolheLado("RBEsquerda");
        Digita("EP", "0,5");
        FJanela->activateWindow();
        EXPECT_TRUE(Clica("BBLimpar").empty());
        EXPECT_FALSE(UsarEmX()->isEnabled());
        // With its own média 3 the window keeps its numbers: the left quantile of 0,5 is −3 ln 0,5
        // ≈ 2,079441542; Usar em X stays disabled because the cleared row differs.
        if (editada) {
            EXPECT_EQ(Rotulo("LCabecalho"), "Exponencial (média = 3), x = 1");
            EXPECT_EQ(Texto("EQuantil"), "2,079441542");
            EXPECT_EQ(UsarEmX()->toolTip(), "A janela principal tem outros parâmetros.");
            // Clicking Acompanhar makes both passes end on the cleared row, checked the same way
            // below.
            QTest::mouseClick(Controle<QPushButton>("BBAcompanhar"), Qt::LeftButton);
        }
        // The cleared row has média 0, which the page refuses, so there is no quantile and the
        // page's message is shown.
        EXPECT_EQ(Rotulo("LCabecalho"), "Exponencial (média = 0), x = 0");
        EXPECT_EQ(Texto("EParametro1"), "0");
        EXPECT_EQ(Texto("EQuantil"), SemValor);
        EXPECT_EQ(Rotulo("LMensagem"), "Exponencial: Parâmetro média deve ser maior que zero.");
    }
}

// A distribution chosen in the list comes with the main window's row of its
// page, without that row's x, and with the page's labels and tooltips.
TEST_F(ParametrosDaAnalise, ChosenDistributionTakesThePageRowLabelsAndTooltips)
{
    // A Calcular on Poisson puts média 3 and x 2 in that page's row before the main window leaves
    // it.
    EscolhePagina(Poisson);
    ASSERT_EQ(Calcula("2", {"3"}), "");
    EscolhePagina(Exponencial);
    AbreAnalise();
    EscolheDistribuicao(Poisson);
    // The header has no x, because a distribution picked from the list takes the row without its
    // x.
    EXPECT_EQ(Rotulo("LCabecalho"), "Poisson (média = 3)");
    EXPECT_EQ(Texto("EParametro1"), "3");
    EXPECT_EQ(Rotulo("LMensagem"), "");
    // The main window stays on Exponencial, and picking from the list counts as the window's own
    // choice.
    EXPECT_EQ(Controle<PageControl>("PCDistro")->currentIndex(), Exponencial);
    EXPECT_EQ(Rotulo("LAcompanhamento"), Proprios);

    // Pages with one, two and three parameters, so the hiding of unused fields is checked as well.
    const std::pair<IndiceDaPagina, std::vector<QString>> rotulos[] = {
        {Poisson, {"Média"}}, {Normal, {"Média", "Desvio Padrão"}}, {Hipergeometrica, {"N", "K", "n"}}};
    for (const auto& [pagina, nomes] : rotulos) {
        EscolheDistribuicao(pagina);
        for (std::size_t k = 0; k < 3; ++k) {
            const QString nome = QString("LParametro%1").arg(k + 1);
            auto* rotulo = Controle<QLabel>(nome.toUtf8().constData());
            QLineEdit* campo = Campo(CamposDeParametro[k]);
            // A field and its label are visible only for the page's parameter count, e.g. only k =
            // 0 for Poisson.
            ASSERT_EQ(campo->isVisible(), k < nomes.size()) << k;
            ASSERT_EQ(rotulo->isVisible(), k < nomes.size()) << k;
            if (k >= nomes.size())
                continue;
            EXPECT_EQ(rotulo->text(), nomes[k]);
            EXPECT_EQ(campo->accessibleName(), nomes[k]);
            // Field and label share the page's parameter meaning as tooltip, and that meaning must
            // not be empty.
            const QString significado = QString::fromStdString(SignificadoDoParametro(Paginas()[pagina], k));
            EXPECT_FALSE(significado.isEmpty());
            EXPECT_EQ(campo->toolTip(), significado);
            EXPECT_EQ(rotulo->toolTip(), significado);
        }
    }
    // The loop ends on Hipergeometrica, whose row was never calculated, so all three values are 0.
    EXPECT_EQ(Rotulo("LCabecalho"), "Hipergeométrica (N = 0; K = 0; n = 0)");
}

TEST_F(ParametrosDaAnalise, KeyboardGoesFromTheListThroughTheParametersToThePanels)
{
    EscolhePagina(Normal);
    TFormAnalise* analise = AbreAnalise();
    // Key events go to the active window, so the test waits for it before pressing keys.
    ASSERT_TRUE(QTest::qWaitForWindowActive(analise));
    auto* lista = Controle<QComboBox>("CBDistribuicao");
    // The labels' buddies route their access keys to the list and to each parameter field.
    EXPECT_EQ(Controle<QLabel>("LDistribuicao")->buddy(), lista);
    EXPECT_EQ(Controle("LDistribuicao")->accessibleName(), "Distribuição: Normal");
    for (std::size_t k = 0; k < 3; ++k) {
        const QString rotulo = QString("LParametro%1").arg(k + 1);
        EXPECT_EQ(Controle<QLabel>(rotulo.toUtf8().constData())->buddy(), Controle(CamposDeParametro[k]));
    }

    // Alt+D, the list's access key, then Tab along.
    QTest::keyClick(analise->windowHandle(), Qt::Key_D, Qt::AltModifier);
    EXPECT_EQ(analise->focusWidget(), lista);
    QTest::keyClick(analise->focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(analise->focusWidget(), Campo("EParametro1"));
    QTest::keyClick(analise->focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(analise->focusWidget(), Campo("EParametro2"));
    QTest::keyClick(analise->focusWidget(), Qt::Key_Tab);
    // Normal has two parameters, so the third Tab must skip the hidden third field and leave the
    // Parametros container.
    QWidget* seguinte = analise->focusWidget();
    EXPECT_FALSE(Controle("Parametros")->isAncestorOf(seguinte)) << seguinte->objectName().toStdString();

    // The names follow the main window's page while the window follows it.
    EscolhePagina(Gama);
    EXPECT_EQ(Controle("LDistribuicao")->accessibleName(), "Distribuição: Gama");
    EXPECT_EQ(Campo("EParametro1")->accessibleName(), "Alfa");
    EXPECT_EQ(Campo("EParametro1")->accessibleDescription(), "Alfa, 0");
}
