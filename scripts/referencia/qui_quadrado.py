"""Chi-squared with k degrees of freedom: F(x) = P(k/2, x/2)."""

import mpmath as mp

from comum import Tabela, estreitos, inversa_crescente, momento, real80


def acumulada(k, x):
    """Each side from its own series, the other as the complement: mpmath's
    lower series stalls far above the mean for large k."""
    if x > k:
        return 1 - cauda(k, x)
    return mp.gammainc(k / 2, 0, x / 2, regularized=True)


def cauda(k, x):
    if x <= k:
        return 1 - acumulada(k, x)
    return mp.gammainc(k / 2, x / 2, mp.inf, regularized=True)


def densidade(k, x):
    return mp.exp((k / 2 - 1) * mp.log(x) - x / 2 - k / 2 * mp.log(2) - mp.loggamma(k / 2))


def quantil(k, p):
    return mp.exp(inversa_crescente(lambda u: mp.log(acumulada(k, mp.exp(u))), mp.log(p), -12000, 20))


def quantil_superior(k, q):
    return mp.exp(inversa_crescente(lambda u: -mp.log(cauda(k, mp.exp(u))), -mp.log(q), -12000, 20))


def tabela():
    t = Tabela("qui-quadrado")
    for texto_k in ["1", "2", "3", "0.5", "0.2", "10", "100", "12345.5", "1e6"]:
        k = real80(texto_k)
        pontos = {real80(k * mp.mpf(f)) for f in ["0.5", "1", "2"]}
        for p in ["1e-20", "1e-300"]:
            pontos |= {real80(quantil(k, mp.mpf(p))), real80(quantil_superior(k, mp.mpf(p)))}
        for x in sorted(pontos):
            t.linha("densidade", [k], densidade(k, x), a=x)
            t.linha("acumulada", [k], acumulada(k, x), a=x)
            t.linha("cauda", [k], cauda(k, x), a=x)
        ps = ["1e-300", "1e-100", "1e-18", "0.01", "0.3", "0.5", "0.95", "0.999999"]
        for p in [real80(pp) for pp in ps] + [real80(1 - mp.mpf("1e-18"))]:
            lower = quantil(k, p) if p <= 0.5 else quantil_superior(k, 1 - p)
            upper = quantil_superior(k, p) if p <= 0.5 else quantil(k, 1 - p)
            t.linha("quantil", [k], lower, a=p)
            t.linha("quantil_superior", [k], upper, a=p)
        a, b = real80(k / 2), real80(k * 3 / 2)
        t.linha("intervalo", [k], acumulada(k, b) - acumulada(k, a), a=a, b=b)
        estreitos(t, [k], lambda x: acumulada(k, x), lambda x: cauda(k, x), [min(pontos), real80(k), max(pontos)])
        t.linha("media", [k], k)
        t.linha("variancia", [k], momento(2 * k))
        t.linha("desvio_padrao", [k], mp.sqrt(2 * k))
        t.linha("mediana", [k], quantil(k, mp.mpf(1) / 2))
        t.linha("moda", [k], k - 2 if k >= 2 else None)
    return t
