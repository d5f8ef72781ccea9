#pragma once

#include "Consulta.h"
#include "ControlesDaAnalise.h"
#include "OrigemDaAnalise.h"
#include "Verdadeira.h"

#include <QWidget>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QCheckBox;
class QLabel;
class QSpinBox;
class QTabWidget;
class TAnuncio;
class TCalculoDoGrafico;
class TGraficoAnalise;
class TPainelAproximacao;
class TPainelMomentos;
class TPainelProbabilidade;
class TPainelQuantil;
class TPainelTabela;

// The analysis window: the active page's distribution with the parameters
// and x of its memory row, as a shaded chart, a probability of any kind, a
// quantile and the moments, all from the true values. It follows its origin
// (the main window) after every successful Calcular and page change. This
// frame lays out the parts and keeps them in step; each part is its own
// widget.
class TFormAnalise : public QWidget {
    Q_OBJECT

public:
    explicit TFormAnalise(TOrigemDaAnalise& origem);
    ~TFormAnalise() override;

    // Reads the origin's active page and memory row again.
    void Atualiza();
    // Recomputes the probability, the quantile and the chart from the fields.
    void Recalcula();
    // The rows "Copiar resultado" puts on the clipboard: quantity, a tab,
    // and the value as the window shows it.
    QStringList LinhasDoResultado() const;
    // The chart shows the last change; it follows the numbers when its
    // points are ready.
    bool GraficoEmDia() const;

protected:
    void closeEvent(QCloseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    void CriaControles();
    void PosicionaJanela();
    void GuardaGeometria() const;
    // Asks for the chart of what the window shows; it is drawn when ready.
    void DesenhaGrafico();
    void MostraMensagens();
    // The stretches of the shaded region, which the table tints too.
    std::vector<TFaixa> Regiao() const;
    // The shaded region and its value: "P(X ≤ 2) = 0,6321205588".
    QString Sombreado() const;
    // What is spoken after a change: the result, then any message.
    QString Resumo() const;
    bool ConsultandoQuantil() const;
    TFormatoDaAnalise Formato() const;

    TOrigemDaAnalise& FOrigem;

    QLabel* LCabecalho = nullptr;
    QTabWidget* TCVista = nullptr;
    TPainelTabela* FTabela = nullptr;
    TGraficoAnalise* CHGrafico = nullptr;
    QLabel* LNota = nullptr;
    QCheckBox* CBAcumulada = nullptr;
    TPainelAproximacao* FAproximacao = nullptr;
    QLabel* LMensagem = nullptr;
    QTabWidget* TCConsulta = nullptr;
    TPainelProbabilidade* FProbabilidade = nullptr;
    TPainelQuantil* FQuantil = nullptr;
    TPainelMomentos* GBMomentos = nullptr;
    QSpinBox* SEAlgarismos = nullptr;
    TAnuncio* LAnuncio = nullptr;
    TCalculoDoGrafico* FCalculoDoGrafico = nullptr;

    // Shared with the table of values, which reads it whenever rows come
    // into view, and with the chart's computation in progress.
    std::shared_ptr<const TVerdadeira> FVerdadeira;
    std::optional<Real> FX;
    std::string FFalhaDaPagina;
    QString FDistribuicao;
};

// Opens the one analysis window of the origin, or brings it forward.
void AbreAnalise(TOrigemDaAnalise& origem);
