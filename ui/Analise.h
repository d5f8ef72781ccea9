#pragma once

#include "Consulta.h"
#include "CalculoDoGrafico.h"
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
class TGraficoAnalise;
class TPainelAproximacao;
class TPainelMomentos;
class TPainelProbabilidade;
class TPainelQuantil;
class TPainelTabela;
class TParametrosDaAnalise;

// The analysis window: a distribution with its parameters, as a shaded
// chart, a probability of any kind, a quantile and the moments, all from the
// true values. It follows its origin (the main window): the active page and
// the parameters and x of its memory row, after every successful Calcular,
// Limpar and page change. Once the user chooses a distribution or types a
// parameter here it keeps its own, until told to follow again; the origin
// is never changed by that. This frame lays out the parts and keeps them in
// step; each part is its own widget.
class TFormAnalise : public QWidget {
    Q_OBJECT

public:
    explicit TFormAnalise(TOrigemDaAnalise& origem);
    ~TFormAnalise() override;

    // Reads the origin's active page and memory row again while following
    // it; otherwise keeps its own distribution.
    void Atualiza();
    bool Acompanha() const { return FAcompanha; }
    // Recomputes the probability, the quantile and the chart from the fields.
    void Recalcula();
    // The rows "Copiar resultado" puts on the clipboard: quantity, a tab,
    // and the value as the window shows it.
    QStringList LinhasDoResultado() const;
    // The chart shows the last change; it follows the numbers when its
    // points are ready.
    bool GraficoEmDia() const { return FCalculoDoGrafico->EmDia(); }

protected:
    void closeEvent(QCloseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    void CriaControles();
    void LigaParametros();
    // The true values again from the window's own distribution and
    // parameters, and everything that shows them.
    void Reconstroi();
    void PoeAcompanhamento(bool acompanha);
    // Why "Usar em X" may not write into the origin: it shows another page
    // or other parameters. Empty when it may.
    std::string RecusaDaOrigem() const;
    // Asks for the chart of what the window shows; it is drawn when ready.
    void DesenhaGrafico();
    void MostraMensagens();
    // The stretches of the shaded region, which the table tints too.
    std::vector<TFaixa> Regiao() const;
    // The shaded region and its value: "P(X ≤ 2) = 0,6321205588".
    QString Sombreado() const;
    // What is spoken after a change: a change of following first, then the
    // result, then any message.
    QString Resumo() const;
    bool ConsultandoQuantil() const;
    TFormatoDaAnalise Formato() const;

    TOrigemDaAnalise& FOrigem;

    QLabel* LCabecalho = nullptr;
    TParametrosDaAnalise* FParametros = nullptr;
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
    // The origin's x, while the window shows the page it came from.
    std::optional<Real> FX;
    bool FAcompanha = true;
    // A change of FAcompanha not yet spoken.
    bool FAcompanhamentoMudou = false;
    std::string FFalhaDaPagina;
};

// Opens the one analysis window of the origin, or brings it forward.
void AbreAnalise(TOrigemDaAnalise& origem);
