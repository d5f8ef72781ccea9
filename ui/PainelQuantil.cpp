/*
 * Builds the quantile tab and computes a distribution's quantile for a probability p and a side.
 * Consulta reads p, stores the quantile or failure text and writes the value and the rule in use;
 * PermiteUsarEmX then decides from that stored quantile whether Usar em X is enabled. Editing p or
 * choosing a side emits Mudou, and Pontos, TextoParaX and Descricao read the same state for the
 * chart, X and the copied text.
 */
#include "PainelQuantil.h"

#include "Acessivel.h"
#include "Exceptions.h"
#include "ExibeFalha.h"
#include "NumberText.h"
#include "ProbabilityText.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

namespace {

const QString DicaDoUsarEmX = "Põe o quantil no campo X da janela principal";

} // namespace

TPainelQuantil::TPainelQuantil(QWidget* pai) : QWidget(pai)
{
    setObjectName("TSQuantil");
    auto* forma = new QFormLayout(this);
    EP = NovoCampo(this, "EP", "Probabilidade p");
    EP->setText("0,95");
    EP->setToolTip("Uma fração (0,95) ou um percentual (95%)");
    RBEsquerda = Novo<QRadioButton>(this, "RBEsquerda");
    RBEsquerda->setText("à esquerda");
    RBEsquerda->setChecked(true);
    RBDireita = Novo<QRadioButton>(this, "RBDireita");
    RBDireita->setText("à direita");
    RBCentral = Novo<QRadioButton>(this, "RBCentral");
    RBCentral->setText("central");
    auto* lados = new QHBoxLayout;
    // Radio buttons with the same parent are exclusive, so exactly one side is checked at a time.
    for (QRadioButton* lado : {RBEsquerda, RBDireita, RBCentral})
        lados->addWidget(lado);
    EQuantil = NovoResultado(this, "EQuantil", "Quantil");
    LRegra = Novo<QLabel>(this, "LRegra");
    LRegra->setWordWrap(true);
    BBUsarEmX = Novo<QPushButton>(this, "BBUsarEmX");
    BBUsarEmX->setText("&Usar em X");
    BBUsarEmX->setToolTip(DicaDoUsarEmX);
    forma->addRow("p", EP);
    forma->addRow("Área", lados);
    forma->addRow("Quantil", EQuantil);
    forma->addRow(LRegra);
    forma->addRow(BBUsarEmX);

    connect(EP, &QLineEdit::textChanged, this, &TPainelQuantil::Mudou);
    // toggled fires for the button turning off and the one turning on, so a change of side emits
    // Mudou twice.
    for (QRadioButton* lado : {RBEsquerda, RBDireita, RBCentral})
        connect(lado, &QRadioButton::toggled, this, &TPainelQuantil::Mudou);
    connect(BBUsarEmX, &QPushButton::clicked, this, &TPainelQuantil::UsarEmX);
}

TLadoQuantil TPainelQuantil::LadoEscolhido() const
{
    // Esquerda is the fallback when neither other side is checked.
    if (RBDireita->isChecked())
        return TLadoQuantil::Direita;
    return RBCentral->isChecked() ? TLadoQuantil::Central : TLadoQuantil::Esquerda;
}

void TPainelQuantil::Consulta(const TVerdadeira* verdadeira, bool discreta, const TFormatoDaAnalise& formato)
{
    FQuantil.reset();
    FFalha.clear();
    QString regra;
    switch (LadoEscolhido()) {
    case TLadoQuantil::Esquerda:
        // Discrete pages state the rule with an inequality, since P(X ≤ k) jumps past p rather
        // than equalling it.
        regra = discreta ? "Menor k com P(X ≤ k) ≥ p" : "O x com P(X ≤ x) = p";
        break;
    case TLadoQuantil::Direita:
        regra = discreta ? "Menor k com P(X > k) ≤ p" : "O x com P(X > x) = p";
        break;
    case TLadoQuantil::Central:
        regra = discreta ? "De menor k com P(X ≤ k) ≥ (1 − p)/2 a menor k com P(X > k) ≤ (1 − p)/2"
                         : "De x₁ a x₂ com P(X < x₁) = P(X > x₂) = (1 − p)/2";
        break;
    }
    PoeTexto(LRegra, regra);
    QString valor = SemValor;
    if (verdadeira) {
        try {
            Real p = 0;
            // Only a conversion error of p is rewritten as an invalid p; other failures keep their
            // own text.
            try {
                p = TextToProbability(EP->text().toStdString());
            } catch (const EConvertError&) {
                throw Exception("Análise: O valor de p é inválido");
            }
            FQuantil = CalculaQuantil(*verdadeira, LadoEscolhido(), p);
            // Quantiles are points of the axis; the central side shows both ends joined by " a ".
            valor = formato.Ponto(FQuantil->Inferior);
            if (LadoEscolhido() == TLadoQuantil::Central)
                valor += " a " + formato.Ponto(FQuantil->Superior);
        } catch (const std::exception& e) {
            FFalha = TextoDaFalha(e);
        }
    }
    PoeTexto(EQuantil, valor);
}

void TPainelQuantil::PermiteUsarEmX(const TPagina& pagina, std::string recusa)
{
    // An earlier refusal stands; otherwise the page is asked about the value X would get. A finite
    // quantile is checked after its round trip through TextoParaX's 18-digit text, an infinite one
    // as it is.
    if (FQuantil && LadoEscolhido() != TLadoQuantil::Central && recusa.empty()) {
        const Real x = FQuantil->Inferior;
        recusa = RecusaDeX(pagina, std::isfinite(x) ? TextToReal(TextoParaX().toStdString()) : x);
    }
    // The central side has two ends and no single value for X, so the button stays disabled there.
    BBUsarEmX->setEnabled(FQuantil && LadoEscolhido() != TLadoQuantil::Central && recusa.empty());
    BBUsarEmX->setToolTip(recusa.empty() ? DicaDoUsarEmX : ComPontoFinal(recusa));
}

QString TPainelQuantil::TextoParaX() const
{
    // Empty when there is no quantile.
    return FQuantil ? QString::fromStdString(GeneralText(FQuantil->Inferior, 18)) : QString();
}

std::vector<TMarca> TPainelQuantil::Pontos() const
{
    if (!FQuantil)
        return {};
    // Central gives two marks, any other side one, at the lower end.
    if (LadoEscolhido() == TLadoQuantil::Central)
        return {{"x₁", FQuantil->Inferior}, {"x₂", FQuantil->Superior}};
    return {{"q", FQuantil->Inferior}};
}

QString TPainelQuantil::TextoDoValor() const
{
    return EQuantil->text();
}

QString TPainelQuantil::Descricao() const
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
    // Central breaks out of the switch to this return, which also serves any other value.
    return "Intervalo central de " + p;
}
