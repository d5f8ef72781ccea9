#pragma once

// Reals carried to twice the precision, as an unevaluated sum Alto + Baixo
// with |Baixo| below a unit in the last place of Alto. The rounding error of
// a + b or a * b is itself a real, recovered exactly; quotients and roots
// follow from it to about 2^-126. They keep the digits of a difference of
// nearby values, which a single rounding would lose.

#include "Real.h"

#include <cmath>

struct TDupla {
    Real Alto;
    Real Baixo;
};

// a + b = Alto + Baixo exactly, for finite a and b whose sum is finite.
inline TDupla SomaExata(Real a, Real b)
{
    const Real soma = a + b;
    const Real parteDeB = soma - a;
    return {soma, (a - (soma - parteDeB)) + (b - parteDeB)};
}

// a * b = Alto + Baixo exactly while the product stays in the normal range.
inline TDupla ProdutoExato(Real a, Real b)
{
    const Real produto = a * b;
    return {produto, std::fma(a, b, -produto)};
}

inline TDupla ProdutoDuplo(TDupla a, TDupla b)
{
    const TDupla produto = ProdutoExato(a.Alto, b.Alto);
    return {produto.Alto, produto.Baixo + (a.Alto * b.Baixo + a.Baixo * b.Alto)};
}

// a / b, the remainder of the rounded quotient taken exactly by fma.
inline TDupla QuocienteDuplo(TDupla a, TDupla b)
{
    const Real quociente = a.Alto / b.Alto;
    return {quociente, (std::fma(-quociente, b.Alto, a.Alto) + a.Baixo - quociente * b.Baixo) / b.Alto};
}

// sqrt(a) for a >= 0, by one Newton step from the rounded root.
inline TDupla RaizDupla(TDupla a)
{
    const Real raiz = std::sqrt(a.Alto);
    if (raiz == 0)
        return {0, 0};
    return {raiz, (std::fma(-raiz, raiz, a.Alto) + a.Baixo) / (2 * raiz)};
}
