#pragma once

// Elementary functions of extended reals, with the failures of checked
// arithmetic.

#include "Checked.h"

// e^x. Overflows above the logarithm of the largest real; very negative
// arguments give a denormal or 0.
CReal Exp(CReal x);

// Natural logarithm. ln 0 is a division by zero, ln of a negative value an
// invalid operation.
CReal Ln(CReal x);

// Square root; of a negative value an invalid operation.
CReal Sqrt(CReal x);

// base^exponent, tried in this order:
//  1. exponent 0 (-0 too): 1, whatever the base;
//  2. base 0, exponent > 0: 0;
//  3. a whole exponent n with |n| <= 2147483647: square-and-multiply over the
//     bits of |n|, the reciprocal for n < 0 (so the positive power may
//     overflow although its reciprocal would not); a negative base is fine;
//  4. otherwise Exp(exponent * Ln(base)).
CReal Power(CReal base, CReal exponent);
