#pragma once

// Logarithms near 1 to twice the precision, for exponents that are
// multiplied by a large parameter (a shape of 1e8, degrees of freedom of
// 1e6) before they are raised: a single real of them would cost that
// parameter times its rounding.

#include "Dupla.h"

// ln(1 + d) - d for -0.7 <= d <= 2, with d = Alto + Baixo, to a fraction of
// a unit of the last place.
TDupla LnUmMaisMenos(TDupla d);
