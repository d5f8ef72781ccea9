/*
 * Holds the analysis window's own choice of distribution and its parameter texts. It has one row
 * with the page list and three labelled fields, and a second row with the follow status and the
 * button that restores it. Poe writes a page and its values with signals blocked. A choice made by
 * the user in the list runs MostraPagina and emits DistribuicaoEscolhida, and field edits emit
 * ParametroEditado. MostraPagina takes the parameter names and count from a distribution the page
 * builds from zeros. Valores and Descricao read the fields back as numbers or as text.
 */
#include "ParametrosDaAnalise.h"

#include "Acessivel.h"
#include "ControlesDaAnalise.h"
#include "Exceptions.h"
#include "JanelaDoGuia.h"
#include "NumberText.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Object names indexed by parameter position, matching FCampos and FRotulos.
const char* const NomesDosCampos[] = {"EParametro1", "EParametro2", "EParametro3"};
const char* const NomesDosRotulos[] = {"LParametro1", "LParametro2", "LParametro3"};

// The page's parameter names as its labels show them.
std::array<QString, 3> NomesDosParametros(const TPagina& pagina)
{
    // Built only to read its three names; the unique_ptr frees it on return.
    const std::unique_ptr<TDistribuicao> classica = pagina.Classica(0, 0, 0);
    return {QString::fromStdString(classica->NomeParametro1()), QString::fromStdString(classica->NomeParametro2()),
            QString::fromStdString(classica->NomeParametro3())};
}

} // namespace

TParametrosDaAnalise::TParametrosDaAnalise(QWidget* pai) : QWidget(pai)
{
    setObjectName("Parametros");
    setAccessibleName("Parâmetros");
    // One line of fields and the following state under it, with no frame:
    // the window's height goes to the chart and the panels.
    auto* campos = new QHBoxLayout;
    CBDistribuicao = Novo<QComboBox>(this, "CBDistribuicao");
    for (const TPagina& pagina : Paginas())
        CBDistribuicao->addItem(QString::fromUtf8(pagina.Legenda));
    CBDistribuicao->setAccessibleDescription("A distribuição analisada nesta janela");
    // As with the region: readers hear the choice through the label's name.
    LDistribuicao = Novo<QLabel>(this, "LDistribuicao");
    LDistribuicao->setText("&Distribuição");
    LDistribuicao->setBuddy(CBDistribuicao);
    campos->addWidget(LDistribuicao);
    campos->addWidget(CBDistribuicao);
    // All three pairs always exist; MostraPagina hides the ones past the page's parameter count.
    for (std::size_t k = 0; k < 3; ++k) {
        FRotulos[k] = Novo<QLabel>(this, NomesDosRotulos[k]);
        FCampos[k] = Novo<QLineEdit>(this, NomesDosCampos[k]);
        // Each field's minimum width fits a long exponent-form number at the field's font.
        FCampos[k]->setMinimumWidth(FCampos[k]->fontMetrics().horizontalAdvance("-0,000000000E-0000"));
        FRotulos[k]->setBuddy(FCampos[k]);
        campos->addSpacing(8);
        campos->addWidget(FRotulos[k]);
        campos->addWidget(FCampos[k]);
        // Connects signal to signal, so every text change is forwarded, including changes made in
        // code; Poe blocks them for that reason.
        connect(FCampos[k], &QLineEdit::textChanged, this, &TParametrosDaAnalise::ParametroEditado);
    }
    campos->addStretch(1);
    LAcompanhamento = Novo<QLabel>(this, "LAcompanhamento");
    BBAcompanhar = Novo<QPushButton>(this, "BBAcompanhar");
    BBAcompanhar->setText("Acom&panhar a janela principal");
    BBAcompanhar->setToolTip("Volta a mostrar a distribuição e os parâmetros da janela principal");
    auto* acompanhamento = new QHBoxLayout;
    acompanhamento->addWidget(LAcompanhamento, 1);
    acompanhamento->addWidget(BBAcompanhar);
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->addLayout(campos);
    coluna->addLayout(acompanhamento);
    MostraAcompanhamento(true);

    // Runs before the list is connected, so the initial page emits no DistribuicaoEscolhida.
    Poe(Paginas().front(), {});
    connect(CBDistribuicao, &QComboBox::currentIndexChanged, this, [this](int indice) {
        MostraPagina(Paginas()[static_cast<std::size_t>(indice)]);
        emit DistribuicaoEscolhida();
    });
    connect(BBAcompanhar, &QPushButton::clicked, this, &TParametrosDaAnalise::Acompanhar);
}

void TParametrosDaAnalise::Poe(const TPagina& pagina, const std::array<Real, 3>& valores)
{
    {
        const QSignalBlocker bloqueio(CBDistribuicao);
        // The index is the page's position in Paginas(), so pagina must be an element of that
        // array.
        CBDistribuicao->setCurrentIndex(static_cast<int>(&pagina - Paginas().data()));
    }
    MostraPagina(pagina);
    for (std::size_t k = 0; k < 3; ++k) {
        const QSignalBlocker bloqueio(FCampos[k]);
        PoeTexto(FCampos[k], QString::fromStdString(ExactGeneralText(valores[k])));
    }
}

// Labels, names, tooltips and the rows shown follow the page; the texts in
// the fields are left to the caller.
void TParametrosDaAnalise::MostraPagina(const TPagina& pagina)
{
    FPagina = &pagina;
    PoeNome(LDistribuicao, "Distribuição: " + QString::fromUtf8(pagina.Legenda));
    const std::array<QString, 3> nomes = NomesDosParametros(pagina);
    for (std::size_t k = 0; k < 3; ++k) {
        PoeTexto(FRotulos[k], nomes[k]);
        NomeiaCampo(FCampos[k], nomes[k]);
        // NumParametros reads FPagina, which must already be set above.
        FRotulos[k]->setVisible(k < NumParametros());
        FCampos[k]->setVisible(k < NumParametros());
    }
    DaDicasDosParametros(pagina, {FRotulos[0], FRotulos[1], FRotulos[2]});
    DaDicasDosParametros(pagina, {FCampos[0], FCampos[1], FCampos[2]});
}

std::size_t TParametrosDaAnalise::NumParametros() const
{
    // Builds and frees a distribution on every call; the loops call this once per iteration.
    return FPagina->Classica(0, 0, 0)->NumParametros();
}

std::array<Real, 3> TParametrosDaAnalise::Valores() const
{
    // Zero-initialised, so positions past the page's last parameter stay 0.
    std::array<Real, 3> valores{};
    for (std::size_t k = 0; k < NumParametros(); ++k) {
        try {
            valores[k] = TextToReal(FCampos[k]->text().toStdString());
        } catch (const EConvertError&) {
            // The message names the parameter by its label text.
            throw Exception(("Análise: O valor do parâmetro " + FRotulos[k]->text() + " é inválido").toStdString());
        }
    }
    return valores;
}

QString TParametrosDaAnalise::Descricao() const
{
    QStringList parametros;
    for (std::size_t k = 0; k < NumParametros(); ++k) {
        const QString texto = FCampos[k]->text().trimmed();
        QString valor = texto;
        try {
            // A number is rewritten through GeneralText; a text that does not parse keeps its
            // typed form.
            valor = QString::fromStdString(GeneralText(TextToReal(texto.toStdString())));
        } catch (const EConvertError&) {
        }
        // A word is written in lower case within the sentence; a symbol
        // keeps its case, since N and n name different parameters.
        const QString nome = FRotulos[k]->text();
        // "Média" becomes "média", while a one-letter name such as N or n is left as it is.
        parametros.append((nome.size() > 1 ? nome.toLower() : nome) + " = " + valor);
    }
    return QString::fromUtf8(FPagina->Legenda) + " (" + parametros.join("; ") + ")";
}

void TParametrosDaAnalise::MostraAcompanhamento(bool acompanha)
{
    PoeTexto(LAcompanhamento, acompanha ? "Acompanha a janela principal"
                                        : "Parâmetros próprios: não acompanha a janela principal");
    // The button is enabled only while the window does not follow.
    BBAcompanhar->setEnabled(!acompanha);
}

QString TParametrosDaAnalise::TextoDoAcompanhamento() const
{
    return LAcompanhamento->text();
}
