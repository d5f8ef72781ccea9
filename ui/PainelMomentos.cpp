/*
 * Builds the Momentos group and fills its five result fields from a distribution. Calcula comes
 * before Mostra: it stores each moment's value or failure text in FMomentos, and Mostra turns them
 * into text at the format's digits. Linhas reads the fields' text and Falhas the stored failures
 * afterwards.
 */
#include "PainelMomentos.h"

#include "ExibeFalha.h"
#include "Acessivel.h"

#include <QFormLayout>

namespace {

// Each field's name and caption.
constexpr std::array<std::pair<const char*, const char*>, 5> Campos{{{"EMedia", "Média"},
                                                                    {"EVariancia", "Variância"},
                                                                    {"EDesvioPadrao", "Desvio-padrão"},
                                                                    {"EMediana", "Mediana"},
                                                                    {"EModa", "Moda"}}};

} // namespace

TPainelMomentos::TPainelMomentos(QWidget* pai) : QGroupBox(pai)
{
    setObjectName("GBMomentos");
    setTitle("Momentos");
    auto* forma = new QFormLayout(this);
    const auto& campos = Campos;
    // FCampos, FMomentos and Campos share indices 0 to 4, so Mostra's k >= 3 test relies on
    // mediana and moda staying last.
    for (std::size_t k = 0; k < campos.size(); ++k)
        FCampos[k] = NovoResultado(this, campos[k].first, campos[k].second);
    for (std::size_t k = 0; k < campos.size(); ++k)
        forma->addRow(campos[k].second, FCampos[k]);
}

void TPainelMomentos::Calcula(const TVerdadeira* verdadeira)
{
    // Cleared first, so a null distribution leaves every moment empty and every field SemValor.
    FMomentos = {};
    FHaDistribuicao = verdadeira != nullptr;
    if (!verdadeira)
        return;
    const TVerdadeira& v = *verdadeira;
    // Each moment is computed on its own, so one that throws keeps its failure text while the
    // others still get their values.
    const auto calcula = [](TMomento& momento, auto calculo) {
        try {
            momento.Valor = calculo();
        } catch (const std::exception& e) {
            momento.Falha = TextoDaFalha(e);
        }
    };
    calcula(FMomentos[0], [&] { return v.Media(); });
    calcula(FMomentos[1], [&] { return v.Variancia(); });
    calcula(FMomentos[2], [&] { return v.DesvioPadrao(); });
    calcula(FMomentos[3], [&] { return std::optional<Real>(v.Mediana()); });
    calcula(FMomentos[4], [&] { return v.Moda(); });
}

void TPainelMomentos::Mostra(const TFormatoDaAnalise& formato)
{
    for (std::size_t k = 0; k < FCampos.size(); ++k) {
        const TMomento& momento = FMomentos[k];
        // A failed moment shows SemValor, like a missing distribution; its text is reported
        // through Falhas, and an empty Valor without a failure reads "não existe".
        if (!FHaDistribuicao || !momento.Falha.empty())
            PoeTexto(FCampos[k], SemValor);
        else if (!momento.Valor)
            PoeTexto(FCampos[k], "não existe");
        else
            // Mediana and moda are points of the axis.
            PoeTexto(FCampos[k], k >= 3 ? formato.Ponto(*momento.Valor) : formato.Numero(*momento.Valor));
    }
}

QStringList TPainelMomentos::Linhas() const
{
    QStringList linhas;
    for (std::size_t k = 0; k < FCampos.size(); ++k)
        linhas.append(QString::fromUtf8(Campos[k].second) + '\t' + FCampos[k]->text());
    return linhas;
}

std::vector<std::string> TPainelMomentos::Falhas() const
{
    std::vector<std::string> falhas;
    for (const TMomento& momento : FMomentos)
        if (!momento.Falha.empty())
            falhas.push_back(momento.Falha);
    return falhas;
}
