#pragma once

#include <QStringList>
#include <QWidget>

#include <functional>

class QImage;
class QPainter;
class TGraficoAnalise;

// The analysis window's copy and save actions: "Copiar resultado" puts the
// rows the window shows (quantity, value) on the clipboard; the chart, under
// a title line naming the distribution, its parameters, the region and its
// probability, is copied as an image or saved as PNG (both at twice the
// screen's pixel density) or as SVG (vectors).
class TAcoesDaAnalise : public QWidget {
    Q_OBJECT

public:
    enum class TFormato { Png, Svg };

    // linhas gives the rows to copy, titulo the chart's title line, at the
    // moment of copying or saving.
    TAcoesDaAnalise(QWidget* pai, TGraficoAnalise& grafico, std::function<QStringList()> linhas,
                    std::function<QString()> titulo);

    // The chart with its title line, at the given pixel density.
    QImage Imagem(qreal densidade) const;
    // Raises an Exception when the file cannot be written.
    void Salva(const QString& arquivo, TFormato formato) const;
    // The file name the save dialog's filter asks for: its extension added
    // when the name lacks it, and the filter's format.
    static std::pair<QString, TFormato> ArquivoDoFiltro(const QString& arquivo, const QString& filtro);

    static const QString FiltroPng;
    static const QString FiltroSvg;

private:
    void SalvarGraficoClick();
    int AlturaDoTitulo(int largura) const;
    void Desenha(QPainter& pintor, QSize tamanho) const;

    TGraficoAnalise& FGrafico;
    std::function<QString()> FTitulo;
};
