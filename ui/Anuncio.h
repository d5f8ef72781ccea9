#pragma once

#include <QLabel>
#include <QTimer>

// What a screen reader should say without the focus moving: a label that
// readers see as a notification and that shows itself again with each new
// text, which readers speak. It draws nothing; the window shows the same
// values in its fields.
class TAnuncio : public QLabel {
    Q_OBJECT

public:
    explicit TAnuncio(QWidget* pai);

    // Says `texto` now, even when it is what was said last.
    void Anuncia(const QString& texto);
    // Says `texto` once the changes pause, unless it is what was said last.
    void AnunciaAposPausa(const QString& texto);

signals:
    // A text was put out for readers to speak.
    void Anunciado();

protected:
    void paintEvent(QPaintEvent*) override {}

private:
    QTimer FPausa;
    QString FPendente;
};
