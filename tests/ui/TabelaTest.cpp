// The analysis window's table of values as a user reaches it: its rows
// against the engine, the rows of the shaded region, the range typed and
// its messages, a million values scrolled without computing them, and the
// table copied and saved in either regional format.

#include "JanelaDeAnalise.h"

#include "Fabrica.h"
#include "ModeloDaTabela.h"
#include "NumberText.h"
#include "PainelTabela.h"

#include <QClipboard>
#include <QFile>
#include <QHeaderView>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>

#include <cmath>

namespace {

// Fixture that opens a page on its table and reads the table's model directly, so rows are checked
// cell by cell rather than through the view's painting.
class TabelaDaAnalise : public JanelaDeAnalise {
protected:
    // The page calculated and the analysis window opened on its table.
    void AbreTabela(IndiceDaPagina pagina, const QString& x, const std::vector<QString>& parametros)
    {
        AnalisaPagina(pagina, x, parametros);
        MostraTabela();
    }

    void MostraTabela()
    {
        Controle<QTabWidget>("TCVista")->setCurrentWidget(Controle("TSTabela"));
        // Lets the tab switch take effect before the model is read; the first test shows that the
        // table has no rows until its tab is shown.
        QApplication::processEvents();
    }

    QTableView* Vista() const { return Controle<QTableView>("TVTabela"); }
    const TModeloDaTabela& Modelo() const { return Controle<TPainelTabela>("TSTabela")->Modelo(); }
    QString Celula(int linha, int coluna, int papel = Qt::DisplayRole) const
    {
        // Any role may be asked for: display, tooltip, accessible text or background.
        return Modelo().data(Modelo().index(linha, coluna), papel).toString();
    }
    QString MensagemDaTabela() const { return Rotulo("LMensagemDaTabela"); }
};

QString Geral(Real valor, int algarismos = 10)
{
    // Ten significant digits, the count the window's cells show until SEAlgarismos is changed.
    return QString::fromStdString(GeneralText(valor, algarismos));
}

} // namespace

TEST_F(TabelaDaAnalise, DiscreteRowsAreTheEnginesAndTheRegionIsTinted)
{
    // Behind the chart the table has asked the engine nothing.
    AnalisaPagina(Binomial, "7", {"20", "0,3"});
    EXPECT_EQ(Modelo().rowCount(), 0);
    MostraTabela();
    // The same binomial (20, 0,3) built apart from the window is the reference that every cell is
    // compared with.
    const auto binomial = CriaVerdadeira(Paginas()[Binomial], 20, 0.3L, 0);
    const TFaixaDaTabela padrao = FaixaPadrao(*binomial);
    EXPECT_EQ(Texto("EDe"), Geral(padrao.Inicio));
    // EAte is the last row's k, Inicio + Linhas − 1, so the default range has exactly Linhas
    // integer rows.
    EXPECT_EQ(Texto("EAte"), Geral(padrao.Inicio + static_cast<Real>(padrao.Linhas - 1)));
    // A discrete page hides the continuous range fields; the exponential test checks the converse
    // with EDe.
    EXPECT_FALSE(Campo("EInicio")->isVisible());
    ASSERT_EQ(Modelo().rowCount(), padrao.Linhas);
    EXPECT_EQ(Modelo().headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), "P(X ≤ k)");
    for (int i = 0; i < Modelo().rowCount(); ++i) {
        const Real k = padrao.Inicio + i;
        SCOPED_TRACE(i);
        // The columns are k, P(X = k), P(X ≤ k) and P(X > k), in that order.
        EXPECT_EQ(Celula(i, 0), Geral(k));
        EXPECT_EQ(Celula(i, 1), Geral(binomial->Densidade(k)));
        EXPECT_EQ(Celula(i, 2), Geral(binomial->Acumulada(k)));
        EXPECT_EQ(Celula(i, 3), Geral(binomial->Cauda(k)));
        // P(X ≤ 7), the region the window opens on, tinted and said so.
        EXPECT_EQ(Modelo().NaRegiao(i), k <= 7);
        EXPECT_EQ(Celula(i, 2, Qt::AccessibleTextRole).endsWith(", na região sombreada"), k <= 7);
    }
    // The row of k = 7 lies 7 − Inicio rows down from the first.
    const int sete = static_cast<int>(7 - padrao.Inicio);
    EXPECT_EQ(Celula(sete, 3, Qt::ToolTipRole), "Na região sombreada: P(X ≤ 7) = 0,7722717974");
    // Only rows inside the region carry a background; the row of k = 8 gives an invalid variant.
    EXPECT_TRUE(Modelo().data(Modelo().index(sete, 0), Qt::BackgroundRole).isValid());
    EXPECT_FALSE(Modelo().data(Modelo().index(sete + 1, 0), Qt::BackgroundRole).isValid());

    // The region follows the probability tab.
    EscolheTipo(TTipoProbabilidade::EntreAeB);
    // With "between a and b" and a = 5, b = 6, the tint moves to exactly those two rows.
    Digita("EA", "5");
    Digita("EB", "6");
    for (int i = 0; i < Modelo().rowCount(); ++i)
        EXPECT_EQ(Modelo().NaRegiao(i), i + padrao.Inicio == 5 || i + padrao.Inicio == 6) << i;
}

TEST_F(TabelaDaAnalise, ContinuousRowsStepFromTheStartAtTheWindowsDigits)
{
    AbreTabela(Exponencial, "2", {"2"});
    EXPECT_EQ(Texto("EInicio"), "0");
    EXPECT_EQ(Texto("EPasso"), "1");
    EXPECT_EQ(Texto("ELinhas"), "21");
    EXPECT_FALSE(Campo("EDe")->isVisible());
    EXPECT_EQ(Modelo().headerData(3, Qt::Horizontal, Qt::DisplayRole).toString(), "1 − F(x)");
    // Row 2 is x = 0 + 2 · 1 = 2.
    EXPECT_EQ(QStringList({Celula(2, 0), Celula(2, 1), Celula(2, 2), Celula(2, 3)}),
              QStringList({"2", "0,1839397206", "0,6321205588", "0,3678794412"}));
    // Lowering the significant digits to 4 reformats the cells already shown.
    Controle<QSpinBox>("SEAlgarismos")->setValue(4);
    EXPECT_EQ(Celula(2, 1), "0,1839");

    Digita("EInicio", "0,5");
    Digita("EPasso", "1,5");
    Digita("ELinhas", "2");
    ASSERT_EQ(Modelo().rowCount(), 2);
    // Rows are Inicio + i · Passo: 0,5 and then 0,5 + 1,5 = 2, so row 1 repeats the x = 2 values
    // at 4 digits.
    EXPECT_EQ(QStringList({Celula(1, 0), Celula(1, 1), Celula(0, 0)}), QStringList({"2", "0,1839", "0,5"}));

    // Another x keeps the range typed; other parameters start it anew, as
    // Faixa padrão does.
    EXPECT_EQ(Calcula("3", {"2"}), "");
    EXPECT_EQ(Texto("EInicio"), "0,5");
    // The default-range button sets start 0, step 1 and 21 rows again.
    QTest::mouseClick(Controle<QPushButton>("BBPadrao"), Qt::LeftButton);
    EXPECT_EQ(Texto("EInicio"), "0");
    EXPECT_EQ(Modelo().rowCount(), 21);
    Digita("EInicio", "0,5");
    // The parameter going from 2 to 4 resets the range, and the default step follows it to 2.
    EXPECT_EQ(Calcula("3", {"4"}), "");
    EXPECT_EQ(Texto("EInicio"), "0");
    EXPECT_EQ(Texto("EPasso"), "2");
}

TEST_F(TabelaDaAnalise, AMillionValuesScrollWithoutComputingTheirRows)
{
    // A discrete uniform on 0..999999, one million values.
    AbreTabela(UniformeDiscreta, "0", {"0", "999999"});
    Digita("EDe", "0");
    Digita("EAte", "999999");
    ASSERT_EQ(Modelo().rowCount(), 1000000);
    QTableView* vista = Vista();
    vista->scrollToBottom();
    vista->viewport()->repaint();
    // The rows that fit the viewport, plus two for rows partly shown at the top and bottom.
    const int naTela = vista->viewport()->height() / vista->verticalHeader()->defaultSectionSize() + 2;
    // Only rows the view paints are computed, so after the jump to the end at most two screens'
    // worth exist, not a million.
    EXPECT_LE(Modelo().LinhasCalculadas(), 2 * naTela);
    const QModelIndex ultima = vista->indexAt(QPoint(1, vista->viewport()->height() - 2));
    EXPECT_EQ(ultima.row(), 999999);
    EXPECT_EQ(ultima.data().toString(), "999999");
    // The last value's cumulative probability is exactly 1 and shows as "1".
    EXPECT_EQ(Modelo().index(999999, 2).data().toString(), "1");
    vista->scrollTo(Modelo().index(500000, 0), QAbstractItemView::PositionAtTop);
    vista->viewport()->repaint();
    // The jump to the middle adds at most two more screens, so four screens bound the count.
    EXPECT_LE(Modelo().LinhasCalculadas(), 4 * naTela);

    // Too long to copy whole, and refused before a file name is asked for.
    const QString longa = "Tabela: São 1000000 linhas; copie ou salve até 100000 de cada vez, selecionando menos "
                          "linhas ou estreitando a faixa.";
    // Copying and saving refuse the table with the same message, since it is over 100000 rows.
    EXPECT_EQ(Mensagem("BBCopiarTabela"), longa);
    EXPECT_EQ(Mensagem("BBSalvarTabela"), longa);
}

TEST_F(TabelaDaAnalise, CopiesAndSavesInEitherRegionalFormat)
{
    // A Poisson on k = 0..2 gives three rows, whose values are all spelled out below.
    AbreTabela(Poisson, "1", {"2"});
    Digita("EDe", "0");
    Digita("EAte", "2");
    EXPECT_EQ(Mensagem("BBCopiarTabela"), "");
    // The clipboard gets tab-separated fields, the header first, a newline after every row
    // including the last, and comma decimals.
    EXPECT_EQ(QApplication::clipboard()->text(), "k\tP(X = k)\tP(X ≤ k)\tP(X > k)\n"
                                                 "0\t0,1353352832\t0,1353352832\t0,8646647168\n"
                                                 "1\t0,2706705665\t0,4060058497\t0,5939941503\n"
                                                 "2\t0,2706705665\t0,6766764162\t0,3233235838\n");
    // A selection copies its block, also with Ctrl+C in the table.
    QTableView* vista = Vista();
    // Rows 1–2 and columns 2–3: the block carries only those columns' headers and cells.
    vista->selectionModel()->select(QItemSelection(Modelo().index(1, 2), Modelo().index(2, 3)),
                                    QItemSelectionModel::ClearAndSelect);
    // Cleared so the text checked next can only have come from Ctrl+C.
    QApplication::clipboard()->clear();
    vista->setFocus();
    QTest::keyClick(vista, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "P(X ≤ k)\tP(X > k)\n"
                                                 "0,4060058497\t0,5939941503\n"
                                                 "0,6766764162\t0,3233235838\n");

    const QTemporaryDir pasta;
    // Saves into the temporary folder and reads the file back as UTF-8; the folder and its files
    // are removed when pasta goes out of scope.
    const auto salvo = [&](const QString& nome) {
        Controle<TPainelTabela>("TSTabela")->Salva(pasta.filePath(nome));
        QFile arquivo(pasta.filePath(nome));
        EXPECT_TRUE(arquivo.open(QIODevice::ReadOnly));
        return QString::fromUtf8(arquivo.readAll());
    };
    // With the comma as the decimal separator, fields are separated by semicolons.
    EXPECT_EQ(salvo("virgula.csv"), "k;P(X = k);P(X ≤ k);P(X > k)\n"
                                    "0;0,1353352832;0,1353352832;0,8646647168\n"
                                    "1;0,2706705665;0,4060058497;0,5939941503\n"
                                    "2;0,2706705665;0,6766764162;0,3233235838\n");
    // With the point as the decimal separator, fields are separated by commas; the comma is set
    // back before the comparison, so later tests run in the suite's format.
    SetDecimalSeparator('.');
    const QString ponto = salvo("ponto.csv");
    SetDecimalSeparator(',');
    EXPECT_EQ(ponto, "k,P(X = k),P(X ≤ k),P(X > k)\n"
                     "0,0.1353352832,0.1353352832,0.8646647168\n"
                     "1,0.2706705665,0.4060058497,0.5939941503\n"
                     "2,0.2706705665,0.6766764162,0.3233235838\n");

    // A file in a folder that does not exist: Salva must throw Exception with this message rather
    // than return.
    const QString semPasta = pasta.filePath("nao-existe/tabela.csv");
    try {
        Controle<TPainelTabela>("TSTabela")->Salva(semPasta);
        ADD_FAILURE() << "a file was written where no folder is";
    } catch (const Exception& falha) {
        EXPECT_EQ(QString::fromStdString(falha.Message()), "Tabela: Não foi possível gravar o arquivo " + semPasta);
    }
}

// One bad range: the page to open, the field, the text typed into it, and the message expected.
struct FaixaErrada {
    IndiceDaPagina Pagina;
    const char* Campo;
    const char* Texto;
    const char* Mensagem;
};

// gtest prints the case as "field = text" when it fails.
void PrintTo(const FaixaErrada& caso, std::ostream* saida)
{
    *saida << caso.Campo << " = " << caso.Texto;
}

class FaixaErradaDaTabela : public TabelaDaAnalise, public testing::WithParamInterface<FaixaErrada> {};

// A range typed badly empties the table and says why; typed right again,
// the rows come back.
TEST_P(FaixaErradaDaTabela, EmptiesTheTableWithAMessage)
{
    const FaixaErrada& caso = GetParam();
    // Discrete cases type into De and Até on the binomial page; continuous ones type into Início,
    // Passo and Linhas on the exponential page.
    if (caso.Pagina == Binomial)
        AbreTabela(Binomial, "7", {"20", "0,3"});
    else
        AbreTabela(Exponencial, "2", {"2"});
    // The text and row count are kept, so typing the old text again must bring back the same
    // number of rows.
    const QString antes = Texto(caso.Campo);
    const int linhas = Modelo().rowCount();
    Digita(caso.Campo, caso.Texto);
    EXPECT_EQ(MensagemDaTabela(), caso.Mensagem);
    EXPECT_EQ(Modelo().rowCount(), 0);
    // Copying is disabled while the table is empty.
    EXPECT_FALSE(Controle<QPushButton>("BBCopiarTabela")->isEnabled());
    Digita(caso.Campo, antes);
    EXPECT_EQ(MensagemDaTabela(), "");
    EXPECT_EQ(Modelo().rowCount(), linhas);
}

// The last case starts at 1E20 with a step of 1, which is too small next to that start to tell
// consecutive x apart.
INSTANTIATE_TEST_SUITE_P(
    Tabela, FaixaErradaDaTabela,
    testing::Values(FaixaErrada{Binomial, "EDe", "x", "Tabela: O valor de De é inválido."},
                    FaixaErrada{Binomial, "EAte", "2,5", "Tabela: Até deve ser um número inteiro."},
                    FaixaErrada{Binomial, "EAte", "-1", "Tabela: Até deve ser maior ou igual a De."},
                    FaixaErrada{Binomial, "EAte", "20000000",
                                "Tabela: A faixa de De a Até passa de 10000000 valores, "
                                "o máximo de linhas da tabela."},
                    FaixaErrada{Exponencial, "EPasso", "0", "Tabela: Passo deve ser maior que zero."},
                    FaixaErrada{Exponencial, "ELinhas", "", "Tabela: O valor de Linhas é inválido."},
                    FaixaErrada{Exponencial, "EInicio", "1E20",
                                "Tabela: Passo é pequeno demais para separar os valores de x."}));
