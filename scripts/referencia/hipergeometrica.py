"""Hypergeometric: successes among n draws without replacement from a
population of N holding K successes. Masses are exact ratios of binomial
coefficients at 60 digits; probabilities are sums of them."""

import mpmath as mp

from comum import Tabela, momento, real80

# Beyond this factor below the largest mass, terms no longer count.
CORTE = mp.mpf("1e-700")


def distribuicao(N, K, n):
    """The masses from the support's lower end up to where they fall below
    CORTE on both sides of the mode, as {k: mass}; the masses beyond are left
    out (their sum is below CORTE times the largest mass)."""
    inferior, superior = max(0, n + K - N), min(n, K)
    moda = min(max((n + 1) * (K + 1) // (N + 2), inferior), superior)

    def massa(k):
        return mp.binomial(K, k) * mp.binomial(N - K, n - k) / mp.binomial(N, n)

    massas = {moda: massa(moda)}
    k, termo = moda, massas[moda]
    while k > inferior and termo > CORTE * massas[moda]:
        termo = termo * k * (N - K - n + k) / ((K - k + 1) * (n - k + 1))
        k -= 1
        massas[k] = termo
    k, termo = moda, massas[moda]
    while k < superior and termo > CORTE * massas[moda]:
        termo = termo * (K - k) * (n - k) / ((k + 1) * (N - K - n + k + 1))
        k += 1
        massas[k] = termo
    return inferior, superior, massas


def massa_distante(N, K, n, k):
    """One mass from log-gamma functions, for points far outside the window."""
    ln = (mp.loggamma(K + 1) - mp.loggamma(k + 1) - mp.loggamma(K - k + 1) + mp.loggamma(N - K + 1)
          - mp.loggamma(n - k + 1) - mp.loggamma(N - K - n + k + 1)
          - (mp.loggamma(N + 1) - mp.loggamma(n + 1) - mp.loggamma(N - n + 1)))
    return mp.exp(ln)


def cauda_distante(N, K, n, k, acima):
    """P(X > k) (acima) or P(X <= k), summed from k outwards until the terms
    no longer count: far in a tail they fall fast."""
    soma = mp.mpf(0)
    j = k + 1 if acima else k
    termo = massa_distante(N, K, n, j)
    while max(0, n + K - N) <= j <= min(n, K) and termo > soma * mp.mpf("1e-40"):
        soma += termo
        if acima:
            termo = termo * (K - j) * (n - j) / ((j + 1) * (N - K - n + j + 1))
            j += 1
        else:
            termo = termo * j * (N - K - n + j) / ((K - j + 1) * (n - j + 1))
            j -= 1
    return soma


# Points whose far tail is about 1e-4900, beyond the window above: their
# masses come from exponents near -11000.
DISTANTES = [((1000000, 500000, 500000), 287473, True), ((1000000, 500000, 500000), 212526, False),
             ((100000000, 30000000, 2000000), 697693, True), ((100000000, 30000000, 2000000), 505196, False),
             ((2147483647, 1000000000, 100000000), 47297817, True),
             ((2147483647, 1000000000, 100000000), 45834907, False)]


def tabela():
    t = Tabela("hipergeometrica")
    for (N, K, n), k, acima in DISTANTES:
        with mp.workdps(50):
            t.linha("densidade", [N, K, n], massa_distante(N, K, n, k), a=k)
            t.linha("cauda" if acima else "acumulada", [N, K, n], cauda_distante(N, K, n, k, acima), a=k)
    casos = [(20, 7, 12), (50, 25, 10), (1000, 10, 500), (10, 10, 4), (10, 0, 3), (30, 12, 0), (1, 1, 1),
             (1000, 600, 700), (100000, 2000, 30000), (1000000, 500000, 500000), (1000000, 100, 100000),
             (1000000, 300000, 1000), (1000000, 999999, 3), (6, 2, 3), (4, 1, 2),
             (1000000000, 300000000, 200000)]
    for N, K, n in casos:
        inferior, superior, massas = distribuicao(N, K, n)
        ks = sorted(massas)
        acumuladas, soma = {}, mp.mpf(0)
        for k in ks:
            soma += massas[k]
            acumuladas[k] = soma
        total = soma
        caudas = {k: total - acumuladas[k] for k in ks}
        # The tails straight from their own terms, so that far ones keep their digits.
        soma = mp.mpf(0)
        for k in reversed(ks):
            caudas[k] = soma
            soma += massas[k]
        parametros = [N, K, n]
        pontos = {(ks[0] + ks[-1]) // 2, n * K // N}
        for alvo in ["1e-20", "1e-100", "1e-300", "0.3"]:
            pontos |= {min(k for k in ks if acumuladas[k] >= mp.mpf(alvo)),
                       min(k for k in ks if caudas[k] <= mp.mpf(alvo))}
        for k in sorted(pontos):
            t.linha("densidade", parametros, massas[k], a=k)
            t.linha("acumulada", parametros, acumuladas[k], a=k)
            t.linha("cauda", parametros, caudas[k], a=k)
        # The ends of the support, whose masses may lie far below the window.
        def massa(k):
            return mp.binomial(K, k) * mp.binomial(N - K, n - k) / mp.binomial(N, n)
        t.linha("densidade", parametros, massa(inferior), a=inferior)
        t.linha("acumulada", parametros, massa(inferior), a=inferior)
        t.linha("cauda", parametros, 1 - massa(inferior), a=inferior)
        t.linha("densidade", parametros, massa(superior), a=superior)
        t.linha("acumulada", parametros, 1, a=superior)
        t.linha("cauda", parametros, 0, a=superior)
        for x in [inferior - 1, superior + 1]:
            if x >= 0:
                t.linha("densidade", parametros, 0, a=x)
        for p in ["1e-300", "1e-100", "1e-18", "0.01", "0.3", "0.5", "0.95", "0.999999", "0.999999999999999999"]:
            p = real80(p)
            # The rule read on the smaller side, exactly: near 1 the 80-bit
            # P(X <= k) rounds to 2^-64, far coarser than the gaps between
            # far-tail points. A tie to 60 digits counts as reached.
            folga = mp.mpf("1e-50")
            q = 1 - p
            if p <= mp.mpf(1) / 2:
                quantil = min(k for k in ks if acumuladas[k] >= p * (1 - folga))
                superior = min(k for k in ks if caudas[k] <= p * (1 + folga))
            else:
                quantil = min(k for k in ks if caudas[k] <= q * (1 + folga))
                superior = min(k for k in ks if acumuladas[k] >= q * (1 - folga))
            t.linha("quantil", parametros, quantil, a=p)
            t.linha("quantil_superior", parametros, superior, a=p)
        a, b = ks[len(ks) // 3], ks[2 * len(ks) // 3]
        intervalo = sum(massas[k] for k in ks if a <= k <= b)
        t.linha("intervalo", parametros, intervalo, a=a, b=b)
        # A single point and a narrow stretch at the middle of the window.
        meio = ks[len(ks) // 2]
        for a, b in [(meio, meio), (meio, min(meio + 20, ks[-1]))]:
            t.linha("intervalo", parametros, sum(massas[k] for k in ks if a <= k <= b), a=a, b=b)
        media = mp.mpf(n) * K / N
        variancia = media * (N - K) / N * (N - n) / (N - 1) if N > 1 else mp.mpf(0)
        t.linha("media", parametros, media)
        t.linha("variancia", parametros, momento(variancia))
        t.linha("desvio_padrao", parametros, mp.sqrt(variancia))
        t.linha("mediana", parametros, min(k for k in ks if acumuladas[k] >= mp.mpf(1) / 2))
        # Tied masses (as at 0 and 1 for N = 4, K = 1, n = 2) come out of the
        # recurrence equal to about 60 digits, not exactly.
        maior = max(massas.values())
        t.linha("moda", parametros, min(k for k in ks if massas[k] >= maior * (1 - mp.mpf("1e-50"))))
    # Below the 80-bit range: at the ends of the support all but one term
    # of each sum vanish, 1/C(100000, 50000) = 2^-99997.
    N, K, n = 100000, 50000, 50000
    extremo = 1 / mp.binomial(N, n)
    for k, massa, acumulada, cauda in [(0, extremo, extremo, 1 - extremo), (1, K * K * extremo, None, None),
                                       (n - 1, K * K * extremo, 1 - extremo, extremo)]:
        t.linha("densidade", [N, K, n], massa, a=k)
        if acumulada is not None:
            t.linha("acumulada", [N, K, n], acumulada, a=k)
            t.linha("cauda", [N, K, n], cauda, a=k)
    return t
