#pragma once

#include "RealDuplo.h"

// The standard normal at a point t = Alto + Baixo given to twice the
// precision, as the normal and the log-normal form it: in the far tails
// each unit of t's rounding would cost about t^2 units of the result.

// P(Z > t).
Real CaudaNormalPadrao(TRealDuplo t);
// The density e^(-t^2/2) / sqrt(2 pi).
Real DensidadeNormalPadrao(TRealDuplo t);
// P(a <= Z <= b) for a <= b: the tails' difference on the side where both
// are small, or, where that difference cancels, the density integrated
// over a stretch whose width is taken to twice the precision too.
Real IntervaloNormalPadrao(TRealDuplo a, TRealDuplo b);
