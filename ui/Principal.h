#pragma once

#include "Distribuicao.h"
#include "Fabrica.h"
#include "OrigemDaAnalise.h"
#include "Real.h"

#include <QStringList>
#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>

class CampoResultado;
class PageControl;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
struct TPagina;

// The main window: one tab per distribution, one shared set of fields, and a
// memory row per page with the six field values of its last calculation or
// clearing, held as the values that calculation used.
class TFormPrincipal : public QWidget, public TOrigemDaAnalise {
    Q_OBJECT

public:
    TFormPrincipal();
    ~TFormPrincipal() override;

    QWidget& Janela() override { return *this; }
    const TPagina& PaginaAtiva() const override;
    std::array<Real, 6> MemoriaAtiva() const override;
    std::array<Real, 6> MemoriaDaPagina(const TPagina& pagina) const override;
    void UsaEmX(const QString& texto) override;
    // The page, its visible parameters, x, f(x) and F(x), for "Copiar
    // resultado".
    QStringList TextosDoResultado() const;
    TAvisosDaOrigem& Avisos() override { return FAvisos; }

private:
    friend struct InspecaoDaJanela; // the tests read the private state
    void CriaControles();
    void FormCreate();
    void PCDistroChange();
    void BBCalcularClick();
    void BBLimparClick();
    void BBSairClick();
    void ZeraParametros();
    void MontaCampos();
    // Guardar: the page's row becomes Linha (zeros unless given); otherwise
    // the six fields show the page's row.
    void TransfereMemoria(std::uint8_t Pagina, bool Guardar, const std::array<Real, 6>& Linha = {});
    void CriaDistribuicao();
    int ValorPrecisao() const;

    PageControl* PCDistro = nullptr;
    QCheckBox* CBPercentual = nullptr;
    QPushButton* BBCalcular = nullptr;
    QPushButton* BBLimpar = nullptr;
    QPushButton* BBSair = nullptr;
    QSpinBox* SEPrecisao = nullptr;
    QLineEdit* EX = nullptr;
    QLineEdit* EPar1 = nullptr;
    QLineEdit* EPar2 = nullptr;
    QLineEdit* EPar3 = nullptr;
    QLabel* LPar1 = nullptr;
    QLabel* LPar2 = nullptr;
    QLabel* LPar3 = nullptr;
    QLabel* LFDP = nullptr;
    CampoResultado* EFDP = nullptr;
    CampoResultado* EFPA = nullptr;

    // The six fields in memory-column order: EPar1, EPar2, EPar3, EX, EFDP, EFPA.
    std::array<QLineEdit*, 6> FCampos{};
    // Per page: the three parameters and x as the calculation read them (x of
    // a discrete page as its integer), and the values of the two result texts.
    std::array<std::array<Real, 6>, NumeroDePaginas> FMemoria{};
    std::array<Real, 3> FParametros{};
    // The active page's distribution, only while a handler needs it.
    std::unique_ptr<TDistribuicao> FDistribuicao;
    TAvisosDaOrigem FAvisos;
};

// The one main window, set before its creation event runs.
extern TFormPrincipal* FormPrincipal;
