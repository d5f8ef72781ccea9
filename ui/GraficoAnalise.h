#pragma once

#include "PontosDoGrafico.h"

#include <QChartView>

#include <optional>

class QAreaSeries;
class QLineSeries;
class QValueAxis;

// The analysis chart: the area under the density or the masses, its shaded
// part in a clear colour, and x as a vertical line. An update replaces the
// series' points and the axes' ranges; the chart itself is built once.
class TGraficoAnalise : public QChartView {
    Q_OBJECT

public:
    explicit TGraficoAnalise(QWidget* parent = nullptr);

    void Mostra(const TPontosDoGrafico& pontos, std::optional<double> x);
    // Nothing to draw: an empty chart with its axes.
    void Limpa();
    const TPontosDoGrafico& Pontos() const { return FPontos; }

    static const QColor CorDaSombra;

private:
    QLineSeries* FCurva = nullptr;
    QLineSeries* FSombra = nullptr;
    QLineSeries* FMarca = nullptr;
    QAreaSeries* FAreaDaCurva = nullptr;
    QAreaSeries* FAreaDaSombra = nullptr;
    QValueAxis* FEixoX = nullptr;
    QValueAxis* FEixoY = nullptr;
    TPontosDoGrafico FPontos;
};
