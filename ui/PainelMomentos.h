#pragma once

#include "ControlesDaAnalise.h"
#include "Verdadeira.h"

#include <QGroupBox>

#include <array>
#include <optional>
#include <string>

// The analysis window's moments: média, variância, desvio-padrão, mediana
// and moda of the true values. Each is a value, "não existe", or "—" with
// the failure that prevented it.
class TPainelMomentos : public QGroupBox {
    Q_OBJECT

public:
    explicit TPainelMomentos(QWidget* pai);

    // Computes the five of a distribution (none: all missing).
    void Calcula(const TVerdadeira* verdadeira);
    // Writes them at the format's digits.
    void Mostra(const TFormatoDaAnalise& formato);
    // The failures, in the order of the fields.
    std::vector<std::string> Falhas() const;
    // "Média\t2", …: each field's caption and text.
    QStringList Linhas() const;

private:
    struct TMomento {
        std::optional<Real> Valor;
        std::string Falha;
    };

    std::array<CampoResultado*, 5> FCampos{};
    std::array<TMomento, 5> FMomentos;
    bool FHaDistribuicao = false;
};
