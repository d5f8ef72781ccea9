#pragma once

#include "Consulta.h"
#include "ControlesDaAnalise.h"
#include "PontosDoGrafico.h"

#include <QWidget>

#include <optional>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;

// The analysis window's probability tab: the kind of region, a and b, and
// the region's probability from the true values.
class TPainelProbabilidade : public QWidget {
    Q_OBJECT

public:
    explicit TPainelProbabilidade(QWidget* pai);

    // Puts the same value in a and b without asking again.
    void PoeLimites(const QString& valor);
    // Asks the distribution (none: nothing to ask) for the chosen region.
    void Consulta(const TVerdadeira* verdadeira, const TFormatoDaAnalise& formato);

    const std::optional<TProbabilidade>& Resultado() const { return FProbabilidade; }
    const std::string& Falha() const { return FFalha; }
    // "P(X ≤ 2)", "P(1 ≤ X ≤ 3)", … as typed.
    QString Descricao() const;
    QString TextoDoValor() const;
    // a, and b where the kind reads it, as typed; unreadable ends left out.
    std::vector<TMarca> Limites() const;
    // A point chosen on the chart: a moves there, or on a two-sided kind the
    // nearer of a and b; a discrete axis takes the nearest whole number.
    void MoveLimite(double x, bool discreta);

signals:
    // The user changed the region or one of its ends.
    void Mudou();

private:
    TTipoProbabilidade TipoEscolhido() const;
    bool DoisLados() const;

    QComboBox* CBTipo = nullptr;
    QLineEdit* EA = nullptr;
    QLineEdit* EB = nullptr;
    QLabel* LB = nullptr;
    CampoResultado* EProbabilidade = nullptr;

    std::optional<TProbabilidade> FProbabilidade;
    std::string FFalha;
};
