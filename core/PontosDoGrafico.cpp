/*
 * Turns a distribution's true values into the analysis chart's outlines. CalculaPontos picks the
 * discrete or continuous builder, then sets the vertical top to 5% above the highest curve point.
 * Both builders start from Faixa, which widens the body to nearby marks and writes a note naming
 * the far ones, and both end by keeping only the marks inside the final range. The continuous path
 * samples the density through TAmostragem, which remembers the first point whose density cannot be
 * drawn. The discrete path draws one bar per value or grouped steps, with masses from TMassas.
 */
#include "PontosDoGrafico.h"

#include "Corpo.h"
#include "Exceptions.h"
#include "NumberText.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <optional>

namespace {

constexpr int AmostrasDaCurva = 801;
constexpr int AmostrasDaSombra = 201;
constexpr int GruposDeValores = 1000;
constexpr double LarguraDaBarra = 0.8;
// A mark widens the range while it lies within this many body widths of it.
constexpr Real MarcasAte = 5;
// The chart works in doubles; values beyond this are drawn at it.
constexpr double LimiteDoEixo = 1e300;

double ParaEixo(Real valor)
{
    // Clamps in Real before the cast, so a value too large for a double, or an infinite one, lands
    // at ±1e300.
    return static_cast<double>(std::clamp<Real>(valor, -LimiteDoEixo, LimiteDoEixo));
}

// The body widened to the marks near it; the marks far from it are left
// out and named.
std::pair<Real, Real> Faixa(const TVerdadeira& verdadeira, const std::vector<TMarca>& marcas, std::string& nota)
{
    const auto [corpoInicio, corpoFim] = CorpoDaDistribuicao(verdadeira);
    // A point mass has no width to measure by: a mark within the point's own
    // magnitude is near it.
    const Real largura = corpoFim - corpoInicio;
    Real inicio = corpoInicio;
    Real fim = corpoFim;
    std::vector<std::string> fora;
    for (const TMarca& marca : marcas) {
        if (!std::isfinite(marca.Posicao))
            continue;
        const Real ponto = marca.Posicao;
        // With a body of [0, 10], a mark at 55 is near (up to 10 + 5·10 = 60) and one at 61 is
        // not; for a point mass at 100 the tolerance is max(1, 100) = 100, so marks from 0 to 200
        // are near.
        const bool perto = largura > 0 ? ponto >= corpoInicio - MarcasAte * largura && ponto <= corpoFim + MarcasAte * largura
                                       : std::fabs(ponto - corpoInicio) <= std::max<Real>(1, std::fabs(corpoInicio));
        if (!perto) {
            fora.push_back(marca.Nome + " = " + GeneralText(ponto, 6));
            continue;
        }
        // A discrete range stays on whole numbers: a mark at 2.5 widens it to 2 on the left or to
        // 3 on the right.
        inicio = std::min(inicio, verdadeira.Discreta() ? std::floor(ponto) : ponto);
        fim = std::max(fim, verdadeira.Discreta() ? std::ceil(ponto) : ponto);
    }
    if (!fora.empty()) {
        std::string lista = fora.front();
        for (std::size_t k = 1; k < fora.size(); ++k)
            lista += (k + 1 == fora.size() ? " e " : ", ") + fora[k];
        nota = lista + (fora.size() == 1 ? " fica" : " ficam") + " fora do gráfico";
    }
    return {inicio, fim};
}

std::vector<TMarcaDesenhada> MarcasNaFaixa(const std::vector<TMarca>& marcas, double inicio, double fim)
{
    std::vector<TMarcaDesenhada> desenhadas;
    for (const TMarca& marca : marcas) {
        const double x = ParaEixo(marca.Posicao);
        // An infinite mark would clamp to ±1e300 and could pass the range test, so its own
        // finiteness is checked too.
        if (std::isfinite(marca.Posicao) && x >= inicio && x <= fim)
            desenhadas.push_back({marca.Nome, x});
    }
    return desenhadas;
}

// Two notes in one sentence each.
void AcrescentaNota(std::string& nota, const std::string& outra)
{
    if (outra.empty())
        return;
    nota = nota.empty() ? outra : nota + ". " + outra;
}

// ---- continuous ----

class TAmostragem {
public:
    explicit TAmostragem(const TVerdadeira& verdadeira) : FVerdadeira(verdadeira) {}

    // The density at n evenly spaced points from s to e, with the support's
    // ends drawn as vertical edges where they fall inside.
    std::vector<TPonto> Amostra(double s, double e, int n)
    {
        std::vector<TPonto> pontos;
        // Room for the n samples plus two extra points at each support edge.
        pontos.reserve(static_cast<std::size_t>(n) + 4);
        const double minimo = ParaEixo(FVerdadeira.Minimo());
        const double maximo = ParaEixo(FVerdadeira.Maximo());
        // An edge is drawn only when the support's end lies strictly inside (s, e); an end at s,
        // at e or outside adds nothing.
        const bool bordaInferior = std::isfinite(FVerdadeira.Minimo()) && minimo > s && minimo < e;
        const bool bordaSuperior = std::isfinite(FVerdadeira.Maximo()) && maximo > s && maximo < e;
        bool antesDoMinimo = true;
        bool antesDoMaximo = true;
        for (int i = 0; i < n; ++i) {
            const double x = i == n - 1 ? e : s + (e - s) * i / (n - 1);
            // On the first sample at or past the minimum, the outline drops to the axis at the
            // minimum and then rises to the density there, giving a vertical edge before x itself
            // is added.
            if (bordaInferior && antesDoMinimo && x >= minimo) {
                antesDoMinimo = false;
                pontos.push_back({minimo, 0});
                Acrescenta(pontos, minimo);
            }
            // At the maximum the order is reversed: first the density at the edge, then the drop
            // to 0.
            if (bordaSuperior && antesDoMaximo && x >= maximo) {
                antesDoMaximo = false;
                Acrescenta(pontos, maximo);
                pontos.push_back({maximo, 0});
            }
            // A sample landing exactly on an edge was already added by the edge step, so it is
            // skipped rather than duplicated.
            if ((!bordaInferior || x != minimo) && (!bordaSuperior || x != maximo))
                Acrescenta(pontos, x);
        }
        return pontos;
    }

    const std::optional<double>& Polo() const { return FPolo; }

private:
    void Acrescenta(std::vector<TPonto>& pontos, double x)
    {
        const std::optional<double> y = Densidade(x);
        // A point whose density cannot be drawn is left out of the outline; only the first such x
        // is kept, for the note.
        if (y)
            pontos.push_back({x, *y});
        else if (!FPolo)
            FPolo = x;
    }

    std::optional<double> Densidade(double x) const
    {
        try {
            const Real y = FVerdadeira.Densidade(x);
            // Infinite, NaN and values above the largest double are rejected, so the cast cannot
            // overflow.
            if (std::isfinite(y) && y <= DBL_MAX)
                return static_cast<double>(y);
        } catch (const Exception&) {
        }
        return std::nullopt;
    }

    // Held by reference: a TAmostragem must not outlive the distribution it samples.
    const TVerdadeira& FVerdadeira;
    std::optional<double> FPolo;
};

TPontosDoGrafico Continuo(const TVerdadeira& verdadeira, const std::vector<TFaixa>& sombra,
                          const std::vector<TMarca>& marcas)
{
    std::string foraDoGrafico;
    const auto [inicio, fim] = Faixa(verdadeira, marcas, foraDoGrafico);
    double s = ParaEixo(inicio);
    double e = ParaEixo(fim);
    // A zero-width range is opened by 0.1% of its magnitude on each side, or by 1 at zero: s = e =
    // 200 gives 199.8 to 200.2.
    if (!(e > s)) {
        const double folga = s != 0 ? std::fabs(s) * 1e-3 : 1;
        s -= folga;
        e += folga;
    }
    // A margin on each side, but not past an end of the support the range
    // starts or ends inside: nothing would be drawn there.
    const double margem = (e - s) * 0.02;
    const double minimo = ParaEixo(verdadeira.Minimo());
    const double maximo = ParaEixo(verdadeira.Maximo());
    // When the range starts inside the support, the margin stops at the support's start: s = 1
    // with a margin of 0.5 and minimum 0 gives 0.5, but s = 0 stays 0.
    s = s >= minimo ? std::max(s - margem, minimo) : s - margem;
    e = e <= maximo ? std::min(e + margem, maximo) : e + margem;

    TPontosDoGrafico grafico;
    grafico.Inicio = s;
    grafico.Fim = e;
    TAmostragem amostragem(verdadeira);
    grafico.Curva = amostragem.Amostra(s, e, AmostrasDaCurva);
    // Each shaded stretch is clipped to the range and resampled with its own 201 points, framed by
    // axis points so that separate stretches stay separate.
    for (const TFaixa& faixa : sombra) {
        const double a = std::max(s, ParaEixo(faixa.Inicio));
        const double b = std::min(e, ParaEixo(faixa.Fim));
        if (!(b > a))
            continue;
        grafico.Sombra.push_back({a, 0});
        const std::vector<TPonto> pontos = amostragem.Amostra(a, b, AmostrasDaSombra);
        grafico.Sombra.insert(grafico.Sombra.end(), pontos.begin(), pontos.end());
        grafico.Sombra.push_back({b, 0});
    }
    // The same sampler drew both curve and shade, so the named pole is the first undrawable point
    // found by either.
    if (amostragem.Polo())
        grafico.Nota = "Densidade infinita em x = " + GeneralText(*amostragem.Polo(), 6) + ": não desenhada";
    AcrescentaNota(grafico.Nota, foraDoGrafico);
    grafico.Marcas = MarcasNaFaixa(marcas, s, e);
    return grafico;
}

// ---- discrete ----

class TMassas {
public:
    explicit TMassas(const TVerdadeira& verdadeira) : FVerdadeira(verdadeira)
    {
        try {
            FModa = verdadeira.Moda();
        } catch (const Exception&) {
        }
    }

    // A mass that cannot be computed or is not finite counts as 0, so no bar is drawn for it.
    double Massa(Real k) const
    {
        try {
            const Real m = FVerdadeira.Densidade(k);
            return std::isfinite(m) ? static_cast<double>(m) : 0;
        } catch (const Exception&) {
            return 0;
        }
    }

    // The largest mass from k0 to k1: the masses rise up to the mode and fall
    // after it, so it is at an end or at the mode.
    double Maior(Real k0, Real k1) const
    {
        // The mode is added only when strictly inside, since the ends are already counted; with no
        // mode, only the ends are compared.
        double maior = std::max(Massa(k0), Massa(k1));
        if (FModa && *FModa > k0 && *FModa < k1)
            maior = std::max(maior, Massa(*FModa));
        return maior;
    }

private:
    const TVerdadeira& FVerdadeira;
    std::optional<Real> FModa;
};

void Barra(std::vector<TPonto>& pontos, Real k, double massa)
{
    const double x = ParaEixo(k);
    // Four points per bar: up from the axis, across 0.8 units centred on k, and back down.
    pontos.push_back({x - LarguraDaBarra / 2, 0});
    pontos.push_back({x - LarguraDaBarra / 2, massa});
    pontos.push_back({x + LarguraDaBarra / 2, massa});
    pontos.push_back({x + LarguraDaBarra / 2, 0});
}

bool NaSombra(const std::vector<TFaixa>& sombra, Real k)
{
    return std::any_of(sombra.begin(), sombra.end(), [k](const TFaixa& f) { return k >= f.Inicio && k <= f.Fim; });
}

// Where no finite value carries mass (p = 0 on the pages that count the
// failures before a success): empty axes around the marks, and why.
TPontosDoGrafico SemMassa(const std::vector<TMarca>& marcas)
{
    TPontosDoGrafico grafico;
    grafico.Degraus = true;
    Real inicio = 0;
    Real fim = 1;
    for (const TMarca& marca : marcas) {
        if (std::isfinite(marca.Posicao)) {
            inicio = std::min(inicio, std::floor(marca.Posicao));
            fim = std::max(fim, std::ceil(marca.Posicao));
        }
    }
    // Half a unit beyond the outermost whole numbers; with no finite marks the axis runs from -0.5
    // to 1.5.
    grafico.Inicio = ParaEixo(inicio - 0.5L);
    grafico.Fim = ParaEixo(fim + 0.5L);
    grafico.Marcas = MarcasNaFaixa(marcas, grafico.Inicio, grafico.Fim);
    grafico.Nota = "Nenhum sucesso ocorre: a probabilidade de cada valor é 0";
    return grafico;
}

TPontosDoGrafico Discreto(const TVerdadeira& verdadeira, const std::vector<TFaixa>& sombra,
                          const std::vector<TMarca>& marcas)
{
    // A quantile at CaudaForaDoCorpo that is not finite leaves no range to build, so the empty
    // chart is returned.
    if (!std::isfinite(verdadeira.Quantil(CaudaForaDoCorpo)))
        return SemMassa(marcas);
    std::string foraDoGrafico;
    const auto [inicio, fim] = Faixa(verdadeira, marcas, foraDoGrafico);
    const TMassas massas(verdadeira);
    TPontosDoGrafico grafico;
    grafico.Degraus = true;
    const Real valores = fim - inicio + 1;
    // One bar per value; a zero mass leaves a gap rather than a flat bar, and a shaded bar repeats
    // the bar's own height.
    if (valores <= MaximoDeBarras) {
        // Counted with an integer: far out, k + 1 may round back to k.
        for (int i = 0; i < static_cast<int>(valores); ++i) {
            const Real k = inicio + i;
            const double massa = massas.Massa(k);
            if (massa > 0) {
                Barra(grafico.Curva, k, massa);
                if (NaSombra(sombra, k))
                    Barra(grafico.Sombra, k, massa);
            }
        }
    } else {
        // The group width rounds up so that at most GruposDeValores groups cover the range: 2500
        // values give groups of 3, and 834 steps.
        const Real largura = std::ceil(valores / GruposDeValores);
        grafico.Curva.push_back({ParaEixo(inicio - 0.5L), 0});
        // Counted with an integer for the same reason: far out, k0 + largura
        // may round back to k0.
        for (int i = 0; i <= GruposDeValores; ++i) {
            const Real k0 = inicio + i * largura;
            if (k0 > fim)
                break;
            // The last group is cut at fim, so it may hold fewer values.
            const Real k1 = std::min(k0 + largura - 1, fim);
            const double altura = massas.Maior(k0, k1);
            grafico.Curva.push_back({ParaEixo(k0 - 0.5L), altura});
            grafico.Curva.push_back({ParaEixo(k1 + 0.5L), altura});
            for (const TFaixa& faixa : sombra) {
                const Real a = std::max(k0, faixa.Inicio);
                const Real b = std::min(k1, faixa.Fim);
                if (b < a)
                    continue;
                // A stretch covering the whole group reuses its height; a partial one takes the
                // largest mass over its own values only.
                const double parte = a == k0 && b == k1 ? altura : massas.Maior(a, b);
                grafico.Sombra.push_back({ParaEixo(a - 0.5L), 0});
                grafico.Sombra.push_back({ParaEixo(a - 0.5L), parte});
                grafico.Sombra.push_back({ParaEixo(b + 0.5L), parte});
                grafico.Sombra.push_back({ParaEixo(b + 0.5L), 0});
            }
        }
        grafico.Curva.push_back({ParaEixo(fim + 0.5L), 0});
        grafico.Nota = "De " + GeneralText(inicio, 18) + " a " + GeneralText(fim, 18) + ": cada degrau mostra a maior massa de " +
                       GeneralText(largura, 18) + " valores vizinhos";
    }
    // The margin is 2% of the value count but at least half a unit: 10 values give 0.5, 1000 give
    // 20.
    const double margem = std::max(ParaEixo(fim - inicio + 1) * 0.02, 0.5);
    grafico.Inicio = ParaEixo(inicio - 0.5L) - margem;
    grafico.Fim = ParaEixo(fim + 0.5L) + margem;
    AcrescentaNota(grafico.Nota, foraDoGrafico);
    grafico.Marcas = MarcasNaFaixa(marcas, grafico.Inicio, grafico.Fim);
    return grafico;
}

} // namespace

TPontosDoGrafico CalculaPontos(const TVerdadeira& verdadeira, const std::vector<TFaixa>& sombra,
                               const std::vector<TMarca>& marcas)
{
    TPontosDoGrafico grafico =
        verdadeira.Discreta() ? Discreto(verdadeira, sombra, marcas) : Continuo(verdadeira, sombra, marcas);
    double topo = 0;
    for (const TPonto& ponto : grafico.Curva)
        topo = std::max(topo, ponto.Y);
    // A curve with no positive point, as on the empty chart, gets a top of 1 instead of 0.
    grafico.Topo = topo > 0 ? topo * 1.05 : 1;
    return grafico;
}
