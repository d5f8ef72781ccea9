#pragma once

// Telling a probability that is 0 from one that only rounds to 0: below the
// smallest positive 80-bit real the true values come out as 0, though the
// region holds values the distribution gives probability to. Qt-free.

#include "Consulta.h"

#include <string>
#include <vector>

// Whether the stretches hold probability that the 80-bit range cannot
// show: part of the support of positive length on a continuous distribution;
// a value of the support on a discrete one that is not a point mass (there
// every other value has none). Asked only of a probability that came out 0.
bool PositivaAbaixoDoAlcance(const TVerdadeira& verdadeira, const std::vector<TFaixa>& faixas);

// "< 3,6E-4951": the bound shown for such a probability.
std::string TextoAbaixoDoAlcance();
