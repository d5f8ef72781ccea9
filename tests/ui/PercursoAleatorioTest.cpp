// A random walk over both windows with the analysis window open: pages
// changed, hostile and degenerate rows typed and calculated, the analysis
// window's every control worked (found by type, so a new control joins the
// walk by itself), the chart clicked and dragged, results copied. After each
// action the windows must show no library text, no INF or NAN for a number,
// probabilities within [0, 1], a bounded chart, and the analysis window the
// main page's distribution while it follows it.
//
// The seed is printed with every failure; QUELVORAN_SEMENTE=<seed> replays
// the run, QUELVORAN_SEMENTE=aleatoria walks a new way, and
// QUELVORAN_ACOES=<n> makes it longer. A watchdog stops the run,
// with the seed and the last actions, when one action takes over 10 s.

#include "JanelaDeAnalise.h"
#include "Sorteio.h"
#include "TextoVisivel.h"
#include "VigiaDosPassos.h"

#include "NumberText.h"

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QCategoryAxis>
#include <QChart>
#include <QCheckBox>
#include <QClipboard>
#include <QFileDialog>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QHeaderView>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabBar>
#include <QTableView>
#include <QTemporaryDir>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string_view>

namespace {

using namespace std::chrono_literals;
using Relogio = std::chrono::steady_clock;

// Enough to visit every page several times with the analysis window open,
// in well under a minute.
constexpr int AcoesPorOmissao = 600;
// Handed to the watchdog in SetUp. Passo announces the start and the end of every action, so the
// limit applies to a single action and not to the whole walk.
constexpr auto PrazoDeUmaAcao = 10s;
// Bars of 4 points each, at most one per value drawn, or one step outline.
constexpr std::size_t MaisPontosDoGrafico = 4 * MaximoDeBarras + 8;

// One seed by default, so that every run of the suite walks the same way;
// QUELVORAN_SEMENTE=aleatoria draws a new one.
constexpr std::uint64_t SementePorOmissao = 20261217;

std::uint64_t Semente()
{
    // With the variable unset, every run uses the fixed seed.
    const char* dada = std::getenv("QUELVORAN_SEMENTE");
    if (!dada)
        return SementePorOmissao;
    if (std::string_view(dada) == "aleatoria")
        return std::random_device()();
    // Any other text is read as a base-10 number by strtoull: "42x" gives 42, and text with no
    // leading digits gives 0.
    return std::strtoull(dada, nullptr, 10);
}

int NumeroDeAcoes()
{
    const char* dado = std::getenv("QUELVORAN_ACOES");
    // atoi reads the leading integer. Text without one gives 0, and with 0 or a negative count the
    // test's loop takes no action beyond its opening F2.
    return dado ? std::atoi(dado) : AcoesPorOmissao;
}

// Rows a page admits where the distribution is degenerate or at an edge:
// p = 0 or 1, n = 0, K = 0 or N, a point mass, a huge support, a tail
// beyond the reals.
struct LinhaNotavel {
    IndiceDaPagina Pagina;
    QString X;
    std::vector<QString> Parametros;
};

// CalculaLinha(true) draws one entry at a time and moves to its page first. Each list holds that
// page's parameters in field order, EPar1 to EPar3, and DigitaECalcula types exactly that many of
// them.
const std::vector<LinhaNotavel> LinhasNotaveis{
    {Exponencial, "1", {"0"}},
    {Exponencial, "20000", {"1"}},
    {Gama, "1", {"1E-30", "1"}},
    {Gama, "20000", {"2", "1"}},
    {LogLogistic, "1", {"1E-30", "1"}},
    {Normal, "160", {"0", "1"}},
    {Normal, "200", {"0", "1"}},
    {Normal, "0", {"0", "1E-4000"}},
    {Triangular, "0", {"0", "0", "0"}},
    {Triangular, "1", {"0", "1", "1"}},
    {Uniforme, "1", {"1", "1"}},
    {Uniforme, "0", {"-1E308", "1E308"}},
    {Weibull, "20000", {"1", "1"}},
    {Binomial, "3", {"10", "0"}},
    {Binomial, "3", {"10", "1"}},
    {Binomial, "0", {"0", "0,5"}},
    {Binomial, "1000000", {"2147483647", "0,5"}},
    {BinomialNegativa, "3", {"5", "0"}},
    {BinomialNegativa, "3", {"5", "1"}},
    {BinomialNegativa, "3", {"1", "1E-9"}},
    {Geometrica, "3", {"0"}},
    {Geometrica, "3", {"1"}},
    {Geometrica, "2147483647", {"1E-300"}},
    {Poisson, "0", {"0"}},
    {Poisson, "1000000", {"1000000"}},
    {UniformeDiscreta, "3", {"0", "999"}},
    {UniformeDiscreta, "0", {"-2147483648", "0"}},
    {UniformeDiscreta, "0", {"-2147483648", "2147483647"}},
    {UniformeDiscreta, "5", {"5", "5"}},
    {Student, "1", {"6E-27"}},
    {Student, "1", {"1"}},
    {QuiQuadrado, "1", {"1E-30"}},
    {QuiQuadrado, "1", {"1E6"}},
    {Snedecor, "1", {"0,1", "10"}},
    {LogNormal, "1", {"1E400", "1"}},
    {LogNormal, "1", {"0", "1000"}},
    {Beta, "0,5", {"0,01", "0,01"}},
    {Beta, "1", {"1E-30", "1E30"}},
    {Hipergeometrica, "0", {"10", "0", "4"}},
    {Hipergeometrica, "3", {"10", "10", "4"}},
    {Hipergeometrica, "3", {"10", "4", "0"}},
    {Hipergeometrica, "3", {"10", "4", "10"}},
    {Hipergeometrica, "0", {"0", "0", "0"}},
    {Hipergeometrica, "50000", {"100000", "50000", "50000"}},
};

// Each text is quoted and cut to its first 40 characters, with "…" added when it was longer, and
// the pieces are joined by spaces. For example {"1", "abc"} gives "1" "abc". This keeps a long
// typed text from swamping a step's description in the failure report.
QString Lista(const std::vector<QString>& textos)
{
    QStringList partes;
    for (const QString& texto : textos)
        partes.append('"' + texto.left(40) + (texto.size() > 40 ? "…" : "") + '"');
    return partes.join(' ');
}

// A single text in the same quoted and cut form.
QString Curto(const QString& texto)
{
    return Lista({texto});
}

} // namespace

// The walk fixture. SetUp sets up the seed, the random source, the watchdog and a timer that
// closes modal boxes. Age draws one action, every action runs through Passo, and Passo applies
// Verifica's checks afterwards. The fields keep what those checks read between actions: box
// messages, the last clipboard text and whether percent mode was ever used.
class PercursoAleatorio : public JanelaDeAnalise {
protected:
    void SetUp() override
    {
        // The base SetUp runs first: it removes the stored "Analise" settings and builds the main
        // window, so the walk starts from the same state on every run.
        JanelaDeAnalise::SetUp();
        FSemente = Semente();
        // FSorte is seeded here, once FSemente is known, replacing the seed of 0 given by its
        // initializer.
        FSorte = TSorteio(FSemente);
        // The watchdog is given the replay command, so it can print it when it stops a run.
        FVigia = std::make_unique<TVigiaDosPassos>(Repeticao().toStdString(), PrazoDeUmaAcao);
        // Message boxes are read and closed as they open; a save dialog is
        // sometimes given a file, otherwise cancelled.
        FCaixas.setInterval(0);
        // An interval of 0 makes the timer fire on every pass of the event loop, including the
        // nested loop a modal box runs. That lets FechaModal see and close a box opened in the
        // middle of a click.
        QObject::connect(&FCaixas, &QTimer::timeout, [this] { FechaModal(); });
        FCaixas.start();
    }

    void TearDown() override
    {
        // The timer stops first, so FechaModal does not run while the watchdog and the windows are
        // being torn down.
        FCaixas.stop();
        FVigia.reset();
        JanelaDeAnalise::TearDown();
    }

    QString Repeticao() const
    {
        // The seed, and the action count as read now, are written into a command that replays just
        // this suite.
        return QString("QUELVORAN_SEMENTE=%1 QUELVORAN_ACOES=%2 tests_ui --gtest_filter=PercursoAleatorio.*")
            .arg(FSemente)
            .arg(NumeroDeAcoes());
    }

    TFormAnalise* Analise() const
    {
        // Only a TFormAnalise whose parent is the main window itself is found. The result is null
        // while there is none.
        return FJanela->findChild<TFormAnalise*>("FormAnalise", Qt::FindDirectChildrenOnly);
    }

    // A closed analysis window can still exist, hidden, so being found is not enough to count as
    // open.
    bool AnaliseAberta() const { return Analise() && Analise()->isVisible(); }

    const TPagina& PaginaAtiva() const { return FJanela->PaginaAtiva(); }

    // Runs on every timer tick. A message box has its text stored for Verifica and is closed with
    // OK. A file dialog is half the time given a random name filter and a new file in the
    // temporary folder, then accepted, and otherwise rejected. Any other modal window is recorded
    // as a failure and closed.
    void FechaModal()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        if (auto* caixa = qobject_cast<QMessageBox*>(modal)) {
            FMensagens.append(caixa->text());
            QTest::mouseClick(caixa->button(QMessageBox::Ok), Qt::LeftButton);
        } else if (auto* dialogo = qobject_cast<QFileDialog*>(modal)) {
            if (FSorte.Chance(0.5)) {
                const QStringList filtros = dialogo->nameFilters();
                const QString filtro = FSorte.Um(std::vector<QString>(filtros.begin(), filtros.end()));
                dialogo->selectNameFilter(filtro);
                // The signal is emitted by hand, so code that listens for the user's choice of
                // filter sees the change as well.
                emit dialogo->filterSelected(filtro);
                // The pre-increment numbers the files from 1, so each accepted dialog is given a
                // name not used before: grafico1, grafico2, and so on.
                dialogo->selectFile(FPasta.filePath(QString("grafico%1").arg(++FArquivos)));
                static_cast<QDialog*>(dialogo)->accept();
            } else {
                static_cast<QDialog*>(dialogo)->reject();
            }
        } else {
            // Verifica reports this text before any other check.
            FInesperada = QString("janela modal inesperada: ") + modal->metaObject()->className();
            modal->close();
        }
    }

    // Types the text as the user does: short texts key by key, long ones
    // pasted.
    void DigitaEm(QLineEdit* campo, const QString& texto)
    {
        // The click gives the field focus, and Ctrl+A followed by Delete empties it, so the new
        // text replaces the old one instead of being added to it.
        QTest::mouseClick(campo, Qt::LeftButton);
        QTest::keyClick(campo, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(campo, Qt::Key_Delete);
        if (texto.size() > 60) {
            // Setting the clipboard here means the next Verifica sees a changed clipboard and
            // checks the pasted text too.
            QApplication::clipboard()->setText(texto);
            QTest::keyClick(campo, Qt::Key_V, Qt::ControlModifier);
        } else {
            Tecla(campo, texto);
        }
    }

    // QTest::keyClicks knows only ASCII; other characters arrive as the
    // text of a key Qt does not name, as from an input method.
    static void Tecla(QWidget* controle, const QString& texto)
    {
        // The loop walks UTF-16 units. Printable ASCII (0x20 to 0x7E) is sent as a key, and a tab
        // as Key_Tab. A high surrogate followed by another unit is sent with it as one two-unit
        // event, so the pair arrives as one character; k++ then skips the low unit. Any other unit
        // is sent alone. For "a😀", 'a' is sent as a key and the emoji as one event, and k ends at
        // 3.
        for (qsizetype k = 0; k < texto.size(); ++k) {
            const QChar caractere = texto[k];
            if (caractere.unicode() >= 0x20 && caractere.unicode() < 0x7f)
                QTest::keyClick(controle, static_cast<char>(caractere.unicode()));
            else if (caractere == '\t')
                QTest::keyClick(controle, Qt::Key_Tab);
            else if (caractere.isHighSurrogate() && k + 1 < texto.size())
                QTest::sendKeyEvent(QTest::Click, controle, Qt::Key_unknown, texto.mid(k++, 2), Qt::NoModifier);
            else
                QTest::sendKeyEvent(QTest::Click, controle, Qt::Key_unknown, QString(caractere), Qt::NoModifier);
        }
    }

    // One action: announced to the watchdog, timed, guarded against escaping
    // exceptions, then checked. False once something is wrong.
    bool Passo(const QString& oQue, const std::function<void()>& acao)
    {
        // The description is prefixed by the active page's caption, for example "[Normal] F2".
        const QString descricao = QString("[%1] %2").arg(PaginaAtiva().Legenda, oQue);
        // Cleared so that Verifica reads only the boxes that this action opened.
        FMensagens.clear();
        FVigia->Comeca(descricao.toStdString());
        const auto inicio = Relogio::now();
        QString falha;
        // Every exception is caught here, so Termina is reached whenever the action returns or
        // throws. An escaped exception is then reported in place of the checks.
        try {
            acao();
            // Queued work from the action runs inside the timed span, before the windows are
            // checked.
            QApplication::processEvents();
        } catch (const std::exception& e) {
            falha = QString("exceção escapou: ") + e.what();
        } catch (...) {
            falha = "exceção desconhecida escapou";
        }
        const auto duracao = Relogio::now() - inicio;
        FVigia->Termina();
        // The slowest action and its description are kept for the summary the test prints at the
        // end.
        if (duracao > FMaisLenta) {
            FMaisLenta = duracao;
            FAcaoMaisLenta = descricao;
        }
        if (falha.isEmpty())
            falha = Verifica();
        // HasFailure also picks up failures recorded inside the action, such as a field that does
        // not match its memory row in MudaDePagina. The report then carries the action, the replay
        // command and the watchdog's last actions.
        if (falha.isEmpty() && !HasFailure())
            return true;
        ADD_FAILURE() << falha.toStdString() << "\nAção: " << descricao.toStdString()
                      << "\nRepetir: " << Repeticao().toStdString() << "\nÚltimas ações:\n"
                      << FVigia->Ultimas();
        return false;
    }

    // The first thing the windows show wrongly, or empty.
    QString Verifica()
    {
        // The checks run in a fixed order and the first failure wins. The order is: an unexpected
        // modal, box messages, the clipboard, the texts of each window, probabilities, following,
        // and the chart.
        if (!FInesperada.isEmpty())
            return FInesperada;
        // The typed texts are gathered once and passed along to every FalhaDoTexto call below.
        const QStringList digitados = Digitados();
        for (const QString& mensagem : std::as_const(FMensagens))
            if (const auto falha = FalhaDoTexto(mensagem, digitados))
                return "mensagem: " + *falha;
        const QString copiado = QApplication::clipboard()->text();
        // The clipboard is checked only when it has changed since the last check. FCopiado
        // remembers what was last seen, so the same copied text is not checked again at every
        // step.
        if (copiado != FCopiado) {
            FCopiado = copiado;
            if (const auto falha = FalhaDoTexto(copiado, digitados))
                return "área de transferência: " + *falha;
        }
        // Analise() is null until the analysis window exists, hence the check before each window
        // is walked.
        for (QWidget* janela : {static_cast<QWidget*>(FJanela.get()), static_cast<QWidget*>(Analise())})
            if (janela)
                if (const QString falha = VerificaTextos(*janela, digitados); !falha.isEmpty())
                    return falha;
        if (const QString falha = VerificaProbabilidades(); !falha.isEmpty())
            return falha;
        // The following and chart checks apply only while the analysis window is shown.
        if (AnaliseAberta()) {
            if (const QString falha = VerificaSeguimento(); !falha.isEmpty())
                return falha;
            // The chart follows once its points are ready; it is checked as
            // it then stands.
            if (!QTest::qWaitFor([this] { return Analise()->GraficoEmDia(); }))
                return "o gráfico não chegou";
            // findChildren walks the whole tree, so a chart nested at any depth in the window is
            // checked.
            for (const auto* grafico : Analise()->findChildren<TGraficoAnalise*>())
                if (const QString falha = VerificaGrafico(*grafico, digitados); !falha.isEmpty())
                    return falha;
        }
        return {};
    }

    // These are the non-blank texts of every editable line edit in both windows, including those
    // inside spin boxes and editable combo boxes. Read-only fields hold results, not input, and
    // are left out.
    QStringList Digitados() const
    {
        QStringList textos;
        for (QWidget* janela : {static_cast<QWidget*>(FJanela.get()), static_cast<QWidget*>(Analise())})
            if (janela)
                for (const QLineEdit* campo : janela->findChildren<QLineEdit*>())
                    if (!campo->isReadOnly() && !campo->text().trimmed().isEmpty())
                        textos.append(campo->text());
        return textos;
    }

    // Labels, results, tooltips and the cells of any table.
    static QString VerificaTextos(const QWidget& janela, const QStringList& digitados)
    {
        // Every widget's tooltip is checked, plus the text of labels and read-only line edits.
        // Tables are handed to VerificaTabela. A failure is prefixed with the control's
        // objectName.
        for (const QWidget* controle : janela.findChildren<QWidget*>()) {
            QStringList textos{controle->toolTip()};
            if (const auto* rotulo = qobject_cast<const QLabel*>(controle))
                textos.append(rotulo->text());
            if (const auto* campo = qobject_cast<const QLineEdit*>(controle); campo && campo->isReadOnly())
                textos.append(campo->text());
            if (const auto* tabela = qobject_cast<const QTableView*>(controle); tabela && tabela->model())
                if (const QString falha = VerificaTabela(*tabela, digitados); !falha.isEmpty())
                    return falha;
            for (const QString& texto : std::as_const(textos))
                if (const auto falha = FalhaDoTexto(texto, digitados))
                    return QString(controle->objectName()) + ": " + *falha;
        }
        return {};
    }

    // The rows in view: their texts, and a probability in each column whose
    // heading names one ("P(X ≤ k)", "F(x)", "1 − F(x)").
    static QString VerificaTabela(const QTableView& tabela, const QStringList& digitados)
    {
        // Matches column headings that begin with "P(", "F(" or "1 − F(", the last with a Unicode
        // minus sign.
        static const QRegularExpression Probabilidade(R"(^(P\(|F\(|1 − F\())");
        // A hidden table has no rows in view and is skipped.
        if (!tabela.isVisible())
            return {};
        const QAbstractItemModel& modelo = *tabela.model();
        // rowAt gives -1 when no row sits at the top pixel, for example with an empty model; max
        // turns that into row 0.
        const int primeira = std::max(0, tabela.rowAt(0));
        // Below the last row rowAt finds none: the table ends in view.
        const int ultima = tabela.rowAt(tabela.viewport()->height() - 1) < 0
                               ? modelo.rowCount() - 1
                               : tabela.rowAt(tabela.viewport()->height() - 1);
        for (int coluna = 0; coluna < modelo.columnCount(); ++coluna) {
            const QString titulo = modelo.headerData(coluna, Qt::Horizontal).toString();
            if (const auto falha = FalhaDoTexto(titulo, digitados))
                return tabela.objectName() + ": " + *falha;
            // The extra bound keeps the loop within the model even when the row range ran past it.
            for (int linha = primeira; linha <= ultima && linha < modelo.rowCount(); ++linha) {
                const QString texto = modelo.index(linha, coluna).data().toString();
                if (const auto falha = FalhaDoTexto(texto, digitados))
                    return QString("%1 (%2; %3): %4").arg(tabela.objectName()).arg(linha).arg(coluna).arg(*falha);
                // Only columns whose heading names a probability have their cells held to the
                // probability bound.
                if (Probabilidade.match(titulo).hasMatch())
                    if (const auto falha = FalhaDaProbabilidade(texto))
                        return QString("%1 (%2; %3) %4: %5").arg(tabela.objectName()).arg(linha).arg(coluna).arg(titulo, *falha);
            }
        }
        return {};
    }

    // The analysis window's probability, and the main window's F(x) (and
    // f(x) on a discrete page), in percent once "%" has been used.
    QString VerificaProbabilidades() const
    {
        // EFPA is always checked. EFDP is checked only on discrete pages, where it is a mass that
        // must be at most the bound, while a density may exceed it.
        std::vector<std::pair<const QLineEdit*, long double>> campos;
        // FPercentualUsado is set once and never reset, so after the first tick of "%" the main
        // window's values are accepted up to 100 for the rest of the walk.
        const long double maximo = FPercentualUsado ? 100 : 1;
        campos.emplace_back(FJanela->findChild<QLineEdit*>("EFPA"), maximo);
        if (PaginaAtiva().Discreta)
            campos.emplace_back(FJanela->findChild<QLineEdit*>("EFDP"), maximo);
        if (Analise())
            for (const char* nome : {"EProbabilidade", "EExata", "EAproximada"})
                for (const QLineEdit* campo : Analise()->findChildren<QLineEdit*>(nome))
                    campos.emplace_back(campo, 1);
        for (const auto& [campo, limite] : campos)
            if (const auto falha = FalhaDaProbabilidade(Valor(campo->text()), limite))
                return campo->objectName() + ": " + *falha;
        return {};
    }

    // The value in "P(Y ≤ 7,5) = 0,7734, com Y ~ Normal(…)": after the
    // region's last " = ", before what names the law.
    static QString Valor(const QString& texto)
    {
        // Without ", com ", indexOf gives -1 and left(-1) keeps the whole text.
        const QString regiao = texto.left(texto.indexOf(", com "));
        const qsizetype igual = regiao.lastIndexOf(" = ");
        // Without " = " the whole region is the value, so a plain "0,95" is returned unchanged.
        return igual < 0 ? regiao : regiao.mid(igual + 3);
    }

    // While it follows the main window, the analysis window heads with the
    // active page and its memory row; once it has parameters of its own,
    // with the distribution chosen in its own list.
    QString VerificaSeguimento() const
    {
        // With parameters of its own the window offers to follow again.
        if (const auto* acompanhar = Analise()->findChild<QPushButton*>("BBAcompanhar"); acompanhar && acompanhar->isEnabled())
            return {};
        // The active page supplies the caption that the header must begin with, and the parameter
        // count.
        const TPagina& pagina = PaginaAtiva();
        // The memory row of the selected tab: entries 0 to 2 hold the parameters and entry 3 holds
        // x, the same order MudaDePagina compares against EPar1 to EPar3 and EX.
        const std::array<Real, 6> linha = InspecaoDaJanela::Memoria(*FJanela, FJanela->findChild<PageControl*>("PCDistro")->currentIndex());
        const QString cabecalho = Analise()->findChild<QLabel*>("LCabecalho")->text();
        const QString propria = Analise()->findChild<QComboBox*>("CBDistribuicao")->currentText();
        // When not following, only the start of the header is checked: the name chosen in the
        // analysis window's own list, followed by " (".
        if (!Analise()->Acompanha())
            return cabecalho.startsWith(propria + " (") ? QString()
                                                        : "a análise não mostra a sua distribuição, " + propria +
                                                              ": \"" + cabecalho + '"';
        // When following, the analysis window's list must show the active page's caption.
        if (propria != QString::fromUtf8(pagina.Legenda))
            return "a lista da análise não segue a página: " + propria;
        // The expected pieces are the caption with " (", one " = value" per parameter in exact
        // form, and ", x = value" in general form. For a two-parameter page that is four pieces in
        // all.
        QStringList esperados{QString::fromUtf8(pagina.Legenda) + " ("};
        // The instance built with zero arguments is used only to read how many parameters the page
        // has.
        const std::size_t parametros = pagina.Classica(0, 0, 0)->NumParametros();
        for (std::size_t k = 0; k < parametros; ++k)
            esperados.append(" = " + QString::fromStdString(ExactGeneralText(linha[k])));
        esperados.append(", x = " + QString::fromStdString(GeneralText(linha[3])));
        // contains checks each piece's presence, not their order. Only the leading caption is tied
        // to a position, by the check below.
        for (const QString& esperado : std::as_const(esperados))
            if (!cabecalho.contains(esperado))
                return "a análise não segue a página: \"" + cabecalho + "\" sem \"" + esperado + '"';
        if (!cabecalho.startsWith(esperados.front()))
            return "a análise não segue a página: \"" + cabecalho + '"';
        return {};
    }

    // The chart's data within its bounds, its heights those of masses or of
    // F where they must be, and its title, axes and marks free of INF.
    static QString VerificaGrafico(const TGraficoAnalise& grafico, const QStringList& digitados)
    {
        // The chart must satisfy all of the following. Neither series may pass
        // MaisPontosDoGrafico. Every point must be finite with a height of at least 0. With a
        // curve present, the x range must be finite and increasing. Its title, its category-axis
        // labels and every text drawn in its scene must pass FalhaDoTexto.
        const TPontosDoGrafico& pontos = grafico.Pontos();
        if (pontos.Curva.size() > MaisPontosDoGrafico || pontos.Sombra.size() > MaisPontosDoGrafico)
            return QString("gráfico com %1 pontos").arg(std::max(pontos.Curva.size(), pontos.Sombra.size()));
        for (const std::vector<TPonto>* serie : {&pontos.Curva, &pontos.Sombra})
            for (const TPonto& ponto : *serie)
                if (!std::isfinite(ponto.X) || !std::isfinite(ponto.Y) || ponto.Y < 0)
                    return QString("ponto do gráfico (%1; %2)").arg(ponto.X).arg(ponto.Y);
        // The x range is held to these rules only when a curve is drawn, so an empty chart may
        // carry any range.
        if (!pontos.Curva.empty() && !(std::isfinite(pontos.Inicio) && std::isfinite(pontos.Fim) && pontos.Inicio < pontos.Fim))
            return QString("eixo x do gráfico de %1 a %2").arg(pontos.Inicio).arg(pontos.Fim);
        QStringList textos{grafico.chart()->title()};
        for (QAbstractAxis* eixo : grafico.chart()->axes())
            if (auto* categorias = qobject_cast<QCategoryAxis*>(eixo))
                textos.append(categorias->categoriesLabels());
        // Both plain and rich text items are read, so text drawn in the scene by either kind of
        // item is checked.
        for (const QGraphicsItem* item : grafico.scene()->items()) {
            if (const auto* simples = dynamic_cast<const QGraphicsSimpleTextItem*>(item))
                textos.append(simples->text());
            else if (const auto* rico = dynamic_cast<const QGraphicsTextItem*>(item))
                textos.append(rico->toPlainText());
        }
        for (const QString& texto : std::as_const(textos))
            if (const auto falha = FalhaDoTexto(texto, digitados))
                return "gráfico: " + *falha;
        return {};
    }

    void Age()
    {
        // With the window closed, a first draw of 0 to 29 (30%) opens it with F2, and anything
        // else falls to a main-window action. With it open, 0 to 44 (45%) works one of its
        // controls, 45 and 46 (2%) close it, and the remaining 53% act on the main window.
        const bool aberta = AnaliseAberta();
        const int sorteio = FSorte.Inteiro(0, 99);
        if (!aberta && sorteio < 30)
            return AbreAnaliseComF2();
        if (aberta && sorteio < 45)
            return AgeNaAnalise();
        if (aberta && sorteio < 47)
            return FechaAnalise();
        // A second draw splits the main-window actions: 15% change page, 20% type in a field, 20%
        // calculate a random row, 10% calculate a notable row, 10% press Calcular, 7% press
        // Limpar, 4% click the percent box, 6% change the precision, and 8% send Ctrl+Shift+C.
        const int principal = FSorte.Inteiro(0, 99);
        if (principal < 15)
            MudaDePagina(FSorte.Inteiro(0, static_cast<int>(NumeroDePaginas) - 1));
        else if (principal < 35)
            DigitaNoPrincipal();
        else if (principal < 55)
            CalculaLinha(false);
        else if (principal < 65)
            CalculaLinha(true);
        else if (principal < 75)
            ClicaNoPrincipal("BBCalcular");
        else if (principal < 82)
            ClicaNoPrincipal("BBLimpar");
        else if (principal < 86)
            ClicaNoPrincipal("CBPercentual");
        else if (principal < 92)
            MudaPrecisao();
        else
            Passo("Ctrl+Shift+C na janela principal",
                  [this] {
                      // The main window is activated first so that the shortcut reaches it.
                      AtivaPrincipal();
                      QTest::keyClick(FJanela.get(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
                  });
    }

    // A window's shortcuts answer only while it is the active one.
    void AtivaPrincipal()
    {
        // Passo catches the throw and reports it as an escaped exception carrying this text.
        FJanela->activateWindow();
        if (!QTest::qWaitForWindowActive(FJanela.get()))
            throw std::runtime_error("a janela principal não ficou ativa");
    }

    void AbreAnaliseComF2()
    {
        // Used at the start of the test and by Age only while the analysis window is closed.
        Passo("F2", [this] {
            AtivaPrincipal();
            QTest::keyClick(FJanela.get(), Qt::Key_F2);
        });
    }

    void FechaAnalise()
    {
        // Half the time Escape and half the time Ctrl+W, each sent to the analysis window itself.
        const bool esc = FSorte.Chance(0.5);
        Passo(esc ? "Esc na análise" : "Ctrl+W na análise", [this, esc] {
            QTest::keyClick(Analise(), esc ? Qt::Key_Escape : Qt::Key_W, esc ? Qt::NoModifier : Qt::ControlModifier);
        });
    }

    // A page's tab clicked; the fields then show that page's memory row.
    void MudaDePagina(int pagina)
    {
        // The tab is clicked at its centre. A tab that does not switch pages throws, which Passo
        // reports.
        Passo(QString("página ") + Paginas()[static_cast<std::size_t>(pagina)].Legenda, [this, pagina] {
            auto* paginas = Controle<PageControl>("PCDistro");
            // Read before the click: a click on the tab already selected changes nothing, so the
            // memory comparison is skipped.
            const bool mesma = paginas->currentIndex() == pagina;
            QTest::mouseClick(paginas, Qt::LeftButton, {}, paginas->tabRect(pagina).center());
            if (paginas->currentIndex() != pagina)
                throw std::runtime_error("a aba não mudou de página");
            if (mesma)
                return;
            const std::array<Real, 6> linha = InspecaoDaJanela::Memoria(*FJanela, pagina);
            const char* campos[] = {"EPar1", "EPar2", "EPar3", "EX"};
            // All four fields are compared as text with the row's exact form, EPar3 included even
            // when the page hides it. Mismatches are recorded with ADD_FAILURE, and Passo then
            // sees them through HasFailure.
            for (std::size_t c = 0; c < 4; ++c)
                if (Texto(campos[c]).toStdString() != ExactGeneralText(linha[c]))
                    ADD_FAILURE() << campos[c] << " mostra " << Texto(campos[c]).toStdString()
                                  << " e a memória guarda " << ExactGeneralText(linha[c]);
        });
    }

    std::vector<const char*> CamposVisiveis() const
    {
        // EX is always listed first, then each parameter field the page shows.
        std::vector<const char*> campos{"EX"};
        for (const char* nome : {"EPar1", "EPar2", "EPar3"})
            if (!FJanela->findChild<QLineEdit*>(nome)->isHidden())
                campos.push_back(nome);
        return campos;
    }

    void DigitaNoPrincipal()
    {
        const char* nome = FSorte.Um(CamposVisiveis());
        // Half the time a number and half the time free text, typed without pressing Calcular.
        const QString texto = FSorte.Chance(0.5) ? FSorte.Numero() : FSorte.Texto();
        Passo(QString("digita %1 em %2").arg(Curto(texto), nome),
              [this, nome, texto] { DigitaEm(Campo(nome), texto); });
    }

    // x and the page's parameters typed, then Calcular: random numbers, or
    // one of the degenerate and edge rows on its own page.
    void CalculaLinha(bool notavel)
    {
        if (notavel) {
            const LinhaNotavel& linha = FSorte.Um(LinhasNotaveis);
            // The tab is switched only when the notable row belongs to another page.
            if (linha.Pagina != FJanela->findChild<PageControl*>("PCDistro")->currentIndex())
                MudaDePagina(linha.Pagina);
            // A failure recorded by that switch ends the step before anything is typed.
            if (HasFailure())
                return;
            return DigitaECalcula(linha.X, linha.Parametros);
        }
        std::vector<QString> parametros;
        // The loop starts at 1 because entry 0 of CamposVisiveis is EX. Each value is a plausible
        // one 50% of the time, a number 40% (0.5 × 0.8) and free text 10%.
        for (std::size_t k = 1; k < CamposVisiveis().size(); ++k)
            parametros.push_back(FSorte.Chance(0.5) ? FSorte.Plausivel() : FSorte.Chance(0.8) ? FSorte.Numero() : FSorte.Texto());
        DigitaECalcula(FSorte.Chance(0.5) ? FSorte.Plausivel() : FSorte.Chance(0.8) ? FSorte.Numero() : FSorte.Texto(), parametros);
    }

    void DigitaECalcula(const QString& x, const std::vector<QString>& parametros)
    {
        // The action runs before DigitaECalcula returns, so capturing by reference reads the
        // caller's x and list.
        Passo(QString("%1: x %2, parâmetros %3, Calcular").arg(PaginaAtiva().Legenda, Curto(x), Lista(parametros)),
              [&] {
                  // Fields are filled in order, EX first and then EPar1 onward. The click comes
                  // last, and any message box it opens is closed by FechaModal from the timer
                  // during the click.
                  DigitaEm(Campo("EX"), x);
                  const char* nomes[] = {"EPar1", "EPar2", "EPar3"};
                  for (std::size_t k = 0; k < parametros.size(); ++k)
                      DigitaEm(Campo(nomes[k]), parametros[k]);
                  QTest::mouseClick(Controle<QPushButton>("BBCalcular"), Qt::LeftButton);
              });
    }

    void ClicaNoPrincipal(const char* nome)
    {
        Passo(QString("clica %1").arg(nome), [this, nome] {
            auto* botao = Controle<QAbstractButton>(nome);
            QTest::mouseClick(botao, Qt::LeftButton);
            // Only a click that leaves the box ticked sets FPercentualUsado. Unticking never
            // clears it.
            if (auto* caixa = qobject_cast<QCheckBox*>(botao); caixa && caixa->isChecked())
                FPercentualUsado = true;
        });
    }

    void MudaPrecisao()
    {
        // 80% of the time an integer from 0 to 16 as text, otherwise free text cut to 60
        // characters.
        const QString texto = FSorte.Chance(0.8) ? QString::number(FSorte.Inteiro(0, 16)) : FSorte.Texto().left(60);
        Passo("precisão " + Curto(texto), [this, texto] {
            auto* precisao = Controle<QSpinBox>("SEPrecisao");
            // Ctrl+A selects the spin box's text, so the typed text replaces it.
            QTest::keyClick(precisao, Qt::Key_A, Qt::ControlModifier);
            Tecla(precisao, texto);
        });
    }

    // The analysis window's controls a user can work now, whatever they are.
    std::vector<QWidget*> ControlesDaAnalise() const
    {
        // Only controls that are visible and enabled now are listed. Editable line edits not
        // inside a spin box or combo box are entered four times and chart views twice, so a field
        // is four times as likely to be drawn as a button. A line edit inside a spin box or combo
        // box is left out, since its owner is listed itself.
        std::vector<QWidget*> controles;
        for (QWidget* controle : Analise()->findChildren<QWidget*>()) {
            if (!controle->isVisible() || !controle->isEnabled())
                continue;
            const QWidget* pai = controle->parentWidget();
            // Typing is most of the work a user does here, and the chart
            // takes a click or a drag: they are chosen more often.
            if (auto* campo = qobject_cast<QLineEdit*>(controle)) {
                if (!campo->isReadOnly() && !qobject_cast<const QAbstractSpinBox*>(pai) && !qobject_cast<const QComboBox*>(pai))
                    controles.insert(controles.end(), 4, controle);
            } else if (qobject_cast<QGraphicsView*>(controle) && !qobject_cast<QAbstractItemView*>(controle)) {
                controles.insert(controles.end(), 2, controle);
            } else if (qobject_cast<QAbstractSpinBox*>(controle) || qobject_cast<QComboBox*>(controle) ||
                       qobject_cast<QAbstractButton*>(controle) || qobject_cast<QTabBar*>(controle) ||
                       qobject_cast<QGraphicsView*>(controle) || qobject_cast<QAbstractItemView*>(controle) ||
                       qobject_cast<QAbstractSlider*>(controle)) {
                controles.push_back(controle);
            }
        }
        return controles;
    }

    void AgeNaAnalise()
    {
        // With nothing to work, the call returns without a Passo, but the test's loop still counts
        // it as one of its actions.
        const std::vector<QWidget*> controles = ControlesDaAnalise();
        if (controles.empty())
            return;
        QWidget* controle = FSorte.Um(controles);
        const QString nome = QString("%1 %2").arg(controle->metaObject()->className(), controle->objectName());
        if (auto* campo = qobject_cast<QLineEdit*>(controle)) {
            // The quantile's p gets mostly probabilities, every other field
            // mostly numbers.
            const bool probabilidade = campo->accessibleName().startsWith("Probabilidade");
            // Draws 0 to 3 (40%) give a probability or a plausible value, 4 to 7 (40%) a number,
            // and 8 and 9 (20%) free text.
            const int tipo = FSorte.Inteiro(0, 9);
            const QString texto = tipo < 4 ? (probabilidade ? FSorte.Probabilidade() : FSorte.Plausivel())
                                  : tipo < 8 ? FSorte.Numero()
                                             : FSorte.Texto();
            Passo("digita " + Curto(texto) + " em " + nome, [this, campo, texto] { DigitaEm(campo, texto); });
        } else if (auto* giro = qobject_cast<QAbstractSpinBox*>(controle)) {
            // Half the time text is typed (80% an integer from -2 to 25, otherwise free text), and
            // half the time one to three stepping keys are pressed.
            if (FSorte.Chance(0.5)) {
                const QString texto = FSorte.Chance(0.8) ? QString::number(FSorte.Inteiro(-2, 25)) : FSorte.Texto().left(60);
                Passo("digita " + Curto(texto) + " em " + nome, [giro, texto] {
                    QTest::keyClick(giro, Qt::Key_A, Qt::ControlModifier);
                    Tecla(giro, texto);
                });
            } else {
                Teclas(controle, nome, {Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown});
            }
        } else if (qobject_cast<QComboBox*>(controle) || qobject_cast<QAbstractSlider*>(controle)) {
            Teclas(controle, nome, {Qt::Key_Up, Qt::Key_Down, Qt::Key_Home, Qt::Key_End, Qt::Key_PageDown});
        } else if (auto* abas = qobject_cast<QTabBar*>(controle)) {
            // Any tab, the current one included, is drawn with equal chance.
            const int aba = FSorte.Inteiro(0, abas->count() - 1);
            Passo(QString("aba %1 de %2").arg(aba).arg(nome),
                  [abas, aba] { QTest::mouseClick(abas, Qt::LeftButton, {}, abas->tabRect(aba).center()); });
        } else if (auto* botao = qobject_cast<QAbstractButton*>(controle)) {
            Passo("clica " + nome, [this, botao] { ClicaNaAnalise(botao); });
        } else if (auto* cabecalho = qobject_cast<QHeaderView*>(controle)) {
            // A random point inside the header is clicked on its viewport, where the sections are
            // drawn.
            const QPoint ponto(FSorte.Inteiro(0, cabecalho->width() - 1), FSorte.Inteiro(0, cabecalho->height() - 1));
            Passo(QString("clica %1 em (%2; %3)").arg(nome).arg(ponto.x()).arg(ponto.y()),
                  [cabecalho, ponto] { QTest::mouseClick(cabecalho->viewport(), Qt::LeftButton, {}, ponto); });
        } else if (auto* tabela = qobject_cast<QAbstractItemView*>(controle)) {
            AgeNaTabela(*tabela, nome);
        } else if (auto* vista = qobject_cast<QGraphicsView*>(controle)) {
            ClicaNoGrafico(*vista, nome);
        }
    }

    void Teclas(QWidget* controle, const QString& nome, const std::vector<Qt::Key>& teclas)
    {
        // One to three keys, each drawn from the given set with repetition allowed, and named for
        // the report through QKeySequence.
        std::vector<Qt::Key> escolhidas(static_cast<std::size_t>(FSorte.Inteiro(1, 3)));
        QStringList descricao;
        for (Qt::Key& tecla : escolhidas) {
            tecla = FSorte.Um(teclas);
            descricao.append(QKeySequence(tecla).toString());
        }
        Passo("teclas " + descricao.join(' ') + " em " + nome, [controle, escolhidas] {
            for (const Qt::Key tecla : escolhidas)
                QTest::keyClick(controle, tecla);
        });
    }

    // "Usar em X" must write only what the page's X can take.
    void ClicaNaAnalise(QAbstractButton* botao)
    {
        // Works for any button: only a button that changes EX is checked further.
        const QString antes = Texto("EX");
        QTest::mouseClick(botao, Qt::LeftButton);
        const QString depois = Texto("EX");
        if (depois == antes)
            return;
        try {
            // The new x must parse as a number, since a throw here is reported as "not a number".
            // It must also draw no refusal from RecusaDeX for the active page, where an empty
            // result means it is accepted.
            const Real x = TextToReal(depois.toStdString());
            const std::string recusa = RecusaDeX(PaginaAtiva(), x);
            if (!recusa.empty())
                ADD_FAILURE() << "Usar em X escreveu " << depois.toStdString() << ", que a página recusa: " << recusa;
            // On a discrete page the text must be an integer, with an optional leading minus sign.
            if (PaginaAtiva().Discreta && !QRegularExpression(R"(^-?\d+$)").match(depois).hasMatch())
                ADD_FAILURE() << "Usar em X escreveu " << depois.toStdString() << " numa página discreta";
        } catch (const std::exception&) {
            ADD_FAILURE() << "Usar em X escreveu " << depois.toStdString() << ", que não é um número";
        }
    }

    void AgeNaTabela(QAbstractItemView& tabela, const QString& nome)
    {
        const QAbstractItemModel* modelo = tabela.model();
        // When the model has cells, 60% of the time a random cell is clicked and copied.
        // Otherwise, and always for an empty model, one to three navigation keys are pressed.
        if (modelo && modelo->rowCount() > 0 && modelo->columnCount() > 0 && FSorte.Chance(0.6)) {
            const QModelIndex celula =
                modelo->index(FSorte.Inteiro(0, modelo->rowCount() - 1), FSorte.Inteiro(0, modelo->columnCount() - 1));
            Passo(QString("clica %1 na célula (%2; %3) e Ctrl+C").arg(nome).arg(celula.row()).arg(celula.column()),
                  [&tabela, celula] {
                      // The cell is scrolled into view first, because visualRect of a cell out of
                      // view lies outside the viewport and the click would miss it.
                      tabela.scrollTo(celula);
                      QTest::mouseClick(tabela.viewport(), Qt::LeftButton, {}, tabela.visualRect(celula).center());
                      // The copy goes to the clipboard, which the next Verifica checks because it
                      // has changed.
                      QTest::keyClick(&tabela, Qt::Key_C, Qt::ControlModifier);
                  });
        } else {
            Teclas(&tabela, nome, {Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_End, Qt::Key_Home, Qt::Key_Down});
        }
    }

    // A click, or a drag over a few points, anywhere on the view.
    void ClicaNoGrafico(QGraphicsView& vista, const QString& nome)
    {
        QWidget* area = vista.viewport();
        // Half the time a single point, which makes a click, otherwise two to six points, which
        // make a drag.
        std::vector<QPoint> pontos(static_cast<std::size_t>(FSorte.Chance(0.5) ? 1 : FSorte.Inteiro(2, 6)));
        QStringList descricao;
        for (QPoint& ponto : pontos) {
            // max(0, …) keeps the range valid for a viewport of zero size, giving the point (0;
            // 0).
            ponto = {FSorte.Inteiro(0, std::max(0, area->width() - 1)), FSorte.Inteiro(0, std::max(0, area->height() - 1))};
            descricao.append(QString("(%1; %2)").arg(ponto.x()).arg(ponto.y()));
        }
        Passo((pontos.size() == 1 ? "clica " : "arrasta ") + nome + " em " + descricao.join(' '), [area, pontos] {
            // Press at the first point, move through the middle ones and release at the last. With
            // a single point, press and release fall on the same spot.
            QTest::mousePress(area, Qt::LeftButton, {}, pontos.front());
            for (std::size_t k = 1; k < pontos.size(); ++k) {
                // QTest::mouseMove carries no button; the drag needs one.
                QMouseEvent movimento(QEvent::MouseMove, pontos[k], area->mapToGlobal(pontos[k]), Qt::NoButton,
                                      Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(area, &movimento);
            }
            QTest::mouseRelease(area, Qt::LeftButton, {}, pontos.back());
        });
    }

    // Reseeded in SetUp from FSemente.
    TSorteio FSorte{0};
    std::uint64_t FSemente = 0;
    // Created in SetUp and released in TearDown before the windows are torn down.
    std::unique_ptr<TVigiaDosPassos> FVigia;
    // The zero-interval timer that drives FechaModal.
    QTimer FCaixas;
    // Texts of the message boxes opened during the current action; Passo clears them at each
    // start.
    QStringList FMensagens;
    // Set by FechaModal and reported first by Verifica; nothing clears it once set.
    QString FInesperada;
    // The last clipboard text that was checked.
    QString FCopiado;
    // Folder for files saved through the chart's dialogs; QTemporaryDir removes it when the
    // fixture is destroyed.
    QTemporaryDir FPasta;
    // Counts accepted save dialogs so that each one gets a new file name.
    int FArquivos = 0;
    // Set once "%" has been ticked, which raises the main window's probability bound to 100.
    bool FPercentualUsado = false;
    // The longest action so far and its description, printed at the end of the test.
    Relogio::duration FMaisLenta{};
    QString FAcaoMaisLenta;
};

TEST_F(PercursoAleatorio, BothWindowsKeepTheirInvariantsUnderRandomActions)
{
    const int acoes = NumeroDeAcoes();
    // The seed is printed up front, so it is known even when a run dies without a failure report.
    std::cout << "Semente " << FSemente << ", " << acoes << " ações\n";
    // The analysis window is opened first, so the walk starts with both windows on screen.
    AbreAnaliseComF2();
    // The walk stops at the first failure, so the report describes the first wrong state and not
    // what followed from it.
    for (int k = 0; k < acoes && !HasFailure(); ++k)
        Age();
    std::cout << "Ação mais lenta: "
              << std::chrono::duration_cast<std::chrono::milliseconds>(FMaisLenta).count() << " ms, "
              << FAcaoMaisLenta.toStdString() << '\n';
}
