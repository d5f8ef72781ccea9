#pragma once

// The normal approximation a student compares a distribution with: on the
// Binomial, Poisson, Binomial Negativa and Hipergeométrica pages the normal
// of the same mean and variance, read with the continuity correction; on the
// t de Student page the standard normal. Each comes with its rule of thumb.
// Qt-free.
//
// The rules of thumb, each met when every condition holds:
//   Binomial          np ≥ 5 and n(1 − p) ≥ 5.
//   Poisson           λ ≥ 5: the binomial rule in the limit p → 0, where
//                     the Poisson stands for the binomial with np = λ; the
//                     common λ ≥ 10 is the stricter of the two in use.
//   Binomial Negativa n(1 − p) ≥ 5(2 − p)²: its skewness (2 − p)/√(n(1 − p))
//                     at most 1/√5, the bound the binomial rule keeps and
//                     that λ ≥ 5 is for the Poisson. It asks n(1 − p) ≥ 5
//                     as p → 1, where the Binomial Negativa nears the
//                     Poisson, and n ≥ 20 as p → 0, where it nears a Gama.
//   Hipergeométrica   the binomial rule with p = K/N, and n ≤ N/10 so that
//                     drawing without replacement is near the binomial.
//   t de Student      ν ≥ 30.

#include "Consulta.h"
#include "Fabrica.h"
#include "Verdadeiras.h"
#include "PontosDoGrafico.h"

#include <optional>
#include <string>
#include <vector>

// One condition of a rule of thumb: "np ≥ 5", "n ≤ N/10".
struct TCondicao {
    std::string Nome;
    Real Valor;
    Real Limite;
    // The limit's own formula where it is not a plain number ("N/10").
    std::string NomeDoLimite = {};
    // Whether the condition asks for Valor ≤ Limite rather than ≥.
    bool AteOLimite = false;

    bool Cumprida() const noexcept;
    // "np ≥ 5", "n ≤ N/10".
    std::string Enunciado() const;
    // The condition at its values, with the relation that holds:
    // "np = 6 ≥ 5", "n = 30 > N/10 = 10".
    std::string Texto(int algarismos) const;
};

struct TRegraPratica {
    std::vector<TCondicao> Condicoes;

    bool Cumprida() const noexcept;
    // "np ≥ 5 e n(1 − p) ≥ 5".
    std::string Enunciado() const;
    // "np = 6 ≥ 5; n(1 − p) = 14 ≥ 5".
    std::string Texto(int algarismos) const;
};

// A region's probability under the distribution and under its normal.
struct TComparacao {
    Real Exata;
    Real Aproximada;
    // Aproximada − Exata, and that over Exata; no relative difference where
    // the exact probability is 0.
    Real Diferenca;
    std::optional<Real> DiferencaRelativa;
    // The stretches of the normal's axis whose probability Aproximada is:
    // on a discrete page each stretch of whole values widened by ½ at each
    // finite end.
    std::vector<TFaixa> Faixas;
};

// Binomial, Poisson, Binomial Negativa, Hipergeométrica and t de Student.
bool TemAproximacaoNormal(const TPagina& pagina);

class TAproximacaoNormal {
public:
    // The approximation of a page's distribution, whose parameters must pass
    // the page's own rules (its message is raised otherwise); empty on the
    // pages that have none.
    static std::optional<TAproximacaoNormal> DaPagina(const TPagina& pagina, Real P1, Real P2, Real P3);

    // Where the variance is 0 or not finite no normal stands for the
    // distribution; Motivo says why.
    bool SeAplica() const noexcept { return FMotivo.empty(); }
    const std::string& Motivo() const noexcept { return FMotivo; }
    // Only where it applies.
    Real Media() const noexcept { return FMedia; }
    Real Variancia() const noexcept { return FVariancia; }
    // "N(6; 4,2)": mean and variance at the given digits.
    std::string Nome(int algarismos) const;
    // The discrete pages read the normal with the continuity correction.
    bool ComCorrecao() const noexcept { return FComCorrecao; }
    const TRegraPratica& Regra() const noexcept { return FRegra; }

    // The exact probability of a region beside the normal's; where the
    // approximation does not apply, Motivo is raised.
    TComparacao Compara(const TProbabilidade& exata) const;
    // The normal's density, or in the cumulative view its F, at evenly
    // spaced points from inicio to fim; none where it does not apply.
    std::vector<TPonto> Curva(double inicio, double fim, bool acumulada) const;

private:
    TAproximacaoNormal(std::optional<Real> media, std::optional<Real> variancia, bool comCorrecao, TRegraPratica regra);
    std::unique_ptr<TVerdadeira> Normal() const;

    Real FMedia = 0;
    Real FVariancia = 0;
    Real FDesvioPadrao = 0;
    bool FComCorrecao;
    TRegraPratica FRegra;
    std::string FMotivo;
};

// The chart's points with the approximating normal drawn over them, the
// top raised to hold its peak; nothing where the approximation does not apply.
void AcrescentaAproximacao(TPontosDoGrafico& pontos, const TAproximacaoNormal& aproximacao);
