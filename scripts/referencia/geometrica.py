"""Geometric by p: failures X before the first success, P(X = k) = p (1 - p)^k
and P(X > k) = (1 - p)^(k + 1), in closed form."""

import mpmath as mp

from binomial import quantil
from comum import Tabela, momento, real80

PROBABILIDADES = ["1e-300", "1e-18", "0.01", "0.5", "0.75", "0.95", "0.999999999999999999"]


def caudas(p, k):
    """(P(X <= k), P(X > k)); (1 - p)^(k + 1) through log1p, exact for tiny p."""
    expoente = (k + 1) * mp.log1p(-p)
    return -mp.expm1(expoente), mp.exp(expoente)


def casos(t, p, pontos):
    logq = mp.log1p(-p)
    for k in pontos:
        t.linha("densidade", [p], p * mp.exp(k * logq), a=k)
        f, c = caudas(p, k)
        t.linha("acumulada", [p], f, a=k)
        t.linha("cauda", [p], c, a=k)
    for texto in PROBABILIDADES:
        prob = real80(texto)
        for nome, inferior, log_alvo in [("quantil", True, mp.log1p(-prob)), ("quantil_superior", False, mp.log(prob))]:
            k = quantil(lambda k: caudas(p, k), mp.ceil(log_alvo / logq) - 1, prob, inferior)
            if k is not None:
                t.linha(nome, [p], k, a=prob)
    meio = mp.mpf(0.5)
    t.linha("mediana", [p], quantil(lambda k: caudas(p, k), mp.ceil(mp.log(meio) / logq) - 1, meio, True))
    t.linha("media", [p], momento((1 - p) / p))
    t.linha("variancia", [p], momento((1 - p) / p**2))
    t.linha("desvio_padrao", [p], mp.sqrt(1 - p) / p)
    t.linha("moda", [p], 0)


def ponto(p, cauda):
    """The whole k where P(X > k) is about cauda."""
    return int(mp.floor(mp.log(mp.mpf(cauda)) / mp.log1p(-p)))


def tabela():
    t = Tabela("geometrica")
    for texto, caudas_alvo in [
        ("0.5", ["1e-300", "1e-4900", "1e-100000"]),
        ("0.3", ["0.01", "1e-300"]),
        ("0.001", ["0.5", "1e-300"]),
        ("1e-9", ["0.9", "1e-300"]),
        ("1e-300", ["0.999", "0.5", "1e-300"]),
        ("0.999999999999999999", ["1e-300"]),
        ("1e-4000", ["0.5"]),
    ]:
        p = real80(texto)
        casos(t, p, [0, 1, 2] + [ponto(p, c) for c in caudas_alvo])
    # p = 1: all the mass on 0. p = 0: no success ever, so no count has any
    # mass, nothing is ever reached, and the moments do not exist.
    for k in [0, 5]:
        t.linha("densidade", [1], 1 if k == 0 else 0, a=k)
        t.linha("acumulada", [1], 1, a=k)
        t.linha("cauda", [1], 0, a=k)
        t.linha("densidade", [0], 0, a=k)
        t.linha("acumulada", [0], 0, a=k)
        t.linha("cauda", [0], 1, a=k)
    for texto in ["1e-300", "0.5", "0.999999999999999999"]:
        t.linha("quantil", [1], 0, a=real80(texto))
        t.linha("quantil_superior", [1], 0, a=real80(texto))
        t.linha("quantil", [0], mp.inf, a=real80(texto))
        t.linha("quantil_superior", [0], mp.inf, a=real80(texto))
    for quantidade, um, zero in [("media", 0, None), ("variancia", 0, None), ("desvio_padrao", 0, None),
                                 ("mediana", 0, mp.inf), ("moda", 0, None)]:
        t.linha(quantidade, [1], um)
        t.linha(quantidade, [0], zero)
    # Single points and narrow stretches, where the two tails nearly agree.
    casos_estreitos = [("1e-9", 693147180, 693147180), ("1e-9", 693147180, 693147199), ("1e-9", 0, 0),
                       ("1e-12", 10**12, 10**12 + 10**6), ("0.3", 4, 4)]
    for texto, a, b in [("0.3", 2, 5), ("0.001", 10, 2000), ("0.5", 900, 1000)] + casos_estreitos:
        p = real80(texto)
        t.linha("intervalo", [p], caudas(p, a - 1)[1] - caudas(p, b)[1], a=a, b=b)
    for x in ["-1", "-1e300"]:
        t.linha("densidade", [real80("0.3")], 0, a=x)
        t.linha("acumulada", [real80("0.3")], 0, a=x)
        t.linha("cauda", [real80("0.3")], 1, a=x)
    return t
