#pragma once

// The questions the analysis window asks a distribution's true values: a
// probability of one of six kinds, or a quantile on one tail or in the
// centre. Each answer carries the stretches of the axis it covers, which the
// chart shades. Qt-free.

#include "Verdadeira.h"

#include <vector>

// A closed stretch of the axis; its ends may be infinite. On a discrete
// distribution both ends are whole numbers and the stretch holds the values
// between them, ends included.
struct TFaixa {
    Real Inicio;
    Real Fim;
};

enum class TTipoProbabilidade { AteA, AntesDeA, DesdeA, AlemDeA, EntreAeB, ForaDeAeB };

struct TProbabilidade {
    Real Valor;
    std::vector<TFaixa> Faixas;
};

// Kinds that do not read b ignore it. A whole number is required of a and b
// on a discrete distribution, and b >= a of the two-sided kinds.
TProbabilidade CalculaProbabilidade(const TVerdadeira& verdadeira, TTipoProbabilidade tipo, Real a, Real b);

enum class TLadoQuantil { Esquerda, Direita, Central };

// The quantile's point, or the two ends of the central stretch.
struct TQuantil {
    Real Inferior;
    Real Superior;
    std::vector<TFaixa> Faixas;
};

// Left: the point with probability p at or below it (on a discrete
// distribution the smallest k with P(X <= k) >= p). Right: the point with
// probability p above it (the smallest k with P(X > k) <= p). Central: the
// stretch leaving (1 - p)/2 in each tail.
TQuantil CalculaQuantil(const TVerdadeira& verdadeira, TLadoQuantil lado, Real p);
