"""Weibull by its shape alfa and scale beta: F(x) = 1 - exp(-(x/beta)^alfa)."""

import mpmath as mp

from comum import Tabela, continua, distantes, real80


class Weibull:
    def __init__(self, alfa, beta):
        self.alfa, self.beta = real80(alfa), real80(beta)
        self.parametros = [self.alfa, self.beta]

    def _v(self, x):
        return (x / self.beta) ** self.alfa

    def densidade(self, x):
        a, b = self.alfa, self.beta
        if x == 0:
            return mp.inf if a < 1 else (1 / b if a == 1 else mp.mpf(0))
        return a / b * (x / b) ** (a - 1) * mp.exp(-self._v(x))

    def acumulada(self, x):
        return -mp.expm1(-self._v(x))

    def cauda(self, x):
        return mp.exp(-self._v(x))

    def quantil(self, p):
        return self.beta * (-mp.log1p(-p)) ** (1 / self.alfa)

    def quantil_superior(self, p):
        return self.beta * (-mp.log(p)) ** (1 / self.alfa)

    def media(self):
        return self.beta * mp.gamma(1 + 1 / self.alfa)

    def variancia(self):
        # Extra digits: at alfa = 1e6 the difference cancels 12 of them.
        a = self.alfa
        with mp.workdps(90):
            return +(self.beta**2 * (mp.gamma(1 + 2 / a) - mp.gamma(1 + 1 / a) ** 2))

    def mediana(self):
        return self.quantil(mp.mpf(1) / 2)

    def moda(self):
        a = self.alfa
        if a < 1:
            return None
        return self.beta * ((a - 1) / a) ** (1 / a)


def tabela():
    t = Tabela("weibull")
    casos = [
        ("1.5", "2", ["0", "2", "0.001"]),
        ("0.05", "1", ["0", "1e-300", "1e100"]),
        ("50", "3.7", ["3.7", "4.3"]),
        ("1", "2", ["0", "3"]),
        ("0.5", "0.3", ["0", "1e-4000", "0.3"]),
        ("3", "1e-200", ["1e-200", "1e-4000"]),
        ("100", "1", ["1"]),
        ("1e6", "2", ["2"]),
    ]
    for alfa, beta, pontos in casos:
        continua(t, Weibull(alfa, beta), pontos, caudas=("1e-4000", "1e-300", "1e-30", "0.05"))
    for alfa, beta, pontos in [("1.5", "2", ["1e-4000", "1e-3000", "7500", "7600"]),
                               ("50", "3.7", ["3.7e-120", "3.7e-100", "4.5", "4.81"])]:
        lei = Weibull(alfa, beta)
        distantes(t, lei.parametros, lei.densidade, lei.acumulada, lei.cauda, pontos)
    lei = Weibull("1.5", "2")
    for x in ["-1", "-1e300"]:
        t.linha("densidade", lei.parametros, 0, a=x)
        t.linha("acumulada", lei.parametros, 0, a=x)
        t.linha("cauda", lei.parametros, 1, a=x)
    return t
