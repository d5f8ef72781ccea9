/*
 * A second top-level window that studies one distribution: its parameters, a chart or a table of
 * values, a probability or quantile query, its moments and a normal approximation, with copy and
 * save actions. While following the main window (FAcompanha), it takes the page, parameters and x
 * from the origin's active memory row on each page or memory change, as long as it is visible.
 * Once the user edits the parameters or picks a distribution here, it keeps its own. Data flows
 * from Atualiza to Reconstroi, which builds FVerdadeira from the fields and keeps any failure as
 * text, then to Recalcula, which queries the panels, table and messages, then to DesenhaGrafico,
 * which hands the point calculation to TCalculoDoGrafico and shows the points when they arrive.
 * Changes made here are announced after a typing pause through LAnuncio. AbreAnalise reuses the
 * single window found by object name among the main window's direct children.
 */
#include "Analise.h"

#include "Acessivel.h"
#include "AcoesDaAnalise.h"
#include "Anuncio.h"
#include "CalculoDoGrafico.h"
#include "Exceptions.h"
#include "ExibeFalha.h"
#include "GraficoAnalise.h"
#include "JanelaDoGuia.h"
#include "LugarDaAnalise.h"
#include "NumberText.h"
#include "PainelAproximacao.h"
#include "PainelMomentos.h"
#include "PontosAcumulados.h"
#include "PainelProbabilidade.h"
#include "PainelTabela.h"
#include "PainelQuantil.h"
#include "ParametrosDaAnalise.h"

#include <QAction>
#include <QCheckBox>
#include <QKeyEvent>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <utility>

// Parented to the main window but flagged Qt::Window, so it is a separate top-level window that is
// destroyed along with the main window.
TFormAnalise::TFormAnalise(TOrigemDaAnalise& origem) : QWidget(&origem.Janela(), Qt::Window), FOrigem(origem)
{
    setObjectName("FormAnalise");
    setWindowTitle("Quelvoran — Análise");
    CriaControles();
    PoeAoLado(*this, FOrigem.Janela());
    // A closed window catches up when it is opened again.
    const auto segue = Protegido([this] {
        if (isVisible())
            Atualiza();
    });
    // Page and memory changes in the main window lead to the same update, skipped while the window
    // is hidden.
    connect(&origem.Avisos(), &TAvisosDaOrigem::PaginaMudou, this, segue);
    connect(&origem.Avisos(), &TAvisosDaOrigem::MemoriaMudou, this, segue);
}

TFormAnalise::~TFormAnalise()
{
    // The place is saved both here and in closeEvent, so it is kept whether the window is closed
    // or destroyed with the main window.
    GuardaLugar(*this);
}

void TFormAnalise::CriaControles()
{
    LCabecalho = Novo<QLabel>(this, "LCabecalho");
    QFont negrito = LCabecalho->font();
    negrito.setBold(true);
    LCabecalho->setFont(negrito);
    LCabecalho->setWordWrap(true);
    FParametros = new TParametrosDaAnalise(this);
    CHGrafico = Novo<TGraficoAnalise>(this, "CHGrafico");
    CHGrafico->setAccessibleName("Gráfico");
    CBAcumulada = Novo<QCheckBox>(this, "CBAcumulada");
    CBAcumulada->setText("&Acumulada");
    CBAcumulada->setToolTip("Mostra o gráfico de F(x), onde a probabilidade da região é lida no eixo vertical");
    FAproximacao = new TPainelAproximacao(this);
    LNota = Novo<QLabel>(this, "LNota");
    LNota->setWordWrap(true);
    LMensagem = Novo<QLabel>(this, "LMensagem");
    LMensagem->setWordWrap(true);
    QPalette vermelho = LMensagem->palette();
    vermelho.setColor(QPalette::WindowText, QColor(170, 0, 0));
    LMensagem->setPalette(vermelho);

    TCConsulta = Novo<QTabWidget>(this, "TCConsulta");
    TCConsulta->setAccessibleName("Consulta");
    FProbabilidade = new TPainelProbabilidade(TCConsulta);
    TCConsulta->addTab(FProbabilidade, "Probabilidade");
    FQuantil = new TPainelQuantil(TCConsulta);
    TCConsulta->addTab(FQuantil, "Quantil");
    GBMomentos = new TPainelMomentos(this);

    SEAlgarismos = Novo<QSpinBox>(this, "SEAlgarismos");
    // From 1 to 18 significant digits, 10 to start; Formato passes this value to every panel.
    SEAlgarismos->setRange(1, 18);
    SEAlgarismos->setValue(10);
    SEAlgarismos->setAccessibleName("Algarismos significativos");
    SEAlgarismos->setAccessibleDescription("Algarismos significativos dos números desta janela");
    auto* formaAlgarismos = new QFormLayout;
    formaAlgarismos->addRow("Algarismos significativos", SEAlgarismos);

    // A picture of the chart waits for its last points, to show what the numbers say.
    auto* acoes = new TAcoesDaAnalise(this, *CHGrafico, [this] { return LinhasDoResultado(); }, [this] {
        FCalculoDoGrafico->Conclui();
        // The title is the header with, when a region is shaded, " — " and that region's text,
        // such as "<header> — <query> = <value>".
        return LCabecalho->text() + (Sombreado().isEmpty() ? QString() : " — " + Sombreado());
    });
    // F1 opens the main window's guide, so both windows share one.
    auto* AcaoGuia = new QAction(this);
    AcaoGuia->setObjectName("AcaoGuia");
    AcaoGuia->setShortcut(Qt::Key_F1);
    addAction(AcaoGuia);
    // Ctrl+W closes it from any field, before the list of distributions
    // can take the key for a search.
    auto* AcaoFechar = new QAction(this);
    AcaoFechar->setObjectName("AcaoFechar");
    AcaoFechar->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
    addAction(AcaoFechar);
    // Closing goes through closeEvent, which saves the window's place.
    connect(AcaoFechar, &QAction::triggered, this, &QWidget::close);
    // The guide is opened over the main window, on the distribution shown here, which may differ
    // from the main window's.
    connect(AcaoGuia, &QAction::triggered, this, [this] { MostraGuia(FOrigem.Janela(), FParametros->Pagina()); });

    // The chart and the table of values share the left side, a tab each.
    TCVista = Novo<QTabWidget>(this, "TCVista");
    TCVista->setAccessibleName("Vista");
    TCVista->setDocumentMode(true);
    auto* TSGrafico = Novo<QWidget>(TCVista, "TSGrafico");
    TCVista->addTab(TSGrafico, "&Gráfico");
    FTabela = new TPainelTabela(TCVista);
    TCVista->addTab(FTabela, "&Tabela");
    auto* esquerda = new QVBoxLayout(TSGrafico);
    esquerda->setContentsMargins(0, 0, 0, 0);
    esquerda->addWidget(CHGrafico, 1);
    esquerda->addWidget(CBAcumulada);
    esquerda->addWidget(FAproximacao);
    esquerda->addWidget(LNota);
    auto* direita = new QVBoxLayout;
    direita->addWidget(TCConsulta);
    direita->addWidget(GBMomentos);
    direita->addLayout(formaAlgarismos);
    direita->addWidget(LMensagem);
    direita->addStretch(1);
    direita->addWidget(acoes);
    auto* corpo = new QHBoxLayout;
    corpo->addWidget(TCVista, 1);
    corpo->addLayout(direita);
    auto* janela = new QVBoxLayout(this);
    janela->addWidget(LCabecalho);
    janela->addWidget(FParametros);
    janela->addLayout(corpo, 1);

    LAnuncio = new TAnuncio(this);
    FCalculoDoGrafico = new TCalculoDoGrafico(this);
    // The follow-state flag is cleared once something is spoken, so Resumo mentions a change of
    // following only in the first announcement after it.
    connect(LAnuncio, &TAnuncio::Anunciado, this, [this] { FAcompanhamentoMudou = false; });
    // What the user changes here is spoken once the typing pauses; what
    // follows the main window is not, since that window speaks for itself.
    const auto recalcula = Protegido([this] {
        Recalcula();
        LAnuncio->AnunciaAposPausa(Resumo());
    });
    connect(FProbabilidade, &TPainelProbabilidade::Mudou, this, recalcula);
    connect(FQuantil, &TPainelQuantil::Mudou, this, recalcula);
    connect(TCConsulta, &QTabWidget::currentChanged, this, recalcula);
    connect(CBAcumulada, &QCheckBox::toggled, this, Protegido([this] { DesenhaGrafico(); }));
    connect(FAproximacao, &TPainelAproximacao::Mudou, this, Protegido([this] { DesenhaGrafico(); }));
    // A new digit count reformats the moments already computed and then recomputes everything that
    // formats numbers.
    connect(SEAlgarismos, &QSpinBox::valueChanged, this, Protegido([this] {
                GBMomentos->Mostra(Formato());
                Recalcula();
                LAnuncio->AnunciaAposPausa(Resumo());
            }));
    // A click or a drag on the chart moves a, or the nearer of a and b.
    connect(CHGrafico, &TGraficoAnalise::PontoEscolhido, this, [this](double x) {
        // A point on the chart is ignored while the quantile tab is active or no distribution
        // could be built.
        if (!ConsultandoQuantil() && FVerdadeira)
            FProbabilidade->MoveLimite(x, FVerdadeira->Discreta());
    });
    connect(FQuantil, &TPainelQuantil::UsarEmX, this, Protegido([this] {
                // The quantile goes to the main window's x only when a result exists and the main
                // window is on this page with these parameters.
                if (FVerdadeira && FQuantil->Resultado() && RecusaDaOrigem().empty())
                    FOrigem.UsaEmX(FQuantil->TextoParaX());
            }));
    LigaParametros();
}

// What the user does to the distribution or its parameters here is the
// window's own from then on; the origin learns nothing of it.
void TFormAnalise::LigaParametros()
{
    // Any edit here stops following, rebuilds from the fields here, and announces the result.
    const auto proprio = [this] {
        PoeAcompanhamento(false);
        Reconstroi();
        LAnuncio->AnunciaAposPausa(Resumo());
    };
    connect(FParametros, &TParametrosDaAnalise::ParametroEditado, this, Protegido(proprio));
    // A distribution chosen here starts from the main window's row of its
    // page, without x: x is the point of the main window's own question.
    connect(FParametros, &TParametrosDaAnalise::DistribuicaoEscolhida, this, Protegido([this, proprio] {
                FX.reset();
                const TPagina& pagina = FParametros->Pagina();
                // Only the first three of the row's six values are parameters; Atualiza reads x
                // from the fourth.
                const std::array<Real, 6> linha = FOrigem.MemoriaDaPagina(pagina);
                FParametros->Poe(pagina, {linha[0], linha[1], linha[2]});
                proprio();
            }));
    connect(FParametros, &TParametrosDaAnalise::Acompanhar, this, Protegido([this] {
                PoeAcompanhamento(true);
                Atualiza();
                LAnuncio->AnunciaAposPausa(Resumo());
            }));
}

void TFormAnalise::PoeAcompanhamento(bool acompanha)
{
    // The flag is set only on a real change, so repeating the same state announces nothing new.
    if (FAcompanha != acompanha)
        FAcompanhamentoMudou = true;
    FAcompanha = acompanha;
    FParametros->MostraAcompanhamento(acompanha);
}

// Esc closes the window, as it closes a dialog; it reaches it when the
// field that has the focus leaves it alone.
void TFormAnalise::keyPressEvent(QKeyEvent* evento)
{
    // Only a plain Esc closes; with modifiers the key goes on to the base class.
    if (evento->key() == Qt::Key_Escape && evento->modifiers() == Qt::NoModifier)
        close();
    else
        QWidget::keyPressEvent(evento);
}

void TFormAnalise::closeEvent(QCloseEvent* evento)
{
    GuardaLugar(*this);
    QWidget::closeEvent(evento);
}

void TFormAnalise::Atualiza()
{
    // Not following: the parameters stay, but the "use in x" permission is refreshed, since the
    // main window may now match them or no longer do so.
    if (!FAcompanha) {
        FQuantil->PermiteUsarEmX(FParametros->Pagina(), RecusaDaOrigem());
        return;
    }
    const std::array<Real, 6> linha = FOrigem.MemoriaAtiva();
    FX = linha[3];
    FParametros->Poe(FOrigem.PaginaAtiva(), {linha[0], linha[1], linha[2]});
    // The probability query's limits start at x, written in the general number format.
    FProbabilidade->PoeLimites(QString::fromStdString(GeneralText(linha[3])));
    Reconstroi();
}

void TFormAnalise::Reconstroi()
{
    // Both are cleared first, so a failed build leaves no stale distribution and FFalhaDaPagina
    // holds only this attempt's message.
    FVerdadeira.reset();
    FFalhaDaPagina.clear();
    const TPagina& pagina = FParametros->Pagina();
    const QString distribuicao = FParametros->Descricao();
    LCabecalho->setText(distribuicao + (FX ? ", x = " + QString::fromStdString(GeneralText(*FX)) : QString()));
    // valores stays empty when the fields cannot be read, and holds values when only building the
    // distribution fails; the approximation panel is given that difference.
    std::optional<std::array<Real, 3>> valores;
    try {
        valores = FParametros->Valores();
        FVerdadeira = CriaVerdadeira(pagina, (*valores)[0], (*valores)[1], (*valores)[2]);
    } catch (const std::exception& e) {
        FFalhaDaPagina = TextoDaFalha(e);
    }
    FAproximacao->PoeDistribuicao(pagina, valores);
    FTabela->PoeDistribuicao(FVerdadeira, distribuicao);
    GBMomentos->Calcula(FVerdadeira.get());
    GBMomentos->Mostra(Formato());
    Recalcula();
}

std::string TFormAnalise::RecusaDaOrigem() const
{
    const TPagina& pagina = FParametros->Pagina();
    // Pages are compared by address, that is, by page object.
    if (&pagina != &FOrigem.PaginaAtiva())
        return "A janela principal está em outra distribuição";
    const std::array<Real, 6> linha = FOrigem.MemoriaAtiva();
    try {
        const std::array<Real, 3> valores = FParametros->Valores();
        // The three values must equal the row's first three exactly. Fields that cannot be read
        // throw Exception, which falls through to "other parameters".
        if (std::equal(valores.begin(), valores.end(), linha.begin()))
            return {};
    } catch (const Exception&) {
    }
    return "A janela principal tem outros parâmetros";
}

void TFormAnalise::Recalcula()
{
    const TFormatoDaAnalise formato = Formato();
    FProbabilidade->Consulta(FVerdadeira.get(), formato);
    FAproximacao->Consulta(FProbabilidade->Resultado(), FProbabilidade->Descricao(), FProbabilidade->TextoDoValor(),
                           formato);
    // With no distribution, discreteness comes from the page's own flag.
    const bool discreta = FVerdadeira ? FVerdadeira->Discreta() : FParametros->Pagina().Discreta;
    FQuantil->Consulta(FVerdadeira.get(), discreta, formato);
    FQuantil->PermiteUsarEmX(FParametros->Pagina(), RecusaDaOrigem());
    FTabela->PoeAlgarismos(formato.Algarismos);
    // The table's region and its text follow the active query tab, as the chart's do.
    FTabela->PoeRegiao(Regiao(), Sombreado());
    DesenhaGrafico();
    MostraMensagens();
}

void TFormAnalise::DesenhaGrafico()
{
    // With no distribution, any pending point calculation is cancelled and the chart cleared,
    // while its description still names the distribution from the header.
    if (!FVerdadeira) {
        FCalculoDoGrafico->Cancela();
        PoeTexto(LNota, QString());
        CHGrafico->Limpa();
        PoeDescricao(CHGrafico, LCabecalho->text());
        return;
    }
    std::vector<TFaixa> faixas;
    std::vector<TMarca> marcas;
    // Marks go in the order x, then the quantile's points or the probability's limits.
    if (FX)
        marcas.push_back({"x", *FX});
    if (ConsultandoQuantil() && FQuantil->Resultado()) {
        faixas = FQuantil->Resultado()->Faixas;
        const std::vector<TMarca> pontos = FQuantil->Pontos();
        marcas.insert(marcas.end(), pontos.begin(), pontos.end());
    } else if (!ConsultandoQuantil() && FProbabilidade->Resultado()) {
        faixas = FProbabilidade->Resultado()->Faixas;
        const std::vector<TMarca> limites = FProbabilidade->Limites();
        marcas.insert(marcas.end(), limites.begin(), limites.end());
    }
    const QString sombreado = Sombreado();
    const std::optional<TAproximacaoNormal> aproximacao = FAproximacao->Desenhada();
    const QString curva = aproximacao ? "; curva da normal " + QString::fromStdString(aproximacao->Nome(6)) : QString();
    const QString descricao = LCabecalho->text() + (sombreado.isEmpty() ? "" : "; área sombreada: " + sombreado) + curva;
    // The point calculation captures copies, so it uses the distribution, region and marks as they
    // were at the request, and the copied FVerdadeira pointer keeps the distribution alive.
    FCalculoDoGrafico->Pede(
        [verdadeira = FVerdadeira, faixas = std::move(faixas), marcas = std::move(marcas), aproximacao,
         acumulada = CBAcumulada->isChecked()] {
            // The checkbox chooses F(x) points over the density or mass points.
            TPontosDoGrafico pontos = acumulada ? CalculaPontosAcumulados(*verdadeira, faixas, marcas)
                                                : CalculaPontos(*verdadeira, faixas, marcas);
            if (aproximacao)
                AcrescentaAproximacao(pontos, *aproximacao);
            return pontos;
        },
        [this, sombreado, descricao](const TPontosDoGrafico* pontos, const std::exception_ptr& falha) {
            try {
                if (falha)
                    std::rethrow_exception(falha);
                CHGrafico->Mostra(*pontos, sombreado);
                PoeTexto(LNota, ComPontoFinal(pontos->Nota));
            } catch (const std::exception& e) {
                CHGrafico->Limpa();
                PoeTexto(LNota, ComPontoFinal(TextoDaFalha(e)));
            }
            PoeDescricao(CHGrafico, descricao);
        });
}

std::vector<TFaixa> TFormAnalise::Regiao() const
{
    if (ConsultandoQuantil())
        return FQuantil->Resultado() ? FQuantil->Resultado()->Faixas : std::vector<TFaixa>{};
    return FProbabilidade->Resultado() ? FProbabilidade->Resultado()->Faixas : std::vector<TFaixa>{};
}

QString TFormAnalise::Sombreado() const
{
    if (ConsultandoQuantil())
        return FQuantil->Resultado() ? FQuantil->Descricao() + ": " + FQuantil->TextoDoValor() : QString();
    return FProbabilidade->Resultado() ? FProbabilidade->Descricao() + " = " + FProbabilidade->TextoDoValor()
                                       : QString();
}

QString TFormAnalise::Resumo() const
{
    // Joins the shaded region's text and the messages with ". ", puts the follow state first only
    // after a change, drops empty parts, and turns the message label's line breaks into spaces.
    QStringList partes{Sombreado(), LMensagem->text()};
    if (FAcompanhamentoMudou)
        partes.prepend(FParametros->TextoDoAcompanhamento());
    partes.removeAll(QString());
    return partes.join(". ").replace('\n', ' ');
}

void TFormAnalise::MostraMensagens()
{
    QStringList mensagens;
    // Messages appear in this order: the page's failure, the probability, the quantile, and then
    // each moment's failure.
    for (const std::string* falha : {&std::as_const(FFalhaDaPagina), &FProbabilidade->Falha(), &FQuantil->Falha()})
        if (!falha->empty())
            mensagens.append(ComPontoFinal(*falha));
    for (const std::string& falha : GBMomentos->Falhas())
        mensagens.append(ComPontoFinal(falha));
    PoeTexto(LMensagem, mensagens.join('\n'));
}

QStringList TFormAnalise::LinhasDoResultado() const
{
    QStringList linhas{"Distribuição\t" + FParametros->Descricao()};
    if (FX)
        linhas.append("x\t" + QString::fromStdString(GeneralText(*FX)));
    if (ConsultandoQuantil())
        linhas.append(FQuantil->Descricao() + '\t' + FQuantil->TextoDoValor());
    else
        linhas.append(FProbabilidade->Descricao() + '\t' + FProbabilidade->TextoDoValor());
    // Copied rows: the distribution, x when known, the active query, then the approximation's and
    // the moments' rows.
    return linhas + FAproximacao->Linhas() + GBMomentos->Linhas();
}

bool TFormAnalise::ConsultandoQuantil() const
{
    // Index 1 is the Quantil tab, the second one added in CriaControles.
    return TCConsulta->currentIndex() == 1;
}

TFormatoDaAnalise TFormAnalise::Formato() const
{
    // Without a distribution, numbers are formatted as continuous.
    return {SEAlgarismos->value(), FVerdadeira && FVerdadeira->Discreta()};
}

void AbreAnalise(TOrigemDaAnalise& origem)
{
    // Only direct children named "FormAnalise" are searched, the name set in the constructor, so
    // the main window keeps a single analysis window.
    auto* janela = origem.Janela().findChild<TFormAnalise*>("FormAnalise", Qt::FindDirectChildrenOnly);
    if (!janela)
        janela = new TFormAnalise(origem);
    // Atualiza runs before show, so a reused window catches up.
    janela->Atualiza();
    janela->show();
    janela->raise();
    janela->activateWindow();
}
