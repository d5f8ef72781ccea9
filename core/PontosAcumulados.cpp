#include "PontosAcumulados.h"

#include "Exceptions.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int AmostrasDaCurva = 801;
// A discrete range is drawn with at most this many steps.
constexpr int MaximoDeDegraus = 1000;

// F at a point, 0 where it cannot be computed (never expected on a valid
// distribution, but a drawing must not fail for one point).
double F(const TVerdadeira& verdadeira, Real x)
{
    try {
        return static_cast<double>(verdadeira.Acumulada(x));
    } catch (const Exception&) {
        return 0;
    }
}

// F just before x: below x itself on a continuous axis, at the value before
// on a discrete one.
double FAte(const TVerdadeira& verdadeira, Real x)
{
    if (!std::isfinite(x))
        return x < 0 ? 0 : 1;
    return F(verdadeira, x);
}

double FAntes(const TVerdadeira& verdadeira, Real x)
{
    return FAte(verdadeira, verdadeira.Discreta() && std::isfinite(x) ? x - 1 : x);
}

} // namespace

TPontosDoGrafico CalculaPontosAcumulados(const TVerdadeira& verdadeira, const std::vector<TFaixa>& sombra,
                                         const std::vector<TMarca>& marcas)
{
    TPontosDoGrafico grafico = CalculaPontos(verdadeira, sombra, marcas);
    grafico.Acumulada = true;
    grafico.Curva.clear();
    grafico.Sombra.clear();
    grafico.Topo = 1.05;
    const double s = grafico.Inicio;
    const double e = grafico.Fim;
    if (verdadeira.Discreta()) {
        // Steps at whole numbers; over a long range, at evenly spread ones.
        const double primeiro = std::ceil(s);
        const double ultimo = std::floor(e);
        const double valores = ultimo - primeiro + 1;
        const double passo = valores > MaximoDeDegraus ? std::ceil(valores / MaximoDeDegraus) : 1;
        double antes = F(verdadeira, primeiro - 1);
        grafico.Curva.push_back({s, antes});
        for (int i = 0; i < MaximoDeDegraus + 1; ++i) {
            const double k = primeiro + i * passo;
            if (k > ultimo)
                break;
            const double depois = F(verdadeira, k);
            grafico.Curva.push_back({k, antes});
            grafico.Curva.push_back({k, depois});
            antes = depois;
        }
        grafico.Curva.push_back({e, antes});
    } else {
        for (int i = 0; i < AmostrasDaCurva; ++i) {
            const double x = i == AmostrasDaCurva - 1 ? e : s + (e - s) * i / (AmostrasDaCurva - 1);
            grafico.Curva.push_back({x, F(verdadeira, x)});
        }
    }
    for (const TFaixa& faixa : sombra)
        grafico.Niveis.emplace_back(FAntes(verdadeira, faixa.Inicio), FAte(verdadeira, faixa.Fim));
    return grafico;
}
