#pragma once

// The text of a density or probability as the analysis window shows it,
// given with its natural logarithm (TVerdadeira::Ln...): the value itself in
// the general text where it is a normal real, and below that range a power
// of ten formed from the logarithm ("2,571764212E-8689" for P(Z > 200) at
// ten significant digits), in the regional decimal separator. An exact 0,
// outside the support, stays "0".

#include "Real.h"

#include <string>

std::string TextoDaProbabilidade(Real valor, Real ln, int algarismos);
