/*
 * Puts texts out for screen readers through a hidden one-pixel label: Anuncia does so at once, and
 * AnunciaAposPausa keeps only the latest text and says it when its single-shot timer runs out.
 */
#include "Anuncio.h"

namespace {

// Long enough to sit between two keys of steady typing.
constexpr int PausaEmMs = 600;

} // namespace

TAnuncio::TAnuncio(QWidget* pai) : QLabel(pai)
{
    setObjectName("LAnuncio");
    setGeometry(0, 0, 1, 1);
    hide();
    FPausa.setSingleShot(true);
    FPausa.setInterval(PausaEmMs);
    connect(&FPausa, &QTimer::timeout, this, [this] {
        if (FPendente != text() || isHidden())
            Anuncia(FPendente);
    });
}

void TAnuncio::Anuncia(const QString& texto)
{
    FPausa.stop();
    // The label is hidden first, so that show() is a new appearance even when the text is the
    // same; an empty text leaves the label hidden and sends no Anunciado.
    hide();
    setText(texto);
    if (!texto.isEmpty()) {
        show();
        emit Anunciado();
    }
}

void TAnuncio::AnunciaAposPausa(const QString& texto)
{
    FPendente = texto;
    FPausa.start();
}
