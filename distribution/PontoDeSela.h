#pragma once

// Pieces of Loader's saddle-point evaluation of Poisson and binomial terms,
// which keeps their logarithms exact to a few units of the last bit where
// the direct powers and factorials cancel most of their digits.

#include "Real.h"

// ln Gamma(n + 1) - ((n + 1/2) ln n - n + ln sqrt(2 pi)), the error of
// Stirling's formula, for n >= 1.
Real ErroStirling(Real n);

// x ln(x/m) + m - x for x > 0 and m > 0, by its series where x is near m
// (there x - m is exact) and directly elsewhere.
Real Desvio(Real x, Real m);
