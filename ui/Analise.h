#pragma once

#include "Consulta.h"
#include "Verdadeira.h"

#include <QWidget>

#include <array>
#include <memory>
#include <optional>

class CampoResultado;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class TFormPrincipal;
class TGraficoAnalise;

// The analysis window: the active page's distribution with the parameters
// and x of its memory row, as a shaded chart, a probability of any kind, a
// quantile and the moments, all from the true values. It follows the main
// window after every successful Calcular and page change.
class TFormAnalise : public QWidget {
    Q_OBJECT

public:
    explicit TFormAnalise(TFormPrincipal& principal);
    ~TFormAnalise() override;

    // Reads the main window's active page and memory row again.
    void Atualiza();
    // Recomputes the probability, the quantile and the chart from the fields.
    void Recalcula();
    // The line "Copiar resultado" puts on the clipboard.
    QStringList TextosDoResultado() const;

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    void CriaControles();
    void PosicionaJanela();
    void GuardaGeometria() const;
    void MostraMomentos();
    void ConsultaProbabilidade();
    void ConsultaQuantil();
    void DesenhaGrafico();
    void MostraMensagens();
    void UsarEmXClick();
    void SalvarGraficoClick();
    TTipoProbabilidade TipoEscolhido() const;
    TLadoQuantil LadoEscolhido() const;
    bool ConsultandoQuantil() const;
    bool ConsultaDoisLados() const;
    QString Numero(Real valor) const;
    QString Ponto(Real valor) const;
    QString DescricaoDaProbabilidade() const;
    QString DescricaoDoQuantil() const;

    TFormPrincipal& FPrincipal;

    QLabel* LCabecalho = nullptr;
    TGraficoAnalise* CHGrafico = nullptr;
    QLabel* LNota = nullptr;
    QLabel* LMensagem = nullptr;
    QTabWidget* TCConsulta = nullptr;
    QComboBox* CBTipo = nullptr;
    QLineEdit* EA = nullptr;
    QLineEdit* EB = nullptr;
    QLabel* LB = nullptr;
    CampoResultado* EProbabilidade = nullptr;
    QLineEdit* EP = nullptr;
    QRadioButton* RBEsquerda = nullptr;
    QRadioButton* RBDireita = nullptr;
    QRadioButton* RBCentral = nullptr;
    CampoResultado* EQuantil = nullptr;
    QLabel* LRegra = nullptr;
    QPushButton* BBUsarEmX = nullptr;
    CampoResultado* EMedia = nullptr;
    CampoResultado* EVariancia = nullptr;
    CampoResultado* EDesvioPadrao = nullptr;
    CampoResultado* EMediana = nullptr;
    CampoResultado* EModa = nullptr;
    QSpinBox* SEAlgarismos = nullptr;
    QPushButton* BBCopiar = nullptr;
    QPushButton* BBCopiarGrafico = nullptr;
    QPushButton* BBSalvarGrafico = nullptr;

    std::unique_ptr<TVerdadeira> FVerdadeira;
    std::optional<Real> FX;
    std::string FFalhaDaPagina;
    std::optional<TProbabilidade> FProbabilidade;
    std::string FFalhaDaProbabilidade;
    std::optional<TQuantil> FQuantil;
    std::string FFalhaDoQuantil;
    // Média, variância, desvio-padrão, mediana and moda: a value, "does not
    // exist" (empty), or the failure that prevented it.
    struct TMomento {
        std::optional<Real> Valor;
        std::string Falha;
    };
    std::array<TMomento, 5> FMomentos;
};

// Opens the one analysis window of the main window, or brings it forward.
void AbreAnalise(TFormPrincipal& principal);
