#pragma once

// A real carried with its rounding error, as an unevaluated sum Alto + Baixo,
// for the quantities whose last bits decide: the deviation of a count from
// its mean n p (the last bit of p counts at n = 2^31), the exponent of a mass
// far in a tail (e^-11000 needs it to 1e-16 absolute, more than one real
// holds), the standard point of the normal far out, a difference of nearby
// values that a single rounding would lose. The error of a sum, a product or
// a quotient is itself a real, recovered exactly; every page's kernels share
// this one type.

#include "Real.h"

// Alto + Baixo, with |Baixo| about an ulp of Alto or less.
struct TRealDuplo {
    Real Alto;
    Real Baixo;
};

// a + b and a * b exactly, unless the result leaves the range of normal
// reals (an infinite result comes with no error).
TRealDuplo SomaExata(Real a, Real b);
TRealDuplo ProdutoExato(Real a, Real b);

// Sum, product and quotient of double reals, to about twice the precision of
// one.
TRealDuplo operator+(TRealDuplo a, TRealDuplo b);
TRealDuplo operator-(TRealDuplo a);
TRealDuplo operator-(TRealDuplo a, TRealDuplo b);
TRealDuplo operator*(TRealDuplo a, TRealDuplo b);
TRealDuplo operator/(TRealDuplo a, TRealDuplo b);

// sqrt(a) for a >= 0, by one Newton step from the rounded root.
TRealDuplo RaizDupla(TRealDuplo a);

// e^x, rounded once more than e^Alto alone.
Real ExpDuplo(TRealDuplo x);

// The whole parts of a * b and of a / b (b > 0), exactly, for finite results.
Real PisoDoProduto(Real a, Real b);
Real TetoDoProduto(Real a, Real b);
Real TetoDoQuociente(Real a, Real b);
