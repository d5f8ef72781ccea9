"""Log-logistic by its shape alfa and scale beta: F(x) = 1 / (1 + (x/beta)^-alfa)."""

import mpmath as mp

from comum import Tabela, continua, distantes, real80


class LogLogistic:
    def __init__(self, alfa, beta):
        self.alfa, self.beta = real80(alfa), real80(beta)
        self.parametros = [self.alfa, self.beta]

    def densidade(self, x):
        a, b = self.alfa, self.beta
        if x == 0:
            return mp.inf if a < 1 else (1 / b if a == 1 else mp.mpf(0))
        u = x / b
        return a / b * u ** (a - 1) / (1 + u**a) ** 2

    def acumulada(self, x):
        return 1 - self.cauda(x) if x == 0 else 1 / (1 + (x / self.beta) ** -self.alfa)

    def cauda(self, x):
        return 1 / (1 + (x / self.beta) ** self.alfa)

    def quantil(self, p):
        return self.beta * (p / (1 - p)) ** (1 / self.alfa)

    def quantil_superior(self, p):
        return self.beta * ((1 - p) / p) ** (1 / self.alfa)

    def media(self):
        a = self.alfa
        if a <= 1:
            return None
        b = mp.pi / a
        return self.beta * b / mp.sin(b)

    def variancia(self):
        a = self.alfa
        if a <= 2:
            return None
        b = mp.pi / a
        return self.beta**2 * (2 * b / mp.sin(2 * b) - b**2 / mp.sin(b) ** 2)

    def mediana(self):
        return self.beta

    def moda(self):
        a = self.alfa
        if a < 1:
            return None
        return self.beta * ((a - 1) / (a + 1)) ** (1 / a)


def tabela():
    t = Tabela("log-logistic")
    casos = [
        ("3", "2", ["0", "2", "0.001"]),
        ("0.05", "1", ["0", "1e-300", "1e100"]),
        ("50", "3.7", ["3.7", "4.3"]),
        ("1", "1.3", ["0", "3"]),
        ("0.5", "2", ["0", "1e-4000"]),
        ("1.5", "10", ["10", "1e4000"]),
        ("1.0000001", "1", ["1"]),
        ("2.0000001", "1", ["1"]),
        ("1000", "1e-3000", ["1e-3000"]),
    ]
    for alfa, beta, pontos in casos:
        continua(t, LogLogistic(alfa, beta), pontos, caudas=("1e-4000", "1e-300", "1e-30", "0.05"))
    for alfa, beta, pontos in [("3", "2", ["2e-2000", "2e-1999", "2e2000", "2e2001"]),
                               ("50", "3.7", ["3.7e-2000", "3.7e2000"])]:
        lei = LogLogistic(alfa, beta)
        distantes(t, lei.parametros, lei.densidade, lei.acumulada, lei.cauda, pontos)
    lei = LogLogistic("3", "2")
    for x in ["-1", "-1e300"]:
        t.linha("densidade", lei.parametros, 0, a=x)
        t.linha("acumulada", lei.parametros, 0, a=x)
        t.linha("cauda", lei.parametros, 1, a=x)
    return t
