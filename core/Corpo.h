#pragma once

// Where a distribution's probability lies: the stretch the analysis chart
// draws and the table of values starts from. Qt-free.

#include "Verdadeira.h"

#include <utility>

// The probability each tail may leave outside the body.
inline constexpr Real CaudaForaDoCorpo = 5e-5L;

// The range holding all but 2 * CaudaForaDoCorpo of the probability, cut at
// ten interquartile ranges beyond the quartiles where a tail is heavy (t with
// one degree of freedom, F with a small d1), so the body stays in view; whole
// numbers on a discrete distribution. Either end may be infinite where no
// finite value carries the probability; the engine's failures pass through.
std::pair<Real, Real> CorpoDaDistribuicao(const TVerdadeira& verdadeira);
