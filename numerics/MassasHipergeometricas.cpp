#include "MassasHipergeometricas.h"

#include "PontoDeSela.h"

#include <algorithm>
#include <cmath>

namespace {

// x ln(x/M) + M - x for x > 0 and M = A/D > 0, the deviance of the saddle
// point method. x - M = (x D - A)/D is formed in integers, so that near M,
// where the series runs, no rounding of M costs digits; away from it the
// closed form M ((1 + t) ln(1 + t) - t), t = x/M - 1, loses at most a few.
Real DesvioRacional(std::int64_t x, std::int64_t a, std::int64_t d)
{
    const std::int64_t delta = x * d - a;
    const Real soma = static_cast<Real>(x * d) + static_cast<Real>(a);
    if (std::fabs(static_cast<Real>(delta)) < 0.1L * soma) {
        Real v = static_cast<Real>(delta) / soma;
        Real s = static_cast<Real>(delta) / static_cast<Real>(d) * v;
        Real termo = 2 * static_cast<Real>(x) * v;
        v = v * v;
        for (int j = 1;; ++j) {
            termo *= v;
            const Real proximo = s + termo / (2 * j + 1);
            if (proximo == s)
                return s;
            s = proximo;
        }
    }
    const Real t = static_cast<Real>(delta) / static_cast<Real>(a);
    return static_cast<Real>(a) / static_cast<Real>(d) * ((1 + t) * std::log1p(t) - t);
}

// ln of C(m, x) p^x q^(m - x), with m p = a1/d and m q = a2/d: Loader's
// saddle-point form, exact in its logarithm to a few units of the last bit.
Real LnTermoBinomial(std::int64_t x, std::int64_t m, std::int64_t a1, std::int64_t a2, std::int64_t d)
{
    if (m == 0)
        return 0;
    if (x == 0)
        return -DesvioRacional(m, a2, d) - static_cast<Real>(a1) / static_cast<Real>(d);
    if (x == m)
        return -DesvioRacional(m, a1, d) - static_cast<Real>(a2) / static_cast<Real>(d);
    const Real lnDoisPi = 1.837877066409345483560659472811235279723L;
    const Real fator = static_cast<Real>(x * (m - x)) / static_cast<Real>(m);
    return ErroStirling(static_cast<Real>(m)) - ErroStirling(static_cast<Real>(x)) -
           ErroStirling(static_cast<Real>(m - x)) - DesvioRacional(x, a1, d) - DesvioRacional(m - x, a2, d) -
           (lnDoisPi + std::log(fator)) / 2;
}

// Steps after which a running sum takes its term afresh, so that the
// roundings of the mass ratios cannot pile up.
constexpr int PassosPorRenovacao = 1024;

} // namespace

TMassasHipergeometricas::TMassasHipergeometricas(std::int64_t populacao, std::int64_t sucessos, std::int64_t retiradas)
    : FPopulacao(populacao), FSucessos(sucessos), FRetiradas(retiradas)
{
}

std::int64_t TMassasHipergeometricas::Menor() const
{
    return std::max<std::int64_t>(0, FRetiradas + FSucessos - FPopulacao);
}

std::int64_t TMassasHipergeometricas::Maior() const
{
    return std::min(FRetiradas, FSucessos);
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

// C(K, k) C(N - K, n - k) / C(N, n) as three binomial terms with p = n/N:
// the powers of p and q cancel between them.
Real TMassasHipergeometricas::LnMassa(std::int64_t k) const
{
    const std::int64_t N = FPopulacao, K = FSucessos, n = FRetiradas;
    return LnTermoBinomial(k, K, K * n, K * (N - n), N) +
           LnTermoBinomial(n - k, N - K, (N - K) * n, (N - K) * (N - n), N) -
           LnTermoBinomial(n, N, N * n, N * (N - n), N);
}

Real TMassasHipergeometricas::Massa(std::int64_t k) const
{
    return std::exp(LnMassa(k));
}

Real TMassasHipergeometricas::RazaoAcima(std::int64_t k) const
{
    const std::int64_t N = FPopulacao, K = FSucessos, n = FRetiradas;
    return static_cast<Real>((K - k) * (n - k)) / static_cast<Real>((k + 1) * (N - K - n + k + 1));
}

Real TMassasHipergeometricas::RazaoAbaixo(std::int64_t k) const
{
    const std::int64_t N = FPopulacao, K = FSucessos, n = FRetiradas;
    return static_cast<Real>(k * (N - K - n + k)) / static_cast<Real>((K - k + 1) * (n - k + 1));
}

// The terms fall from x down, so the sum stops once they no longer count.
Real TMassasHipergeometricas::SomaAbaixo(std::int64_t x) const
{
    Real termo = Massa(x);
    Real soma = termo;
    for (std::int64_t k = x, passos = 1; k > Menor(); --k, ++passos) {
        termo = passos % PassosPorRenovacao == 0 ? Massa(k - 1) : termo * RazaoAbaixo(k);
        const Real proxima = soma + termo;
        if (proxima == soma)
            break;
        soma = proxima;
    }
    return soma;
}

Real TMassasHipergeometricas::SomaAcima(std::int64_t x) const
{
    if (x >= Maior())
        return 0;
    Real termo = Massa(x + 1);
    Real soma = termo;
    for (std::int64_t k = x + 1, passos = 1; k < Maior(); ++k, ++passos) {
        termo = passos % PassosPorRenovacao == 0 ? Massa(k + 1) : termo * RazaoAcima(k);
        const Real proxima = soma + termo;
        if (proxima == soma)
            break;
        soma = proxima;
    }
    return soma;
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
