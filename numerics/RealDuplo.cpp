#include "RealDuplo.h"

#include <cmath>

// Knuth's two-sum: no condition on the sizes of a and b. An infinite sum has
// no error to carry.
TRealDuplo SomaExata(Real a, Real b)
{
    const Real s = a + b;
    if (!std::isfinite(s))
        return {s, 0};
    const Real bVirtual = s - a;
    const Real aVirtual = s - bVirtual;
    return {s, (a - aVirtual) + (b - bVirtual)};
}

namespace {

// Veltkamp's split of a real into two halves of 32 bits, whose products are
// exact; beyond this size the multiplication by the divisor would overflow.
constexpr Real Divisor = 0x1p32L + 1;
constexpr Real LimiteDaDivisao = 0x1p16340L;

struct TMetades {
    Real Alta;
    Real Baixa;
};

TMetades Divide(Real a)
{
    const Real c = Divisor * a;
    const Real alta = c - (c - a);
    return {alta, a - alta};
}

} // namespace

// Dekker's product from the halves; the library's fused multiply-add is
// exact too but, on this format, emulated at a hundred times the cost, so it
// serves only factors near the top of the range.
TRealDuplo ProdutoExato(Real a, Real b)
{
    const Real p = a * b;
    if (!std::isfinite(p))
        return {p, 0};
    if (std::fabs(a) > LimiteDaDivisao || std::fabs(b) > LimiteDaDivisao)
        return {p, std::fma(a, b, -p)};
    const TMetades x = Divide(a);
    const TMetades y = Divide(b);
    return {p, ((x.Alta * y.Alta - p) + x.Alta * y.Baixa + x.Baixa * y.Alta) + x.Baixa * y.Baixa};
}

TRealDuplo operator+(TRealDuplo a, TRealDuplo b)
{
    const TRealDuplo s = SomaExata(a.Alto, b.Alto);
    return SomaExata(s.Alto, s.Baixo + a.Baixo + b.Baixo);
}

TRealDuplo operator-(TRealDuplo a)
{
    return {-a.Alto, -a.Baixo};
}

TRealDuplo operator-(TRealDuplo a, TRealDuplo b)
{
    return a + -b;
}

// As with the exact product and sum, an infinite result carries no error
// (the low parts would make it NaN).
TRealDuplo operator*(TRealDuplo a, TRealDuplo b)
{
    const TRealDuplo p = ProdutoExato(a.Alto, b.Alto);
    if (!std::isfinite(p.Alto))
        return p;
    return SomaExata(p.Alto, p.Baixo + a.Alto * b.Baixo + a.Baixo * b.Alto);
}

// The remainder of the rounded quotient against the divisor's high part is
// exact; the low parts enter at first order.
TRealDuplo operator/(TRealDuplo a, TRealDuplo b)
{
    const Real q = a.Alto / b.Alto;
    if (!std::isfinite(q))
        return {q, 0};
    const TRealDuplo qb = ProdutoExato(q, b.Alto);
    const Real resto = ((a.Alto - qb.Alto) - qb.Baixo) + a.Baixo - q * b.Baixo;
    return SomaExata(q, resto / b.Alto);
}

// The remainder a - r^2 of the rounded root r is a real, taken exactly
// from the exact square.
TRealDuplo RaizDupla(TRealDuplo a)
{
    const Real raiz = std::sqrt(a.Alto);
    if (raiz == 0)
        return {0, 0};
    const TRealDuplo quadrado = ProdutoExato(raiz, raiz);
    return {raiz, (((a.Alto - quadrado.Alto) - quadrado.Baixo) + a.Baixo) / (2 * raiz)};
}

// Beyond the range e^Alto is 0 or infinite whatever Baixo, which may then be
// huge itself.
Real ExpDuplo(TRealDuplo x)
{
    const Real alto = std::exp(x.Alto);
    return alto == 0 || std::isinf(alto) ? alto : alto * std::exp(x.Baixo);
}

// A rounded product that is not whole lies within half an ulp of the exact
// one, and a whole number is at least an ulp away from it: both have the
// same floor. A whole rounded product keeps it unless the error is negative.
Real PisoDoProduto(Real a, Real b)
{
    const TRealDuplo produto = ProdutoExato(a, b);
    const Real piso = std::floor(produto.Alto);
    return piso == produto.Alto && produto.Baixo < 0 ? piso - 1 : piso;
}

Real TetoDoProduto(Real a, Real b)
{
    return -PisoDoProduto(-a, b);
}

// The remainder a - q b of the rounded quotient q is exact; its sign tells on
// which side of a whole q the exact quotient lies.
Real TetoDoQuociente(Real a, Real b)
{
    const Real quociente = a / b;
    const Real teto = std::ceil(quociente);
    if (teto != quociente)
        return teto;
    const TRealDuplo produto = ProdutoExato(quociente, b);
    return (a - produto.Alto) - produto.Baixo > 0 ? teto + 1 : teto;
}
