#pragma once

// A probability as users type it: a number in the regional format ("0,95")
// or a percentage ("95%", "95 %"). Only the form is checked here, not the
// range.

#include "Real.h"

#include <string_view>

// Raises EConvertError "'text' is not a valid probability" for anything else.
Real TextToProbability(std::string_view text);
