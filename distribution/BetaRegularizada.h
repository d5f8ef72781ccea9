#pragma once

// The regularized incomplete beta function I_p(a, b) and its complement for
// whole a, b >= 1: the binomial and negative binomial tails. p is exact and
// 1 - p never enters rounded where its last bit would count, so both tails
// keep about 1e-18 relative precision for any count up to 2^31 and beyond.

#include "Caudas.h"

// {I_p(a, b), 1 - I_p(a, b)} for whole a, b >= 1 and 0 <= p <= 1.
TCaudas BetaRegularizada(Real a, Real b, Real p);

// {ln I_p(a, b), ln(1 - I_p(a, b))} for the same arguments, also far below
// the normal range.
TCaudas LnBetaRegularizada(Real a, Real b, Real p);

// {ln I_x(a, b), ln(1 - I_x(a, b))} for real a, b > 0 and 0 <= x <= 1, with
// y = 1 - x given to its own precision.
TCaudas LnBetaIncompleta(Real a, Real b, Real x, Real y);

// ln(x^a y^b / B(a, b)) for real a, b > 0 and 0 < x < 1, y = 1 - x.
Real LnPrefixoBeta(Real a, Real b, Real x, Real y);
