#pragma once

#include "Consulta.h"
#include "ControlesDaAnalise.h"
#include "Fabrica.h"
#include "PontosDoGrafico.h"

#include <QWidget>

#include <optional>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The analysis window's quantile tab: p as a fraction or a percentage, the
// side, the quantile (or the central stretch) with the rule that defines
// it, and "Usar em X".
class TPainelQuantil : public QWidget {
    Q_OBJECT

public:
    explicit TPainelQuantil(QWidget* pai);

    // discreta: the page's kind, for the rule shown when there is no
    // distribution to ask.
    void Consulta(const TVerdadeira* verdadeira, bool discreta, const TFormatoDaAnalise& formato);

    const std::optional<TQuantil>& Resultado() const { return FQuantil; }
    const std::string& Falha() const { return FFalha; }
    TLadoQuantil LadoEscolhido() const;
    // "Quantil à esquerda de 0,95", "Intervalo central de 90%", … as typed.
    QString Descricao() const;
    QString TextoDoValor() const;
    // Enables "Usar em X" for a one-sided quantile the page's X field can
    // hold, unless recusa gives a reason not to write into the main window;
    // otherwise its tooltip says why it is disabled.
    void PermiteUsarEmX(const TPagina& pagina, std::string recusa);
    // The one-sided quantile as "Usar em X" writes it.
    QString TextoParaX() const;
    // The quantile's point ("q"), or the central stretch's ends ("x₁", "x₂").
    std::vector<TMarca> Pontos() const;

signals:
    // The user changed p or the side.
    void Mudou();
    // "Usar em X" was pressed on a one-sided quantile.
    void UsarEmX();

private:
    QLineEdit* EP = nullptr;
    QRadioButton* RBEsquerda = nullptr;
    QRadioButton* RBDireita = nullptr;
    QRadioButton* RBCentral = nullptr;
    CampoResultado* EQuantil = nullptr;
    QLabel* LRegra = nullptr;
    QPushButton* BBUsarEmX = nullptr;

    std::optional<TQuantil> FQuantil;
    std::string FFalha;
};
