"""Snedecor's F with d1 and d2 degrees of freedom:
F(x) = I_z(d1/2, d2/2), z = d1 x / (d1 x + d2)."""

import mpmath as mp

import beta
from comum import MINIMO80, Tabela, distantes, estreitos, inversa_crescente, momento, real80


def acumulada(d1, d2, x):
    return mp.betainc(d1 / 2, d2 / 2, 0, d1 * x / (d1 * x + d2), regularized=True)


def cauda(d1, d2, x):
    return mp.betainc(d2 / 2, d1 / 2, 0, d2 / (d1 * x + d2), regularized=True)


def densidade(d1, d2, x):
    ln = (d1 * mp.log(d1 * x) + d2 * mp.log(d2) - (d1 + d2) * mp.log(d1 * x + d2)) / 2
    return mp.exp(ln - mp.log(x) - mp.log(mp.beta(d1 / 2, d2 / 2)))


def quantil(d1, d2, p):
    return mp.exp(inversa_crescente(lambda u: mp.log(acumulada(d1, d2, mp.exp(u))), mp.log(p), -12000, 12000))


def quantil_superior(d1, d2, q):
    return mp.exp(inversa_crescente(lambda u: -mp.log(cauda(d1, d2, mp.exp(u))), -mp.log(q), -12000, 12000))


def grandes(t):
    """Degrees of freedom up to 2e15, through Z = d1 X / (d1 X + d2), which
    is Beta(d1/2, d2/2): the points where a tail is 1e-300, 1e-20 and 0.3,
    and 1, every quantity there, and the quantiles."""
    pares = [("4", "1e6"), ("4", "1e8"), ("1", "2e15"), ("2e15", "1"), ("2e15", "6e15"), ("1e12", "11")]
    for t1, t2 in pares:
        d1, d2 = real80(t1), real80(t2)
        a, b = d1 / 2, d2 / 2

        def ponto(z, y):
            return d2 * z / (d1 * y)

        quantis = {}
        for p in [real80(pp) for pp in ["1e-300", "1e-20", "0.3", "0.5"]]:
            for inferior in (True, False):
                quantis[(p, inferior)] = ponto(*beta.quantil_grande(a, b, p, inferior))
        pontos = {real80(x) for x in quantis.values()} | {real80("1")}
        for x in sorted(x for x in pontos if MINIMO80 < x):
            u, v = d1 * x, d2
            inferior, superior = beta.caudas_grandes(a, b, u / (u + v), v / (u + v))
            t.linha("densidade", [d1, d2], densidade(d1, d2, x), a=x)
            t.linha("acumulada", [d1, d2], inferior, a=x)
            t.linha("cauda", [d1, d2], superior, a=x)
        for (p, inferior), x in quantis.items():
            t.linha("quantil" if inferior else "quantil_superior", [d1, d2], x, a=p)
        p = real80("0.95")
        t.linha("quantil", [d1, d2], ponto(*beta.quantil_grande(a, b, 1 - p, False)), a=p)
        t.linha("quantil_superior", [d1, d2], ponto(*beta.quantil_grande(a, b, 1 - p, True)), a=p)
        t.linha("mediana", [d1, d2], quantis[(real80("0.5"), True)])


def tabela():
    t = Tabela("f")
    pares = [("1", "1"), ("2", "5"), ("5", "2"), ("10", "20"), ("0.5", "3"), ("3", "0.5"), ("4", "6"),
             ("100", "1000")]
    for t1, t2 in pares:
        d1, d2 = real80(t1), real80(t2)
        pontos = {real80(f) for f in ["0.5", "1", "2.5", "1.9e17"]}
        for p in ["1e-20", "1e-300"]:
            pontos |= {real80(quantil(d1, d2, mp.mpf(p))), real80(quantil_superior(d1, d2, mp.mpf(p)))}
        for x in sorted(pontos):
            t.linha("densidade", [d1, d2], densidade(d1, d2, x), a=x)
            t.linha("acumulada", [d1, d2], acumulada(d1, d2, x), a=x)
            t.linha("cauda", [d1, d2], cauda(d1, d2, x), a=x)
        ps = ["1e-300", "1e-100", "1e-18", "0.01", "0.3", "0.5", "0.95", "0.999999"]
        for p in [real80(pp) for pp in ps] + [real80(1 - mp.mpf("1e-18"))]:
            lower = quantil(d1, d2, p) if p <= 0.5 else quantil_superior(d1, d2, 1 - p)
            upper = quantil_superior(d1, d2, p) if p <= 0.5 else quantil(d1, d2, 1 - p)
            t.linha("quantil", [d1, d2], lower, a=p)
            t.linha("quantil_superior", [d1, d2], upper, a=p)
        a, b = real80("0.25"), real80("4")
        t.linha("intervalo", [d1, d2], acumulada(d1, d2, b) - acumulada(d1, d2, a), a=a, b=b)
        estreitos(t, [d1, d2], lambda x: acumulada(d1, d2, x), lambda x: cauda(d1, d2, x), [min(pontos), max(pontos)])
        t.linha("media", [d1, d2], d2 / (d2 - 2) if d2 > 2 else None)
        variancia = 2 * d2**2 * (d1 + d2 - 2) / (d1 * (d2 - 2) ** 2 * (d2 - 4)) if d2 > 4 else None
        t.linha("variancia", [d1, d2], momento(variancia))
        t.linha("desvio_padrao", [d1, d2], mp.sqrt(variancia) if variancia else None)
        t.linha("mediana", [d1, d2], quantil(d1, d2, mp.mpf(1) / 2))
        moda = (d1 - 2) / d1 * d2 / (d2 + 2) if d1 > 2 else (0 if d1 == 2 else None)
        t.linha("moda", [d1, d2], moda)
    grandes(t)
    # Below the 80-bit range on both sides.
    for t1, t2, pontos in [("10", "20", ["1e-3000", "1e-2999", "1e2000", "1e2001"]), ("100", "1000", ["0.02", "30"])]:
        d1, d2 = real80(t1), real80(t2)
        distantes(t, [d1, d2], lambda x: densidade(d1, d2, x), lambda x: acumulada(d1, d2, x),
                  lambda x: cauda(d1, d2, x), pontos)
    return t
