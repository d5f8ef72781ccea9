#include "RealDuplo.h"

#include <cmath>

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
