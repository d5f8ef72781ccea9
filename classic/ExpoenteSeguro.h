#pragma once

#include "Real.h"

#include <cstdint>

// The largest m, at most `limite`, such that Power(base, -e) cannot fail for
// any whole e from 1 to m; 0 <= base <= 1.
std::int64_t MaiorExpoenteSeguro(Real base, std::int64_t limite);
