#pragma once

#include "AproximacaoNormal.h"
#include "ControlesDaAnalise.h"

#include <QWidget>

#include <array>
#include <optional>
#include <string>

class QCheckBox;
class QGroupBox;
class QLabel;

// The analysis window's normal approximation: a check box, enabled on the
// pages that have one, and while it is checked the probability of the
// probability tab's region under the normal beside the exact one, their
// differences and the rule of thumb. The chart draws the normal's curve.
class TPainelAproximacao : public QWidget {
    Q_OBJECT

public:
    explicit TPainelAproximacao(QWidget* pai);

    // The page and its parameters (none: they cannot be read); a page
    // without an approximation disables the box, and parameters the page
    // refuses or cannot read leave nothing to compare.
    void PoeDistribuicao(const TPagina& pagina, const std::optional<std::array<Real, 3>>& parametros);
    // The region's exact probability as the probability tab has it (none:
    // no value), its description and its value as written there.
    void Consulta(const std::optional<TProbabilidade>& exata, const QString& descricao, const QString& textoDaExata,
                  const TFormatoDaAnalise& formato);
    // The normal whose curve the chart draws: while checked, on a page
    // whose approximation applies; none otherwise.
    std::optional<TAproximacaoNormal> Desenhada() const;
    // "Aproximação normal\tP(Y ≤ 7,5) = …", …: what is on view, for the
    // clipboard; none while unchecked.
    QStringList Linhas() const;

signals:
    // Checked or unchecked.
    void Mudou();

private:
    void MostraRegra(const TFormatoDaAnalise& formato);

    QCheckBox* CBAproximacao = nullptr;
    QGroupBox* GBAproximacao = nullptr;
    CampoResultado* EAproximada = nullptr;
    CampoResultado* EExata = nullptr;
    CampoResultado* EDiferenca = nullptr;
    CampoResultado* EDiferencaRelativa = nullptr;
    QLabel* LRegraPratica = nullptr;

    std::optional<TAproximacaoNormal> FAproximacao;
    std::string FFalha;
};
