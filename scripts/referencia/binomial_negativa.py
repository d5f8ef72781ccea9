"""Negative binomial by n and p: failures X before the n-th success,
P(X = k) = C(n + k - 1, k) p^n (1 - p)^k.

Its tails are binomial tails with n + k trials: X <= k exactly when those
trials hold n successes or more. So they come from the binomial table's exact
sums, also for counts far beyond 2^64 when p is tiny.
"""

from fractions import Fraction

import mpmath as mp

from binomial import caudas as caudas_binomiais
from binomial import massa as massa_binomial
from binomial import quantis
from comum import Tabela, momento, real80


def massa(n, p, k):
    return n * massa_binomial(n + k, p, n) / (n + k)


def caudas(n, p, k):
    """(P(X <= k), P(X > k))."""
    if p == 0:
        return mp.mpf(0), mp.mpf(1)
    if p == 1:
        return mp.mpf(1), mp.mpf(0)
    antes, depois = caudas_binomiais(n + k, p, n - 1)
    return depois, antes


def fracao(x):
    """An mpf as an exact fraction."""
    mantissa, expoente = mp.mpf(x).man_exp
    return Fraction(mantissa) * Fraction(2) ** expoente


def moda(n, p):
    """ceil((n - 1) / p) - n, at least 0, in exact arithmetic."""
    quociente = Fraction(n - 1) / fracao(p)
    return max(-((-quociente.numerator) // quociente.denominator) - n, 0)


def inteiro80(x):
    """The whole number that the 80-bit real nearest to x holds."""
    return int(real80(x))


def casos(t, n, p, zs, extras=()):
    pars = [n, p]
    q = 1 - p
    media, desvio = n * q / p, mp.sqrt(n * q) / p
    pontos = {0} | set(extras) | {inteiro80(max(media + z * desvio, 0)) for z in zs}
    for k in sorted(pontos):
        f, c = caudas(n, p, k)
        t.linha("densidade", pars, massa(n, p, k), a=k)
        t.linha("acumulada", pars, f, a=k)
        t.linha("cauda", pars, c, a=k)
    quantis(
        t,
        pars,
        lambda k: caudas(n, p, k),
        media,
        desvio,
        (1 + q) / mp.sqrt(n * q),
        ["1e-300", "1e-18", "0.01", "0.5", "0.95", "0.999999999999999999"],
    )
    t.linha("media", pars, momento(media))
    t.linha("variancia", pars, momento(n * q / p**2))
    t.linha("desvio_padrao", pars, momento(desvio) if momento(n * q / p**2) is not None else None)
    t.linha("moda", pars, moda(n, p))


def tabela():
    t = Tabela("binomial-negativa")
    casos(t, 1, real80("0.5"), [], [1, 2, 10, 100, 996, 16000, 40000])
    casos(t, 3, real80("0.5"), [], [1, 2, 3, 4, 50])
    casos(t, 10, real80("0.3"), [-1, 0, 1, 8], [200, 100000])
    casos(t, 1000, real80("0.9"), [-8, -1, 0, 1, 8, 60])
    casos(t, 2147483647, real80("0.5"), [-30, -1, 0, 1, 30])
    casos(t, 2147483647, real80("0.999999999999999999"), [], [1, 2, 3])
    casos(t, 100, real80("1e-9"), [-5, -1, 0, 1, 40])
    casos(t, 5, real80("1e-300"), [-2, 0, 1, 50], [1, 1000])
    # The degenerate ends of p: all the mass on 0 (p = 1); no success ever
    # (p = 0), so no count has any mass and nothing is ever reached.
    for k in [0, 3]:
        t.linha("densidade", [4, 1], 1 if k == 0 else 0, a=k)
        t.linha("acumulada", [4, 1], 1, a=k)
        t.linha("cauda", [4, 1], 0, a=k)
        t.linha("densidade", [4, 0], 0, a=k)
        t.linha("acumulada", [4, 0], 0, a=k)
        t.linha("cauda", [4, 0], 1, a=k)
    for prob in ["1e-300", "0.5", "0.999999999999999999"]:
        t.linha("quantil", [4, 1], 0, a=real80(prob))
        t.linha("quantil_superior", [4, 1], 0, a=real80(prob))
        t.linha("quantil", [4, 0], mp.inf, a=real80(prob))
        t.linha("quantil_superior", [4, 0], mp.inf, a=real80(prob))
    for quantidade, um, zero in [("media", 0, None), ("variancia", 0, None), ("desvio_padrao", 0, None),
                                 ("mediana", 0, mp.inf), ("moda", 0, None)]:
        t.linha(quantidade, [4, 1], um)
        t.linha(quantidade, [4, 0], zero)
    # Intervals.
    # The last ones: single points and a narrow stretch, where the tails
    # nearly agree.
    for n, p, a, b in [(3, "0.5", 1, 4), (1000, "0.9", 100, 120), (2147483647, "0.5", 2147700000, 2147800000),
                       (1, "1e-6", 666665, 666665), (1, "1e-6", 666665, 666700), (1000, "0.9", 111, 111),
                       (2147483647, "0.5", 2147483647, 2147483647)]:
        p = real80(p)
        t.linha("intervalo", [n, p], caudas(n, p, a - 1)[1] - caudas(n, p, b)[1], a=a, b=b)
    for x in ["-1", "-1e300"]:
        t.linha("densidade", [3, real80("0.5")], 0, a=x)
        t.linha("acumulada", [3, real80("0.5")], 0, a=x)
        t.linha("cauda", [3, real80("0.5")], 1, a=x)
    return t
