#pragma once

#include "Fabrica.h"
#include "Real.h"

#include <QObject>
#include <QStringList>

#include <array>

class QWidget;

// What the main window tells the analysis window when something it follows
// changes.
class TAvisosDaOrigem : public QObject {
    Q_OBJECT

signals:
    // Another page became active.
    void PaginaMudou();
    // The active page's memory row was written (a successful Calcular) or
    // cleared (Limpar).
    void MemoriaMudou();
};

// The little the analysis window needs of the window it follows: its active
// page and memory rows, a way to put a value into X, and the notices of
// change. The main window implements it, so
// the analysis window never depends on the main window's class.
class TOrigemDaAnalise {
public:
    virtual ~TOrigemDaAnalise() = default;

    // The window the analysis window belongs to and opens beside.
    virtual QWidget& Janela() = 0;
    virtual const TPagina& PaginaAtiva() const = 0;
    // The active page's memory row: EPar1, EPar2, EPar3, EX, EFDP, EFPA.
    virtual std::array<Real, 6> MemoriaAtiva() const = 0;
    // Any page's memory row, in the same order.
    virtual std::array<Real, 6> MemoriaDaPagina(const TPagina& pagina) const = 0;
    // Puts a value into X, as if typed there.
    virtual void UsaEmX(const QString& texto) = 0;
    virtual TAvisosDaOrigem& Avisos() = 0;
};
