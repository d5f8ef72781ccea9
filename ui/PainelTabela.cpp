/*
 * Lists a distribution's values over a range the user types, in a table with copy and CSV save.
 * The constructor builds the range fields, a QTableView over a TModeloDaTabela, a red message
 * label and the two buttons, and ties every field edit to AplicaFaixa. PoeDistribuicao stores the
 * distribution and its identity, shows the discrete fields (De, Até) or the continuous ones
 * (Início, Passo, Linhas), and lists at once or leaves FPendente for showEvent. Mostra keeps the
 * typed range for the identity last shown and otherwise calls UsaPadrao. UsaPadrao writes the
 * default range and then calls AplicaFaixa, which parses the fields into a TFaixaDaTabela, fills
 * the model or shows the refusal, and resizes the columns.
 */
#include "PainelTabela.h"

#include "Acessivel.h"
#include "Anuncio.h"
#include "ControlesDaAnalise.h"
#include "Exceptions.h"
#include "ExibeFalha.h"
#include "ModeloDaTabela.h"
#include "NumberText.h"
#include "TextoDaTabela.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QLabel* Rotulo(QWidget* pai, const char* nome, const QString& texto, QLineEdit* campo)
{
    auto* rotulo = Novo<QLabel>(pai, nome);
    rotulo->setText(texto);
    rotulo->setBuddy(campo);
    return rotulo;
}

} // namespace

TPainelTabela::TPainelTabela(QWidget* pai) : QWidget(pai)
{
    setObjectName("TSTabela");
    EDe = NovoCampo(this, "EDe", "De");
    EAte = NovoCampo(this, "EAte", "Até");
    EInicio = NovoCampo(this, "EInicio", "Início");
    EPasso = NovoCampo(this, "EPasso", "Passo");
    ELinhas = NovoCampo(this, "ELinhas", "Linhas");
    LDe = Rotulo(this, "LDe", "De", EDe);
    LAte = Rotulo(this, "LAte", "Até", EAte);
    LInicio = Rotulo(this, "LInicio", "Início", EInicio);
    LPasso = Rotulo(this, "LPasso", "Passo", EPasso);
    LLinhas = Rotulo(this, "LLinhas", "Linhas", ELinhas);
    EDe->setToolTip("Primeiro valor de k da tabela");
    EAte->setToolTip("Último valor de k da tabela");
    EInicio->setToolTip("Primeiro valor de x da tabela");
    EPasso->setToolTip("Distância entre dois valores de x seguidos");
    ELinhas->setToolTip("Quantos valores de x a tabela mostra");
    BBPadrao = Novo<QPushButton>(this, "BBPadrao");
    BBPadrao->setText("Faixa padrão");
    BBPadrao->setToolTip("Volta à faixa que contém quase toda a probabilidade");

    // Parented to the panel, so Qt deletes the model with it; the view only borrows it.
    FModelo = new TModeloDaTabela(this);
    TVTabela = Novo<QTableView>(this, "TVTabela");
    TVTabela->setAccessibleName("Tabela de valores");
    TVTabela->setModel(FModelo);
    TVTabela->setWordWrap(false);
    TVTabela->verticalHeader()->hide();
    // Rows of one height are placed without asking for their contents.
    TVTabela->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Each row is the font's height plus 6 pixels: a 13-pixel font gives 19-pixel rows.
    TVTabela->verticalHeader()->setDefaultSectionSize(TVTabela->fontMetrics().height() + 6);
    TVTabela->horizontalHeader()->setStretchLastSection(true);

    LMensagemDaTabela = Novo<QLabel>(this, "LMensagemDaTabela");
    LMensagemDaTabela->setWordWrap(true);
    // Only the label's text colour changes, to red; other palette roles keep the style's values.
    QPalette vermelho = LMensagemDaTabela->palette();
    vermelho.setColor(QPalette::WindowText, QColor(170, 0, 0));
    LMensagemDaTabela->setPalette(vermelho);
    FAnuncio = new TAnuncio(this);

    BBCopiarTabela = Novo<QPushButton>(this, "BBCopiarTabela");
    BBCopiarTabela->setText("Copiar tabela");
    BBCopiarTabela->setToolTip(
        "Copia as linhas selecionadas, ou a tabela toda, separadas por tabulação (Ctrl+C na tabela)");
    BBSalvarTabela = Novo<QPushButton>(this, "BBSalvarTabela");
    BBSalvarTabela->setText("Salvar tabela…");
    BBSalvarTabela->setToolTip("Salva a tabela toda em CSV");

    auto* faixa = new QHBoxLayout;
    for (auto [rotulo, campo] :
         {std::pair{LDe, EDe}, {LAte, EAte}, {LInicio, EInicio}, {LPasso, EPasso}, {LLinhas, ELinhas}}) {
        faixa->addWidget(rotulo);
        faixa->addWidget(campo, 1);
    }
    faixa->addWidget(BBPadrao);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(BBCopiarTabela);
    botoes->addWidget(BBSalvarTabela);
    auto* coluna = new QVBoxLayout(this);
    coluna->addLayout(faixa);
    coluna->addWidget(TVTabela, 1);
    coluna->addWidget(LMensagemDaTabela);
    coluna->addLayout(botoes);

    // Each keystroke in any of the five fields rebuilds the table from all of them. The label's
    // text after AplicaFaixa (the new refusal, or empty when the range is accepted) is what goes
    // to FAnuncio.
    for (QLineEdit* campo : {EDe, EAte, EInicio, EPasso, ELinhas})
        connect(campo, &QLineEdit::textChanged, this, [this] {
            AplicaFaixa();
            FAnuncio->AnunciaAposPausa(LMensagemDaTabela->text());
        });
    connect(BBPadrao, &QPushButton::clicked, this, [this] { UsaPadrao(); });
    // The button and the Ctrl+C action share this one wrapped callable.
    const auto copia = Protegido([this] { QApplication::clipboard()->setText(TextoParaCopiar()); });
    connect(BBCopiarTabela, &QPushButton::clicked, this, copia);
    // Ctrl+C in the table copies the selection, not only the current cell.
    auto* AcaoCopiarTabela = new QAction(TVTabela);
    AcaoCopiarTabela->setObjectName("AcaoCopiarTabela");
    AcaoCopiarTabela->setShortcut(QKeySequence::Copy);
    // WidgetShortcut makes the shortcut fire only while the table view has focus, so Ctrl+C inside
    // a range field still copies that field's text.
    AcaoCopiarTabela->setShortcutContext(Qt::WidgetShortcut);
    TVTabela->addAction(AcaoCopiarTabela);
    connect(AcaoCopiarTabela, &QAction::triggered, this, copia);
    connect(BBSalvarTabela, &QPushButton::clicked, this, Protegido([this] { SalvarTabelaClick(); }));
    // Starts with no distribution: continuous fields shown but disabled, model empty, no message.
    PoeDistribuicao(nullptr, {});
}

void TPainelTabela::PoeDistribuicao(std::shared_ptr<const TVerdadeira> verdadeira, const QString& identidade)
{
    FVerdadeira = std::move(verdadeira);
    FIdentidade = identidade;
    // With no distribution the page counts as continuous, so the Início, Passo and Linhas fields
    // stay visible.
    const bool discreta = FVerdadeira && FVerdadeira->Discreta();
    for (QWidget* controle : std::initializer_list<QWidget*>{LDe, EDe, LAte, EAte})
        controle->setVisible(discreta);
    for (QWidget* controle : std::initializer_list<QWidget*>{LInicio, EInicio, LPasso, EPasso, LLinhas, ELinhas})
        controle->setVisible(!discreta);
    for (QWidget* controle : std::initializer_list<QWidget*>{EDe, EAte, EInicio, EPasso, ELinhas, BBPadrao})
        controle->setEnabled(FVerdadeira != nullptr);
    // Behind the chart's tab the table waits until it is shown before it
    // asks the distribution for anything.
    FPendente = !isVisible();
    if (!FPendente)
        Mostra();
}

// Runs Mostra only when a distribution arrived while the panel was hidden; Mostra clears
// FPendente, so later shows do not rebuild.
void TPainelTabela::showEvent(QShowEvent* evento)
{
    QWidget::showEvent(evento);
    if (FPendente)
        Mostra();
}

void TPainelTabela::Mostra()
{
    FPendente = false;
    // An empty identity never counts as the same. After a null distribution FIdentidadeMostrada is
    // cleared, so the next distribution always starts from its default range.
    const bool mesma = FVerdadeira && !FIdentidadeMostrada.isEmpty() && FIdentidade == FIdentidadeMostrada;
    FIdentidadeMostrada = FVerdadeira ? FIdentidade : QString();
    if (mesma)
        AplicaFaixa();
    else
        UsaPadrao();
}

void TPainelTabela::UsaPadrao()
{
    // These stay empty when there is no distribution or FaixaPadrao throws, so the loop below
    // clears every field.
    QString de, ate, inicio, passo, linhas;
    QString mensagem;
    if (FVerdadeira) {
        try {
            const TFaixaDaTabela faixa = FaixaPadrao(*FVerdadeira);
            // De, Até and Linhas are written with 18 significant digits so whole numbers are not
            // rounded. Até is Inicio + Linhas − 1: Inicio 3 and Linhas 5 give Até 7.
            const auto texto = [](Real valor) { return QString::fromStdString(GeneralText(valor, 18)); };
            de = texto(faixa.Inicio);
            ate = texto(faixa.Inicio + static_cast<Real>(faixa.Linhas - 1));
            inicio = QString::fromStdString(GeneralText(faixa.Inicio));
            passo = QString::fromStdString(GeneralText(faixa.Passo));
            linhas = texto(static_cast<Real>(faixa.Linhas));
        } catch (const std::exception& e) {
            mensagem = ComPontoFinal(TextoDaFalha(e));
        }
    }
    for (auto [campo, texto] :
         {std::pair{EDe, de}, {EAte, ate}, {EInicio, inicio}, {EPasso, passo}, {ELinhas, linhas}}) {
        // Blocking signals keeps each of the five writes from running AplicaFaixa on a
        // half-written range; one AplicaFaixa follows the loop.
        const QSignalBlocker bloqueio(campo);
        PoeTexto(campo, texto);
    }
    if (mensagem.isEmpty())
        AplicaFaixa();
    else {
        // On failure the fields are already empty; the model is cleared and the message shown,
        // without a column resize.
        FModelo->Limpa();
        MostraMensagem(mensagem);
    }
}

void TPainelTabela::AplicaFaixa()
{
    if (!FVerdadeira) {
        FModelo->Limpa();
        MostraMensagem({});
        return;
    }
    try {
        // Only the fields of the distribution's kind are read; the texts in the hidden ones are
        // ignored.
        const TFaixaDaTabela faixa = FVerdadeira->Discreta()
                                         ? FaixaDiscreta(EDe->text().toStdString(), EAte->text().toStdString())
                                         : FaixaContinua(EInicio->text().toStdString(), EPasso->text().toStdString(),
                                                         ELinhas->text().toStdString());
        FModelo->PoeTabela(FVerdadeira, faixa);
        MostraMensagem({});
    } catch (const std::exception& e) {
        FModelo->Limpa();
        MostraMensagem(ComPontoFinal(TextoDaFalha(e)));
    }
    // Runs after success and after failure, so even an empty table gets its columns sized to the
    // headers and the digits.
    AjustaColunas();
}

// Shows the message of the range, or none; the buttons act only on a table.
void TPainelTabela::MostraMensagem(const QString& mensagem)
{
    PoeTexto(LMensagemDaTabela, mensagem);
    LMensagemDaTabela->setVisible(!mensagem.isEmpty());
    // The buttons follow whether the model holds a table, not whether a message is shown.
    BBCopiarTabela->setEnabled(FModelo->Tabela().has_value());
    BBSalvarTabela->setEnabled(FModelo->Tabela().has_value());
}

void TPainelTabela::PoeRegiao(const std::vector<TFaixa>& regiao, const QString& descricao)
{
    FModelo->PoeRegiao(regiao, descricao);
}

void TPainelTabela::PoeAlgarismos(int algarismos)
{
    // The number of digits changes how wide a value is written, so the widths are worked out
    // again.
    FModelo->PoeAlgarismos(algarismos);
    AjustaColunas();
}

// Wide enough for the longest text a column can hold at the digits shown:
// a value written as a power of ten; a point as the widest of the first two
// and the last.
void TPainelTabela::AjustaColunas()
{
    const QFontMetrics metrica = TVTabela->fontMetrics();
    // The margin is the width of two spaces plus 8 pixels.
    const int margem = 2 * metrica.horizontalAdvance(' ') + 8;
    // With 4 digits this is "0,8888E-4999", the widest a value column's text is taken to be.
    const QString valor = "0," + QString(FModelo->Algarismos(), '8') + "E-4999";
    int ponto = 0;
    if (FModelo->Tabela()) {
        const TTabelaDeValores& tabela = *FModelo->Tabela();
        // Discrete points are whole numbers, written in full with 18 digits; continuous points use
        // the digits shown.
        const int algarismos = tabela.Verdadeira().Discreta() ? 18 : FModelo->Algarismos();
        // Measures rows 0, 1 and the last. With a single row, min(1, 0) is 0, so row 0 is measured
        // three times.
        for (const std::int64_t linha :
             {std::int64_t{0}, std::min<std::int64_t>(1, tabela.Linhas() - 1), tabela.Linhas() - 1})
            ponto = std::max(
                ponto, metrica.horizontalAdvance(QString::fromStdString(GeneralText(tabela.Ponto(linha), algarismos))));
    }
    QHeaderView* cabecalho = TVTabela->horizontalHeader();
    for (int coluna = 0; coluna < cabecalho->count(); ++coluna) {
        const QString titulo = FModelo->headerData(coluna, Qt::Horizontal, Qt::DisplayRole).toString();
        const int largura =
            std::max(coluna == 0 ? ponto : metrica.horizontalAdvance(valor), metrica.horizontalAdvance(titulo));
        cabecalho->resizeSection(coluna, largura + margem);
    }
}

QString TPainelTabela::TextoParaCopiar() const
{
    if (!FModelo->Tabela())
        throw Exception("Tabela: Não há tabela a copiar");
    // With nothing selected, the block is every row and every column.
    TTrechoDaTabela trecho{0, FModelo->Tabela()->Linhas() - 1, 0, ColunasDaTabela - 1};
    const QItemSelection selecao = TVTabela->selectionModel()->selection();
    if (!selecao.isEmpty()) {
        // The block is the bounding box of all selected ranges. Rows 2–3 in column 1 plus row 7 in
        // column 0 copy rows 2–7 of columns 0–1, including cells that were never selected.
        trecho = {selecao.front().top(), selecao.front().bottom(), selecao.front().left(), selecao.front().right()};
        for (const QItemSelectionRange& parte : selecao) {
            trecho.PrimeiraLinha = std::min<std::int64_t>(trecho.PrimeiraLinha, parte.top());
            trecho.UltimaLinha = std::max<std::int64_t>(trecho.UltimaLinha, parte.bottom());
            trecho.PrimeiraColuna = std::min(trecho.PrimeiraColuna, parte.left());
            trecho.UltimaColuna = std::max(trecho.UltimaColuna, parte.right());
        }
    }
    return QString::fromStdString(TextoDaTabela(*FModelo->Tabela(), trecho, '\t', FModelo->Algarismos()));
}

void TPainelTabela::Salva(const QString& arquivo) const
{
    if (!FModelo->Tabela())
        throw Exception("Tabela: Não há tabela a salvar");
    const TTabelaDeValores& tabela = *FModelo->Tabela();
    // The separator comes from SeparadorDoCsv and the digits from the model, the same digits the
    // view shows.
    const std::string texto = TextoDaTabela(tabela, {0, tabela.Linhas() - 1, 0, ColunasDaTabela - 1}, SeparadorDoCsv(),
                                            FModelo->Algarismos());
    // Written beside the file and put in its place only when whole.
    QSaveFile saida(arquivo);
    // A short write counts as failure. Without commit, QSaveFile discards its temporary file when
    // it goes out of scope, so the target is left untouched.
    if (!saida.open(QIODevice::WriteOnly) ||
        saida.write(texto.data(), static_cast<qint64>(texto.size())) != static_cast<qint64>(texto.size()) ||
        !saida.commit())
        throw Exception("Tabela: Não foi possível gravar o arquivo " + arquivo.toStdString());
}

void TPainelTabela::SalvarTabelaClick()
{
    if (!FModelo->Tabela())
        throw Exception("Tabela: Não há tabela a salvar");
    // A table too long is refused before a file name is asked for.
    ConfereLinhasCopiadas(FModelo->Tabela()->Linhas());
    QFileDialog dialogo(this, "Salvar tabela");
    dialogo.setObjectName("DialogoSalvarTabela");
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setNameFilters({"Tabela CSV (*.csv)"});
    dialogo.setDefaultSuffix("csv");
    // A cancelled dialog, or one with no file chosen, ends without a message.
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return;
    // Any failure in Salva propagates out of this handler to the wrapper given in the constructor.
    Salva(dialogo.selectedFiles().front());
}
