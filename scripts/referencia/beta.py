"""Beta with shapes alfa and beta on (0, 1): F(x) = I_x(alfa, beta).

For large shapes mpmath's betainc (a hypergeometric series) cancels beyond
its precision or runs for minutes; there the tails are integrals of the
density, taken piecewise outward from the point over widths that grow
geometrically from the scale on which the density changes there, and the
quantiles are found by Newton's method on the logarithm of a tail."""

import mpmath as mp

from comum import MINIMO80, Tabela, distantes, estreitos, inversa_crescente, real80

# Shapes from which the tails are integrals.
GRANDE = 1000


def ln_beta(a, b):
    return mp.loggamma(a) + mp.loggamma(b) - mp.loggamma(a + b)


def ln_densidade(a, b, x, y, lnb=None):
    """ln of the density at x, with y = 1 - x given exactly."""
    return (a - 1) * mp.log(x) + (b - 1) * mp.log(y) - (ln_beta(a, b) if lnb is None else lnb)


def inferior_grande(a, b, x):
    """I_x(a, b) for x at or below the mean, integrated in s = t / x over
    [0, 1] (mpmath's quadrature judges its error in absolute terms, so the
    integrand is scaled to its value at x): pieces from s = 1 down, over
    widths that grow geometrically from the scale on which the density
    changes at x, until the density has fallen below 1e-70 of its value
    there times the first width; it falls monotonically beyond, so the rest
    cannot count."""
    lnb = ln_beta(a, b)
    ln0 = ln_densidade(a, b, x, 1 - x, lnb)
    derivada = (a - 1) / x - (b - 1) / (1 - x)
    escala = mp.sqrt(a * b / ((a + b) ** 2 * (a + b + 1)))
    largura = min(escala, 1 / abs(derivada) if derivada != 0 else escala, x / 4) / 4 / x
    desprezivel = mp.log(largura) - 160

    def g(s):
        t = x * s
        return mp.exp((a - 1) * mp.log(t) + (b - 1) * mp.log1p(-t) - lnb - ln0)

    pontos = [mp.mpf(1)]
    passo = largura
    while 1 - passo > 0:
        pontos.append(1 - passo)
        if mp.log(g(1 - passo)) < desprezivel:
            break
        passo *= 2
    else:
        pontos.append(mp.mpf(0))
    pontos.reverse()
    return x * mp.quad(g, pontos) * mp.exp(ln0)


def caudas_grandes(a, b, x, y):
    """(I_x(a, b), 1 - I_x(a, b)), y = 1 - x exact: the tail on the far side
    of the mean is integrated (the upper one as the lower of Beta(b, a) at
    y), the other is 1 less it."""
    if x == 0 or y == 0:
        return (mp.mpf(0), mp.mpf(1)) if x == 0 else (mp.mpf(1), mp.mpf(0))
    if x <= a / (a + b):
        menor = inferior_grande(a, b, x)
        return menor, 1 - menor
    menor = inferior_grande(b, a, y)
    return 1 - menor, menor


def quantil_grande(a, b, p, inferior):
    """(x, 1 - x) with P(X <= x) = p (inferior) or P(X > x) = p, by Newton's
    method on the logarithm of the side nearer 0 (that of Beta(b, a) when
    the mass lies near 1), from the normal law of the same moments, kept
    inside the bracket found so far."""
    if a > b:
        y, x = quantil_grande(b, a, p, not inferior)
        return x, y
    sinal = 1 if inferior else -1
    alvo = mp.log(p)
    media = a / (a + b)
    desvio = mp.sqrt(a * b / ((a + b) ** 2 * (a + b + 1)))
    z = mp.sqrt(2) * mp.erfinv(1 - 2 * p)
    inicio = media + (-z if inferior else z) * desvio
    u, abaixo, acima = mp.log(inicio if 0 < inicio < 1 else media), mp.mpf(-12000), mp.mpf(0)
    for _ in range(200):
        x = mp.exp(u)
        caudas = caudas_grandes(a, b, x, 1 - x)
        cauda = caudas[0] if inferior else caudas[1]
        h = mp.log(cauda) - alvo if cauda > 0 else mp.mpf(-1e6)
        if (h < 0) == inferior:
            abaixo = u
        else:
            acima = u
        inclinacao = sinal * x * mp.exp(ln_densidade(a, b, x, 1 - x)) / cauda if cauda > 0 else 0
        proximo = u - h / inclinacao if inclinacao != 0 else (abaixo + acima) / 2
        if not abaixo < proximo < acima:
            proximo = (abaixo + acima) / 2
        if abs(proximo - u) < mp.mpf("1e-35") * (1 + abs(u)):
            x = mp.exp(proximo)
            return x, 1 - x
        u = proximo
    raise ValueError("Newton's method did not converge")


def acumulada(a, b, x):
    return mp.betainc(a, b, 0, x, regularized=True)


def cauda_de_1_menos(a, b, y):
    """P(X > 1 - y)."""
    return mp.betainc(b, a, 0, y, regularized=True)


def cauda(a, b, x):
    return cauda_de_1_menos(a, b, 1 - x)


def densidade(a, b, x):
    if max(a, b) > GRANDE:
        return mp.exp(ln_densidade(a, b, x, 1 - x))
    return mp.exp((a - 1) * mp.log(x) + (b - 1) * mp.log1p(-x) - mp.log(mp.beta(a, b)))


def quantil(a, b, p):
    return mp.exp(inversa_crescente(lambda u: mp.log(acumulada(a, b, mp.exp(u))), mp.log(p), -10000000, 0))


def quantil_superior(a, b, q):
    """Solved on ln(1 - x), which keeps the digits of x near 1; a point far
    below 1/2 is solved as the lower quantile of 1 - q instead, which then
    is not near 1."""
    x = 1 - mp.exp(inversa_crescente(lambda u: mp.log(cauda_de_1_menos(a, b, mp.exp(u))), mp.log(q), -10000000, 0))
    return quantil(a, b, 1 - q) if x < mp.mpf("1e-30") else x


def grandes(t):
    """Shapes up to 1e15: the points where a tail is 1e-300, 1e-20 and 0.3
    and the mean, every quantity there, and the quantiles."""
    pares = [("2", "1e8"), ("1e6", "3"), ("0.5", "1e15"), ("1e15", "3e15"), ("1e12", "5.5"), ("3e5", "1e15")]
    for ta, tb in pares:
        a, b = real80(ta), real80(tb)
        quantis = {}
        for p in [real80(pp) for pp in ["1e-300", "1e-20", "0.3", "0.5"]]:
            for inferior in (True, False):
                quantis[(p, inferior)] = quantil_grande(a, b, p, inferior)[0]
        pontos = {real80(x) for x in quantis.values()} | {real80(a / (a + b))}
        for x in sorted(x for x in pontos if MINIMO80 < x < 1):
            inferior, superior = caudas_grandes(a, b, x, 1 - x)
            t.linha("densidade", [a, b], densidade(a, b, x), a=x)
            t.linha("acumulada", [a, b], inferior, a=x)
            t.linha("cauda", [a, b], superior, a=x)
        for (p, inferior), x in quantis.items():
            t.linha("quantil" if inferior else "quantil_superior", [a, b], x, a=p)
        p = real80("0.95")
        t.linha("quantil", [a, b], quantil_grande(a, b, 1 - p, False)[0], a=p)
        t.linha("quantil_superior", [a, b], quantil_grande(a, b, 1 - p, True)[0], a=p)
        t.linha("mediana", [a, b], quantis[(real80("0.5"), True)])
        variancia = a * b / ((a + b) ** 2 * (a + b + 1))
        t.linha("media", [a, b], a / (a + b))
        t.linha("variancia", [a, b], variancia)
        t.linha("desvio_padrao", [a, b], mp.sqrt(variancia))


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
        estreitos(t, [a, b], lambda x: acumulada(a, b, x), lambda x: cauda(a, b, x), [real80("0.25"), min(pontos)])
        # A stretch of eight units of the last place near 1, where the
        # density moves by 1e-6 of itself across it when beta is not 1.
        estreitos(t, [a, b], lambda x: acumulada(a, b, x), lambda x: cauda(a, b, x), [real80("0.999999999999")],
                  [mp.ldexp(1, -61)])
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
    grandes(t)
    # Below the 80-bit range on both sides.
    for ta, tb, pontos in [("2", "3", ["1e-3000", "1e-2999", "0.1", "0.9"]), ("100", "200", ["1e-100", "0.05", "0.9"])]:
        a, b = real80(ta), real80(tb)
        distantes(t, [a, b], lambda x: densidade(a, b, x), lambda x: acumulada(a, b, x), lambda x: cauda(a, b, x),
                  pontos)
    return t
