#pragma once

#include "PontosDoGrafico.h"

#include <QChartView>

#include <vector>

class QCategoryAxis;
class QGraphicsPathItem;
class QGraphicsRectItem;
class QGraphicsSimpleTextItem;
class QGraphicsTextItem;
class QLineSeries;
class TRetangulos;

// The analysis chart: the area under the density or the masses, its shaded
// part in a clear colour, x as a red line, the region's ends and the
// quantile's points as dashed lines with their names, the approximating
// normal as a line over the areas, a small legend, and the
// question's answer as the title. The areas are drawn as one path each, so
// a thousand bars cost no more than one. Clicking or dragging on the chart
// tells where, for the window to move a or b there.
class TGraficoAnalise : public QChartView {
    Q_OBJECT

public:
    explicit TGraficoAnalise(QWidget* parent = nullptr);

    // titulo: the probability or the quantile, as the window shows it.
    void Mostra(const TPontosDoGrafico& pontos, const QString& titulo = QString());
    // Nothing to draw: an empty chart with its axes.
    void Limpa();
    const TPontosDoGrafico& Pontos() const { return FPontos; }
    // Where a point of the data lies in the view.
    QPointF Posicao(QPointF valor) const;

    static const QColor CorDaSombra;

signals:
    // The user clicked or dragged on the plot at this x.
    void PontoEscolhido(double x);

protected:
    void resizeEvent(QResizeEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;

private:
    void AjustaEixos();
    void Redesenha();
    void EscolhePonto(QPointF posicao);

    QLineSeries* FReferencia = nullptr;
    QCategoryAxis* FEixoX = nullptr;
    QCategoryAxis* FEixoY = nullptr;
    QGraphicsPathItem* FArea = nullptr;
    QGraphicsPathItem* FSombra = nullptr;
    TRetangulos* FBarras = nullptr;
    TRetangulos* FBarrasDaSombra = nullptr;
    QGraphicsPathItem* FAproximacao = nullptr;
    QGraphicsPathItem* FMarcas = nullptr;
    QGraphicsPathItem* FLimites = nullptr;
    QGraphicsRectItem* FQuadro = nullptr;
    std::vector<QGraphicsSimpleTextItem*> FNomes;
    QGraphicsTextItem* FLegenda = nullptr;
    TPontosDoGrafico FPontos;
};
