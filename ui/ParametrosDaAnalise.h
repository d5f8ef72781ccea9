#pragma once

#include "Fabrica.h"
#include "Real.h"

#include <QWidget>

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The analysis window's own distribution: the list of the pages and the
// fields of the chosen page's parameters, labelled and explained as on the
// page, and whether the window follows the main window. It holds what it is
// given or what the user types; the window builds the true values from it
// through the page table, whose rules and messages are the pages' own.
class TParametrosDaAnalise : public QWidget {
    Q_OBJECT

public:
    explicit TParametrosDaAnalise(QWidget* pai);

    // Shows a page with its parameter values, written so that they read
    // back exactly; sends no signal.
    void Poe(const TPagina& pagina, const std::array<Real, 3>& valores);
    const TPagina& Pagina() const { return *FPagina; }
    // The page's parameters as typed (0 past its last one); a text that is
    // not a number fails with "Análise: O valor do parâmetro Média é inválido".
    std::array<Real, 3> Valores() const;
    // "Exponencial (média = 2)"; a text that is not a number as typed.
    QString Descricao() const;
    // Says whether the window follows the main window; the way back to
    // following is offered only when it does not.
    void MostraAcompanhamento(bool acompanha);
    QString TextoDoAcompanhamento() const;

signals:
    // The user chose another distribution in the list; the fields still
    // hold the texts of the last one.
    void DistribuicaoEscolhida();
    // The user changed a parameter's text.
    void ParametroEditado();
    // The user asked to follow the main window again.
    void Acompanhar();

private:
    void MostraPagina(const TPagina& pagina);
    std::size_t NumParametros() const;

    QLabel* LDistribuicao = nullptr;
    QComboBox* CBDistribuicao = nullptr;
    std::array<QLabel*, 3> FRotulos{};
    std::array<QLineEdit*, 3> FCampos{};
    QLabel* LAcompanhamento = nullptr;
    QPushButton* BBAcompanhar = nullptr;

    const TPagina* FPagina = nullptr;
};
