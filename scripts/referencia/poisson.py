"""Poisson by its mean m: P(X = k) = e^-m m^k / k!.

mpmath's gammainc does not converge for means of 1e7, so the tails are exact
sums of the masses, as in the binomial table.
"""

import mpmath as mp

from binomial import quantis, soma
from comum import Tabela, momento, real80


def massa(m, k):
    with mp.extradps(int(mp.log10(k + 2)) + 5):
        return mp.exp(k * mp.log(m) - m - mp.loggamma(k + 1))


def caudas(m, k):
    """(P(X <= k), P(X > k)); the smaller one summed."""
    if k + 1 > m:
        cauda = soma(massa(m, k + 1), 1, k + 2, m, sa=0)
        return 1 - cauda, cauda
    acumulada = soma(massa(m, k), k, 1, 1 / m, k, sb=0)
    return acumulada, 1 - acumulada


def casos(t, m, zs, extras=()):
    desvio = mp.sqrt(m)
    pontos = {0} | set(extras) | {max(int(mp.floor(m + z * desvio)), 0) for z in zs}
    for k in sorted(pontos):
        f, c = caudas(m, k)
        t.linha("densidade", [m], massa(m, k), a=k)
        t.linha("acumulada", [m], f, a=k)
        t.linha("cauda", [m], c, a=k)
    quantis(
        t,
        [m],
        lambda k: caudas(m, k),
        m,
        desvio,
        1 / desvio,
        ["1e-300", "1e-18", "0.01", "0.5", "0.95", "0.999999999999999999"],
    )
    t.linha("media", [m], m)
    t.linha("variancia", [m], momento(m))
    t.linha("desvio_padrao", [m], desvio)
    t.linha("moda", [m], m - 1 if m == mp.floor(m) else mp.floor(m))


def tabela():
    t = Tabela("poisson")
    casos(t, real80("1e-300"), [], [1, 2, 16])
    casos(t, real80("0.001"), [], [1, 3, 100])
    casos(t, real80("1"), [], [1, 2, 30, 170, 1600, 5000])
    casos(t, real80("5"), [], [4, 5, 6, 20])
    casos(t, real80("3.7"), [], [1, 3, 4, 9, 200])
    casos(t, real80("100.5"), [-8, -1, 0, 1, 8, 80])
    casos(t, real80("12345.6"), [-37, -3, 0, 3, 40])
    casos(t, real80("1e7"), [-37, -1, 0, 1, 37, 95])
    # 200 standard deviations out: below the 80-bit range.
    casos(t, real80("1e7"), [-200, 200])
    # Intervals: across the mean, and far in the upper tail.
    # Then single points and narrow stretches, where the tails nearly agree.
    for m, a, b in [("3.7", 2, 6), ("100.5", 90, 110), ("12345.6", 13000, 13100), ("1e7", 10003000, 10009000),
                    ("3.7", 3, 3), ("12345.6", 12000, 12000), ("1e7", 10000000, 10000000),
                    ("1e7", 10000000, 10000040), ("1e7", 10003000, 10003000)]:
        m = real80(m)
        if b < m:
            valor = caudas(m, b)[0] - caudas(m, a - 1)[0]
        else:
            valor = caudas(m, a - 1)[1] - caudas(m, b)[1]
        t.linha("intervalo", [m], valor, a=a, b=b)
    for x in ["-1", "-1e300"]:
        t.linha("densidade", [real80("3.7")], 0, a=x)
        t.linha("acumulada", [real80("3.7")], 0, a=x)
        t.linha("cauda", [real80("3.7")], 1, a=x)
    return t
