#pragma once

// Logarithms to twice the precision: near 1, for exponents that are
// multiplied by a large parameter (a shape of 1e8, degrees of freedom of
// 1e6) before they are raised, where a single real of them would cost that
// parameter times its rounding; and of any x, where ln x nearly cancels
// another quantity (ln x - mu of the log-normal with a small sigma).

#include "RealDuplo.h"

// ln(1 + d) - d for -0.7 <= d <= 2, with d = Alto + Baixo, to a fraction of
// a unit of the last place.
TRealDuplo LnUmMaisMenos(TRealDuplo d);

// ln x for finite x > 0.
TRealDuplo LogaritmoDuplo(Real x);
