/*
 * Builds and fills the panel that sets the active page's normal approximation beside the exact
 * probability of the probability tab's region. PoeDistribuicao comes first: it enables the check
 * box by page and rebuilds FAproximacao from the three parameters. Consulta then compares that
 * normal with the exact probability it is given, and writes the four fields and, through
 * MostraRegra, the rule of thumb. Desenhada and Linhas read the same state, so both yield nothing
 * while the box is unchecked or disabled. Toggling the box shows or hides the group and emits
 * Mudou.
 */
#include "PainelAproximacao.h"

#include "Acessivel.h"
#include "ExibeFalha.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Tool tip and accessible description of the check box on pages where TemAproximacaoNormal is
// false, shown while the box is disabled.
const QString SemAproximacao = "A aproximação normal existe só nas páginas Binomial, Poisson, Binomial Negativa, "
                               "Hipergeométrica e t de Student";
const QString DicaDiscreta = "Desenha a normal de mesma média e variância sobre as barras e compara a probabilidade "
                             "da região, com a correção de continuidade, com a exata";
const QString DicaDeT = "Desenha a normal padrão N(0; 1) sobre a densidade de t e compara a probabilidade da região "
                        "com a exata";

// "P(Y ≤ 7,5)", "P(6,5 ≤ Y ≤ 8,5)", "P(Z ≤ −1) + P(Z ≥ 1)": the region on
// the normal's axis.
QString Regiao(const std::vector<TFaixa>& faixas, const QString& variavel, const TFormatoDaAnalise& formato)
{
    QStringList partes;
    for (const TFaixa& faixa : faixas) {
        // Both ends infinite is the whole axis, one infinite end gives a one-sided term with ≤ or
        // ≥, and two finite ends give a closed interval.
        if (std::isinf(faixa.Inicio) && std::isinf(faixa.Fim))
            partes.append("P(−∞ < " + variavel + " < ∞)");
        else if (std::isinf(faixa.Inicio))
            partes.append("P(" + variavel + " ≤ " + formato.Ponto(faixa.Fim) + ")");
        else if (std::isinf(faixa.Fim))
            partes.append("P(" + variavel + " ≥ " + formato.Ponto(faixa.Inicio) + ")");
        else
            partes.append("P(" + formato.Ponto(faixa.Inicio) + " ≤ " + variavel + " ≤ " + formato.Ponto(faixa.Fim) +
                          ")");
    }
    // Several bands, as for two tails, become terms summed with " + ".
    return partes.join(" + ");
}

} // namespace

TPainelAproximacao::TPainelAproximacao(QWidget* pai) : QWidget(pai)
{
    setObjectName("PainelAproximacao");
    CBAproximacao = Novo<QCheckBox>(this, "CBAproximacao");
    CBAproximacao->setText("Aproximação &normal");
    GBAproximacao = Novo<QGroupBox>(this, "GBAproximacao");
    GBAproximacao->setTitle("Probabilidade da região: aproximada e exata");
    EAproximada = NovoResultado(GBAproximacao, "EAproximada", "Aproximada");
    EExata = NovoResultado(GBAproximacao, "EExata", "Exata");
    EDiferenca = NovoResultado(GBAproximacao, "EDiferenca", "Diferença, aproximada menos exata");
    EDiferencaRelativa = NovoResultado(GBAproximacao, "EDiferencaRelativa", "Diferença relativa");
    LRegraPratica = Novo<QLabel>(GBAproximacao, "LRegraPratica");
    LRegraPratica->setWordWrap(true);
    LRegraPratica->setTextInteractionFlags(Qt::TextSelectableByMouse);

    // Captions sit in column 0 and results in columns 1 to 3; Diferença and Relativa share row 2,
    // so columns 1 and 3 both stretch to split the width between them.
    auto* grade = new QGridLayout(GBAproximacao);
    grade->addWidget(new QLabel("Aproximada", GBAproximacao), 0, 0);
    grade->addWidget(EAproximada, 0, 1, 1, 3);
    grade->addWidget(new QLabel("Exata", GBAproximacao), 1, 0);
    grade->addWidget(EExata, 1, 1, 1, 3);
    grade->addWidget(new QLabel("Diferença", GBAproximacao), 2, 0);
    grade->addWidget(EDiferenca, 2, 1);
    grade->addWidget(new QLabel("Relativa", GBAproximacao), 2, 2);
    grade->addWidget(EDiferencaRelativa, 2, 3);
    grade->addWidget(new QLabel("Regra prática", GBAproximacao), 3, 0, Qt::AlignTop);
    grade->addWidget(LRegraPratica, 3, 1, 1, 3);
    grade->setColumnStretch(1, 1);
    grade->setColumnStretch(3, 1);

    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->addWidget(CBAproximacao);
    coluna->addWidget(GBAproximacao);
    // Hidden until the box is checked on a page that has the approximation.
    GBAproximacao->hide();

    connect(CBAproximacao, &QCheckBox::toggled, this, [this](bool marcada) {
        // A checked box that is disabled leaves the group hidden; Mudou is emitted on every
        // toggle, whether or not the group's visibility changed.
        GBAproximacao->setVisible(marcada && CBAproximacao->isEnabled());
        emit Mudou();
    });
}

void TPainelAproximacao::PoeDistribuicao(const TPagina& pagina, const std::optional<std::array<Real, 3>>& parametros)
{
    // Dropped first, so a page without an approximation, missing parameters or a refused
    // construction all leave FAproximacao empty and Consulta with nothing to compare.
    FAproximacao.reset();
    const bool tem = TemAproximacaoNormal(pagina);
    CBAproximacao->setEnabled(tem);
    // The tip is chosen in order: no approximation, then a discrete page, else the t page.
    const QString dica = !tem ? SemAproximacao : pagina.Discreta ? DicaDiscreta : DicaDeT;
    CBAproximacao->setToolTip(dica);
    PoeDescricao(CBAproximacao, dica);
    // Re-evaluated here because the box may still be checked from an earlier page that had the
    // approximation.
    GBAproximacao->setVisible(tem && CBAproximacao->isChecked());
    if (!tem || !parametros)
        return;
    // DaPagina may throw on parameters the page refuses; the exception is swallowed and
    // FAproximacao stays empty.
    try {
        FAproximacao = TAproximacaoNormal::DaPagina(pagina, (*parametros)[0], (*parametros)[1], (*parametros)[2]);
    } catch (const std::exception&) {
        // The window reports the page's refusal of its parameters.
    }
}

std::optional<TAproximacaoNormal> TPainelAproximacao::Desenhada() const
{
    // A checked box on a page without an approximation, or an approximation whose SeAplica is
    // false, draws no curve.
    if (CBAproximacao->isEnabled() && CBAproximacao->isChecked() && FAproximacao && FAproximacao->SeAplica())
        return FAproximacao;
    return std::nullopt;
}

void TPainelAproximacao::Consulta(const std::optional<TProbabilidade>& exata, const QString& descricao,
                                  const QString& textoDaExata, const TFormatoDaAnalise& formato)
{
    // Each field stays SemValor unless an applicable approximation and an exact probability are
    // both present.
    QString aproximada = SemValor;
    QString diferenca = SemValor;
    QString relativa = SemValor;
    if (FAproximacao && FAproximacao->SeAplica() && exata) {
        try {
            // If Compara throws, its failure text takes the Aproximada field and the differences
            // keep SemValor.
            const TComparacao c = FAproximacao->Compara(*exata);
            // The variable is Y when the comparison uses the continuity correction, Z otherwise.
            const QString variavel = FAproximacao->ComCorrecao() ? "Y" : "Z";
            aproximada = Regiao(c.Faixas, variavel, formato) + " = " + formato.Numero(c.Aproximada) + ", com " +
                         variavel + " ~ " + QString::fromStdString(FAproximacao->Nome(formato.Algarismos));
            diferenca = formato.Numero(c.Diferenca);
            // The relative difference is scaled by 100 and shown as a percentage; when Compara
            // leaves it empty the exact value is 0, so the text says it is undefined.
            relativa = c.DiferencaRelativa ? formato.Numero(*c.DiferencaRelativa * 100) + " %"
                                           : QString("não definida: a exata é 0");
        } catch (const std::exception& e) {
            aproximada = QString::fromStdString(TextoDaFalha(e));
        }
    }
    PoeTexto(EAproximada, aproximada);
    // The exact field is filled whenever an exact probability exists, even without an applicable
    // approximation.
    PoeTexto(EExata, exata ? descricao + " = " + textoDaExata : SemValor);
    PoeTexto(EDiferenca, diferenca);
    PoeTexto(EDiferencaRelativa, relativa);
    // The rule line is refreshed on every query, at the current digit count.
    MostraRegra(formato);
}

void TPainelAproximacao::MostraRegra(const TFormatoDaAnalise& formato)
{
    QString texto;
    // An approximation that does not apply shows its reason instead of the rule; with none at all
    // the label is cleared.
    if (FAproximacao && !FAproximacao->SeAplica())
        texto = QString::fromStdString(FAproximacao->Motivo()) + ".";
    else if (FAproximacao) {
        const TRegraPratica& regra = FAproximacao->Regra();
        // Reads as "statement: cumprida (details)." or with "não cumprida".
        texto = QString::fromStdString(regra.Enunciado()) + ": " + (regra.Cumprida() ? "cumprida" : "não cumprida") +
                " (" + QString::fromStdString(regra.Texto(formato.Algarismos)) + ").";
    }
    PoeTexto(LRegraPratica, texto);
    // The accessible name prefixes the caption, so a reader hears which line it is.
    PoeNome(LRegraPratica, "Regra prática: " + texto);
}

QStringList TPainelAproximacao::Linhas() const
{
    // A disabled or unchecked box contributes no lines, even though the fields may still hold
    // older text.
    if (!CBAproximacao->isEnabled() || !CBAproximacao->isChecked())
        return {};
    return {"Aproximada\t" + EAproximada->text(), "Exata\t" + EExata->text(), "Diferença\t" + EDiferenca->text(),
            "Diferença relativa\t" + EDiferencaRelativa->text(), "Regra prática\t" + LRegraPratica->text()};
}
