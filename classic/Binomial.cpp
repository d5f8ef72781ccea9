#include "Binomial.h"

#include "AlemDoLimite.h"
#include "Exceptions.h"
#include "ExpoenteSeguro.h"
#include "LimiteContagem.h"
#include "MathFunctions.h"

#include <algorithm>
#include <cmath>
#include <vector>

bool TBinomial::Valida(std::int32_t x) const
{
    if (x < 0)
        throw Exception("Binomial: Probabilidade deve ser maior ou igual a zero");
    ValidaParametros();
    return true;
}

void TBinomial::ValidaParametros() const
{
    if (FN <= 0)
        throw Exception("Binomial: Parâmetro n deve ser maior que 0");
    if (FP < 0)
        throw Exception("Binomial: Parâmetro p deve ser maior ou igual que 0");
    if (FP > 1)
        throw Exception("Binomial: Parâmetro p deve estar entre 0 e 1");
}

// The divisions by 2, 3, ..., k follow the first k - 1 multiplications one by
// one, so the running value stays near the coefficient's size; it may carry
// a fraction on the way (C(6, 3): 4 / 2, then 2 * 5 / 3 = 10/3, then * 6),
// which the final rounding, halves up, removes. Within the limit nothing
// exceeds C(1754, 877), about 2e526, and every divisor is at least 2, so plain
// arithmetic cannot fail here; the cumulative sums call this once per term.
Real TBinomial::Combinacao(std::uint32_t n, std::uint32_t k) const
{
    if (n < k || n > LimiteContagem)
        return 0;
    if (k == 0 || k == n)
        return 1;
    if (k > n >> 1U)
        k = n - k;
    Real r = 1;
    std::uint32_t d = 2;
    for (std::uint32_t j = n - k + 1; j <= n; ++j) {
        r = r * j;
        if (d <= k) {
            r = r / d;
            ++d;
        }
    }
    return std::trunc(r + 0.5L);
}

// Beyond 1754 trials no coefficient can be counted; the true masses and
// cumulative values up to n are taken instead.
bool TBinomial::NAlemDaContagem() const
{
    return std::int64_t{FN} > LimiteContagem;
}

// b(k) = (C(n, k) * p^k) * (1 - p)^(n - k). Beyond n the coefficient is 0 and
// the exponent negative.
Real TBinomial::Termo(std::int64_t k) const
{
    return Termo(k, Combinacao(static_cast<std::uint32_t>(FN), static_cast<std::uint32_t>(k)));
}

Real TBinomial::Termo(std::int64_t k, CReal coeficiente) const
{
    const CReal pk = Power(FP, static_cast<Real>(k));
    const CReal parcial = coeficiente * pk;
    const CReal qnk = Power(1 - CReal(FP), static_cast<Real>(FN - k));
    return parcial * qnk;
}

Real TBinomial::Massa(std::int32_t x) const
{
    if (!Valida(x))
        return 0;
    if (NAlemDaContagem() && x <= FN)
        return MassaBinomial(FN, FP, x);
    return Termo(x);
}

// b(0) + b(1) + ... + b(x), every term in order. Up to n the coefficients
// hold (or, for n beyond the counting limit, the true value stands in for
// that part); beyond n only a failure of a term can change the outcome.
Real TBinomial::Acumulada(std::int32_t x) const
{
    if (!Valida(x))
        return 0;
    const std::int32_t ultimo = std::min(x, FN);
    const Real soma = NAlemDaContagem() ? AcumuladaBinomial(FN, FP, ultimo) : SomaTermos(ultimo);
    if (x > FN)
        PercorreCauda(x);
    return soma;
}

// Combinacao computes C(n, k) above n/2 as C(n, n - k), the very same
// operations, so the second half of the sum takes the first half's
// coefficients: the same bits in half the time.
Real TBinomial::SomaTermos(std::int32_t ultimo) const
{
    std::vector<Real> coeficientes;
    CReal soma = 0;
    for (std::int64_t k = 0; k <= ultimo; ++k) {
        if (k <= FN / 2)
            coeficientes.push_back(Combinacao(static_cast<std::uint32_t>(FN), static_cast<std::uint32_t>(k)));
        soma += Termo(k, coeficientes[static_cast<std::size_t>(std::min<std::int64_t>(k, FN - k))]);
    }
    return soma;
}

// A term beyond n is (0 * p^k) * (1 - p)^(n - k), with p^k in [0, 1]: +0,
// which leaves the sum exactly as it is, unless the power of 1 - p (whose
// exponent is negative) fails. So all the tail can change is whether the sum
// fails, and with which message: that of its first failing term. Up to the
// safe exponent the powers cannot fail; beyond it the terms are evaluated in
// order, and the first failure comes within a few hundred of them (unless the
// sum ends first), raised by the term itself.
void TBinomial::PercorreCauda(std::int32_t x) const
{
    const std::int64_t excesso = std::int64_t{x} - FN;
    const std::int64_t seguro = MaiorExpoenteSeguro(1 - CReal(FP), excesso);
    for (std::int64_t m = seguro + 1; m <= excesso; ++m)
        Termo(FN + m);
}
