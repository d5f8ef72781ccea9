#pragma once

// ln(1 + s) - s to its own relative precision: the part of a logarithm
// beyond its first order, which ln(1 + s) less s would lose to cancellation
// for a small s (a law's density ratios over a narrow stretch: the first
// order, large and nearly cancelling between the terms, is formed apart).

#include "Real.h"

// For s > -1.
Real LnUmMaisMenos(Real s);
