/*
 * The calculator's main window: a fixed-size form whose tab control chooses the distribution page,
 * with X and parameter fields, a precision spin box, a percentage box and the f(x) and F(x) result
 * fields, all placed at fixed pixel positions. A page change resets the parameter buffer and
 * briefly builds the page's distribution to label and show its fields. It then restores that
 * page's saved row into the six fields. Calcular parses the parameters and X, evaluates them
 * through ValoresDoTexto, writes the formatted results and saves the row. FCampos orders the
 * fields (three parameters, X, f, F) in the same order as the memory row.
 */
#include "Principal.h"

#include "AcessoPrincipal.h"
#include "CampoResultado.h"
#include "Checked.h"
#include "Exceptions.h"
#include "ExibeFalha.h"
#include "Fabrica.h"
#include "JanelaDoGuia.h"
#include "MenuPrincipal.h"
#include "NumberText.h"
#include "PageControl.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <algorithm>

// Set by the constructor and cleared by the destructor; it is null whenever no main window exists.
TFormPrincipal* FormPrincipal = nullptr;

namespace {

const QColor AmareloClaro(255, 255, 202);

QFont FonteDaJanela()
{
    QFont fonte;
    // Verdana where it is installed; DejaVu Sans has nearly its metrics.
    fonte.setFamilies({"Verdana", "DejaVu Sans"});
    // Given in pixels, like every geometry in this window.
    fonte.setPixelSize(11);
    // Weight 40 on the old 0-99 scale, which Qt 6 maps to Normal.
    fonte.setWeight(QFont::Normal);
    return fonte;
}

void PintaFundo(QWidget* controle, const QColor& cor)
{
    QPalette cores = controle->palette();
    // Base is the palette role behind editable text, so only the field's interior turns yellow.
    cores.setColor(QPalette::Base, cor);
    controle->setPalette(cores);
}

QLineEdit* NovoCampo(QWidget* janela, const char* nome, QRect posicao)
{
    auto* campo = new QLineEdit(janela);
    campo->setObjectName(nome);
    campo->setGeometry(posicao);
    PintaFundo(campo, AmareloClaro);
    return campo;
}

CampoResultado* NovoResultado(QWidget* janela, const char* nome, QRect posicao)
{
    auto* campo = new CampoResultado(janela);
    campo->setObjectName(nome);
    campo->setGeometry(posicao);
    return campo;
}

// A label at its place; it grows to the right when the font needs more room
// than the layout gives, so no caption is ever clipped.
QLabel* NovoRotulo(QWidget* janela, const QString& texto, QRect posicao, const char* nome = "")
{
    auto* rotulo = new QLabel(texto, janela);
    rotulo->setObjectName(nome);
    // The rectangle's width is raised to the text's width when needed; a shorter text keeps the
    // given width.
    posicao.setWidth(std::max(posicao.width(), rotulo->fontMetrics().horizontalAdvance(texto)));
    rotulo->setGeometry(posicao);
    return rotulo;
}

// A parameter's label: fixed width, right-aligned against its field.
QLabel* NovoRotuloDeParametro(QWidget* janela, const char* nome, QRect posicao)
{
    auto* rotulo = new QLabel(janela);
    rotulo->setObjectName(nome);
    rotulo->setGeometry(posicao);
    rotulo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return rotulo;
}

QPushButton* NovoBotao(QWidget* janela, const char* nome, const QString& texto, const QString& dica, QRect posicao)
{
    auto* botao = new QPushButton(texto, janela);
    botao->setObjectName(nome);
    botao->setToolTip(dica);
    botao->setGeometry(posicao);
    return botao;
}

// Empties the distribution slot when a handler ends, whichever way it ends.
class Liberacao {
public:
    // Holds a reference to the slot, so the guard must not outlive the object owning it.
    explicit Liberacao(std::unique_ptr<TDistribuicao>& distribuicao) : FDistribuicao(distribuicao) {}
    ~Liberacao() { FDistribuicao.reset(); }
    Liberacao(const Liberacao&) = delete;
    Liberacao& operator=(const Liberacao&) = delete;

private:
    std::unique_ptr<TDistribuicao>& FDistribuicao;
};

std::string Texto(const QLineEdit* campo)
{
    return campo->text().toStdString();
}

} // namespace

TFormPrincipal::TFormPrincipal()
{
    // Set before anything else runs, so the steps below already find the window through the
    // global.
    FormPrincipal = this;
    CriaControles();
    InstalaMenu(*this);
    // FormCreate needs the controls, so it follows CriaControles.
    FormCreate();
    DescreveCampos(*this);
}

TFormPrincipal::~TFormPrincipal()
{
    FormPrincipal = nullptr;
}

void TFormPrincipal::CriaControles()
{
    setWindowTitle("Quelvoran (Calculadora de distribuições de probabilidade)");
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(418, 272);
    setFont(FonteDaJanela());

    PCDistro = new PageControl(this);
    PCDistro->setObjectName("PCDistro");
    // The tab control starts at (-1, -2) and is larger than the 418×272 window, so its edges
    // extend past every side of the window.
    PCDistro->setGeometry(-1, -2, 422, 277);
    for (const TPagina& pagina : Paginas())
        PCDistro->addPage(pagina.Folha, QString::fromUtf8(pagina.Legenda));

    EFPA = NovoResultado(this, "EFPA", {178, 131, 120, 21});
    BBCalcular = NovoBotao(this, "BBCalcular", "&Calcular", "Executa o cálculo da f(x) e F(x)", {179, 170, 62, 30});
    NovoRotulo(this, "F(x): Distribuição", {179, 114, 99, 13}, "LFPA");
    EX = NovoCampo(this, "EX", {80, 57, 76, 21});
    NovoRotulo(this, "X = ", {52, 61, 25, 13}, "LX");
    QLabel* titulo = NovoRotulo(this, "Parâmetros", {37, 91, 76, 13}, "LParametros");
    QFont negrito = titulo->font();
    negrito.setBold(true);
    titulo->setFont(negrito);
    // NovoRotulo measured the regular font; the width is measured again in bold, keeping at least
    // 76 pixels.
    titulo->resize(std::max(76, QFontMetrics(negrito).horizontalAdvance(titulo->text())), 13);

    CBPercentual = new QCheckBox("%", this);
    CBPercentual->setObjectName("CBPercentual");
    CBPercentual->setGeometry(339, 125, 33, 31);
    EPar1 = NovoCampo(this, "EPar1", {98, 114, 58, 21});
    EPar2 = NovoCampo(this, "EPar2", {98, 146, 58, 21});
    EPar3 = NovoCampo(this, "EPar3", {98, 179, 58, 21});
    LPar2 = NovoRotuloDeParametro(this, "LPar2", {8, 150, 85, 13});
    LPar3 = NovoRotuloDeParametro(this, "LPar3", {8, 183, 85, 13});
    NovoRotulo(this, "Precisão", {328, 58, 48, 13}, "LPrecisao");

    SEPrecisao = new QSpinBox(this);
    SEPrecisao->setObjectName("SEPrecisao");
    // The spin box uses the application's font rather than the window's 11-pixel font.
    SEPrecisao->setFont(QApplication::font());
    // Precision goes from 1 to 14 digits, starting at 4.
    SEPrecisao->setRange(1, 14);
    SEPrecisao->setValue(4);
    SEPrecisao->setGeometry(330, 78, 41, 25);
    PintaFundo(SEPrecisao, AmareloClaro);

    BBLimpar = NovoBotao(this, "BBLimpar", "&Limpar", "Limpa os campos da distribuição corrente", {259, 170, 62, 30});
    BBSair = NovoBotao(this, "BBSair", "&Sair", "Finaliza o sistema", {339, 170, 62, 30});
    NovoRotulo(this, "Percentual", {326, 114, 60, 13}, "LPercentual");
    LPar1 = NovoRotuloDeParametro(this, "LPar1", {8, 118, 85, 13});

    auto* separador = new QFrame(this);
    separador->setObjectName("Panel");
    separador->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    separador->setGeometry(11, 219, 397, 3);

    auto* aviso = new QLabel("Quelvoran, calculadora de distribuições de probabilidade, é feito pela equipe Quelvoran.", this);
    aviso->setGeometry(76, 227, 262, 39);
    aviso->setAlignment(Qt::AlignCenter);
    aviso->setWordWrap(true);
    QPalette cinza = aviso->palette();
    cinza.setColor(QPalette::WindowText, Qt::gray);
    aviso->setPalette(cinza);

    EFDP = NovoResultado(this, "EFDP", {178, 75, 120, 21});
    LFDP = NovoRotulo(this, "f(x): Densidade", {179, 58, 90, 13}, "LFDP");

    // Tab moves through these controls in array order, each linked to the next.
    QWidget* ordem[] = {PCDistro, EX, EPar1, EPar2, EPar3, SEPrecisao, EFDP, EFPA, CBPercentual, BBCalcular, BBLimpar, BBSair};
    for (std::size_t i = 1; i < std::size(ordem); ++i)
        setTabOrder(ordem[i - 1], ordem[i]);

    // If the handler throws, the emit after it is skipped, so listeners hear only of page changes
    // that completed.
    connect(PCDistro, &PageControl::currentChanged, this, Protegido([this] {
                PCDistroChange();
                emit FAvisos.PaginaMudou();
            }));
    connect(BBCalcular, &QPushButton::clicked, this, Protegido([this] {
                BBCalcularClick();
                emit FAvisos.MemoriaMudou();
            }));
    connect(BBLimpar, &QPushButton::clicked, this, Protegido([this] {
                BBLimparClick();
                emit FAvisos.MemoriaMudou();
            }));
    connect(BBSair, &QPushButton::clicked, this, Protegido([this] { BBSairClick(); }));
}

void TFormPrincipal::FormCreate()
{
    MontaCampos();
    PCDistroChange();
    ZeraParametros();
    FMemoria = {};
    EX->setFocus();
}

void TFormPrincipal::PCDistroChange()
{
    ZeraParametros();
    // The label shows "Massa" on discrete pages and "Densidade" on the others.
    LFDP->setText(Paginas()[PCDistro->currentIndex()].Discreta ? "f(x): Massa" : "f(x): Densidade");
    for (QWidget* controle : std::initializer_list<QWidget*>{EPar1, EPar2, EPar3, LPar2, LPar3, LPar1})
        controle->hide();

    // The distribution lives only for this handler; the guard resets the slot on return or on an
    // exception.
    const Liberacao liberacao(FDistribuicao);
    // Built from FParametros, which ZeraParametros has just set to zeros.
    CriaDistribuicao();
    const std::array<QLabel*, 3> rotulos{LPar1, LPar2, LPar3};
    const std::array<std::string, 3> nomes{FDistribuicao->NomeParametro1(), FDistribuicao->NomeParametro2(),
                                           FDistribuicao->NomeParametro3()};
    // Shows at most three pairs, and no more than the distribution's parameter count.
    for (std::size_t k = 0; k < 3 && k < FDistribuicao->NumParametros(); ++k) {
        rotulos[k]->setText(QString::fromStdString(nomes[k]));
        rotulos[k]->show();
        FCampos[k]->show();
    }
    DaDicasDosParametros(PaginaAtiva(), {LPar1, LPar2, LPar3});
    DaDicasDosParametros(PaginaAtiva(), {EPar1, EPar2, EPar3});
    // Pages are numbered from 1 here; false restores the page's saved row into the fields.
    TransfereMemoria(static_cast<std::uint8_t>(PCDistro->currentIndex() + 1), false);
}

// Everything that can fail comes before the first visible change: the
// results, their texts and the memory row are all made first, then shown
// and stored together.
void TFormPrincipal::BBCalcularClick()
{
    // All three fields are parsed, hidden ones too. The first invalid field takes focus, and the
    // loop stops there.
    for (std::size_t k = 0; k < 3; ++k) {
        try {
            FParametros[k] = TextToReal(Texto(FCampos[k]));
        } catch (const EConvertError&) {
            FCampos[k]->setFocus();
            throw Exception("Um ou mais parâmetros estão inválidos");
        }
    }

    TValoresDaPagina valores{};
    try {
        valores = ValoresDoTexto(PaginaAtiva(), FParametros[0], FParametros[1], FParametros[2], Texto(EX));
    } catch (const EXInvalido&) {
        EX->setFocus();
        // The EXInvalido is rethrown as it is, after X takes the focus.
        throw;
    }
    const Real x = valores.x;
    const double F = valores.F;
    const double f = valores.f;

    std::string textoFPA;
    std::string textoFDP;
    if (CBPercentual->isChecked()) {
        // In percentage mode the precision spin box is not used.
        textoFPA = FixedText(CReal(F) * 100, 4, 2);
        textoFDP = FixedText(CReal(f) * 100, 4, 2);
    } else {
        textoFPA = FixedText(F, 16, ValorPrecisao());
        textoFDP = FixedText(f, 16, ValorPrecisao());
    }
    // f and F are stored as read back from their shown texts, so the row holds the rounded values
    // shown, scaled by 100 in percentage mode.
    const std::array<Real, 6> linha{FParametros[0], FParametros[1], FParametros[2],
                                    x, TextToReal(textoFDP), TextToReal(textoFPA)};

    EFPA->setText(QString::fromStdString(textoFPA));
    EFDP->setText(QString::fromStdString(textoFDP));
    TransfereMemoria(static_cast<std::uint8_t>(PCDistro->currentIndex() + 1), true, linha);
}

void TFormPrincipal::BBLimparClick()
{
    // Sets all six fields to "0", including X and both results.
    for (QLineEdit* campo : FCampos)
        campo->setText("0");
    TransfereMemoria(static_cast<std::uint8_t>(PCDistro->currentIndex() + 1), true);
}

void TFormPrincipal::BBSairClick()
{
    QApplication::quit();
}

void TFormPrincipal::ZeraParametros()
{
    FParametros = {};
}

void TFormPrincipal::MontaCampos()
{
    FCampos = {EPar1, EPar2, EPar3, EX, EFDP, EFPA};
}

// A row is restored as the shortest texts that read back as its values, so
// the next Calcular computes with exactly what the last one used.
void TFormPrincipal::TransfereMemoria(std::uint8_t Pagina, bool Guardar, const std::array<Real, 6>& Linha)
{
    if (Guardar) {
        // Pagina counts from 1, so page index 0 uses row 0.
        FMemoria[Pagina - 1] = Linha;
    } else {
        for (std::size_t c = 0; c < 6; ++c)
            FCampos[c]->setText(QString::fromStdString(ExactGeneralText(FMemoria[Pagina - 1][c])));
    }
}

// Builds the active page's distribution from the parameter buffer, by the
// page of its tab sheet.
void TFormPrincipal::CriaDistribuicao()
{
    // The page is found from the current sheet's object name, not from the tab index.
    const TPagina& pagina = *PaginaDaFolha(PCDistro->currentPage()->objectName().toStdString());
    FDistribuicao = pagina.Classica(FParametros[0], FParametros[1], FParametros[2]);
}

// The whole number the spin edit shows, read as its value whatever digits
// its locale draws; its minimum while its text is not a whole number in
// its range.
int TFormPrincipal::ValorPrecisao() const
{
    // While the text is not acceptable, the minimum (1) is used.
    return SEPrecisao->hasAcceptableInput() ? SEPrecisao->value() : SEPrecisao->minimum();
}

const TPagina& TFormPrincipal::PaginaAtiva() const
{
    return Paginas()[static_cast<std::size_t>(PCDistro->currentIndex())];
}

std::array<Real, 6> TFormPrincipal::MemoriaAtiva() const
{
    return FMemoria[static_cast<std::size_t>(PCDistro->currentIndex())];
}

std::array<Real, 6> TFormPrincipal::MemoriaDaPagina(const TPagina& pagina) const
{
    // The row is the page's position in Paginas(), so pagina must be an element of that array.
    return FMemoria[static_cast<std::size_t>(&pagina - Paginas().data())];
}

void TFormPrincipal::UsaEmX(const QString& texto)
{
    EX->setText(texto);
}

QStringList TFormPrincipal::TextosDoResultado() const
{
    QStringList textos{QString::fromUtf8(PaginaAtiva().Legenda)};
    // The list holds the legend, the visible parameter texts, then X, f(x) and F(x).
    for (const QLineEdit* campo : {EPar1, EPar2, EPar3})
        if (!campo->isHidden())
            textos.append(campo->text());
    for (const QLineEdit* campo : std::initializer_list<const QLineEdit*>{EX, EFDP, EFPA})
        textos.append(campo->text());
    return textos;
}
