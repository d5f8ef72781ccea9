#pragma once

#include "Real.h"

// A probability split at a point: the part up to it and the part beyond,
// each to its own relative precision (the larger one is 1 less the smaller).
struct TCaudas {
    Real Inferior;
    Real Superior;
};
