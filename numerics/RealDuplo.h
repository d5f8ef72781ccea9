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

#include <cmath>

// Alto + Baixo, with |Baixo| about an ulp of Alto or less.
struct TRealDuplo {
    Real Alto;
    Real Baixo;
};

// a + b and a * b exactly, unless the result leaves the range of normal
// reals (an infinite result comes with no error).
inline TRealDuplo SomaExata(Real a, Real b);
inline TRealDuplo ProdutoExato(Real a, Real b);

// Sum, product and quotient of double reals, to about twice the precision of
// one.
inline TRealDuplo operator+(TRealDuplo a, TRealDuplo b);
inline TRealDuplo operator-(TRealDuplo a);
inline TRealDuplo operator-(TRealDuplo a, TRealDuplo b);
inline TRealDuplo operator*(TRealDuplo a, TRealDuplo b);
inline TRealDuplo operator/(TRealDuplo a, TRealDuplo b);

// sqrt(a) for a >= 0, by one Newton step from the rounded root.
TRealDuplo RaizDupla(TRealDuplo a);

// e^x, rounded once more than e^Alto alone.
inline Real ExpDuplo(TRealDuplo x);

// The whole parts of a * b and of a / b (b > 0), exactly, for finite results.
Real PisoDoProduto(Real a, Real b);
Real TetoDoProduto(Real a, Real b);
Real TetoDoQuociente(Real a, Real b);

// The sums, products and quotients above are defined here, inline: the
// kernels' inner loops call them by the thousand.

// Knuth's two-sum: no condition on the sizes of a and b. An infinite sum has
// no error to carry.
inline TRealDuplo SomaExata(Real a, Real b)
{
    const Real s = a + b;
    if (!std::isfinite(s))
        return {s, 0};
    const Real bVirtual = s - a;
    const Real aVirtual = s - bVirtual;
    return {s, (a - aVirtual) + (b - bVirtual)};
}

namespace realduplo {

// Veltkamp's split of a real into two halves of 32 bits, whose products are
// exact; beyond this size the multiplication by the divisor would overflow.
constexpr Real Divisor = 0x1p32L + 1;
constexpr Real LimiteDaDivisao = 0x1p16340L;

struct TMetades {
    Real Alta;
    Real Baixa;
};

inline TMetades Divide(Real a)
{
    const Real c = Divisor * a;
    const Real alta = c - (c - a);
    return {alta, a - alta};
}

} // namespace realduplo

// Dekker's product from the halves; the library's fused multiply-add is
// exact too but, on this format, emulated at a hundred times the cost, so it
// serves only factors near the top of the range.
inline TRealDuplo ProdutoExato(Real a, Real b)
{
    const Real p = a * b;
    if (!std::isfinite(p))
        return {p, 0};
    if (std::fabs(a) > realduplo::LimiteDaDivisao || std::fabs(b) > realduplo::LimiteDaDivisao)
        return {p, std::fma(a, b, -p)};
    const realduplo::TMetades x = realduplo::Divide(a);
    const realduplo::TMetades y = realduplo::Divide(b);
    return {p, ((x.Alta * y.Alta - p) + x.Alta * y.Baixa + x.Baixa * y.Alta) + x.Baixa * y.Baixa};
}

inline TRealDuplo operator+(TRealDuplo a, TRealDuplo b)
{
    const TRealDuplo s = SomaExata(a.Alto, b.Alto);
    return SomaExata(s.Alto, s.Baixo + a.Baixo + b.Baixo);
}

inline TRealDuplo operator-(TRealDuplo a)
{
    return {-a.Alto, -a.Baixo};
}

inline TRealDuplo operator-(TRealDuplo a, TRealDuplo b)
{
    return a + -b;
}

// As with the exact product and sum, an infinite result carries no error
// (the low parts would make it NaN).
inline TRealDuplo operator*(TRealDuplo a, TRealDuplo b)
{
    const TRealDuplo p = ProdutoExato(a.Alto, b.Alto);
    if (!std::isfinite(p.Alto))
        return p;
    return SomaExata(p.Alto, p.Baixo + a.Alto * b.Baixo + a.Baixo * b.Alto);
}

// The remainder of the rounded quotient against the divisor's high part is
// exact; the low parts enter at first order.
inline TRealDuplo operator/(TRealDuplo a, TRealDuplo b)
{
    const Real q = a.Alto / b.Alto;
    if (!std::isfinite(q))
        return {q, 0};
    const TRealDuplo qb = ProdutoExato(q, b.Alto);
    const Real resto = ((a.Alto - qb.Alto) - qb.Baixo) + a.Baixo - q * b.Baixo;
    return SomaExata(q, resto / b.Alto);
}

// Beyond the range e^Alto is 0 or infinite whatever Baixo, which may then be
// huge itself.
inline Real ExpDuplo(TRealDuplo x)
{
    const Real alto = std::exp(x.Alto);
    return alto == 0 || std::isinf(alto) ? alto : alto * std::exp(x.Baixo);
}
