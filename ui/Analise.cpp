#include "Analise.h"

#include "Acessivel.h"
#include "AcoesDaAnalise.h"
#include "Anuncio.h"
#include "CalculoDoGrafico.h"
#include "ExibeFalha.h"
#include "GraficoAnalise.h"
#include "JanelaDoGuia.h"
#include "NumberText.h"
#include "PainelAproximacao.h"
#include "PainelMomentos.h"
#include "PontosAcumulados.h"
#include "PainelProbabilidade.h"
#include "PainelTabela.h"
#include "PainelQuantil.h"

#include <QAction>
#include <QCheckBox>
#include <QKeyEvent>
#include <QFormLayout>
#include <QLabel>
#include <QScreen>
#include <QSettings>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

const char* const ChaveDaGeometria = "Analise/Geometria";

QSettings Preferencias()
{
    return QSettings("Quelvoran", "Quelvoran");
}

// "Exponencial (média = 2)": the distribution and its parameters.
QString Distribuicao(const TPagina& pagina, const std::array<Real, 6>& linha)
{
    const std::unique_ptr<TDistribuicao> classica = pagina.Classica(0, 0, 0);
    const std::string nomes[] = {classica->NomeParametro1(), classica->NomeParametro2(), classica->NomeParametro3()};
    QStringList parametros;
    for (std::size_t k = 0; k < classica->NumParametros(); ++k)
        parametros.append(QString::fromStdString(nomes[k]).toLower() + " = " +
                          QString::fromStdString(GeneralText(linha[k])));
    return QString::fromUtf8(pagina.Legenda) + " (" + parametros.join("; ") + ")";
}

} // namespace

TFormAnalise::TFormAnalise(TOrigemDaAnalise& origem) : QWidget(&origem.Janela(), Qt::Window), FOrigem(origem)
{
    setObjectName("FormAnalise");
    setWindowTitle("Quelvoran — Análise");
    CriaControles();
    PosicionaJanela();
    // A closed window catches up when it is opened again.
    const auto segue = Protegido([this] {
        if (isVisible())
            Atualiza();
    });
    connect(&origem.Avisos(), &TAvisosDaOrigem::PaginaMudou, this, segue);
    connect(&origem.Avisos(), &TAvisosDaOrigem::MemoriaMudou, this, segue);
}

TFormAnalise::~TFormAnalise()
{
    GuardaGeometria();
}

void TFormAnalise::CriaControles()
{
    LCabecalho = Novo<QLabel>(this, "LCabecalho");
    QFont negrito = LCabecalho->font();
    negrito.setBold(true);
    LCabecalho->setFont(negrito);
    LCabecalho->setWordWrap(true);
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
    SEAlgarismos->setRange(1, 18);
    SEAlgarismos->setValue(10);
    SEAlgarismos->setAccessibleName("Algarismos significativos");
    SEAlgarismos->setAccessibleDescription("Algarismos significativos dos números desta janela");
    auto* formaAlgarismos = new QFormLayout;
    formaAlgarismos->addRow("Algarismos significativos", SEAlgarismos);

    // A picture of the chart waits for its last points, so it shows what
    // the numbers say.
    auto* acoes = new TAcoesDaAnalise(this, *CHGrafico, [this] { return LinhasDoResultado(); }, [this] {
        FCalculoDoGrafico->Conclui();
        return LCabecalho->text() + (Sombreado().isEmpty() ? QString() : " — " + Sombreado());
    });
    // F1 opens the main window's guide, so both windows share one.
    auto* AcaoGuia = new QAction(this);
    AcaoGuia->setObjectName("AcaoGuia");
    AcaoGuia->setShortcut(Qt::Key_F1);
    addAction(AcaoGuia);
    connect(AcaoGuia, &QAction::triggered, this, [this] { MostraGuia(FOrigem.Janela(), FOrigem.PaginaAtiva()); });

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
    janela->addLayout(corpo, 1);

    LAnuncio = new TAnuncio(this);
    FCalculoDoGrafico = new TCalculoDoGrafico(this);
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
    connect(SEAlgarismos, &QSpinBox::valueChanged, this, Protegido([this] {
                GBMomentos->Mostra(Formato());
                Recalcula();
                LAnuncio->AnunciaAposPausa(Resumo());
            }));
    // A click or a drag on the chart moves a, or the nearer of a and b.
    connect(CHGrafico, &TGraficoAnalise::PontoEscolhido, this, [this](double x) {
        if (!ConsultandoQuantil() && FVerdadeira)
            FProbabilidade->MoveLimite(x, FVerdadeira->Discreta());
    });
    connect(FQuantil, &TPainelQuantil::UsarEmX, this, Protegido([this] {
                if (FVerdadeira && FQuantil->Resultado())
                    FOrigem.UsaEmX(FQuantil->TextoParaX());
            }));
}

// Where the user left it last time; the first time, beside the main window:
// on its right, else on its left, else narrowed to the wider side; over it
// only when not even the narrowest window fits beside it.
void TFormAnalise::PosicionaJanela()
{
    if (restoreGeometry(Preferencias().value(ChaveDaGeometria).toByteArray()))
        return;
    const QWidget& principal = FOrigem.Janela();
    const QRect tela = principal.screen()->availableGeometry();
    const QRect ocupado = principal.frameGeometry();
    // This window's frame will be as thick as the main window's.
    const QSize moldura = ocupado.size() - principal.size();
    constexpr int Espaco = 12;
    resize(std::min(880, tela.width() - moldura.width()), std::min(560, tela.height() - moldura.height()));
    const int aDireita = tela.right() - ocupado.right() - Espaco;
    const int aEsquerda = ocupado.left() - Espaco - tela.left();
    const int minima = minimumSizeHint().width() + moldura.width();
    int largura = width() + moldura.width();
    if (aDireita < largura && aEsquerda < largura && std::max(aDireita, aEsquerda) >= minima) {
        largura = std::max(aDireita, aEsquerda);
        resize(largura - moldura.width(), height());
    }
    QPoint lugar(aDireita >= largura || aEsquerda < largura ? ocupado.right() + 1 + Espaco
                                                            : ocupado.left() - Espaco - largura,
                 ocupado.top());
    lugar.setX(std::max(tela.left(), std::min(lugar.x(), tela.right() + 1 - width() - moldura.width())));
    lugar.setY(std::max(tela.top(), std::min(lugar.y(), tela.bottom() + 1 - height() - moldura.height())));
    move(lugar);
}

void TFormAnalise::GuardaGeometria() const
{
    Preferencias().setValue(ChaveDaGeometria, saveGeometry());
}

// Esc and Ctrl+W close the window, as they close a dialog; they reach it
// when the field that has the focus leaves them alone.
void TFormAnalise::keyPressEvent(QKeyEvent* evento)
{
    if (evento->key() == Qt::Key_Escape && evento->modifiers() == Qt::NoModifier)
        close();
    else if (evento->key() == Qt::Key_W && evento->modifiers() == Qt::ControlModifier)
        close();
    else
        QWidget::keyPressEvent(evento);
}

void TFormAnalise::closeEvent(QCloseEvent* evento)
{
    GuardaGeometria();
    QWidget::closeEvent(evento);
}

void TFormAnalise::Atualiza()
{
    const TPagina& pagina = FOrigem.PaginaAtiva();
    const std::array<Real, 6> linha = FOrigem.MemoriaAtiva();
    FVerdadeira.reset();
    FFalhaDaPagina.clear();
    FX = linha[3];
    FDistribuicao = Distribuicao(pagina, linha);
    LCabecalho->setText(FDistribuicao + ", x = " + QString::fromStdString(GeneralText(linha[3])));
    try {
        FVerdadeira = CriaVerdadeira(pagina, linha[0], linha[1], linha[2]);
    } catch (const std::exception& e) {
        FFalhaDaPagina = TextoDaFalha(e);
    }
    FAproximacao->PoeDistribuicao(pagina, linha[0], linha[1], linha[2]);
    FTabela->PoeDistribuicao(FVerdadeira, FDistribuicao);
    GBMomentos->Calcula(FVerdadeira.get());
    FProbabilidade->PoeLimites(QString::fromStdString(GeneralText(linha[3])));
    GBMomentos->Mostra(Formato());
    Recalcula();
}

void TFormAnalise::Recalcula()
{
    const TFormatoDaAnalise formato = Formato();
    FProbabilidade->Consulta(FVerdadeira.get(), formato);
    FAproximacao->Consulta(FProbabilidade->Resultado(), FProbabilidade->Descricao(), FProbabilidade->TextoDoValor(),
                           formato);
    const bool discreta = FVerdadeira ? FVerdadeira->Discreta() : FOrigem.PaginaAtiva().Discreta;
    FQuantil->Consulta(FVerdadeira.get(), discreta, formato);
    FQuantil->PermiteUsarEmX(FOrigem.PaginaAtiva());
    FTabela->PoeAlgarismos(formato.Algarismos);
    FTabela->PoeRegiao(Regiao(), Sombreado());
    DesenhaGrafico();
    MostraMensagens();
}

void TFormAnalise::DesenhaGrafico()
{
    if (!FVerdadeira) {
        FCalculoDoGrafico->Cancela();
        PoeTexto(LNota, QString());
        CHGrafico->Limpa();
        PoeDescricao(CHGrafico, LCabecalho->text());
        return;
    }
    std::vector<TFaixa> faixas;
    std::vector<TMarca> marcas;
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
    // The normal is a value of its own, so its curve joins the points on
    // the chart's thread.
    const std::optional<TAproximacaoNormal> aproximacao = FAproximacao->Desenhada();
    const QString curva =
        aproximacao ? "; curva da normal " + QString::fromStdString(aproximacao->Nome(6)) : QString();
    const QString descricao =
        LCabecalho->text() + (sombreado.isEmpty() ? QString() : "; área sombreada: " + sombreado) + curva;
    FCalculoDoGrafico->Pede(
        [verdadeira = FVerdadeira, faixas = std::move(faixas), marcas = std::move(marcas), aproximacao,
         acumulada = CBAcumulada->isChecked()] {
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

bool TFormAnalise::GraficoEmDia() const
{
    return FCalculoDoGrafico->EmDia();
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
    QStringList partes{Sombreado(), LMensagem->text()};
    partes.removeAll(QString());
    return partes.join(". ").replace('\n', ' ');
}

void TFormAnalise::MostraMensagens()
{
    QStringList mensagens;
    for (const std::string* falha : {&std::as_const(FFalhaDaPagina), &FProbabilidade->Falha(), &FQuantil->Falha()})
        if (!falha->empty())
            mensagens.append(ComPontoFinal(*falha));
    for (const std::string& falha : GBMomentos->Falhas())
        mensagens.append(ComPontoFinal(falha));
    PoeTexto(LMensagem, mensagens.join('\n'));
}

QStringList TFormAnalise::LinhasDoResultado() const
{
    QStringList linhas{"Distribuição\t" + FDistribuicao, "x\t" + QString::fromStdString(GeneralText(FX.value_or(0)))};
    if (ConsultandoQuantil())
        linhas.append(FQuantil->Descricao() + '\t' + FQuantil->TextoDoValor());
    else
        linhas.append(FProbabilidade->Descricao() + '\t' + FProbabilidade->TextoDoValor());
    return linhas + FAproximacao->Linhas() + GBMomentos->Linhas();
}

bool TFormAnalise::ConsultandoQuantil() const
{
    return TCConsulta->currentIndex() == 1;
}

TFormatoDaAnalise TFormAnalise::Formato() const
{
    return {SEAlgarismos->value(), FVerdadeira && FVerdadeira->Discreta()};
}

void AbreAnalise(TOrigemDaAnalise& origem)
{
    auto* janela = origem.Janela().findChild<TFormAnalise*>("FormAnalise", Qt::FindDirectChildrenOnly);
    if (!janela)
        janela = new TFormAnalise(origem);
    janela->Atualiza();
    janela->show();
    janela->raise();
    janela->activateWindow();
}
