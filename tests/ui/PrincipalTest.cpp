#include "Paginas.h"

#include "ExibeFalha.h"
#include "NumberText.h"

#include <QCheckBox>
#include <QLabel>
#include <QSpinBox>

namespace {

const char* const Campos[] = {"EPar1", "EPar2", "EPar3", "EX", "EFDP", "EFPA"};

} // namespace

TEST_F(Janela, StartsWithTheExponencialPageCleared)
{
    for (const char* campo : Campos)
        EXPECT_EQ(Texto(campo), "0") << campo;
    EXPECT_EQ(Controle<QLabel>("LPar1")->text(), "Média");
    EXPECT_TRUE(Controle<QLabel>("LPar1")->isVisible());
    EXPECT_TRUE(Campo("EPar1")->isVisible());
    for (const char* oculto : {"EPar2", "EPar3", "LPar2", "LPar3"})
        EXPECT_FALSE(Controle(oculto)->isVisible()) << oculto;
    EXPECT_EQ(Controle<QLabel>("LFDP")->text(), "f(x): Densidade");
    EXPECT_EQ(Foco(), Campo("EX"));
    EXPECT_EQ(Controle<QSpinBox>("SEPrecisao")->value(), 4);
    EXPECT_FALSE(Controle<QCheckBox>("CBPercentual")->isChecked());
    EXPECT_EQ(Controle<PageControl>("PCDistro")->property("currentIndex").toInt(), Exponencial);
    EXPECT_EQ(QApplication::applicationName(), "Quelvoran");
    // The icon's rounded square covers its centre: drawn, not a blank.
    EXPECT_EQ(FJanela->windowIcon().pixmap(48).toImage().pixelColor(24, 24).alpha(), 255);
    EXPECT_TRUE(FJanela->windowTitle().startsWith("Quelvoran ("));
    EXPECT_EQ(DecimalSeparator(), ',');
}

struct CasoDeCalculo {
    int Precisao;
    bool Percentual;
    const char* FPA;
    const char* FDP;
};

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
    EXPECT_EQ(Calcula("20000,5", {"1"}), "");
    EXPECT_EQ(Texto("EFPA"), "1,0000");
    EXPECT_EQ(Texto("EFDP"), "0,0000");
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
    Digita("EX", "5");
    Digita("EPar1", "3");
    EscolhePagina(Binomial);
    EscolhePagina(Exponencial);
    EXPECT_EQ(Texto("EX"), "0");
    EXPECT_EQ(Texto("EPar1"), "0");
}

TEST_F(Janela, EachPageHasItsOwnMemoryRow)
{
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
    EscolhePagina(Binomial);
    EXPECT_EQ(Controle<QLabel>("LFDP")->text(), "f(x): Massa");
    EscolhePagina(Exponencial);
    EXPECT_EQ(Controle<QLabel>("LFDP")->text(), "f(x): Densidade");
    EXPECT_TRUE(Campo("EPar1")->isVisible());
    EXPECT_FALSE(Campo("EPar2")->isVisible());
    EXPECT_FALSE(Campo("EPar3")->isVisible());
}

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
    const auto memoria = InspecaoDaJanela::Memoria(*FJanela, Exponencial);

    EXPECT_EQ(Calcula(caso.X, {caso.Media}), caso.Mensagem);
    if (*caso.Foco) {
        EXPECT_EQ(Foco(), Campo(caso.Foco));
    }
    EXPECT_EQ(Texto("EFPA"), "0,6321");
    EXPECT_EQ(Texto("EFDP"), "0,1839");
    EXPECT_EQ(InspecaoDaJanela::Memoria(*FJanela, Exponencial), memoria);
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
    EXPECT_EQ(Calcula("1", {"x"}), "Um ou mais parâmetros estão inválidos.");
    EXPECT_EQ(Foco(), Campo("EPar1"));
}

TEST_F(Janela, LimparZeroesTheFieldsAndTheMemoryRowButKeepsTheFormat)
{
    Controle<QSpinBox>("SEPrecisao")->setValue(7);
    QTest::mouseClick(Controle<QCheckBox>("CBPercentual"), Qt::LeftButton);
    EXPECT_EQ(Calcula("2", {"2"}), "");
    EXPECT_EQ(Mensagem("BBLimpar"), "");
    for (const char* campo : Campos)
        EXPECT_EQ(Texto(campo), "0") << campo;
    EXPECT_EQ(InspecaoDaJanela::Memoria(*FJanela, Exponencial), (std::array<double, 6>{}));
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
    Controle<QSpinBox>("SEPrecisao")->setValue(10);
    QTest::mouseClick(Controle<QCheckBox>("CBPercentual"), Qt::LeftButton);
    EXPECT_EQ(Texto("EFPA"), "0,6321");
    EXPECT_EQ(Mensagem("BBCalcular"), "");
    EXPECT_EQ(Texto("EFPA"), "63,21");
}

TEST_F(Janela, StoresThePercentTextsAsTheirFigures)
{
    QTest::mouseClick(Controle<QCheckBox>("CBPercentual"), Qt::LeftButton);
    EXPECT_EQ(Calcula("2", {"2"}), "");
    EscolhePagina(Normal);
    EscolhePagina(Exponencial);
    EXPECT_EQ(Texto("EFPA"), "63,21");
    EXPECT_EQ(Texto("EFDP"), "18,39");
}

TEST_F(Janela, NoDistributionOutlivesAHandler)
{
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
    const auto caixas = Clica("BBCalcular");
    ASSERT_EQ(caixas.size(), 1U);
    EXPECT_EQ(caixas[0].Icone, QMessageBox::Critical);
    EXPECT_EQ(caixas[0].Botoes, 1);
    EXPECT_EQ(caixas[0].Titulo, "");
}

TEST_F(Janela, AFullStopIsAddedOnlyAfterACharacterAboveIt)
{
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
    const char* ordem[] = {"EPar1", "SEPrecisao", "EFDP", "EFPA", "CBPercentual", "BBCalcular", "BBLimpar", "BBSair", "PCDistro", "EX"};
    EXPECT_EQ(Calcula("2", {"2"}), "");
    Campo("EX")->setFocus();
    for (const char* nome : ordem) {
        QTest::keyClick(Foco(), Qt::Key_Tab);
        ASSERT_EQ(Foco()->objectName(), nome);
        if (auto* resultado = qobject_cast<QLineEdit*>(Foco()); resultado && resultado->isReadOnly()) {
            EXPECT_EQ(resultado->selectedText(), "") << nome;
        }
    }
}

TEST_F(Janela, SairEndsTheEventLoop)
{
    QTimer::singleShot(0, [this] { QTest::mouseClick(Controle<QPushButton>("BBSair"), Qt::LeftButton); });
    EXPECT_EQ(QApplication::exec(), 0);
}

namespace {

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
    EscolhePagina(Geometrica);
    EXPECT_EQ(Calcula(GetParam().X, {"0,5"}), GetParam().Mensagem);
}

INSTANTIATE_TEST_SUITE_P(Janela, XDeUmaPaginaDiscreta,
                         testing::Values(XDiscreto{" 3", ""}, XDiscreto{"3", ""}, XDiscreto{"+3", ""},
                                         XDiscreto{"3 ", "O valor de X é inválido."},
                                         XDiscreto{"3,0", "O valor de X é inválido."},
                                         XDiscreto{"2147483648", "O valor de X é inválido."},
                                         XDiscreto{"", "O valor de X é inválido."}));

TEST_F(Janela, AFailedStoreLeavesTheWholeMemoryRowAsItWas)
{
    EscolhePagina(Geometrica);
    EXPECT_EQ(Calcula("2", {"0,5"}), "");
    const auto memoria = InspecaoDaJanela::Memoria(*FJanela, Geometrica);

    // "$A" is the integer 10 but not a real: the results are shown, the store fails.
    EXPECT_EQ(Calcula("$A", {"0,25"}), "'$A' is not a valid floating point value.");
    EXPECT_EQ(Texto("EFDP"), "0,0141");
    EXPECT_EQ(InspecaoDaJanela::Memoria(*FJanela, Geometrica), memoria);
    EXPECT_FALSE(InspecaoDaJanela::TemDistribuicao(*FJanela));

    EscolhePagina(Exponencial);
    EscolhePagina(Geometrica);
    EXPECT_EQ(Texto("EX"), "2");
    EXPECT_EQ(Texto("EPar1"), "0,5");
    EXPECT_EQ(Texto("EFDP"), "0,125");
}
