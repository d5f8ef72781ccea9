#include "EixoDoGrafico.h"

#include "NumberText.h"

#include <QFontMetrics>

#include <algorithm>
#include <cmath>

namespace {

// Room between two labels, in pixels.
constexpr int Folga = 14;
constexpr int MaximoDeTiques = 12;

// A plain label for the ticks of an ordinary scale; beyond these, powers of
// ten keep the labels short.
constexpr double MaiorPlano = 1e6;
constexpr double MenorPassoPlano = 1e-4;

QString Texto(double valor, double passo, double maior)
{
    if (valor == 0)
        return "0";
    const bool cientifica = maior >= MaiorPlano || passo < MenorPassoPlano;
    if (!cientifica)
        return QString::fromStdString(GeneralText(valor, 15));
    // Digits enough to tell neighbouring ticks apart.
    const int algarismos =
        std::clamp(static_cast<int>(std::floor(std::log10(std::fabs(valor))) - std::floor(std::log10(passo))) + 1, 1, 15);
    int expoente = static_cast<int>(std::floor(std::log10(std::fabs(valor))));
    long double mantissa = static_cast<long double>(valor) / std::pow(10.0L, expoente);
    const long double escala = std::pow(10.0L, algarismos - 1);
    mantissa = std::round(mantissa * escala) / escala;
    if (std::fabs(mantissa) >= 10) {
        mantissa /= 10;
        ++expoente;
    }
    return QString::fromStdString(GeneralText(mantissa, algarismos)) + "E" + QString::number(expoente);
}

std::vector<TTique> Tiques(double inicio, double fim, double passo)
{
    std::vector<TTique> tiques;
    const double primeiro = std::ceil(inicio / passo - 1e-9);
    const double ultimo = std::floor(fim / passo + 1e-9);
    if (!(ultimo - primeiro < MaximoDeTiques * 5))
        return tiques;
    const double maior = std::max(std::fabs(inicio), std::fabs(fim));
    for (double k = primeiro; k <= ultimo; ++k) {
        // k * passo may round a hair beyond an end that is itself a tick.
        const double valor = std::clamp(k * passo, inicio, fim);
        tiques.push_back({valor, Texto(valor, passo, maior)});
    }
    return tiques;
}

bool Cabem(const std::vector<TTique>& tiques, int espaco, const QFontMetrics& metricas, bool horizontal)
{
    if (tiques.empty())
        return false;
    int maior = 0;
    for (const TTique& tique : tiques)
        maior = std::max(maior, horizontal ? metricas.horizontalAdvance(tique.Texto) : metricas.height());
    return static_cast<int>(tiques.size()) * (maior + Folga) <= espaco;
}

} // namespace

std::vector<TTique> TiquesDoEixo(double inicio, double fim, int espaco, const QFontMetrics& metricas,
                                 bool horizontal)
{
    const double amplitude = fim - inicio;
    if (!(amplitude > 0) || !std::isfinite(amplitude))
        return {{inicio, Texto(inicio, 1, std::fabs(inicio))}};
    // From the finest round step that gives at most MaximoDeTiques ticks to
    // coarser ones, the first whose labels fit.
    double passo = std::pow(10.0, std::floor(std::log10(amplitude / MaximoDeTiques)));
    const double fatores[] = {1, 2, 5};
    std::vector<TTique> escolhidos;
    for (int decada = 0; decada < 4; ++decada, passo *= 10) {
        for (const double fator : fatores) {
            if (amplitude / (passo * fator) > MaximoDeTiques)
                continue;
            std::vector<TTique> tiques = Tiques(inicio, fim, passo * fator);
            if (Cabem(tiques, espaco, metricas, horizontal))
                return tiques;
            if (escolhidos.empty() || (tiques.size() >= 2 && tiques.size() < escolhidos.size()))
                escolhidos = std::move(tiques);
        }
    }
    // Not even two labels fit: the ends alone.
    if (escolhidos.size() > 2)
        escolhidos = {escolhidos.front(), escolhidos.back()};
    return escolhidos;
}
