/*
 * Builds, for the pages that have one, the normal that stands in for a distribution and the rule
 * of thumb that says when it is close. DaPagina checks the parameters through the page's classic
 * object and derives the rule from that object's parameters. On discrete pages it takes the mean
 * and variance from the true distribution; on a continuous page it uses N(0, 1). The constructor
 * records a reason instead when no normal fits. Compara and Curva then evaluate that normal, and
 * AcrescentaAproximacao lays its curve over the chart.
 */
#include "AproximacaoNormal.h"

#include "Exceptions.h"
#include "NumberText.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <string_view>

namespace {

constexpr Real Infinito = std::numeric_limits<Real>::infinity();
// 801 points give 800 equal steps between the chart's ends.
constexpr int AmostrasDaCurva = 801;
// The continuity correction: the mass of k is the normal's area from k − ½
// to k + ½.
constexpr Real MeiaUnidade = 0.5L;

std::string Juntos(const std::vector<std::string>& partes, const char* separador)
{
    std::string texto;
    for (const std::string& parte : partes)
        texto += (texto.empty() ? "" : separador) + parte;
    return texto;
}

// The rule of each page with an approximation, from the parameters its
// classic object holds.
TRegraPratica RegraDaPagina(std::string_view pagina, const TDistribuicao& classica)
{
    // Read in the page's field order. On the hipergeometrica page, p1, p2 and p3 are therefore N,
    // K and n, as the conditions' formulas use them.
    const Real p1 = classica.Parametro1();
    const Real p2 = classica.Parametro2();
    const Real p3 = classica.Parametro3();
    if (pagina == "binomial")
        return TRegraPratica{{{"np", p1 * p2, 5}, {"n(1 − p)", p1 * (1 - p2), 5}}};
    if (pagina == "poisson")
        return TRegraPratica{{{"λ", p1, 5}}};
    if (pagina == "binomial-negativa")
        return TRegraPratica{{{"n(1 − p)", p1 * (1 - p2), 5 * (2 - p2) * (2 - p2), "5(2 − p)²"}}};
    if (pagina == "hipergeometrica")
        return TRegraPratica{{{"nK/N", p3 * p2 / p1, 5},
                              {"n(N − K)/N", p3 * (p1 - p2) / p1, 5},
                              {"n", p3, p1 / 10, "N/10", true}}};
    // TemAproximacaoNormal leaves only the t page to reach this line.
    return TRegraPratica{{{"ν", p1, 30}}};
}

} // namespace

bool TemAproximacaoNormal(const TPagina& pagina)
{
    const std::string_view comando = pagina.Comando;
    return comando == "binomial" || comando == "poisson" || comando == "binomial-negativa" ||
           comando == "hipergeometrica" || comando == "t";
}

bool TCondicao::Cumprida() const noexcept
{
    return AteOLimite ? Valor <= Limite : Valor >= Limite;
}

std::string TCondicao::Enunciado() const
{
    return Nome + (AteOLimite ? " ≤ " : " ≥ ") + (NomeDoLimite.empty() ? GeneralText(Limite) : NomeDoLimite);
}

std::string TCondicao::Texto(int algarismos) const
{
    // The relation shown is the one that actually holds, so an unmet ≤ condition reads with " > ".
    const char* relacao = AteOLimite ? (Cumprida() ? " ≤ " : " > ") : (Cumprida() ? " ≥ " : " < ");
    const std::string limite = GeneralText(Limite, algarismos);
    return Nome + " = " + GeneralText(Valor, algarismos) + relacao +
           (NomeDoLimite.empty() ? limite : NomeDoLimite + " = " + limite);
}

bool TRegraPratica::Cumprida() const noexcept
{
    return std::all_of(Condicoes.begin(), Condicoes.end(), [](const TCondicao& c) { return c.Cumprida(); });
}

std::string TRegraPratica::Enunciado() const
{
    std::vector<std::string> partes;
    for (const TCondicao& condicao : Condicoes)
        partes.push_back(condicao.Enunciado());
    return Juntos(partes, " e ");
}

std::string TRegraPratica::Texto(int algarismos) const
{
    std::vector<std::string> partes;
    for (const TCondicao& condicao : Condicoes)
        partes.push_back(condicao.Texto(algarismos));
    return Juntos(partes, "; ");
}

std::optional<TAproximacaoNormal> TAproximacaoNormal::DaPagina(const TPagina& pagina, Real P1, Real P2, Real P3)
{
    if (!TemAproximacaoNormal(pagina))
        return std::nullopt;
    const std::unique_ptr<TDistribuicao> classica = pagina.Classica(P1, P2, P3);
    // Raises the page's own message for bad parameters before any rule or moment is computed.
    classica->ValidaParametros();
    TRegraPratica regra = RegraDaPagina(pagina.Comando, *classica);
    if (!pagina.Discreta)
        return TAproximacaoNormal(0, 1, false, std::move(regra));
    const std::unique_ptr<TVerdadeira> verdadeira = pagina.Verdadeira(*classica);
    // The mean or variance may be empty or infinite; the constructor turns that into Motivo rather
    // than failing.
    return TAproximacaoNormal(verdadeira->Media(), verdadeira->Variancia(), true, std::move(regra));
}

TAproximacaoNormal::TAproximacaoNormal(std::optional<Real> media, std::optional<Real> variancia, bool comCorrecao,
                                       TRegraPratica regra)
    : FComCorrecao(comCorrecao), FRegra(std::move(regra))
{
    // When no normal applies, the moments stay 0 and only FMotivo is set, which is all that
    // SeAplica reads.
    if (!media || !variancia || !std::isfinite(*media) || !std::isfinite(*variancia)) {
        FMotivo = "Não se aplica: a distribuição não tem média e variância finitas";
        return;
    }
    if (!(*variancia > 0)) {
        // A zero variance puts all the mass at the mean, which the message gives with 18 digits.
        FMotivo = "Não se aplica: a variância é 0, pois toda a probabilidade está em x = " + GeneralText(*media, 18);
        return;
    }
    FMedia = *media;
    FVariancia = *variancia;
    FDesvioPadrao = std::sqrt(FVariancia);
}

std::unique_ptr<TVerdadeira> TAproximacaoNormal::Normal() const
{
    return NormalVerdadeira(FMedia, FDesvioPadrao);
}

std::string TAproximacaoNormal::Nome(int algarismos) const
{
    return "N(" + GeneralText(FMedia, algarismos) + "; " + GeneralText(FVariancia, algarismos) + ")";
}

TComparacao TAproximacaoNormal::Compara(const TProbabilidade& exata) const
{
    if (!SeAplica())
        throw Exception(FMotivo);
    const std::unique_ptr<TVerdadeira> normal = Normal();
    const Real correcao = FComCorrecao ? MeiaUnidade : 0;
    TComparacao comparacao{exata.Valor, 0, 0, std::nullopt, {}};
    for (const TFaixa& faixa : exata.Faixas) {
        // For example, the exact stretch 3 to 5 on a discrete page becomes the normal's 2.5 to
        // 5.5. An infinite end stays infinite, which picks Acumulada or Cauda instead of
        // Intervalo.
        const Real inicio = faixa.Inicio - correcao;
        const Real fim = faixa.Fim + correcao;
        comparacao.Faixas.push_back({inicio, fim});
        if (inicio == -Infinito && fim == Infinito)
            comparacao.Aproximada += 1;
        else if (inicio == -Infinito)
            comparacao.Aproximada += normal->Acumulada(fim);
        else if (fim == Infinito)
            comparacao.Aproximada += normal->Cauda(inicio);
        else
            comparacao.Aproximada += normal->Intervalo(inicio, fim);
    }
    // The stretches' areas are summed one by one, and the total is capped at 1.
    comparacao.Aproximada = std::fmin(comparacao.Aproximada, 1.0L);
    comparacao.Diferenca = comparacao.Aproximada - comparacao.Exata;
    // When Exata is 0, the relative difference is left empty rather than divided by zero.
    if (comparacao.Exata > 0)
        comparacao.DiferencaRelativa = comparacao.Diferenca / comparacao.Exata;
    return comparacao;
}

std::vector<TPonto> TAproximacaoNormal::Curva(double inicio, double fim, bool acumulada) const
{
    if (!SeAplica())
        return {};
    const std::unique_ptr<TVerdadeira> normal = Normal();
    std::vector<TPonto> pontos;
    pontos.reserve(AmostrasDaCurva);
    for (int i = 0; i < AmostrasDaCurva; ++i) {
        // The last point is fim itself, so rounding in the step cannot leave the curve short of
        // the chart's edge.
        const double x = i == AmostrasDaCurva - 1 ? fim : inicio + (fim - inicio) * i / (AmostrasDaCurva - 1);
        const Real y = acumulada ? normal->Acumulada(x) : normal->Densidade(x);
        // A Real too large for a double is capped at DBL_MAX before it is narrowed.
        pontos.push_back({x, static_cast<double>(std::fmin(y, static_cast<Real>(DBL_MAX)))});
    }
    return pontos;
}

void AcrescentaAproximacao(TPontosDoGrafico& pontos, const TAproximacaoNormal& aproximacao)
{
    if (!aproximacao.SeAplica())
        return;
    pontos.Aproximacao = aproximacao.Curva(pontos.Inicio, pontos.Fim, pontos.Acumulada);
    pontos.NomeDaAproximacao = aproximacao.Nome(6);
    // Only the density view raises Topo, to 5% above the highest sampled point of the normal.
    if (pontos.Acumulada)
        return;
    double pico = 0;
    for (const TPonto& ponto : pontos.Aproximacao)
        pico = std::max(pico, ponto.Y);
    pontos.Topo = std::max(pontos.Topo, pico * 1.05);
}
