/*
 * Builds the probability tab and computes the probability of the chosen region of a distribution
 * from its ends a and b. Editing a, b or the region emits Mudou; Consulta reads the ends, stores
 * the result or failure text and writes the value. Limites, MoveLimite and Descricao read the same
 * fields for the chart and the copied text. The region's index in CBTipo is cast straight to
 * TTipoProbabilidade, so the six items must keep the enum's order.
 */
#include "PainelProbabilidade.h"

#include "Acessivel.h"
#include "Exceptions.h"
#include "ExibeFalha.h"
#include "LnDaProbabilidade.h"
#include "NumberText.h"
#include "TextoDaProbabilidade.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

#include <cmath>
#include <limits>

TPainelProbabilidade::TPainelProbabilidade(QWidget* pai) : QWidget(pai)
{
    setObjectName("TSProbabilidade");
    auto* forma = new QFormLayout(this);
    CBTipo = Novo<QComboBox>(this, "CBTipo");
    CBTipo->addItems({"P(X ≤ a)", "P(X < a)", "P(X ≥ a)", "P(X > a)", "P(a ≤ X ≤ b)", "P(X < a ou X > b)"});
    // Readers name a combo by its label and hear no choice from Qt's combo,
    // so the label's accessible name carries the choice: "Região: P(X ≤ a)".
    auto* LRegiao = Novo<QLabel>(this, "LRegiao");
    LRegiao->setText("Região");
    LRegiao->setBuddy(CBTipo);
    // The name is set once now and again on every change of region.
    const auto nomeiaRegiao = [this, LRegiao] { PoeNome(LRegiao, "Região: " + CBTipo->currentText()); };
    nomeiaRegiao();
    connect(CBTipo, &QComboBox::currentIndexChanged, this, nomeiaRegiao);
    CBTipo->setAccessibleDescription("A região cuja probabilidade é calculada e sombreada");
    EA = NovoCampo(this, "EA", "a");
    EB = NovoCampo(this, "EB", "b");
    EProbabilidade = NovoResultado(this, "EProbabilidade", "Probabilidade");
    LB = Novo<QLabel>(this, "LB");
    LB->setText("b");
    LB->setBuddy(EB);
    forma->addRow(LRegiao, CBTipo);
    forma->addRow("a", EA);
    forma->addRow(LB, EB);
    forma->addRow("Probabilidade", EProbabilidade);

    // Mudou is sent for every keystroke in a or b and every change of region.
    for (QLineEdit* campo : {EA, EB})
        connect(campo, &QLineEdit::textChanged, this, &TPainelProbabilidade::Mudou);
    connect(CBTipo, &QComboBox::currentIndexChanged, this, &TPainelProbabilidade::Mudou);
}

void TPainelProbabilidade::PoeLimites(const QString& valor)
{
    for (QLineEdit* campo : {EA, EB}) {
        // Blocked so that neither write emits Mudou through textChanged.
        const QSignalBlocker bloqueio(campo);
        PoeTexto(campo, valor);
    }
}

TTipoProbabilidade TPainelProbabilidade::TipoEscolhido() const
{
    return static_cast<TTipoProbabilidade>(CBTipo->currentIndex());
}

bool TPainelProbabilidade::DoisLados() const
{
    const TTipoProbabilidade tipo = TipoEscolhido();
    return tipo == TTipoProbabilidade::EntreAeB || tipo == TTipoProbabilidade::ForaDeAeB;
}

void TPainelProbabilidade::Consulta(const TVerdadeira* verdadeira, const TFormatoDaAnalise& formato)
{
    FProbabilidade.reset();
    FFalha.clear();
    // b and its label are enabled only for the two-sided kinds.
    EB->setEnabled(DoisLados());
    LB->setEnabled(DoisLados());
    QString valor = SemValor;
    if (verdadeira) {
        try {
            const Real a = LeValor(EA, "a");
            // On one-sided kinds b is not read and a is passed for both ends, so P(X ≤ 2) is asked
            // with a = b = 2.
            const Real b = DoisLados() ? LeValor(EB, "b") : a;
            FProbabilidade = CalculaProbabilidade(*verdadeira, TipoEscolhido(), a, b);
            // Below the normal reals the value has lost its digits, or is
            // 0: its logarithm still has them.
            if (FProbabilidade->Valor < std::numeric_limits<Real>::min())
                valor = QString::fromStdString(TextoDaProbabilidade(
                    FProbabilidade->Valor, LnDaProbabilidade(*verdadeira, TipoEscolhido(), a, b), formato.Algarismos));
            else
                valor = formato.Numero(FProbabilidade->Valor);
        } catch (const std::exception& e) {
            // A failure reading a or b or computing leaves the field SemValor; the text is kept
            // for Falha().
            FFalha = TextoDaFalha(e);
        }
    }
    PoeTexto(EProbabilidade, valor);
}

std::vector<TMarca> TPainelProbabilidade::Limites() const
{
    std::vector<TMarca> limites;
    // An end that cannot be read is skipped rather than failing the list, so the chart can still
    // mark the other end.
    const auto acrescenta = [&limites](const QLineEdit* campo, const char* nome) {
        try {
            limites.push_back({nome, LeValor(campo, nome)});
        } catch (const Exception&) {
        }
    };
    acrescenta(EA, "a");
    if (DoisLados())
        acrescenta(EB, "b");
    return limites;
}

void TPainelProbabilidade::MoveLimite(double x, bool discreta)
{
    const Real ponto = discreta ? std::round(static_cast<Real>(x)) : static_cast<Real>(x);
    // Setting the text emits Mudou through textChanged, unlike PoeLimites.
    QLineEdit* campo = EA;
    if (DoisLados()) {
        const std::vector<TMarca> limites = Limites();
        // b moves only when both ends were readable and the point is strictly nearer b; a tie or
        // an unreadable end moves a. On a discrete axis 3.6 is first rounded to 4.
        if (limites.size() == 2 && std::fabs(ponto - limites[1].Posicao) < std::fabs(ponto - limites[0].Posicao))
            campo = EB;
    }
    // Four significant digits are as fine as a pointer can choose.
    campo->setText(QString::fromStdString(GeneralText(ponto, discreta ? 18 : 4)));
}

QString TPainelProbabilidade::TextoDoValor() const
{
    return EProbabilidade->text();
}

QString TPainelProbabilidade::Descricao() const
{
    // The text as typed, so the description holds even when a or b cannot be read.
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
    // ForaDeAeB breaks out of the switch to this return, which also serves any value outside the
    // six cases.
    return "P(X < " + a + " ou X > " + b + ")";
}
