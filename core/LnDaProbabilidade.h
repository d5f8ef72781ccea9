#pragma once

// The natural logarithm of a region's probability, as the probability tab
// asks for it, from the engine's own logarithms: it names values below the
// smallest normal real, which the probability itself cannot hold. Qt-free.

#include "Consulta.h"

// -infinity where the probability is exactly 0. Kinds that do not read b
// ignore it; a and b already passed CalculaProbabilidade's checks.
Real LnDaProbabilidade(const TVerdadeira& verdadeira, TTipoProbabilidade tipo, Real a, Real b);
