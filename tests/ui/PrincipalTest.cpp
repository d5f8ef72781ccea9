/*
 * GoogleTest checks of the main window, driven through the Janela fixture's helpers, which type
 * into fields, switch pages, click buttons and read back texts, focus and message boxes. Most
 * tests start on the Exponencial page, run one Calcular and then check what the results show, what
 * a page change brings back and what the page's memory row holds. Several suites are
 * parameterised: each takes rows from a plain struct, gets a PrintTo so that failures name the
 * case, and is instantiated under the Janela prefix. Expected numbers use a comma as the decimal
 * separator, which the first test checks.
 */
#include "Paginas.h"

#include "ExibeFalha.h"
#include "NumberText.h"

#include <QCheckBox>
#include <QLabel>
#include <QSignalSpy>
#include <QSpinBox>

namespace {

// The six fields that a fresh window and Limpar leave at "0", checked in the same loop in both
// places.
const char* const Campos[] = {"EPar1", "EPar2", "EPar3", "EX", "EFDP", "EFPA"};

} // namespace

TEST_F(Janela, StartsWithTheExponencialPageCleared)
{
    for (const char* campo : Campos)
        EXPECT_EQ(Texto(campo), "0") << campo;
    // On the Exponencial page only the first parameter, the mean, is shown; the other two fields
    // and their labels stay hidden.
    EXPECT_EQ(Controle<QLabel>("LPar1")->text(), "Média");
    EXPECT_TRUE(Controle<QLabel>("LPar1")->isVisible());
    EXPECT_TRUE(Campo("EPar1")->isVisible());
    for (const char* oculto : {"EPar2", "EPar3", "LPar2", "LPar3"})
        EXPECT_FALSE(Controle(oculto)->isVisible()) << oculto;
    EXPECT_EQ(Controle<QLabel>("LFDP")->text(), "f(x): Densidade");
    EXPECT_EQ(Foco(), Campo("EX"));
    EXPECT_EQ(Controle<QSpinBox>("SEPrecisao")->value(), 4);
    EXPECT_FALSE(Controle<QCheckBox>("CBPercentual")->isChecked());
    // The distribution tabs open on the Exponencial page.
    EXPECT_EQ(Controle<PageControl>("PCDistro")->property("currentIndex").toInt(), Exponencial);
    EXPECT_EQ(QApplication::applicationName(), "Quelvoran");
    // The icon's rounded square covers its centre: drawn, not a blank.
    EXPECT_EQ(FJanela->windowIcon().pixmap(48).toImage().pixelColor(24, 24).alpha(), 255);
    EXPECT_TRUE(FJanela->windowTitle().startsWith("Quelvoran ("));
    EXPECT_EQ(DecimalSeparator(), ',');
}

// One format setting and the two results it must give for x = 2 with mean 2.
struct CasoDeCalculo {
    int Precisao;
    bool Percentual;
    const char* FPA;
    const char* FDP;
};

// GoogleTest calls this to print the parameter in failure output, so a failing row reads as
// "precision 14, percent" rather than as raw bytes.
void PrintTo(const CasoDeCalculo& caso, std::ostream* saida)
{
    *saida << "precision " << caso.Precisao << (caso.Percentual ? ", percent" : "");
}

class CalculoExponencial : public Janela, public testing::WithParamInterface<CasoDeCalculo> {};

TEST_P(CalculoExponencial, FormatsBothResults)
{
    const CasoDeCalculo caso = GetParam();
    Controle<QSpinBox>("SEPrecisao")->setValue(caso.Precisao);
    if (caso.Percentual)
        QTest::mouseClick(Controle<QCheckBox>("CBPercentual"), Qt::LeftButton);
    // With mean 2 and x = 2, F = 1 − e^−1 ≈ 0.632121 and f = ½·e^−1 ≈ 0.183940; the rows below
    // show these at 4, 14 and 1 decimals, and as 63,21 and 18,39 in percent mode.
    EXPECT_EQ(Calcula("2", {"2"}), "");
    EXPECT_EQ(Texto("EFPA"), caso.FPA);
    EXPECT_EQ(Texto("EFDP"), caso.FDP);
}

INSTANTIATE_TEST_SUITE_P(Janela, CalculoExponencial,
                         testing::Values(CasoDeCalculo{4, false, "0,6321", "0,1839"},
                                         CasoDeCalculo{14, false, "0,63212055882856", "0,18393972058572"},
                                         CasoDeCalculo{1, false, "0,6", "0,2"},
                                         CasoDeCalculo{4, true, "63,21", "18,39"}));

TEST_F(Janela, PageChangeRestoresTheStoredFieldsAsGeneralTexts)
{
    // At x = 20000,5 with mean 1, F rounds to 1 and f to 0 at four decimals, yet a page change
    // gives them back as plain "1" and "0" with no padding.
    EXPECT_EQ(Calcula("20000,5", {"1"}), "");
    EXPECT_EQ(Texto("EFPA"), "1,0000");
    EXPECT_EQ(Texto("EFDP"), "0,0000");
    // The typed 7 is never calculated, so the round trip restores the 20000,5 from the memory row
    // instead.
    Digita("EX", "7");
    EscolhePagina(Normal);
    EscolhePagina(Exponencial);
    EXPECT_EQ(Texto("EX"), "20000,5");
    EXPECT_EQ(Texto("EPar1"), "1");
    EXPECT_EQ(Texto("EFPA"), "1");
    EXPECT_EQ(Texto("EFDP"), "0");
}

TEST_F(Janela, TypedValuesAreLostWithoutCalcular)
{
    // Nothing reaches the page's memory row without Calcular, so the round trip brings back the
    // zeros it held.
    Digita("EX", "5");
    Digita("EPar1", "3");
    EscolhePagina(Binomial);
    EscolhePagina(Exponencial);
    EXPECT_EQ(Texto("EX"), "0");
    EXPECT_EQ(Texto("EPar1"), "0");
}

TEST_F(Janela, EachPageHasItsOwnMemoryRow)
{
    // A calculation on Exponencial fills only that page's row; Normal still shows zeros and
    // Exponencial keeps its own results.
    EXPECT_EQ(Calcula("2", {"2"}), "");
    EscolhePagina(Normal);
    EXPECT_EQ(Texto("EX"), "0");
    EXPECT_EQ(Texto("EFPA"), "0");
    EscolhePagina(Exponencial);
    EXPECT_EQ(Texto("EFPA"), "0,6321");
    EXPECT_EQ(Texto("EFDP"), "0,1839");
}

TEST_F(Janela, DiscretePagesLabelTheMass)
{
    // Binomial is discrete, so the f(x) label names a mass there and a density again on
    // Exponencial, where the field layout is restored as well.
    EscolhePagina(Binomial);
    EXPECT_EQ(Controle<QLabel>("LFDP")->text(), "f(x): Massa");
    EscolhePagina(Exponencial);
    EXPECT_EQ(Controle<QLabel>("LFDP")->text(), "f(x): Densidade");
    EXPECT_TRUE(Campo("EPar1")->isVisible());
    EXPECT_FALSE(Campo("EPar2")->isVisible());
    EXPECT_FALSE(Campo("EPar3")->isVisible());
}

// A refused input: x and mean texts, the message expected, and the field that must get the focus,
// or an empty text when none is named.
struct EntradaInvalida {
    const char* X;
    const char* Media;
    const char* Mensagem;
    const char* Foco;
};

void PrintTo(const EntradaInvalida& caso, std::ostream* saida)
{
    *saida << "x '" << caso.X << "', media '" << caso.Media << "'";
}

class EntradaRecusada : public Janela, public testing::WithParamInterface<EntradaInvalida> {};

// A refused input names the rule, moves the focus to the culprit where there
// is one, and leaves the results and the memory row as they were.
TEST_P(EntradaRecusada, KeepsTheEarlierResults)
{
    const EntradaInvalida caso = GetParam();
    EXPECT_EQ(Calcula("2", {"2"}), "");
    // Snapshot of the row after a good calculation, compared again once the bad input is refused.
    const auto memoria = InspecaoDaJanela::Memoria(*FJanela, Exponencial);

    EXPECT_EQ(Calcula(caso.X, {caso.Media}), caso.Mensagem);
    // An empty Foco marks a rule that no single field breaks, so the focus is not checked.
    if (*caso.Foco) {
        EXPECT_EQ(Foco(), Campo(caso.Foco));
    }
    EXPECT_EQ(Texto("EFPA"), "0,6321");
    EXPECT_EQ(Texto("EFDP"), "0,1839");
    EXPECT_EQ(InspecaoDaJanela::Memoria(*FJanela, Exponencial), memoria);
    // Even after a refusal no distribution object is left on the window.
    EXPECT_FALSE(InspecaoDaJanela::TemDistribuicao(*FJanela));
}

INSTANTIATE_TEST_SUITE_P(
    Janela, EntradaRecusada,
    testing::Values(EntradaInvalida{"1", "", "Um ou mais parâmetros estão inválidos.", "EPar1"},
                    EntradaInvalida{"1", "2,x", "Um ou mais parâmetros estão inválidos.", "EPar1"},
                    EntradaInvalida{"abc", "2", "O valor de X é inválido.", "EX"},
                    EntradaInvalida{"", "2", "O valor de X é inválido.", "EX"},
                    EntradaInvalida{"1E400", "2", "O valor de X é inválido.", "EX"},
                    EntradaInvalida{"0", "2", "Exponencial: Probabilidade deve ser maior que zero.", ""},
                    EntradaInvalida{"1", "0", "Exponencial: Parâmetro média deve ser maior que zero.", ""},
                    EntradaInvalida{"20000", "1", "Floating point overflow.", ""}));

TEST_F(Janela, AHiddenParameterFieldIsReadToo)
{
    // Restored values are the only texts a hidden field can hold, so its
    // conversion never fails; a visible bad field still gets the focus.
    EXPECT_EQ(Calcula("1", {"1"}), "");
    // The mean field is visible, so its bad text is reported and focused.
    EXPECT_EQ(Calcula("1", {"x"}), "Um ou mais parâmetros estão inválidos.");
    EXPECT_EQ(Foco(), Campo("EPar1"));
}

TEST_F(Janela, LimparZeroesTheFieldsAndTheMemoryRowButKeepsTheFormat)
{
    // Precision and percent mode are format settings that Limpar must leave alone.
    Controle<QSpinBox>("SEPrecisao")->setValue(7);
    QTest::mouseClick(Controle<QCheckBox>("CBPercentual"), Qt::LeftButton);
    EXPECT_EQ(Calcula("2", {"2"}), "");
    EXPECT_EQ(Mensagem("BBLimpar"), "");
    for (const char* campo : Campos)
        EXPECT_EQ(Texto(campo), "0") << campo;
    // A zeroed memory row means the later round trip shows "0" too, rather than the earlier
    // results.
    EXPECT_EQ(InspecaoDaJanela::Memoria(*FJanela, Exponencial), (std::array<Real, 6>{}));
    EXPECT_EQ(Controle<QSpinBox>("SEPrecisao")->value(), 7);
    EXPECT_TRUE(Controle<QCheckBox>("CBPercentual")->isChecked());
    EscolhePagina(Normal);
    EscolhePagina(Exponencial);
    for (const char* campo : Campos)
        EXPECT_EQ(Texto(campo), "0") << campo;
}

TEST_F(Janela, FormatChangesWaitForTheNextCalculation)
{
    EXPECT_EQ(Calcula("2", {"2"}), "");
    // Changing the format does not reformat shown results; only the next Calcular, here with
    // precision 10 and percent mode, gives 63,21.
    Controle<QSpinBox>("SEPrecisao")->setValue(10);
    QTest::mouseClick(Controle<QCheckBox>("CBPercentual"), Qt::LeftButton);
    EXPECT_EQ(Texto("EFPA"), "0,6321");
    EXPECT_EQ(Mensagem("BBCalcular"), "");
    EXPECT_EQ(Texto("EFPA"), "63,21");
}

TEST_F(Janela, StoresThePercentTextsAsTheirFigures)
{
    QTest::mouseClick(Controle<QCheckBox>("CBPercentual"), Qt::LeftButton);
    // The row holds the percent figures 63,21 and 18,39 themselves, so the round trip shows them
    // in percent form.
    EXPECT_EQ(Calcula("2", {"2"}), "");
    EscolhePagina(Normal);
    EscolhePagina(Exponencial);
    EXPECT_EQ(Texto("EFPA"), "63,21");
    EXPECT_EQ(Texto("EFDP"), "18,39");
}

TEST_F(Janela, NoDistributionOutlivesAHandler)
{
    // Checked before any calculation, after a success, after a rule failure, after a parse failure
    // and after a page change.
    EXPECT_FALSE(InspecaoDaJanela::TemDistribuicao(*FJanela));
    EXPECT_EQ(Calcula("2", {"2"}), "");
    EXPECT_FALSE(InspecaoDaJanela::TemDistribuicao(*FJanela));
    EXPECT_EQ(Calcula("0", {"2"}), "Exponencial: Probabilidade deve ser maior que zero.");
    EXPECT_FALSE(InspecaoDaJanela::TemDistribuicao(*FJanela));
    EXPECT_EQ(Calcula("x", {"2"}), "O valor de X é inválido.");
    EXPECT_FALSE(InspecaoDaJanela::TemDistribuicao(*FJanela));
    EscolhePagina(Normal);
    EXPECT_FALSE(InspecaoDaJanela::TemDistribuicao(*FJanela));
}

TEST_F(Janela, FailuresAreShownInACriticalBoxWithOneButtonAndNoTitle)
{
    Digita("EX", "0");
    // Clica collects the message boxes that the click raises; x = 0 breaks the Exponencial rule,
    // so exactly one appears.
    const auto caixas = Clica("BBCalcular");
    ASSERT_EQ(caixas.size(), 1U);
    EXPECT_EQ(caixas[0].Icone, QMessageBox::Critical);
    EXPECT_EQ(caixas[0].Botoes, 1);
    EXPECT_EQ(caixas[0].Titulo, "");
}

TEST_F(Janela, AFullStopIsAddedOnlyAfterACharacterAboveIt)
{
    // A full stop follows only when the last character's code is above '.': 'a' and '1' get one,
    // while '.', '!', ')' and the empty text do not.
    const std::pair<std::string, QString> casos[] = {
        {"Gama: regra", "Gama: regra."}, {"termina.", "termina."}, {"termina!", "termina!"},
        {"(1)", "(1)"},                   {"", ""},                  {"média 1", "média 1."},
    };
    for (const auto& [mensagem, mostrada] : casos) {
        const auto caixas = Caixas([&] { ExibeFalha(mensagem); });
        ASSERT_EQ(caixas.size(), 1U);
        EXPECT_EQ(caixas[0].Texto, mostrada);
    }
}

TEST_F(Janela, TabWalksTheFieldsInOrderWithoutSelectingResults)
{
    // Tab starts from EX and must come back to it, skipping the two hidden parameter fields.
    const char* ordem[] = {"EPar1", "SEPrecisao", "EFDP", "EFPA", "CBPercentual", "BBCalcular", "BBLimpar", "BBSair", "PCDistro", "EX"};
    EXPECT_EQ(Calcula("2", {"2"}), "");
    Campo("EX")->setFocus();
    for (const char* nome : ordem) {
        QTest::keyClick(Foco(), Qt::Key_Tab);
        ASSERT_EQ(Foco()->objectName(), nome);
        // Read-only result fields must take the focus without selecting their text.
        if (auto* resultado = qobject_cast<QLineEdit*>(Foco()); resultado && resultado->isReadOnly()) {
            EXPECT_EQ(resultado->selectedText(), "") << nome;
        }
    }
}

TEST_F(Janela, SairEndsTheEventLoop)
{
    // The zero-delay timer fires only once exec() runs, so the click happens inside the event loop
    // and exec() returns 0.
    QTimer::singleShot(0, [this] { QTest::mouseClick(Controle<QPushButton>("BBSair"), Qt::LeftButton); });
    EXPECT_EQ(QApplication::exec(), 0);
}

namespace {

// An x text for a discrete page and the message expected, empty when it is accepted.
struct XDiscreto {
    const char* X;
    const char* Mensagem;
};

void PrintTo(const XDiscreto& caso, std::ostream* saida)
{
    *saida << "x '" << caso.X << "'";
}

} // namespace

class XDeUmaPaginaDiscreta : public Janela, public testing::WithParamInterface<XDiscreto> {};

TEST_P(XDeUmaPaginaDiscreta, IsA32BitIntegerText)
{
    // Geometrica stands in for the discrete pages; the parameter 0,5 is valid, so only x decides
    // the outcome.
    EscolhePagina(Geometrica);
    EXPECT_EQ(Calcula(GetParam().X, {"0,5"}), GetParam().Mensagem);
}

INSTANTIATE_TEST_SUITE_P(Janela, XDeUmaPaginaDiscreta,
                         testing::Values(XDiscreto{" 3", ""}, XDiscreto{"3", ""}, XDiscreto{"+3", ""},
                                         XDiscreto{"3 ", "O valor de X é inválido."},
                                         XDiscreto{"3,0", "O valor de X é inválido."},
                                         XDiscreto{"2147483648", "O valor de X é inválido."},
                                         XDiscreto{"", "O valor de X é inválido."}));

// A calculation that succeeds: the results it shows, and the fields as a
// page change gives them back (the parameters that the page shows, x and the
// two results), with which the next Calcular shows the same results again.
struct Guardado {
    IndiceDaPagina Pagina;
    bool Percentual;
    const char* X;
    // Parameters and ParametrosDeVolta hold only as many texts as the page shows, matched in order
    // against EPar1 to EPar3.
    std::vector<QString> Parametros;
    const char* FDP;
    const char* FPA;
    const char* XDeVolta;
    std::vector<QString> ParametrosDeVolta;
    const char* FDPDeVolta;
    const char* FPADeVolta;
};

void PrintTo(const Guardado& caso, std::ostream* saida)
{
    *saida << "page " << caso.Pagina << (caso.Percentual ? ", percent" : "") << ", x '" << caso.X << "', parameters";
    for (const QString& parametro : caso.Parametros)
        *saida << " '" << parametro.toStdString() << "'";
}

class MemoriaDaPagina : public Janela, public testing::WithParamInterface<Guardado> {};

TEST_P(MemoriaDaPagina, GivesBackExactlyWhatWasCalculated)
{
    const Guardado caso = GetParam();
    EscolhePagina(caso.Pagina);
    if (caso.Percentual)
        QTest::mouseClick(Controle<QCheckBox>("CBPercentual"), Qt::LeftButton);
    EXPECT_EQ(Calcula(caso.X, caso.Parametros), "");
    EXPECT_EQ(Texto("EFDP"), caso.FDP);
    EXPECT_EQ(Texto("EFPA"), caso.FPA);

    // Going to a different page and back forces the restore, whichever page the case uses.
    EscolhePagina(caso.Pagina == Normal ? Exponencial : Normal);
    EscolhePagina(caso.Pagina);
    EXPECT_EQ(Texto("EX"), caso.XDeVolta);
    const char* parametros[] = {"EPar1", "EPar2", "EPar3"};
    // Only the listed parameter fields are compared, since hidden ones are not part of the case.
    for (std::size_t k = 0; k < caso.ParametrosDeVolta.size(); ++k)
        EXPECT_EQ(Texto(parametros[k]), caso.ParametrosDeVolta[k]) << parametros[k];
    EXPECT_EQ(Texto("EFDP"), caso.FDPDeVolta);
    EXPECT_EQ(Texto("EFPA"), caso.FPADeVolta);

    // Calcular on the restored texts must give the original results again, so nothing is lost in
    // storage.
    EXPECT_EQ(Mensagem("BBCalcular"), "");
    EXPECT_EQ(Texto("EFDP"), caso.FDP);
    EXPECT_EQ(Texto("EFPA"), caso.FPA);
}

INSTANTIATE_TEST_SUITE_P(
    Janela, MemoriaDaPagina,
    testing::Values(
        // x of a discrete page is kept as the integer it was read as.
        Guardado{Geometrica, false, "$A", {"0,25"}, "0,0141", "0,9578", "10", {"0,25"}, "0,0141", "0,9578"},
        Guardado{Geometrica, false, "$0", {"0,25"}, "0,2500", "0,2500", "0", {"0,25"}, "0,25", "0,25"},
        Guardado{Geometrica, false, " $10", {"0,25"}, "0,0025", "0,9925", "16", {"0,25"}, "0,0025", "0,9925"},
        // Parameters beyond the double range that the distribution accepts.
        Guardado{Normal, false, "0", {"1E400", "1"}, "0,0000", "0,0000", "0", {"1E400", "1"}, "0", "0"},
        Guardado{Exponencial, false, "1", {"1,8E308"}, "0,0000", "0,0000", "1", {"1,8E308"}, "0", "0"},
        // A percentage beyond the double range.
        Guardado{Uniforme, true, "0", {"0", "2,2250738585072014E-308"}, "4,494E309", "0,00", "0",
                 {"0", "2,2250738585072014E-308"}, "4,494E309", "0"},
        // More than 15 digits, and values below the double range.
        Guardado{Exponencial, false, "0,12345678901234567", {"0,12345678901234567"}, "2,9798", "0,6321",
                 "0,12345678901234567", {"0,12345678901234567"}, "2,9798", "0,6321"},
        Guardado{Weibull, false, "1", {"1E-4000", "1"}, "0,0000", "0,6321", "1", {"1E-4000", "1"}, "0", "0,6321"},
        // Texts that 15 digits give come back as they always did.
        Guardado{Normal, false, "-1", {"-3,5", "1E20"}, "0,0000", "0,5000", "-1", {"-3,5", "1E20"}, "0", "0,5"},
        Guardado{Exponencial, false, "0,1", {"0,1"}, "3,6788", "0,6321", "0,1", {"0,1"}, "3,6788", "0,6321"}));

// The box is read by its value, whatever digits its locale draws; while its
// text is not a whole number, as its minimum.
TEST_F(Janela, PrecisionIsTheValueOfTheBox)
{
    // Arabic digits change the box's text but not its value, 4, which sets the precision.
    auto* precisao = Controle<QSpinBox>("SEPrecisao");
    precisao->setLocale(QLocale(QLocale::Arabic, QLocale::Egypt));
    ASSERT_EQ(precisao->text(), QString::fromUtf8("٤"));
    EXPECT_EQ(Calcula("2", {"2"}), "");
    EXPECT_EQ(Texto("EFPA"), "0,6321");

    precisao->setFocus();
    QTest::keyClick(precisao, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(precisao, Qt::Key_Delete);
    ASSERT_EQ(precisao->text(), "");
    // The access key clicks Calcular and leaves the focus, and the text, in the box.
    QSignalSpy calcular(Controle<QPushButton>("BBCalcular"), &QPushButton::clicked);
    const auto caixas = Caixas([&] {
        // Alt+C clicks Calcular while the box is empty; its value then counts as the minimum, 1,
        // giving "0,6" with no message box.
        QTest::keyClick(precisao, Qt::Key_C, Qt::AltModifier);
        EXPECT_TRUE(calcular.count() > 0 || calcular.wait());
    });
    EXPECT_EQ(Foco(), precisao);
    EXPECT_TRUE(caixas.empty());
    EXPECT_EQ(Texto("EFPA"), "0,6");
}
