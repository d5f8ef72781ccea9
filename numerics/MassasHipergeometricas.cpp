#include "MassasHipergeometricas.h"

#include "PontoDeSela.h"

#include <algorithm>
#include <cmath>

namespace {

// A / D as a double real.
TRealDuplo Razao(std::int64_t a, std::int64_t d)
{
    return TRealDuplo{static_cast<Real>(a), 0} / TRealDuplo{static_cast<Real>(d), 0};
}

// x ln(x/M) + M - x for x >= 0 and M = A/D > 0, the deviation of the saddle
// point method, as a double real: a far tail's exponent is some -11000, and
// one real of it would cost 1e-15 of the mass. x - M = (x D - A)/D is formed
// in integers (both products stay below 2^62).
TRealDuplo DesvioRacional(std::int64_t x, std::int64_t a, std::int64_t d)
{
    return DesvioDeSela(static_cast<Real>(x), Razao(a, d), Razao(x * d - a, d));
}

// ln of C(m, x) p^x q^(m - x), with m p = a1/d and m q = a2/d: Loader's
// saddle-point form, its deviations carried to twice the precision.
TRealDuplo LnTermoBinomial(std::int64_t x, std::int64_t m, std::int64_t a1, std::int64_t a2, std::int64_t d)
{
    if (m == 0)
        return {0, 0};
    if (x == 0)
        return -DesvioRacional(m, a2, d) - Razao(a1, d);
    if (x == m)
        return -DesvioRacional(m, a1, d) - Razao(a2, d);
    const Real lnDoisPi = 1.837877066409345483560659472811235279723L;
    const Real fator = static_cast<Real>(x * (m - x)) / static_cast<Real>(m);
    const Real correcao = CorrecaoStirling(static_cast<Real>(m)) - CorrecaoStirling(static_cast<Real>(x)) -
                          CorrecaoStirling(static_cast<Real>(m - x)) - (lnDoisPi + std::log(fator)) / 2;
    return TRealDuplo{correcao, 0} - DesvioRacional(x, a1, d) - DesvioRacional(m - x, a2, d);
}

// ln 2 as a double real: the nearest real and what it leaves.
constexpr TRealDuplo LnDois{0xB17217F7D1CF79ACp-64L, -0xD871319FF0342543p-130L};

// Steps after which a running sum takes its term afresh, so that the
// roundings of the mass ratios cannot pile up: two a step, 2^11 units of
// 2^-64 (1.1e-16) at most.
constexpr std::int64_t PassosPorRenovacao = 1024;

} // namespace

TMassasHipergeometricas::TMassasHipergeometricas(std::int64_t populacao, std::int64_t sucessos, std::int64_t retiradas)
    : FPopulacao(populacao), FSucessos(sucessos), FRetiradas(retiradas),
      FExpoenteComum(LnTermoBinomial(retiradas, populacao, populacao * retiradas,
                                     populacao * (populacao - retiradas), populacao))
{
}

// ln of the mass at k, C(K, k) C(N - K, n - k) / C(N, n), as three binomial
// terms with p = n/N: the powers of p and q cancel between them.
TRealDuplo TMassasHipergeometricas::ExpoenteDaMassa(std::int64_t k) const
{
    const std::int64_t N = FPopulacao, K = FSucessos, n = FRetiradas;
    return LnTermoBinomial(k, K, K * n, K * (N - n), N) +
           LnTermoBinomial(n - k, N - K, (N - K) * n, (N - K) * (N - n), N) - FExpoenteComum;
}

// floor((n + 1)(K + 1)/(N + 2)); when that ratio is whole the mass just
// below it is the same, and the smaller point is the mode.
std::int64_t TMassasHipergeometricas::PontoDaModa() const
{
    const std::int64_t produto = (FRetiradas + 1) * (FSucessos + 1);
    std::int64_t moda = produto / (FPopulacao + 2);
    if (produto % (FPopulacao + 2) == 0)
        --moda;
    return std::clamp(moda, Menor(), Maior());
}

// The logarithm of the mass, and the mass from its exponent to twice the
// precision.
Real TMassasHipergeometricas::LnMassa(std::int64_t k) const
{
    const TRealDuplo ln = ExpoenteDaMassa(k);
    return ln.Alto + ln.Baixo;
}

Real TMassasHipergeometricas::Massa(std::int64_t k, int escala) const
{
    const TRealDuplo expoente = ExpoenteDaMassa(k);
    if (escala == 0)
        return ExpDuplo(expoente);
    const Real vezes = static_cast<Real>(escala);
    return ExpDuplo(expoente + (ProdutoExato(vezes, LnDois.Alto) + TRealDuplo{vezes * LnDois.Baixo, 0}));
}

// The terms fall away from the mode, so the sum stops once they no longer
// count; four at a time, whose sum is added at once, so that the test waits
// on one addition in four. The last few before the end of the support, fewer
// than four, are added one by one.
template <bool Abaixo>
Real TMassasHipergeometricas::Soma(std::int64_t primeiro, std::int64_t renovacao, int escala) const
{
    constexpr std::int64_t Passo = Abaixo ? -1 : 1;
    constexpr std::int64_t Lote = 4;
    const auto razao = [&](std::int64_t k) { return Abaixo ? RazaoAbaixo(k) : RazaoAcima(k); };
    const std::int64_t fim = Abaixo ? Menor() : Maior();
    Real termo = Massa(primeiro, escala);
    Real soma = termo;
    std::int64_t k = primeiro;
    std::int64_t lotes = renovacao / Lote;
    while ((fim - k) * Passo >= Lote) {
        const Real t1 = termo * razao(k);
        const Real t2 = t1 * razao(k + Passo);
        const Real t3 = t2 * razao(k + 2 * Passo);
        termo = t3 * razao(k + 3 * Passo);
        k += Lote * Passo;
        const Real proxima = soma + ((t1 + t2) + (t3 + termo));
        if (proxima == soma)
            return soma;
        soma = proxima;
        if (--lotes == 0) {
            termo = Massa(k, escala);
            lotes = renovacao / Lote;
        }
    }
    for (; k != fim; k += Passo) {
        termo *= razao(k);
        soma += termo;
    }
    return soma;
}

Real TMassasHipergeometricas::SomaDe(std::int64_t primeiro, bool abaixo, std::int64_t renovacao, int escala) const
{
    return abaixo ? Soma<true>(primeiro, renovacao, escala) : Soma<false>(primeiro, renovacao, escala);
}

Real TMassasHipergeometricas::SomaAbaixo(std::int64_t x) const
{
    return Soma<true>(x, PassosPorRenovacao, 0);
}

Real TMassasHipergeometricas::SomaAcima(std::int64_t x) const
{
    return x >= Maior() ? 0 : Soma<false>(x + 1, PassosPorRenovacao, 0);
}

// Each probability summed on the far side of the mode, the other as its
// complement, which there is at least about the mode's mass.
Real TMassasHipergeometricas::AcumuladaEm(std::int64_t x) const
{
    if (x < Menor())
        return 0;
    return x < PontoDaModa() ? SomaAbaixo(x) : 1 - SomaAcima(x);
}

Real TMassasHipergeometricas::CaudaEm(std::int64_t x) const
{
    if (x < Menor())
        return 1;
    return x >= PontoDaModa() ? SomaAcima(x) : 1 - SomaAbaixo(x);
}

// The sums of SomaAbaixo and SomaAcima relative to their first mass, whose
// logarithm is added: so a far tail keeps its digits below the normal range.
Real TMassasHipergeometricas::LnSoma(std::int64_t primeiro, bool abaixo) const
{
    const Real lnPrimeiro = LnMassa(primeiro);
    const std::int64_t fim = abaixo ? Menor() : Maior();
    const std::int64_t passo = abaixo ? -1 : 1;
    Real termo = 1;
    Real soma = 1;
    for (std::int64_t k = primeiro, passos = 1; k != fim; k += passo, ++passos) {
        termo = passos % PassosPorRenovacao == 0 ? std::exp(LnMassa(k + passo) - lnPrimeiro)
                                                 : termo * (abaixo ? RazaoAbaixo(k) : RazaoAcima(k));
        const Real proxima = soma + termo;
        if (proxima == soma)
            break;
        soma = proxima;
    }
    return lnPrimeiro + std::log(soma);
}
