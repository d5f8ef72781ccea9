#pragma once

#include "PontosDoGrafico.h"

// The same range and marks with the graph of F(x) (a step function on a
// discrete distribution) and, for each stretch of the region, the band from
// F just before its start to F at its end, whose height is its probability.
TPontosDoGrafico CalculaPontosAcumulados(const TVerdadeira& verdadeira, const std::vector<TFaixa>& sombra,
                                         const std::vector<TMarca>& marcas);
