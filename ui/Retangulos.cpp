/*
 * Holds a list of rectangles and paints them in one of two ways. Poe replaces the list and
 * recomputes FLimites as the union of the rectangles. paint either fills and outlines each
 * rectangle, or hands over to DesenhaPorColunas when the bars are too narrow on the device. That
 * method reduces the bars to one top per device pixel column and then draws runs of equal tops.
 */
#include "Retangulos.h"

#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Below this many device pixels per bar, on average, the bars are drawn by
// columns.
constexpr qreal PixelsPorBarra = 3;

} // namespace

// The pen width of 0 makes the outline cosmetic: one device pixel wide at any zoom.
TRetangulos::TRetangulos(QGraphicsItem* pai, const QColor& preenchimento, const QColor& contorno)
    : QGraphicsItem(pai), FPreenchimento(preenchimento), FContorno(contorno, 0)
{
}

void TRetangulos::Poe(std::vector<QRectF> retangulos)
{
    // Must come before FLimites changes, so the scene can drop the area of the old bounds.
    prepareGeometryChange();
    FRetangulos = std::move(retangulos);
    // Uniting a null rectangle with another yields the other, so the loop ends with the union of
    // all rectangles.
    FLimites = QRectF();
    for (const QRectF& retangulo : FRetangulos)
        FLimites |= retangulo;
}

QRectF TRetangulos::boundingRect() const
{
    // The one unit of margin keeps the outline drawn along the outer edges inside the repainted
    // area.
    return FLimites.adjusted(-1, -1, 1, 1);
}

void TRetangulos::paint(QPainter* pintor, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (FRetangulos.empty())
        return;
    // Device pixels per unit of x, and where x = 0 falls, in device pixels.
    const QTransform transformacao = pintor->combinedTransform();
    // Logical to device pixels, for example 2 on a double-density screen.
    const qreal densidade = pintor->device() ? pintor->device()->devicePixelRatioF() : 1;
    const qreal escala = transformacao.m11() * densidade;
    // With only translation and scale, m11 is the x scale and dx the x offset; a rotation or shear
    // keeps the bar-by-bar path.
    const bool semGiro = transformacao.type() <= QTransform::TxScale;
    if (semGiro && escala > 0 &&
        FLimites.width() * escala < PixelsPorBarra * static_cast<qreal>(FRetangulos.size())) {
        DesenhaPorColunas(*pintor, escala, transformacao.dx() * densidade);
        return;
    }
    for (const QRectF& retangulo : FRetangulos)
        pintor->fillRect(retangulo, FPreenchimento);
    pintor->setPen(FContorno);
    pintor->setBrush(Qt::NoBrush);
    pintor->drawRects(FRetangulos.data(), static_cast<int>(FRetangulos.size()));
}

void TRetangulos::DesenhaPorColunas(QPainter& pintor, qreal escala, qreal deslocamento) const
{
    const auto coluna = [&](qreal x) { return x * escala + deslocamento; };
    const auto emX = [&](qreal c) { return (c - deslocamento) / escala; };
    const auto primeira = static_cast<long long>(std::floor(coluna(FLimites.left())));
    const auto ultima = static_cast<long long>(std::ceil(coluna(FLimites.right())));
    // The highest top (the least y) over each column; the bars stand on the
    // axis, their common base.
    constexpr qreal Vazia = std::numeric_limits<qreal>::infinity();
    // At least one slot, even for bounds of zero width; Vazia marks columns that no bar reaches.
    std::vector<qreal> topos(static_cast<std::size_t>(std::max(ultima - primeira, 1LL)), Vazia);
    const qreal base = FLimites.bottom();
    for (const QRectF& retangulo : FRetangulos) {
        const auto inicio = static_cast<long long>(std::floor(coluna(retangulo.left()))) - primeira;
        // A bar narrower than a pixel still claims the column it starts in.
        const auto fim = std::max(inicio + 1, static_cast<long long>(std::ceil(coluna(retangulo.right()))) - primeira);
        for (long long c = std::max(inicio, 0LL); c < fim && c < static_cast<long long>(topos.size()); ++c)
            topos[static_cast<std::size_t>(c)] = std::min(topos[static_cast<std::size_t>(c)], retangulo.top());
    }

    // Runs of columns with one top: one rectangle each, and the outline along
    // their tops, down to the base where the bars stop.
    pintor.setPen(FContorno);
    pintor.setBrush(Qt::NoBrush);
    QPolygonF contorno;
    const auto fecha = [&] {
        if (contorno.isEmpty())
            return;
        // Closing brings the outline down from the last top to the base at its right edge.
        contorno << QPointF(contorno.back().x(), base);
        pintor.drawPolyline(contorno);
        contorno.clear();
    };
    std::size_t c = 0;
    while (c < topos.size()) {
        if (topos[c] == Vazia) {
            // A gap ends the current outline, so separate groups of bars get separate outlines.
            fecha();
            ++c;
            continue;
        }
        std::size_t fim = c + 1;
        // For example, tops 5, 5, 7 give a run of two columns and then a run of one.
        while (fim < topos.size() && topos[fim] == topos[c])
            ++fim;
        const qreal esquerda = emX(static_cast<qreal>(primeira) + static_cast<qreal>(c));
        const qreal direita = emX(static_cast<qreal>(primeira) + static_cast<qreal>(fim));
        pintor.fillRect(QRectF(QPointF(esquerda, topos[c]), QPointF(direita, base)), FPreenchimento);
        if (contorno.isEmpty())
            contorno << QPointF(esquerda, base);
        contorno << QPointF(esquerda, topos[c]) << QPointF(direita, topos[c]);
        c = fim;
    }
    fecha();
}
