#pragma once

#include <QStringList>
#include <QWidget>

#include <functional>

class TGraficoAnalise;

// The analysis window's copy and save actions: "Copiar resultado" puts the
// window's result line on the clipboard; the chart copies as an image or is
// saved as PNG or SVG.
class TAcoesDaAnalise : public QWidget {
    Q_OBJECT

public:
    // textos gives the result line at the moment of copying.
    TAcoesDaAnalise(QWidget* pai, TGraficoAnalise& grafico, std::function<QStringList()> textos);

private:
    void SalvarGraficoClick();

    TGraficoAnalise& FGrafico;
};
