"""Chi-squared with k degrees of freedom: F(x) = P(k/2, x/2)."""

import functools

import mpmath as mp

from gama import Gama

from comum import DENORMAL80, Tabela, distantes, estreitos, inversa_crescente, momento, real80


# From this k on the values are the gamma's of shape k/2 and scale 2, whose
# lower tail keeps its digits at 1e-4900 where mpmath's stalls.
GRANDE = 50000


@functools.lru_cache(maxsize=None)
def gama_de(k):
    return Gama(k / 2, 2)


def acumulada(k, x):
    """Each side from its own series, the other as the complement: mpmath's
    lower series stalls far above the mean for large k."""
    if k >= GRANDE:
        return gama_de(k).acumulada(x)
    if x > k:
        return 1 - cauda(k, x)
    return mp.gammainc(k / 2, 0, x / 2, regularized=True)


def cauda(k, x):
    if k >= GRANDE:
        return gama_de(k).cauda(x)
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
    for texto_k in ["1", "2", "3", "0.5", "0.2", "10", "100", "12345.5", "1e6", "1e5", "1e8"]:
        k = real80(texto_k)
        pontos = {real80(k * mp.mpf(f)) for f in ["0.5", "1", "2"]}
        # Large k also near the bottom of the range, where the exponent of
        # the tail is some -11000 and every digit of it counts.
        for p in ["1e-20", "1e-300"] + (["1e-4900"] if k > 10000 else []):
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
    # Below the 80-bit range, on both sides.
    for texto_k, pontos in [("10", ["1e-2000", "1e-1999", "1e5", "100010"]), ("1e6", ["750000", "1250000"])]:
        k = real80(texto_k)
        distantes(t, [k], lambda x: densidade(k, x), lambda x: acumulada(k, x), lambda x: cauda(k, x), pontos)
    # At 0 and at points so small that P(X <= x) is 0 in 80 bits, for k
    # whose Gamma(k/2 + 1) overflows.
    for texto_k, x in [("1e6", "0"), ("5e8", "0"), ("1e5", "1e-4900"), ("1e8", "1e-300"), ("1e9", "1e-20")]:
        k, x = real80(texto_k), real80(x)
        assert x == 0 or gama_de(k).acumulada(x) < DENORMAL80 / 2
        t.linha("densidade", [k], 0, a=x)
        t.linha("acumulada", [k], 0, a=x)
        t.linha("cauda", [k], 1, a=x)
    return t
