"""Exponential by its mean mu: F = 1 - exp(-x/mu)."""

import mpmath as mp

from comum import Tabela, distantes, estreitos, momento, real80


def tabela():
    t = Tabela("exponencial")
    for media in ["1", "2", "0.37", "1e-300", "1e300", "7.5e4000"]:
        mu = real80(media)
        pontos = [mu * mp.mpf(k) for k in ["0", "0.001", "0.5", "1", "3", "40", "690"]]
        for x in map(real80, pontos):
            t.linha("densidade", [mu], mp.exp(-x / mu) / mu, a=x)
            t.linha("acumulada", [mu], -mp.expm1(-x / mu), a=x)
            t.linha("cauda", [mu], mp.exp(-x / mu), a=x)
        for pp in ["1e-300", "1e-18", "0.01", "0.5", "0.95", "0.999999"]:
            p = real80(pp)
            t.linha("quantil", [mu], -mu * mp.log1p(-p), a=p)
            t.linha("quantil_superior", [mu], -mu * mp.log(p), a=p)
        a, b = real80(mu / 2), real80(mu * 3)
        t.linha("intervalo", [mu], mp.exp(-a / mu) - mp.exp(-b / mu), a=a, b=b)
        estreitos(t, [mu], lambda x: -mp.expm1(-x / mu), lambda x: mp.exp(-x / mu),
                  [real80(mu * mp.mpf(k)) for k in ["0.001", "1", "40"]])
        t.linha("media", [mu], mu)
        t.linha("variancia", [mu], momento(mu * mu))
        t.linha("desvio_padrao", [mu], mu)
        t.linha("mediana", [mu], mu * mp.log(2))
        t.linha("moda", [mu], 0)
    # Below the 80-bit range: e^-230260 is about 1e-100000.
    for media in ["1", "1e-300", "7.5e4000"]:
        mu = real80(media)
        distantes(t, [mu], lambda x: mp.exp(-x / mu) / mu, lambda x: -mp.expm1(-x / mu), lambda x: mp.exp(-x / mu),
                  [mu * mp.mpf(k) for k in ["1e-5000", "1e-4990", "12000", "12000.5", "230260"]])
    for x in ["-1", "-1e300"]:
        t.linha("densidade", ["1"], 0, a=x)
        t.linha("acumulada", ["1"], 0, a=x)
        t.linha("cauda", ["1"], 1, a=x)
    return t
