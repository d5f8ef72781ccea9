#pragma once

// Logarithms of the standard normal density and far tail, for values far
// below the smallest normal real (P(Z > 200) = e^-20004.7...). The standard
// point comes to twice the precision and its square is formed as one, so
// the logarithm keeps its relative precision however far out.

#include "Real.h"

struct TRealDuplo;

// ln(e^(-t^2/2) / sqrt(2 pi)).
Real LnDensidadeNormalPadrao(const TRealDuplo& t);

// ln P(Z > t) for t >= 40, where P(Z > t) < 1e-350.
Real LnCaudaNormalDistante(const TRealDuplo& t);

// erfc(z) e^(z^2) for z >= 28, by its asymptotic series.
Real ErfcxDistante(Real z);
