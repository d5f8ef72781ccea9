"""Triangular by its minimum a, maximum b and mode c."""

import mpmath as mp

from comum import LARGURAS, PROBABILIDADES, Tabela, continua, real80


class Triangular:
    def __init__(self, a, b, c):
        self.a, self.b, self.c = real80(a), real80(b), real80(c)
        self.parametros = [self.a, self.b, self.c]
        self.maximo = self.b

    def densidade(self, x):
        a, b, c = self.a, self.b, self.c
        if x <= c:
            return 2 * (x - a) / ((b - a) * (c - a))
        return 2 * (b - x) / ((b - a) * (b - c))

    def acumulada(self, x):
        a, b, c = self.a, self.b, self.c
        if x <= c:
            return (x - a) ** 2 / ((b - a) * (c - a))
        return 1 - (b - x) ** 2 / ((b - a) * (b - c))

    def cauda(self, x):
        a, b, c = self.a, self.b, self.c
        if x > c:
            return (b - x) ** 2 / ((b - a) * (b - c))
        return 1 - (x - a) ** 2 / ((b - a) * (c - a))

    def quantil(self, p):
        a, b, c = self.a, self.b, self.c
        if p <= (c - a) / (b - a):
            return a + mp.sqrt(p * (b - a) * (c - a))
        return b - mp.sqrt((1 - p) * (b - a) * (b - c))

    def quantil_superior(self, p):
        return self.quantil(1 - p)

    def media(self):
        return (self.a + self.b + self.c) / 3

    def variancia(self):
        a, b, c = self.a, self.b, self.c
        return (a * a + b * b + c * c - a * b - a * c - b * c) / 18

    def desvio_padrao(self):
        return mp.sqrt(self.variancia())

    def mediana(self):
        return self.quantil(mp.mpf(1) / 2)

    def moda(self):
        return self.c


def tabela():
    t = Tabela("triangular")
    casos = [
        ("0", "2", "1", ["0", "0.5", "1", "1.5", "2"]),
        ("-1", "3", "0.5", ["-0.3", "0.5", "2.9"]),
        ("0.1", "0.7", "0.2", ["0.1000001", "0.2", "0.6999"]),
        ("0", "1", "1e-10", ["2e-10", "0.5"]),
        ("0", "1", "0.9999999999", ["0.9999999998", "0.5"]),
        ("1e6", "1000002", "1000001.5", ["1000000.3", "1000001.9"]),
        ("-3", "-1", "-2.9", ["-2.95", "-1.5"]),
        ("-2", "1", "-1.5", ["0"]),
        ("-1e4000", "1e4000", "5e3999", ["0"]),
        ("0", "1e-300", "3e-301", ["1e-301"]),
    ]
    # Quantiles near 0, where an end and a root cancel: on the rising side of
    # the second triangle and on the falling side of the last.
    perto_de_zero = {("-1", "3", "0.5"): ["0.1666667"], ("-2", "1", "-1.5"): ["0.86666667", "0.13333333"]}
    # A probability and a width whose product underflows before its root.
    perto_de_zero[("0", "1e-300", "3e-301")] = ["1e-4900"]
    for a, b, c, pontos in casos:
        extras = perto_de_zero.get((a, b, c), [])
        continua(t, Triangular(a, b, c), pontos, PROBABILIDADES + extras, caudas=("1e-30", "1e-10", "0.05"))
    # Narrow intervals across the corner at the mode.
    for a, b, c, _ in casos:
        lei = Triangular(a, b, c)
        moda = real80(c)
        for w in LARGURAS:
            lo, hi = real80(moda - abs(moda or 1) * w), real80(moda + abs(moda or 1) * w)
            lo, hi = max(lo, real80(a)), min(hi, real80(b))
            valor = lei.acumulada(hi) - lei.acumulada(lo) if lei.acumulada(hi) < lei.cauda(lo) else lei.cauda(lo) - lei.cauda(hi)
            t.linha("intervalo", lei.parametros, valor, a=lo, b=hi)
    lei = Triangular("0", "2", "1")
    for x, dentro in [("-1", False), ("3", True), ("-1e300", False), ("1e300", True)]:
        t.linha("densidade", lei.parametros, 0, a=x)
        t.linha("acumulada", lei.parametros, 1 if dentro else 0, a=x)
        t.linha("cauda", lei.parametros, 0 if dentro else 1, a=x)
    return t
