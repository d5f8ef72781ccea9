#pragma once

#include <QColor>
#include <QGraphicsItem>
#include <QPen>

#include <vector>

// Bars and steps as filled rectangles with an outline. Bars wider than a few
// pixels are drawn one by one; narrower ones, a thousand in a few hundred
// pixels, are drawn a pixel column at a time, each column as high as its
// highest bar, under one outline: drawn one by one, their upright edges alone
// would cover the whole area, at a hundred times the cost.
class TRetangulos : public QGraphicsItem {
public:
    TRetangulos(QGraphicsItem* pai, const QColor& preenchimento, const QColor& contorno);

    void Poe(std::vector<QRectF> retangulos);

    QRectF boundingRect() const override;
    void paint(QPainter* pintor, const QStyleOptionGraphicsItem*, QWidget*) override;

private:
    void DesenhaPorColunas(QPainter& pintor, qreal escala, qreal deslocamento) const;

    QColor FPreenchimento;
    QPen FContorno;
    std::vector<QRectF> FRetangulos;
    QRectF FLimites;
};
