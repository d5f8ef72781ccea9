"""Gamma by its shape alfa and scale beta: F(x) = P(alfa, x/beta).

The smaller tail is always computed directly (the lower one by Kummer's
series, the upper one by mpmath's incomplete gamma) and the larger one as its
complement, which keeps every digit of both even for alfa = 1e8.
"""

import functools

import mpmath as mp

from comum import DENORMAL80, MINIMO80, Tabela, continua, distantes, inversa, real80

# Extra digits: at alfa = 1e8 the logarithm of the density is a difference of
# terms near 2e9.
DIGITOS = 90


class Gama:
    def __init__(self, alfa, beta):
        self.alfa, self.beta = real80(alfa), real80(beta)
        self.parametros = [self.alfa, self.beta]

    def _inferior(self, u):
        a = self.alfa
        return mp.exp(a * mp.log(u) - u - mp.loggamma(a + 1)) * mp.hyp1f1(1, a + 1, u, maxterms=10**8)

    def _superior(self, u):
        return mp.gammainc(self.alfa, u, mp.inf, regularized=True)

    def densidade(self, x):
        a, b = self.alfa, self.beta
        if x == 0:
            return mp.inf if a < 1 else (1 / b if a == 1 else mp.mpf(0))
        with mp.workdps(DIGITOS):
            u = x / b
            return +(mp.exp((a - 1) * mp.log(u) - u - mp.loggamma(a)) / b)

    @functools.lru_cache(maxsize=None)
    def acumulada(self, x):
        if x == 0:
            return mp.mpf(0)
        with mp.workdps(DIGITOS):
            u = x / self.beta
            return +(self._inferior(u) if u < self.alfa else 1 - self._superior(u))

    @functools.lru_cache(maxsize=None)
    def cauda(self, x):
        if x == 0:
            return mp.mpf(1)
        with mp.workdps(DIGITOS):
            u = x / self.beta
            return +(self._superior(u) if u >= self.alfa else 1 - self._inferior(u))

    def _limites(self):
        a = self.alfa
        return mp.mpf("1e-10000000000") * self.beta, (a + 160 * mp.sqrt(a) + 12000) * self.beta

    @functools.lru_cache(maxsize=None)
    def quantil(self, p):
        if p > mp.mpf(1) / 2:
            return self.quantil_superior(1 - p)
        return inversa(self.acumulada, p, *self._limites(), positiva=True)

    @functools.lru_cache(maxsize=None)
    def quantil_superior(self, p):
        if p > mp.mpf(1) / 2:
            return self.quantil(1 - p)
        return inversa(self.cauda, p, *self._limites(), positiva=True)

    def media(self):
        return self.alfa * self.beta

    def variancia(self):
        return self.alfa * self.beta**2

    def mediana(self):
        return self.quantil(mp.mpf(1) / 2)

    def moda(self):
        return (self.alfa - 1) * self.beta if self.alfa >= 1 else None


def tabela():
    t = Tabela("gama")
    casos = [
        ("2", "3", ["0", "0.001", "6", "17.5"]),
        ("1", "1", ["0", "1", "40"]),
        ("0.5", "1", ["0", "1e-300", "0.3", "20"]),
        ("1e-5", "1", ["1e-300", "1e-10", "0.5", "30"]),
        ("1e-4", "1", ["1e-3000", "1e-20", "0.5", "20"]),
        ("0.8078052672073725496", "1919315055", ["2.25622662140250416364e-4924", "1e-4921", "0.5"]),
        ("1.5", "1e30", ["1e-4910", "1e-4900"]),
        ("1.3e-7", "1308714278", ["1e-4930", "1e-4920", "1"]),
        ("37.5", "0.1", ["3.65", "10"]),
        ("999", "1", ["50", "299.7", "499.5", "1498.5", "1998", "3000"]),
        ("1000", "1", ["50", "300", "500", "1500", "2000", "3000"]),
        ("1e4", "1", ["3000", "5000", "6000", "14000", "20000"]),
        ("5000.5", "0.3", ["450", "750.1", "2250.7", "3000.3"]),
        ("1e8", "1", ["1e8", "99990000.5"]),
        ("1e8", "3", ["3e8", "300037000"]),
    ]
    for alfa, beta, pontos in casos:
        continua(t, Gama(alfa, beta), pontos)
    # A narrow interval where the two tails share fourteen digits.
    lei = Gama("0.2034", "49.3")
    a, b = real80("1.087459"), real80("1.087568")
    t.linha("intervalo", lei.parametros, lei.cauda(a) - lei.cauda(b), a=a, b=b)
    # Below the 80-bit range: far tails, and the Temme range of the largest
    # shape (200 standard deviations from the mean).
    for alfa, beta, pontos in [("2", "3", ["1e-3000", "1e-2990", "690000", "690003"]),
                               ("0.5", "1", ["1e-30000", "1e5"]), ("1e4", "1", ["1000", "40000", "40001"]),
                               ("1e8", "1", ["98000000", "103000000"]), ("1e8", "3", ["294000000"])]:
        lei = Gama(alfa, beta)
        distantes(t, lei.parametros, lei.densidade, lei.acumulada, lei.cauda, pontos)
    # At 0 and below the smallest normal standardized point, for shapes whose
    # Gamma(alfa + 1) overflows: P(X <= x) is 0 in 80 bits there.
    for alfa, beta, x in [("1e4", "2", "0"), ("1e8", "0.001", "0"), ("1e4", "2", "1e-4935"),
                          ("3.5", "1e-5", "1e-4940")]:
        lei, x = Gama(alfa, beta), real80(x)
        assert x == 0 or lei.acumulada(x) < DENORMAL80 / 2
        t.linha("densidade", lei.parametros, 0, a=x)
        t.linha("acumulada", lei.parametros, 0, a=x)
        t.linha("cauda", lei.parametros, 1, a=x)
    for x in ["-1", "-1e300"]:
        lei = Gama("2", "3")
        t.linha("densidade", lei.parametros, 0, a=x)
        t.linha("acumulada", lei.parametros, 0, a=x)
        t.linha("cauda", lei.parametros, 1, a=x)
    return t
