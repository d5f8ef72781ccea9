/*
 * Places the analysis window. A geometry saved under one settings key wins; without one, the
 * window is sized against the main window's screen, set beside it and clamped onto the screen.
 * GuardaLugar writes that key, so the placement runs only until the first save.
 */
#include "LugarDaAnalise.h"

#include <QScreen>
#include <QSettings>
#include <QWidget>

#include <algorithm>

namespace {

const char* const ChaveDaGeometria = "Analise/Geometria";

QSettings Preferencias()
{
    return QSettings("Quelvoran", "Quelvoran");
}

} // namespace

void PoeAoLado(QWidget& janela, const QWidget& principal)
{
    if (janela.restoreGeometry(Preferencias().value(ChaveDaGeometria).toByteArray()))
        return;
    const QRect tela = principal.screen()->availableGeometry();
    const QRect ocupado = principal.frameGeometry();
    // This window's frame will be as thick as the main window's.
    const QSize moldura = ocupado.size() - principal.size();
    constexpr int Espaco = 12;
    const int altura = std::max(560, janela.minimumSizeHint().height());
    janela.resize(std::min(880, tela.width() - moldura.width()), std::min(altura, tela.height() - moldura.height()));
    const int aDireita = tela.right() - ocupado.right() - Espaco;
    const int aEsquerda = ocupado.left() - Espaco - tela.left();
    const int minima = janela.minimumSizeHint().width() + moldura.width();
    int largura = janela.width() + moldura.width();
    // Example: 700 free on the right, 400 on the left, a 900-wide window and a 600 minimum give a
    // width of 700, on the right.
    if (aDireita < largura && aEsquerda < largura && std::max(aDireita, aEsquerda) >= minima) {
        largura = std::max(aDireita, aEsquerda);
        janela.resize(largura - moldura.width(), janela.height());
    }
    // The right is taken whenever it fits, and also when neither side fits; the clamp below then
    // pulls the window back over the main one.
    QPoint lugar(aDireita >= largura || aEsquerda < largura ? ocupado.right() + 1 + Espaco
                                                            : ocupado.left() - Espaco - largura,
                 ocupado.top());
    // right() and bottom() are the last pixel inside, hence the +1 for the screen's outer edge.
    lugar.setX(std::max(tela.left(), std::min(lugar.x(), tela.right() + 1 - janela.width() - moldura.width())));
    lugar.setY(std::max(tela.top(), std::min(lugar.y(), tela.bottom() + 1 - janela.height() - moldura.height())));
    janela.move(lugar);
}

void GuardaLugar(const QWidget& janela)
{
    Preferencias().setValue(ChaveDaGeometria, janela.saveGeometry());
}
