"""Binomial by n and p: P(X = k) = C(n, k) p^k (1 - p)^(n - k).

mpmath's betainc does not converge for n beyond about 1e5, so the tails are
exact sums of the masses from the point outwards, the smaller tail always,
with the remainder bounded by a geometric series (the ratio of consecutive
masses falls away from the mode). The helpers below serve the negative
binomial and Poisson tables too.
"""

import decimal
import functools

import mpmath as mp

from comum import Tabela, momento, real80

# Relative size of the remainder at which a sum stops.
RESTO = mp.mpf(10) ** -55


def soma(termo, a, b, fator, ultimo=None, sa=-1, sb=1):
    """t0 + t1 + ... up to index ultimo, with t(j + 1) = t(j) r(j) and the
    ratio r(j) = (a + sa j) fator / (b + sb j), a and b whole; the ratios must
    fall with j once below 1. In the decimal module's arithmetic: near the
    mean of the largest counts a tail takes about a million terms, and at
    mpmath's speed the quantiles' searches ran for hours. 70 digits, and the
    widest exponents (the masses reach 1e-644245094101), carry the 60 that
    mpmath works with through a million products."""
    with decimal.localcontext() as contexto:
        contexto.prec = 70
        contexto.Emin, contexto.Emax = decimal.MIN_EMIN, decimal.MAX_EMAX
        t = decimal.Decimal(mp.nstr(termo, 70, strip_zeros=False))
        f = decimal.Decimal(mp.nstr(fator, 70, strip_zeros=False))
        resto = decimal.Decimal(mp.nstr(RESTO, 70))
        total, j = decimal.Decimal(0), 0
        while t != 0:
            total += t
            if j == ultimo:
                break
            r = (a + sa * j) * f / (b + sb * j)
            t *= r
            j += 1
            if r < 1 and t / (1 - r) < resto * total:
                break
        return mp.mpf(str(total))


def massa(n, p, k):
    """C(n, k) p^k (1 - p)^(n - k) for whole n, k, even n far beyond 2^64 (the
    negative binomial's trials): the coefficient as a product over the smaller
    of k and n - k while that is short, else through loggamma with enough
    digits for the size of n."""
    if k < 0 or k > n:
        return mp.mpf(0)
    if p == 0 or p == 1:
        return mp.mpf(1 if k == (0 if p == 0 else n) else 0)
    potencias = mp.exp(k * mp.log(p) + (n - k) * mp.log1p(-p))
    menor = min(k, n - k)
    if menor <= 2000:
        return mp.fprod((n - i) / mp.mpf(i + 1) for i in range(menor)) * potencias
    with mp.extradps(int(mp.log10(n)) + 5):
        return mp.exp(mp.loggamma(n + 1) - mp.loggamma(k + 1) - mp.loggamma(n - k + 1)) * potencias


@functools.lru_cache(maxsize=None)
def caudas(n, p, k):
    """(P(X <= k), P(X > k)) for whole 0 <= k < n; kept, since the quantiles'
    searches of a repeated parameter pair ask for the same points again."""
    q = 1 - p
    if k + 1 > n * p:
        cauda = soma(massa(n, p, k + 1), n - k - 1, k + 2, p / q, n - k - 1)
        return 1 - cauda, cauda
    acumulada = soma(massa(n, p, k), k, n - k + 1, q / p, k)
    return acumulada, 1 - acumulada


def quantil(caudas_em, inicio, alvo, inferior, minimo=0, maximo=None):
    """The smallest k with P(X <= k) >= alvo (inferior) or with P(X > k) <= alvo;
    caudas_em(k) gives both tails for minimo <= k < maximo, each evaluated
    afresh (a walk adding masses would carry the error of its start into
    tails far smaller). From the estimate inicio it strides 1, 2, 4, ... to a
    bracket and halves it. None where the tail at the answer or just before
    it lies within 1e-15 of alvo without equalling it: the 80-bit engine
    cannot settle such a point, and the row would test its rounding. (Beyond
    1e16 a neighbour is within the tolerance anyway.)"""
    # A tail equal to alvo up to the working precision is a tie, and counts.
    folga = alvo * mp.mpf("1e-40")

    def caudas_ate(k):
        return caudas_em(k) if maximo is None or k < maximo else (mp.mpf(1), mp.mpf(0))

    def cumpre(k):
        f, c = caudas_ate(k)
        return f >= alvo - folga if inferior else c <= alvo + folga

    def limitado(k):
        k = max(minimo, int(k))
        return k if maximo is None else min(k, maximo)

    k, passo = limitado(inicio), 1
    if cumpre(k):
        acima, abaixo = k, minimo - 1
        while acima > minimo:
            candidato = max(minimo, acima - passo)
            if not cumpre(candidato):
                abaixo = candidato
                break
            acima, passo = candidato, passo * 2
    else:
        abaixo, acima = k, None
        while acima is None:
            candidato = limitado(abaixo + passo)
            if cumpre(candidato):
                acima = candidato
            else:
                abaixo, passo = candidato, passo * 2
    while acima - abaixo > 1:
        meio = (abaixo + acima) // 2
        if cumpre(meio):
            acima = meio
        else:
            abaixo = meio
    if abs(acima) > 10**16:
        return acima
    vizinhos = [caudas_ate(acima)] + ([caudas_ate(acima - 1)] if acima > minimo else [])
    for f, c in vizinhos:
        v = f if inferior else c
        if folga < abs(v - alvo) < alvo * mp.mpf("1e-15"):
            return None
    return acima


def normal_inverso(p):
    """The standard normal quantile; far in the tail, its asymptotic form (an
    estimate is all it serves)."""
    if p > mp.mpf("1e-30"):
        return mp.sqrt(2) * mp.erfinv(2 * p - 1)
    u = -2 * mp.log(p)
    return -mp.sqrt(u - mp.log(2 * mp.pi * u))


def estimativa(media, desvio, assimetria, p, superior):
    z = normal_inverso(p)
    w = -z if superior else z
    return mp.floor(media + desvio * (w + assimetria * (w * w - 1) / 6))


def quantis(t, pars, caudas_em, media, desvio, assimetria, probabilidades, minimo=0, maximo=None):
    """Rows of both quantiles at every probability, and the median."""
    for texto in probabilidades:
        prob = real80(texto)
        for nome, inferior in [("quantil", True), ("quantil_superior", False)]:
            inicio = estimativa(media, desvio, assimetria, prob, not inferior)
            k = quantil(caudas_em, inicio, prob, inferior, minimo, maximo)
            if k is not None:
                t.linha(nome, pars, k, a=prob)
    meio = mp.mpf(0.5)
    mediana = quantil(caudas_em, estimativa(media, desvio, assimetria, meio, False), meio, True, minimo, maximo)
    if mediana is not None:
        t.linha("mediana", pars, mediana)


PROBABILIDADES = ["1e-300", "1e-18", "0.01", "0.5", "0.95", "0.999999999999999999"]


def casos(t, n, p, pontos, probabilidades=PROBABILIDADES):
    q = 1 - p
    media, variancia = n * p, n * p * q
    desvio = mp.sqrt(variancia)
    pars = [n, p]

    def caudas_em(k):
        if k >= n:
            return mp.mpf(1), mp.mpf(0)
        if p == 0 or p == 1:
            return (mp.mpf(p == 0), mp.mpf(p == 1))
        return caudas(n, p, k)

    for k in sorted(set(pontos)):
        t.linha("densidade", pars, massa(n, p, k), a=k)
        if k < n:
            f, c = caudas_em(k)
            t.linha("acumulada", pars, f, a=k)
            t.linha("cauda", pars, c, a=k)
    assimetria = (q - p) / desvio if desvio > 0 else 0
    quantis(t, pars, caudas_em, media, desvio, assimetria, probabilidades, 0, n)
    t.linha("media", pars, media)
    t.linha("variancia", pars, momento(variancia))
    t.linha("desvio_padrao", pars, desvio)
    t.linha("moda", pars, max(mp.ceil((n + 1) * p) - 1, 0))


def ponto(n, p, z):
    return min(max(int(mp.floor(n * p + z * mp.sqrt(n * p * (1 - p)))), 0), n)


def tabela():
    t = Tabela("binomial")
    # Small counts: every point, and p = 1/2, whose tails are exact binary
    # fractions that quantiles may hit exactly.
    casos(t, 1, real80("0.5"), [0, 1])
    casos(t, 10, real80("0.5"), range(11), PROBABILIDADES + ["0.376953125", "0.623046875"])
    casos(t, 20, real80("0.3"), [0, 3, 6, 10, 20])
    casos(t, 7, real80("0.999"), [0, 5, 6, 7])
    # Moderate and huge counts around the mean, out to the tails of 1e-300.
    for n, texto, zs in [
        (1000, "0.3", [-37, -8, -1, 0, 1, 8, 40]),
        (100000, "0.001", [-9, -1, 0, 1, 30, 50]),
        (10**7, "0.75", [-37, -3, 0, 3, 37]),
        (2147483647, "0.5", [-37, -8, -0.5, 0.5, 8, 37]),
        (2147483647, "0.3", [-30, -2, 2, 30]),
        (2147483647, "1e-9", [-1, 0, 1, 3, 40]),
        (2147483647, "0.999999999999999999", [-1, 0]),
        (2147483647, "1e-300", [0, 1, 2]),
        # Below the 80-bit range: 2^-100000 at the ends, and 200 standard
        # deviations from the mean of the largest count.
        (100000, "0.5", [1, 5, 99990]),
        (2147483647, "0.5", [-200, 200]),
    ]:
        p = real80(texto)
        casos(t, n, p, [0, n] + [ponto(n, p, z) for z in zs])
    # Far below 1e-300: the whole normal range of the 80-bit real.
    for n, texto, k in [(1000, "0.5", 0), (10000, "0.5", 0), (16000, "0.5", 1), (2147483647, "0.5", 1073000000)]:
        p = real80(texto)
        t.linha("densidade", [n, p], massa(n, p, k), a=k)
        t.linha("acumulada", [n, p], caudas(n, p, k)[0], a=k)
    # The degenerate ends of p: all the mass on 0, or on n.
    for texto in ["0", "1"]:
        casos(t, 10, mp.mpf(texto), [0, 3, 10])
    # Intervals, one inside each tail and one across the mean.
    for n, texto, a, b in [
        (10, "0.5", 2, 7),
        (1000, "0.3", 150, 220),
        (1000, "0.3", 290, 310),
        (2147483647, "0.5", 1073800000, 1073900000),
        # Single points and narrow stretches, where the tails nearly agree.
        (1000, "0.3", 300, 300),
        (1000, "0.3", 300, 340),
        (2147483647, "0.5", 1073741823, 1073741823),
        (2147483647, "0.5", 1073741823, 1073741900),
        (2147483647, "0.5", 1073800000, 1073800000),
    ]:
        p = real80(texto)
        if b < n * p:
            valor = caudas(n, p, b)[0] - caudas(n, p, a - 1)[0]
        else:
            valor = caudas(n, p, a - 1)[1] - caudas(n, p, b)[1]
        t.linha("intervalo", [n, p], valor, a=a, b=b)
    # Outside the support.
    for x, massa_x, acumulada, cauda in [(-1, 0, 0, 1), (11, 0, 1, 0), ("1e30", 0, 1, 0)]:
        t.linha("densidade", [10, real80("0.3")], massa_x, a=x)
        t.linha("acumulada", [10, real80("0.3")], acumulada, a=x)
        t.linha("cauda", [10, real80("0.3")], cauda, a=x)
    return t
