"""Continuous uniform on [a, b]."""

import mpmath as mp

from comum import PROBABILIDADES, Tabela, continua, real80


class Uniforme:
    def __init__(self, a, b):
        self.a, self.b = real80(a), real80(b)
        self.parametros = [self.a, self.b]
        self.maximo = self.b

    def densidade(self, x):
        return 1 / (self.b - self.a)

    def acumulada(self, x):
        return (x - self.a) / (self.b - self.a)

    def cauda(self, x):
        return (self.b - x) / (self.b - self.a)

    def quantil(self, p):
        return self.a + p * (self.b - self.a)

    def quantil_superior(self, p):
        return self.b - p * (self.b - self.a)

    def media(self):
        return (self.a + self.b) / 2

    def variancia(self):
        return (self.b - self.a) ** 2 / 12

    def desvio_padrao(self):
        return (self.b - self.a) / mp.sqrt(12)

    def mediana(self):
        return self.media()

    def moda(self):
        return None


def tabela():
    t = Tabela("uniforme")
    casos = [
        ("0", "1", ["0", "0.25", "0.999"]),
        ("-1", "3", ["-1", "-0.99999", "0", "0.00001", "2.5"]),
        ("0.1", "0.3", ["0.1000001", "0.2", "0.2999"]),
        ("1e-300", "3e-300", ["2e-300"]),
        ("-5", "-4.75", ["-4.9"]),
        ("-1e4932", "1e4932", ["0", "-1e4931", "9e4931"]),
        ("1e6", "1000000.000001", ["1000000.0000003"]),
        ("-1e4000", "1e4000", ["0"]),
    ]
    # Quantiles near 0, where a and p (b - a) cancel.
    perto_de_zero = {("-1", "3"): ["0.25000025", "0.74999975"]}
    for a, b, pontos in casos:
        extras = perto_de_zero.get((a, b), [])
        continua(t, Uniforme(a, b), pontos, PROBABILIDADES + extras, caudas=("1e-30", "1e-10", "0.05"))
    lei = Uniforme("-1", "3")
    for x, dentro in [("-1.5", False), ("3.5", True), ("-1e300", False), ("1e300", True)]:
        t.linha("densidade", lei.parametros, 0, a=x)
        t.linha("acumulada", lei.parametros, 1 if dentro else 0, a=x)
        t.linha("cauda", lei.parametros, 0 if dentro else 1, a=x)
    return t
