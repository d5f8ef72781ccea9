"""Normal by its mean mu and standard deviation sigma."""

import mpmath as mp

from comum import Tabela, continua, distantes, inversa, real80


class Normal:
    def __init__(self, media, desvio):
        self.mu, self.sigma = real80(media), real80(desvio)
        self.parametros = [self.mu, self.sigma]

    def _t(self, x):
        return (x - self.mu) / self.sigma

    def densidade(self, x):
        return mp.exp(-self._t(x) ** 2 / 2) / (self.sigma * mp.sqrt(2 * mp.pi))

    def acumulada(self, x):
        return mp.erfc(-self._t(x) / mp.sqrt(2)) / 2

    def cauda(self, x):
        return mp.erfc(self._t(x) / mp.sqrt(2)) / 2

    # Solved on the standard variable: mu +- 200 sigma may not be apart at 60
    # digits when sigma is tiny beside mu.
    def quantil(self, p):
        if p > mp.mpf(1) / 2:
            return self.quantil_superior(1 - p)
        z = inversa(lambda z: mp.erfc(-z / mp.sqrt(2)) / 2, p, -200, 0)
        return self.mu + self.sigma * z

    def quantil_superior(self, p):
        if p > mp.mpf(1) / 2:
            return self.quantil(1 - p)
        z = inversa(lambda z: mp.erfc(z / mp.sqrt(2)) / 2, p, 0, 200)
        return self.mu + self.sigma * z

    def media(self):
        return self.mu

    def variancia(self):
        return self.sigma**2

    def mediana(self):
        return self.mu

    def moda(self):
        return self.mu


def tabela():
    t = Tabela("normal")
    casos = [
        ("0", "1", ["0", "1.5", "10", "-38", "-150", "150.5"]),
        ("0.1", "1", ["-37.9", "10.1", "-149.9", "0.1000001"]),
        ("-3.5", "0.2", ["-3.4", "-10.3"]),
        ("1e300", "3e299", ["1.5e300", "-2e301"]),
        ("1", "1e-3000", ["1", "1.00000000000000000001"]),
    ]
    for media, desvio, pontos in casos:
        continua(t, Normal(media, desvio), pontos, caudas=("1e-4000", "1e-300", "1e-30", "0.05"))
    # Beyond 150 standard deviations, down to P = 1e-106000.
    for media, desvio, pontos in [("0", "1", ["-700", "-690", "-250", "-200", "151", "200", "201", "680"]),
                                  ("1e300", "3e299", ["-2e302", "-1e302", "1e302"]),
                                  ("-3.5", "0.2", ["-1e3", "40", "40.0001"])]:
        lei = Normal(media, desvio)
        distantes(t, lei.parametros, lei.densidade, lei.acumulada, lei.cauda, pontos)
    return t
