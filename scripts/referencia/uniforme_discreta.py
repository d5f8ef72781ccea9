"""Discrete uniform on the whole numbers i ... j: every value has mass
1 / N, N = j - i + 1; everything is an exact fraction."""

import math
from fractions import Fraction

import mpmath as mp

from comum import Tabela, real80

PROBABILIDADES = ["1e-300", "1e-18", "0.01", "0.5", "0.95", "0.999999999999999999"]


def fracao(x):
    mantissa, expoente = mp.mpf(x).man_exp
    return Fraction(mantissa) * Fraction(2) ** expoente


def real(fr):
    return mp.mpf(fr.numerator) / fr.denominator


def casos(t, i, j, pontos, probabilidades=PROBABILIDADES):
    n = j - i + 1
    pars = [i, j]
    for x in pontos:
        t.linha("densidade", pars, real(Fraction(1, n)), a=x)
        t.linha("acumulada", pars, real(Fraction(x - i + 1, n)), a=x)
        t.linha("cauda", pars, real(Fraction(j - x, n)), a=x)
    for texto in probabilidades:
        p = fracao(real80(texto))
        # The smallest k with (k - i + 1) / n >= p, and with (j - k) / n <= p.
        t.linha("quantil", pars, i - 1 + math.ceil(p * n), a=real(p))
        t.linha("quantil_superior", pars, j - math.floor(p * n), a=real(p))
    t.linha("media", pars, real(Fraction(i + j, 2)))
    t.linha("variancia", pars, real(Fraction(n * n - 1, 12)))
    t.linha("desvio_padrao", pars, mp.sqrt(real(Fraction(n * n - 1, 12))))
    t.linha("mediana", pars, i - 1 + math.ceil(Fraction(1, 2) * n))
    t.linha("moda", pars, i)


def tabela():
    t = Tabela("uniforme-discreta")
    casos(t, 1, 6, range(1, 7), PROBABILIDADES + ["0.5", "0.3333333333333333333", "0.8333333333333333333"])
    casos(t, -3, 2, [-3, 0, 2])
    casos(t, 0, 1, [0, 1])
    casos(t, 7, 1000000000, [7, 123456789, 999999999, 1000000000])
    casos(t, -2147483648, 2147483647, [-2147483648, -1, 0, 2147483646, 2147483647])
    t.linha("intervalo", [1, 6], real(Fraction(4, 6)), a=2, b=5)
    t.linha("intervalo", [1, 6], 1, a=-10, b=10)
    # Single points and narrow stretches of wide ranges.
    for i, j, a, b in [(-1000000, 1000000, 0, 0), (-1000000, 1000000, 5, 24),
                       (-2147483648, 2147483647, 5, 100004), (7, 1000000000, 999999999, 1000000000)]:
        t.linha("intervalo", [i, j], real(Fraction(b - a + 1, j - i + 1)), a=a, b=b)
    t.linha("intervalo", [-2147483648, 2147483647], real(Fraction(3, 2**32)), a=-1, b=1)
    for x, acumulada, cauda in [(0, 0, 1), (-1e300, 0, 1), (7, 1, 0), (1e300, 1, 0)]:
        t.linha("densidade", [1, 6], 0, a=x)
        t.linha("acumulada", [1, 6], acumulada, a=x)
        t.linha("cauda", [1, 6], cauda, a=x)
    return t
