// Bars narrower than a pixel are drawn by pixel columns: every column under
// a bar filled up to its highest bar, none beyond, and the outline only along
// the tops, at the screen's density and at twice it (copied pictures).

#include "Retangulos.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

const QColor Area(228, 232, 238);
const QColor Contorno(60, 70, 90);
constexpr int Base = 150;

// Two thousand bars 0.2 wide from x = 10 to x = 410, standing on y = 150:
// 20 high left of x = 210, then alternately 50 and 100 high.
std::vector<QRectF> BarrasEstreitas()
{
    std::vector<QRectF> barras;
    for (int i = 0; i < 2000; ++i) {
        const qreal x = 10 + 0.2 * i;
        const qreal altura = i < 1000 ? 20 : i % 2 ? 50 : 100;
        barras.emplace_back(QPointF(x, Base - altura), QPointF(x + 0.2, Base));
    }
    return barras;
}

} // namespace

TEST(Retangulos, NarrowBarsFillEveryColumnUpToItsHighestBar)
{
    for (const qreal densidade : {1.0, 2.0}) {
        QImage imagem(QSize(420, 160) * densidade, QImage::Format_ARGB32_Premultiplied);
        imagem.setDevicePixelRatio(densidade);
        imagem.fill(Qt::white);
        TRetangulos barras(nullptr, Area, Contorno);
        barras.Poe(BarrasEstreitas());
        QPainter pintor(&imagem);
        barras.paint(&pintor, nullptr, nullptr);
        pintor.end();

        const auto cor = [&](int x, int y) {
            return imagem.pixelColor(qRound(x * densidade), qRound(y * densidade));
        };
        for (int x = 12; x < 208; ++x) {
            EXPECT_EQ(cor(x, Base - 10), Area) << "x = " << x << ", densidade " << densidade;
            EXPECT_EQ(cor(x, Base - 40), Qt::white) << "x = " << x << ", densidade " << densidade;
        }
        for (int x = 212; x < 408; ++x) {
            EXPECT_EQ(cor(x, Base - 90), Area) << "x = " << x << ", densidade " << densidade;
            EXPECT_EQ(cor(x, Base - 110), Qt::white) << "x = " << x << ", densidade " << densidade;
        }
        // The outline runs along the tops and down at both ends.
        EXPECT_EQ(cor(100, Base - 20), Contorno);
        EXPECT_EQ(cor(300, Base - 100), Contorno);
        EXPECT_EQ(cor(210, Base - 60), Contorno);
        for (const int x : {5, 415})
            EXPECT_EQ(cor(x, Base - 10), Qt::white) << x;
    }
}

// Wide bars keep their own outlines, gaps included.
TEST(Retangulos, WideBarsAreDrawnOneByOne)
{
    QImage imagem(200, 160, QImage::Format_ARGB32_Premultiplied);
    imagem.fill(Qt::white);
    TRetangulos barras(nullptr, Area, Contorno);
    barras.Poe({QRectF(QPointF(10, 50), QPointF(50, Base)), QRectF(QPointF(60, 100), QPointF(100, Base))});
    QPainter pintor(&imagem);
    barras.paint(&pintor, nullptr, nullptr);
    pintor.end();
    EXPECT_EQ(imagem.pixelColor(30, 100), Area);
    EXPECT_EQ(imagem.pixelColor(55, 120), Qt::white);
    EXPECT_EQ(imagem.pixelColor(60, 120), Contorno);
    EXPECT_EQ(imagem.pixelColor(80, 80), Qt::white);
}
