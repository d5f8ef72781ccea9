#include "AcoesDaAnalise.h"

#include "ControlesDaAnalise.h"
#include "Copia.h"
#include "ExibeFalha.h"
#include "GraficoAnalise.h"

#include <QFileDialog>
#include <QPushButton>
#include <QVBoxLayout>

TAcoesDaAnalise::TAcoesDaAnalise(QWidget* pai, TGraficoAnalise& grafico, std::function<QStringList()> textos)
    : QWidget(pai), FGrafico(grafico)
{
    setObjectName("Acoes");
    auto* BBCopiar = Novo<QPushButton>(this, "BBCopiar");
    BBCopiar->setText("Copiar resultado");
    BBCopiar->setToolTip("Copia uma linha para planilha (Ctrl+Shift+C)");
    BBCopiar->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    auto* BBCopiarGrafico = Novo<QPushButton>(this, "BBCopiarGrafico");
    BBCopiarGrafico->setText("Copiar gráfico");
    BBCopiarGrafico->setToolTip("Copia o gráfico como imagem");
    auto* BBSalvarGrafico = Novo<QPushButton>(this, "BBSalvarGrafico");
    BBSalvarGrafico->setText("Salvar gráfico…");
    BBSalvarGrafico->setToolTip("Salva o gráfico em PNG ou SVG");
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    for (QPushButton* botao : {BBCopiar, BBCopiarGrafico, BBSalvarGrafico})
        coluna->addWidget(botao);

    connect(BBCopiar, &QPushButton::clicked, this,
            Protegido([textos = std::move(textos)] { CopiaLinha(textos()); }));
    connect(BBCopiarGrafico, &QPushButton::clicked, this, Protegido([this] { FGrafico.CopiaImagem(); }));
    connect(BBSalvarGrafico, &QPushButton::clicked, this, Protegido([this] { SalvarGraficoClick(); }));
}

void TAcoesDaAnalise::SalvarGraficoClick()
{
    const QString arquivo = QFileDialog::getSaveFileName(this, "Salvar gráfico", QString(),
                                                         "Imagem PNG (*.png);;Desenho SVG (*.svg)");
    if (!arquivo.isEmpty())
        FGrafico.Salva(arquivo);
}
