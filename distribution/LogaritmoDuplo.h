#pragma once

#include "Dupla.h"

// ln x for finite x > 0 to twice the precision: where ln x nearly cancels
// another quantity (ln x - mu of the log-normal with a small sigma), the one
// rounding of a single-precision logarithm would be most of the difference.
TDupla LogaritmoDuplo(Real x);
