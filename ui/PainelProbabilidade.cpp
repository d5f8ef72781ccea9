#include "PainelProbabilidade.h"

#include "AbaixoDoAlcance.h"
#include "ExibeFalha.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

TPainelProbabilidade::TPainelProbabilidade(QWidget* pai) : QWidget(pai)
{
    setObjectName("TSProbabilidade");
    auto* forma = new QFormLayout(this);
    CBTipo = Novo<QComboBox>(this, "CBTipo");
    CBTipo->addItems({"P(X ≤ a)", "P(X < a)", "P(X ≥ a)", "P(X > a)", "P(a ≤ X ≤ b)", "P(X < a ou X > b)"});
    CBTipo->setAccessibleName("Tipo de probabilidade");
    CBTipo->setAccessibleDescription("A região cuja probabilidade é calculada e sombreada");
    EA = NovoCampo(this, "EA", "a");
    EB = NovoCampo(this, "EB", "b");
    EProbabilidade = NovoResultado(this, "EProbabilidade", "Probabilidade");
    LB = Novo<QLabel>(this, "LB");
    LB->setText("b");
    forma->addRow("Região", CBTipo);
    forma->addRow("a", EA);
    forma->addRow(LB, EB);
    forma->addRow("Probabilidade", EProbabilidade);

    for (QLineEdit* campo : {EA, EB})
        connect(campo, &QLineEdit::textChanged, this, &TPainelProbabilidade::Mudou);
    connect(CBTipo, &QComboBox::currentIndexChanged, this, &TPainelProbabilidade::Mudou);
}

void TPainelProbabilidade::PoeLimites(const QString& valor)
{
    for (QLineEdit* campo : {EA, EB}) {
        const QSignalBlocker bloqueio(campo);
        campo->setText(valor);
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
    EB->setEnabled(DoisLados());
    LB->setEnabled(DoisLados());
    EProbabilidade->setText(SemValor);
    if (!verdadeira)
        return;
    try {
        const Real a = LeValor(EA, "a");
        const Real b = DoisLados() ? LeValor(EB, "b") : a;
        FProbabilidade = CalculaProbabilidade(*verdadeira, TipoEscolhido(), a, b);
        if (FProbabilidade->Valor == 0 && PositivaAbaixoDoAlcance(*verdadeira, FProbabilidade->Faixas))
            EProbabilidade->setText(QString::fromStdString(TextoAbaixoDoAlcance()));
        else
            EProbabilidade->setText(formato.Numero(FProbabilidade->Valor));
    } catch (const std::exception& e) {
        FFalha = TextoDaFalha(e);
    }
}

QString TPainelProbabilidade::TextoDoValor() const
{
    return EProbabilidade->text();
}

QString TPainelProbabilidade::Descricao() const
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
