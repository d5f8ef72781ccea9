#include "BinomialNegativa.h"

#include "AlemDoLimite.h"
#include "Binomial.h"
#include "Exceptions.h"
#include "LimiteContagem.h"
#include "MathFunctions.h"

bool TBinomialNegativa::Valida(std::int32_t x) const
{
    if (x < 0)
        throw Exception("Binomial Negativa: Probabilidade deve ser maior ou igual a zero");
    ValidaParametros();
    return true;
}

void TBinomialNegativa::ValidaParametros() const
{
    if (FN <= 0)
        throw Exception("Binomial Negativa: Parâmetro n deve ser maior que 0");
    if (FP < 0)
        throw Exception("Binomial Negativa: Parâmetro p deve ser maior ou igual que 0");
    if (FP > 1)
        throw Exception("Binomial Negativa: Parâmetro p deve estar entre 0 e 1");
}

// Up to x, every coefficient C(n + k - 1, k) lies within the counting limit
// exactly when n + x - 1 does; beyond it the terms would count as 0, so the
// true value is taken instead.
bool TBinomialNegativa::AlemDaContagem(std::int32_t x) const
{
    return std::int64_t{FN} + x - 1 > LimiteContagem;
}

// g(k) = (C(n + k - 1, k) * p^n) * (1 - p)^k, with n + k - 1 formed unsigned.
Real TBinomialNegativa::Termo(const TBinomial& contagem, std::int64_t k) const
{
    const std::uint32_t topo = static_cast<std::uint32_t>(FN) + static_cast<std::uint32_t>(k) - 1U;
    const CReal coeficiente = contagem.Combinacao(topo, static_cast<std::uint32_t>(k));
    const CReal pn = Power(FP, static_cast<Real>(FN));
    const CReal parcial = coeficiente * pn;
    const CReal qk = Power(1 - CReal(FP), static_cast<Real>(k));
    return parcial * qk;
}

Real TBinomialNegativa::Massa(std::int32_t x) const
{
    if (!Valida(x))
        return 0;
    if (AlemDaContagem(x))
        return MassaBinomialNegativa(FN, FP, x);
    const TBinomial contagem(0, 0);
    return Termo(contagem, x);
}

// g(0) + g(1) + ... + g(x), every term in order. Within the counting limit x
// is at most 1754, so the sum is short.
Real TBinomialNegativa::Acumulada(std::int32_t x) const
{
    if (!Valida(x))
        return 0;
    if (AlemDaContagem(x))
        return AcumuladaBinomialNegativa(FN, FP, x);
    const TBinomial contagem(0, 0);
    CReal soma = 0;
    for (std::int64_t k = 0; k <= x; ++k)
        soma += Termo(contagem, k);
    return soma;
}
