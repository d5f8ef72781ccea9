#pragma once

// I_x(a, b) for a large shape a and a small one b, near where the mass of
// the Beta distribution lies: there the continued fraction needs thousands
// of terms (Beta(0.01, 1e7) about its mean: millions), while the
// incomplete gamma function Q(b, z), z about a (1 - x), gives the value to
// first order and an asymptotic series in 1/a the rest (DiDonato and
// Morris, ACM TOMS 708: BGRAT, after BUP lowers b to (0, 1]).

#include "PrefatorBeta.h"

#include <optional>

// The shapes for which it is meant: a at least MinimoGrandeAssimetrica, b
// below MaximoPequenaAssimetrica.
inline constexpr Real MinimoGrandeAssimetrica = 1000;
inline constexpr Real MaximoPequenaAssimetrica = 40;

// I_x(a, b) for those shapes and z = -(a + (b - 1)/2) ln x at most a few
// hundred; nothing where the series would not reach the precision of the
// real.
std::optional<Real> BetaAssimetrica(Real a, Real b, const TPontoBeta& ponto);
