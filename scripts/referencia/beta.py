"""Beta with shapes alfa and beta on (0, 1): F(x) = I_x(alfa, beta)."""

import mpmath as mp

from comum import MINIMO80, Tabela, distantes, inversa_crescente, real80


def acumulada(a, b, x):
    return mp.betainc(a, b, 0, x, regularized=True)


def cauda_de_1_menos(a, b, y):
    """P(X > 1 - y)."""
    return mp.betainc(b, a, 0, y, regularized=True)


def cauda(a, b, x):
    return cauda_de_1_menos(a, b, 1 - x)


def densidade(a, b, x):
    return mp.exp((a - 1) * mp.log(x) + (b - 1) * mp.log1p(-x) - mp.log(mp.beta(a, b)))


def quantil(a, b, p):
    return mp.exp(inversa_crescente(lambda u: mp.log(acumulada(a, b, mp.exp(u))), mp.log(p), -10000000, 0))


def quantil_superior(a, b, q):
    """Solved on ln(1 - x), which keeps the digits of x near 1; a point far
    below 1/2 is solved as the lower quantile of 1 - q instead, which then
    is not near 1."""
    x = 1 - mp.exp(inversa_crescente(lambda u: mp.log(cauda_de_1_menos(a, b, mp.exp(u))), mp.log(q), -10000000, 0))
    return quantil(a, b, 1 - q) if x < mp.mpf("1e-30") else x


def tabela():
    t = Tabela("beta")
    pares = [("2", "3"), ("0.5", "0.5"), ("0.1", "2"), ("5", "0.3"), ("1", "1"), ("1", "3"), ("3", "1"),
             ("100", "200"), ("0.001", "1000")]
    for ta, tb in pares:
        a, b = real80(ta), real80(tb)
        pontos = {real80(f) for f in ["0.001", "0.25", "0.5", "0.9", "0.999999999999"]}
        for p in ["1e-20", "1e-300"]:
            x = real80(quantil(a, b, mp.mpf(p)))
            if x > MINIMO80:
                pontos.add(x)
            x = real80(quantil_superior(a, b, mp.mpf(p)))
            if x < 1:
                pontos.add(x)
        for x in sorted(pontos):
            t.linha("densidade", [a, b], densidade(a, b, x), a=x)
            t.linha("acumulada", [a, b], acumulada(a, b, x), a=x)
            t.linha("cauda", [a, b], cauda(a, b, x), a=x)
        ps = ["1e-300", "1e-100", "1e-18", "0.01", "0.3", "0.5", "0.95", "0.999999"]
        for p in [real80(pp) for pp in ps] + [real80(1 - mp.mpf("1e-18"))]:
            lower = quantil(a, b, p) if p <= 0.5 else quantil_superior(a, b, 1 - p)
            upper = quantil_superior(a, b, p) if p <= 0.5 else quantil(a, b, 1 - p)
            t.linha("quantil", [a, b], lower, a=p)
            t.linha("quantil_superior", [a, b], upper, a=p)
        lo, hi = real80("0.2"), real80("0.7")
        if acumulada(a, b, lo) > mp.mpf(1) / 2:
            intervalo = cauda(a, b, lo) - cauda(a, b, hi)
        else:
            intervalo = acumulada(a, b, hi) - acumulada(a, b, lo)
        t.linha("intervalo", [a, b], intervalo, a=lo, b=hi)
        t.linha("media", [a, b], a / (a + b))
        variancia = a * b / ((a + b) ** 2 * (a + b + 1))
        t.linha("variancia", [a, b], variancia)
        t.linha("desvio_padrao", [a, b], mp.sqrt(variancia))
        t.linha("mediana", [a, b], quantil(a, b, mp.mpf(1) / 2))
        if a > 1 and b > 1:
            moda = (a - 1) / (a + b - 2)
        elif a == 1 and b > 1:
            moda = 0
        elif a > 1 and b == 1:
            moda = 1
        else:
            moda = None
        t.linha("moda", [a, b], moda)
    # Below the 80-bit range on both sides.
    for ta, tb, pontos in [("2", "3", ["1e-3000", "1e-2999", "0.1", "0.9"]), ("100", "200", ["1e-100", "0.05", "0.9"])]:
        a, b = real80(ta), real80(tb)
        distantes(t, [a, b], lambda x: densidade(a, b, x), lambda x: acumulada(a, b, x), lambda x: cauda(a, b, x),
                  pontos)
    return t
