#pragma once

// The regularized incomplete gamma functions for large shapes a >= FormaGrande,
// where Boost's lose digits in the tails: the smaller tail, the density and
// the inverse, shared by the gamma and chi-squared true values.

#include "Real.h"

#include <optional>

inline constexpr Real FormaGrande = 1000;

// The smaller tail at u > 0: P(a, u) when u < a, Q(a, u) otherwise.
Real CaudaMenorGrande(Real a, Real u);

// d/du P(a, u) = u^(a - 1) e^-u / Gamma(a).
Real DensidadeGrande(Real a, Real u);

// The u with P(a, u) = p (inferior) or Q(a, u) = p. Empty where the start
// is no positive point (far lower tails of the smaller of these shapes) or
// a tail underflows on the way; the caller falls back on Boost's inverse.
std::optional<Real> InverteGrande(Real a, Real p, bool inferior);
