#include "Analise.h"

#include "Acessivel.h"
#include "CampoResultado.h"
#include "Copia.h"
#include "Exceptions.h"
#include "ExibeFalha.h"
#include "Fabrica.h"
#include "GraficoAnalise.h"
#include "NumberText.h"
#include "Principal.h"
#include "ProbabilityText.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

const QString SemValor = "—";
const char* const ChaveDaGeometria = "Analise/Geometria";

QSettings Preferencias()
{
    return QSettings("Quelvoran", "Quelvoran");
}

template <class T>
T* Novo(QWidget* pai, const char* nome)
{
    auto* controle = new T(pai);
    controle->setObjectName(nome);
    return controle;
}

QLineEdit* NovoCampo(QWidget* pai, const char* nome, const QString& acessivel)
{
    auto* campo = Novo<QLineEdit>(pai, nome);
    NomeiaCampo(campo, acessivel);
    return campo;
}

CampoResultado* NovoResultado(QWidget* pai, const char* nome, const QString& acessivel)
{
    auto* campo = Novo<CampoResultado>(pai, nome);
    NomeiaCampo(campo, acessivel);
    return campo;
}

Real LeValor(const QLineEdit* campo, const char* nome)
{
    try {
        return TextToReal(campo->text().toStdString());
    } catch (const EConvertError&) {
        throw Exception(std::string("Análise: O valor de ") + nome + " é inválido");
    }
}

QString Cabecalho(const TPagina& pagina, const std::array<Real, 6>& linha)
{
    const std::unique_ptr<TDistribuicao> classica = pagina.Classica(0, 0, 0);
    const std::string nomes[] = {classica->NomeParametro1(), classica->NomeParametro2(), classica->NomeParametro3()};
    QStringList parametros;
    for (std::size_t k = 0; k < classica->NumParametros(); ++k)
        parametros.append(QString::fromStdString(nomes[k]).toLower() + " = " +
                          QString::fromStdString(GeneralText(linha[k])));
    return QString::fromUtf8(pagina.Legenda) + " (" + parametros.join("; ") +
           "), x = " + QString::fromStdString(GeneralText(linha[3]));
}

} // namespace

TFormAnalise::TFormAnalise(TFormPrincipal& principal) : QWidget(&principal, Qt::Window), FPrincipal(principal)
{
    setObjectName("FormAnalise");
    setWindowTitle("Quelvoran — Análise");
    CriaControles();
    PosicionaJanela();
    // A closed window catches up when it is opened again.
    connect(&principal, &TFormPrincipal::PaginaAtualizada, this, Protegido([this] {
                if (isVisible())
                    Atualiza();
            }));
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
    LNota = Novo<QLabel>(this, "LNota");
    LNota->setWordWrap(true);
    LMensagem = Novo<QLabel>(this, "LMensagem");
    LMensagem->setWordWrap(true);
    QPalette vermelho = LMensagem->palette();
    vermelho.setColor(QPalette::WindowText, QColor(170, 0, 0));
    LMensagem->setPalette(vermelho);

    TCConsulta = Novo<QTabWidget>(this, "TCConsulta");
    TCConsulta->setAccessibleName("Consulta");

    auto* TSProbabilidade = Novo<QWidget>(TCConsulta, "TSProbabilidade");
    auto* formaProbabilidade = new QFormLayout(TSProbabilidade);
    CBTipo = Novo<QComboBox>(TSProbabilidade, "CBTipo");
    CBTipo->addItems({"P(X ≤ a)", "P(X < a)", "P(X ≥ a)", "P(X > a)", "P(a ≤ X ≤ b)", "P(X < a ou X > b)"});
    CBTipo->setAccessibleName("Tipo de probabilidade");
    CBTipo->setAccessibleDescription("A região cuja probabilidade é calculada e sombreada");
    EA = NovoCampo(TSProbabilidade, "EA", "a");
    EB = NovoCampo(TSProbabilidade, "EB", "b");
    EProbabilidade = NovoResultado(TSProbabilidade, "EProbabilidade", "Probabilidade");
    LB = Novo<QLabel>(TSProbabilidade, "LB");
    LB->setText("b");
    formaProbabilidade->addRow("Região", CBTipo);
    formaProbabilidade->addRow("a", EA);
    formaProbabilidade->addRow(LB, EB);
    formaProbabilidade->addRow("Probabilidade", EProbabilidade);
    TCConsulta->addTab(TSProbabilidade, "Probabilidade");

    auto* TSQuantil = Novo<QWidget>(TCConsulta, "TSQuantil");
    auto* formaQuantil = new QFormLayout(TSQuantil);
    EP = NovoCampo(TSQuantil, "EP", "Probabilidade p");
    EP->setText("0,95");
    EP->setToolTip("Uma fração (0,95) ou um percentual (95%)");
    RBEsquerda = Novo<QRadioButton>(TSQuantil, "RBEsquerda");
    RBEsquerda->setText("à esquerda");
    RBEsquerda->setChecked(true);
    RBDireita = Novo<QRadioButton>(TSQuantil, "RBDireita");
    RBDireita->setText("à direita");
    RBCentral = Novo<QRadioButton>(TSQuantil, "RBCentral");
    RBCentral->setText("central");
    auto* lados = new QHBoxLayout;
    for (QRadioButton* lado : {RBEsquerda, RBDireita, RBCentral})
        lados->addWidget(lado);
    EQuantil = NovoResultado(TSQuantil, "EQuantil", "Quantil");
    LRegra = Novo<QLabel>(TSQuantil, "LRegra");
    LRegra->setWordWrap(true);
    BBUsarEmX = Novo<QPushButton>(TSQuantil, "BBUsarEmX");
    BBUsarEmX->setText("&Usar em X");
    BBUsarEmX->setToolTip("Põe o quantil no campo X da janela principal");
    formaQuantil->addRow("p", EP);
    formaQuantil->addRow("Área", lados);
    formaQuantil->addRow("Quantil", EQuantil);
    formaQuantil->addRow(LRegra);
    formaQuantil->addRow(BBUsarEmX);
    TCConsulta->addTab(TSQuantil, "Quantil");

    auto* GBMomentos = Novo<QGroupBox>(this, "GBMomentos");
    GBMomentos->setTitle("Momentos");
    auto* formaMomentos = new QFormLayout(GBMomentos);
    EMedia = NovoResultado(GBMomentos, "EMedia", "Média");
    EVariancia = NovoResultado(GBMomentos, "EVariancia", "Variância");
    EDesvioPadrao = NovoResultado(GBMomentos, "EDesvioPadrao", "Desvio-padrão");
    EMediana = NovoResultado(GBMomentos, "EMediana", "Mediana");
    EModa = NovoResultado(GBMomentos, "EModa", "Moda");
    formaMomentos->addRow("Média", EMedia);
    formaMomentos->addRow("Variância", EVariancia);
    formaMomentos->addRow("Desvio-padrão", EDesvioPadrao);
    formaMomentos->addRow("Mediana", EMediana);
    formaMomentos->addRow("Moda", EModa);

    SEAlgarismos = Novo<QSpinBox>(this, "SEAlgarismos");
    SEAlgarismos->setRange(1, 18);
    SEAlgarismos->setValue(10);
    SEAlgarismos->setAccessibleName("Algarismos significativos");
    SEAlgarismos->setAccessibleDescription("Algarismos significativos dos números desta janela");
    auto* formaAlgarismos = new QFormLayout;
    formaAlgarismos->addRow("Algarismos significativos", SEAlgarismos);

    BBCopiar = Novo<QPushButton>(this, "BBCopiar");
    BBCopiar->setText("Copiar resultado");
    BBCopiar->setToolTip("Copia uma linha para planilha (Ctrl+Shift+C)");
    BBCopiar->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    BBCopiarGrafico = Novo<QPushButton>(this, "BBCopiarGrafico");
    BBCopiarGrafico->setText("Copiar gráfico");
    BBCopiarGrafico->setToolTip("Copia o gráfico como imagem");
    BBSalvarGrafico = Novo<QPushButton>(this, "BBSalvarGrafico");
    BBSalvarGrafico->setText("Salvar gráfico…");
    BBSalvarGrafico->setToolTip("Salva o gráfico em PNG ou SVG");

    auto* esquerda = new QVBoxLayout;
    esquerda->addWidget(CHGrafico, 1);
    esquerda->addWidget(LNota);
    auto* direita = new QVBoxLayout;
    direita->addWidget(TCConsulta);
    direita->addWidget(GBMomentos);
    direita->addLayout(formaAlgarismos);
    direita->addWidget(LMensagem);
    direita->addStretch(1);
    for (QPushButton* botao : {BBCopiar, BBCopiarGrafico, BBSalvarGrafico})
        direita->addWidget(botao);
    auto* corpo = new QHBoxLayout;
    corpo->addLayout(esquerda, 1);
    corpo->addLayout(direita);
    auto* janela = new QVBoxLayout(this);
    janela->addWidget(LCabecalho);
    janela->addLayout(corpo, 1);

    const auto recalcula = Protegido([this] { Recalcula(); });
    for (QLineEdit* campo : {EA, EB, EP})
        connect(campo, &QLineEdit::textChanged, this, recalcula);
    connect(CBTipo, &QComboBox::currentIndexChanged, this, recalcula);
    for (QRadioButton* lado : {RBEsquerda, RBDireita, RBCentral})
        connect(lado, &QRadioButton::toggled, this, recalcula);
    connect(TCConsulta, &QTabWidget::currentChanged, this, recalcula);
    connect(SEAlgarismos, &QSpinBox::valueChanged, this, Protegido([this] {
                MostraMomentos();
                Recalcula();
            }));
    connect(BBUsarEmX, &QPushButton::clicked, this, Protegido([this] { UsarEmXClick(); }));
    connect(BBCopiar, &QPushButton::clicked, this, Protegido([this] { CopiaLinha(TextosDoResultado()); }));
    connect(BBCopiarGrafico, &QPushButton::clicked, this, Protegido([this] { CHGrafico->CopiaImagem(); }));
    connect(BBSalvarGrafico, &QPushButton::clicked, this, Protegido([this] { SalvarGraficoClick(); }));
}

// Where the user left it last time; the first time, beside the main window,
// moved left as far as needed to stay on the screen.
void TFormAnalise::PosicionaJanela()
{
    if (restoreGeometry(Preferencias().value(ChaveDaGeometria).toByteArray()))
        return;
    const QRect tela = FPrincipal.screen()->availableGeometry();
    // This window's frame will be as thick as the main window's.
    const QSize moldura = FPrincipal.frameGeometry().size() - FPrincipal.size();
    resize(std::min(880, tela.width() - moldura.width()), std::min(560, tela.height() - moldura.height()));
    QPoint lugar = FPrincipal.frameGeometry().topRight() + QPoint(12, 0);
    lugar.setX(std::max(tela.left(), std::min(lugar.x(), tela.right() + 1 - width() - moldura.width())));
    lugar.setY(std::max(tela.top(), std::min(lugar.y(), tela.bottom() + 1 - height() - moldura.height())));
    move(lugar);
}

void TFormAnalise::GuardaGeometria() const
{
    Preferencias().setValue(ChaveDaGeometria, saveGeometry());
}

void TFormAnalise::closeEvent(QCloseEvent* evento)
{
    GuardaGeometria();
    QWidget::closeEvent(evento);
}

void TFormAnalise::Atualiza()
{
    const TPagina& pagina = FPrincipal.PaginaAtiva();
    const std::array<Real, 6> linha = FPrincipal.MemoriaAtiva();
    FVerdadeira.reset();
    FFalhaDaPagina.clear();
    FX = linha[3];
    LCabecalho->setText(Cabecalho(pagina, linha));
    try {
        FVerdadeira = CriaVerdadeira(pagina, linha[0], linha[1], linha[2]);
    } catch (const std::exception& e) {
        FFalhaDaPagina = e.what();
    }
    FMomentos = {};
    if (FVerdadeira) {
        const TVerdadeira& v = *FVerdadeira;
        const auto calcula = [](TMomento& momento, auto calculo) {
            try {
                momento.Valor = calculo();
            } catch (const std::exception& e) {
                momento.Falha = e.what();
            }
        };
        calcula(FMomentos[0], [&] { return v.Media(); });
        calcula(FMomentos[1], [&] { return v.Variancia(); });
        calcula(FMomentos[2], [&] { return v.DesvioPadrao(); });
        calcula(FMomentos[3], [&] { return std::optional<Real>(v.Mediana()); });
        calcula(FMomentos[4], [&] { return v.Moda(); });
    }
    const QString x = QString::fromStdString(GeneralText(linha[3]));
    for (QLineEdit* campo : {EA, EB}) {
        const QSignalBlocker bloqueio(campo);
        campo->setText(x);
    }
    MostraMomentos();
    Recalcula();
}

void TFormAnalise::Recalcula()
{
    ConsultaProbabilidade();
    ConsultaQuantil();
    DesenhaGrafico();
    MostraMensagens();
}

void TFormAnalise::MostraMomentos()
{
    const std::array<CampoResultado*, 5> campos{EMedia, EVariancia, EDesvioPadrao, EMediana, EModa};
    for (std::size_t k = 0; k < campos.size(); ++k) {
        const TMomento& momento = FMomentos[k];
        if (!FVerdadeira || !momento.Falha.empty())
            campos[k]->setText(SemValor);
        else if (!momento.Valor)
            campos[k]->setText("não existe");
        else
            campos[k]->setText(k >= 3 ? Ponto(*momento.Valor) : Numero(*momento.Valor));
    }
}

bool TFormAnalise::ConsultaDoisLados() const
{
    const TTipoProbabilidade tipo = TipoEscolhido();
    return tipo == TTipoProbabilidade::EntreAeB || tipo == TTipoProbabilidade::ForaDeAeB;
}

void TFormAnalise::ConsultaProbabilidade()
{
    FProbabilidade.reset();
    FFalhaDaProbabilidade.clear();
    EB->setEnabled(ConsultaDoisLados());
    LB->setEnabled(ConsultaDoisLados());
    EProbabilidade->setText(SemValor);
    if (!FVerdadeira)
        return;
    try {
        const Real a = LeValor(EA, "a");
        const Real b = ConsultaDoisLados() ? LeValor(EB, "b") : a;
        FProbabilidade = CalculaProbabilidade(*FVerdadeira, TipoEscolhido(), a, b);
        EProbabilidade->setText(Numero(FProbabilidade->Valor));
    } catch (const std::exception& e) {
        FFalhaDaProbabilidade = e.what();
    }
}

void TFormAnalise::ConsultaQuantil()
{
    FQuantil.reset();
    FFalhaDoQuantil.clear();
    EQuantil->setText(SemValor);
    BBUsarEmX->setEnabled(false);
    const bool discreta = FVerdadeira ? FVerdadeira->Discreta() : FPrincipal.PaginaAtiva().Discreta;
    switch (LadoEscolhido()) {
    case TLadoQuantil::Esquerda:
        LRegra->setText(discreta ? "Menor k com P(X ≤ k) ≥ p" : "O x com P(X ≤ x) = p");
        break;
    case TLadoQuantil::Direita:
        LRegra->setText(discreta ? "Menor k com P(X > k) ≤ p" : "O x com P(X > x) = p");
        break;
    case TLadoQuantil::Central:
        LRegra->setText(discreta ? "De menor k com P(X ≤ k) ≥ (1 − p)/2 a menor k com P(X > k) ≤ (1 − p)/2"
                                 : "De x₁ a x₂ com P(X < x₁) = P(X > x₂) = (1 − p)/2");
        break;
    }
    if (!FVerdadeira)
        return;
    try {
        Real p = 0;
        try {
            p = TextToProbability(EP->text().toStdString());
        } catch (const EConvertError&) {
            throw Exception("Análise: O valor de p é inválido");
        }
        FQuantil = CalculaQuantil(*FVerdadeira, LadoEscolhido(), p);
        if (LadoEscolhido() == TLadoQuantil::Central) {
            EQuantil->setText(Ponto(FQuantil->Inferior) + " a " + Ponto(FQuantil->Superior));
        } else {
            EQuantil->setText(Ponto(FQuantil->Inferior));
            BBUsarEmX->setEnabled(true);
        }
    } catch (const std::exception& e) {
        FFalhaDoQuantil = e.what();
    }
}

void TFormAnalise::DesenhaGrafico()
{
    LNota->clear();
    if (!FVerdadeira) {
        CHGrafico->Limpa();
        CHGrafico->setAccessibleDescription(LCabecalho->text());
        return;
    }
    std::vector<TFaixa> faixas;
    QString sombreado;
    if (ConsultandoQuantil() && FQuantil) {
        faixas = FQuantil->Faixas;
        sombreado = DescricaoDoQuantil() + ": " + EQuantil->text();
    } else if (!ConsultandoQuantil() && FProbabilidade) {
        faixas = FProbabilidade->Faixas;
        sombreado = DescricaoDaProbabilidade() + " = " + EProbabilidade->text();
    }
    std::vector<Real> marcas;
    if (FX)
        marcas.push_back(*FX);
    for (const TFaixa& faixa : faixas)
        for (const Real ponta : {faixa.Inicio, faixa.Fim})
            if (std::isfinite(ponta))
                marcas.push_back(ponta);
    try {
        const TPontosDoGrafico pontos = CalculaPontos(*FVerdadeira, faixas, marcas);
        CHGrafico->Mostra(pontos, FX ? std::optional<double>(static_cast<double>(*FX)) : std::nullopt);
        LNota->setText(ComPontoFinal(pontos.Nota));
    } catch (const std::exception& e) {
        CHGrafico->Limpa();
        LNota->setText(ComPontoFinal(e.what()));
    }
    CHGrafico->setAccessibleDescription(LCabecalho->text() +
                                        (sombreado.isEmpty() ? QString() : "; área sombreada: " + sombreado));
}

void TFormAnalise::MostraMensagens()
{
    QStringList mensagens;
    for (const std::string* falha : {&FFalhaDaPagina, &FFalhaDaProbabilidade, &FFalhaDoQuantil})
        if (!falha->empty())
            mensagens.append(ComPontoFinal(*falha));
    for (const TMomento& momento : FMomentos)
        if (!momento.Falha.empty())
            mensagens.append(ComPontoFinal(momento.Falha));
    LMensagem->setText(mensagens.join('\n'));
}

void TFormAnalise::UsarEmXClick()
{
    if (!FQuantil || !FVerdadeira)
        return;
    FPrincipal.UsaEmX(QString::fromStdString(GeneralText(FQuantil->Inferior, 18)));
}

void TFormAnalise::SalvarGraficoClick()
{
    const QString arquivo = QFileDialog::getSaveFileName(this, "Salvar gráfico", QString(),
                                                         "Imagem PNG (*.png);;Desenho SVG (*.svg)");
    if (!arquivo.isEmpty())
        CHGrafico->Salva(arquivo);
}

QStringList TFormAnalise::TextosDoResultado() const
{
    QStringList textos = FPrincipal.TextosDoResultado();
    if (FProbabilidade)
        textos << DescricaoDaProbabilidade() << EProbabilidade->text();
    if (FQuantil) {
        textos << DescricaoDoQuantil() << Ponto(FQuantil->Inferior);
        if (LadoEscolhido() == TLadoQuantil::Central)
            textos << Ponto(FQuantil->Superior);
    }
    return textos;
}

TTipoProbabilidade TFormAnalise::TipoEscolhido() const
{
    return static_cast<TTipoProbabilidade>(CBTipo->currentIndex());
}

TLadoQuantil TFormAnalise::LadoEscolhido() const
{
    if (RBDireita->isChecked())
        return TLadoQuantil::Direita;
    return RBCentral->isChecked() ? TLadoQuantil::Central : TLadoQuantil::Esquerda;
}

bool TFormAnalise::ConsultandoQuantil() const
{
    return TCConsulta->currentIndex() == 1;
}

QString TFormAnalise::Numero(Real valor) const
{
    return QString::fromStdString(GeneralText(valor, SEAlgarismos->value()));
}

// A point of the axis: whole numbers on a discrete page keep all their digits.
QString TFormAnalise::Ponto(Real valor) const
{
    return FVerdadeira && FVerdadeira->Discreta() ? QString::fromStdString(GeneralText(valor, 18)) : Numero(valor);
}

QString TFormAnalise::DescricaoDaProbabilidade() const
{
    const QString a = EA->text().trimmed();
    const QString b = EB->text().trimmed();
    switch (TipoEscolhido()) {
    case TTipoProbabilidade::AteA:
        return "P(X ≤ " + a + ")";
    case TTipoProbabilidade::AntesDeA:
        return "P(X < " + a + ")";
    case TTipoProbabilidade::DesdeA:
        return "P(X ≥ " + a + ")";
    case TTipoProbabilidade::AlemDeA:
        return "P(X > " + a + ")";
    case TTipoProbabilidade::EntreAeB:
        return "P(" + a + " ≤ X ≤ " + b + ")";
    case TTipoProbabilidade::ForaDeAeB:
        break;
    }
    return "P(X < " + a + " ou X > " + b + ")";
}

QString TFormAnalise::DescricaoDoQuantil() const
{
    const QString p = EP->text().trimmed();
    switch (LadoEscolhido()) {
    case TLadoQuantil::Esquerda:
        return "Quantil à esquerda de " + p;
    case TLadoQuantil::Direita:
        return "Quantil à direita de " + p;
    case TLadoQuantil::Central:
        break;
    }
    return "Intervalo central de " + p;
}

void AbreAnalise(TFormPrincipal& principal)
{
    auto* janela = principal.findChild<TFormAnalise*>("FormAnalise", Qt::FindDirectChildrenOnly);
    if (!janela)
        janela = new TFormAnalise(principal);
    janela->Atualiza();
    janela->show();
    janela->raise();
    janela->activateWindow();
}
