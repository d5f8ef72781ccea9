#pragma once

#include <QString>

#include <vector>

class QFontMetrics;

// The ticks of one axis of the analysis chart: round steps (1, 2 or 5 times
// a power of ten), as many as the labels leave room for in the space the
// axis has, labelled with the regional separator, in scientific notation
// ("2,5E6", "5E-5") when the scale is very large or very small.
struct TTique {
    double Valor;
    QString Texto;
};

// espaco: the axis's length in pixels; horizontal: labels side by side (their
// widths count) or stacked (their heights count).
std::vector<TTique> TiquesDoEixo(double inicio, double fim, int espaco, const QFontMetrics& metricas,
                                 bool horizontal);
