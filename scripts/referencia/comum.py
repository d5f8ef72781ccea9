"""What every reference module shares: 80-bit inputs, exact values from mpmath,
and the writer of one table per distribution.

A table row: quantity, the three parameters, the arguments a and b and the
true value, which the engine meets within 1e-15 relative on every row. Every
density and probability row that is not 0 brings the row of its natural
logarithm (ln_densidade, ...), kept also where the value itself is below
the 80-bit range and has no row of its own. (A 0 may stand for a value
below the range that the engine gives as 0.) Inputs
are rounded to the 80-bit real first, so the true value is that of the very
numbers the program reads back. Missing fields are '-', an empty moment is
'null'.
"""

import pathlib

import mpmath as mp

mp.mp.dps = 60

PASTA = pathlib.Path(__file__).resolve().parents[2] / "tests" / "engine" / "referencia"

CABECALHO = "quantidade\tp1\tp2\tp3\ta\tb\tvalor"


# The largest finite 80-bit real; a moment beyond it counts as infinite.
MAXIMO80 = mp.ldexp(2 - mp.ldexp(1, -63), 16383)

# The smallest normal 80-bit real and the smallest denormal. Between half the
# smallest denormal (below which the engine answers 0) and the smallest normal
# an 80-bit result keeps fewer digits, so no row checks a value there.
MINIMO80 = mp.ldexp(1, -16382)
DENORMAL80 = mp.ldexp(1, -16445)


def momento(valor):
    """A moment as the engine gives it: empty when it leaves the 80-bit range."""
    return None if valor is None or abs(valor) > MAXIMO80 else valor


def real80(valor):
    """The 80-bit real nearest to valor (64-bit significand, ties to even),
    infinite beyond the largest and denormal or 0 below the smallest normal."""
    v = mp.mpf(valor)
    if v == 0 or mp.isinf(v):
        return v
    if abs(v) < MINIMO80:
        return mp.nint(v / DENORMAL80) * DENORMAL80
    with mp.workprec(64):
        v = +v
    return v if abs(v) <= MAXIMO80 else mp.inf * mp.sign(v)


def texto(valor):
    """Enough digits that the 80-bit real reads back exactly; C notation."""
    if valor is None:
        return "null"
    if isinstance(valor, str):
        return valor
    v = mp.mpf(valor)
    if mp.isinf(v):
        return "inf" if v > 0 else "-inf"
    if v == 0:
        return "0"
    return mp.nstr(v, 25, min_fixed=-4, max_fixed=20, strip_zeros=True).replace("e+", "e")


def raiz(funcao, alvo, inicio, fim):
    """The x in [inicio, fim] where the increasing funcao(x) equals alvo."""
    return mp.findroot(lambda x: funcao(x) - alvo, (mp.mpf(inicio), mp.mpf(fim)), solver="anderson")


def verificavel(valor):
    """Whether the engine can give valor to full precision (or as 0)."""
    if valor is None:
        return True
    v = abs(mp.mpf(valor))
    return v == 0 or mp.isinf(v) or v >= MINIMO80 or v < DENORMAL80 / 2


def inversa(funcao, alvo, inicio, fim, positiva=False):
    """The x in [inicio, fim] where the monotone funcao(x) equals alvo > 0,
    solved on logarithms so that far tails keep their digits; positiva solves
    on ln x too, for quantiles far below 1e-300."""
    if positiva:
        return mp.exp(inversa(lambda s: funcao(mp.exp(s)), alvo, mp.log(inicio), mp.log(fim)))
    g = lambda x: mp.log(funcao(x)) - mp.log(alvo)
    a, b = mp.mpf(inicio), mp.mpf(fim)
    ga, gb = g(a), g(b)
    if (ga < 0) == (gb < 0):
        raise ValueError("no root between the given ends")
    # Bisection first, until the logarithm is nearly straight: a tail's is
    # flat far inside the support and steep far outside.
    while b - a > mp.mpf("1e-3") * (1 + abs(a) + abs(b)) or max(abs(ga), abs(gb)) > 1:
        meio = (a + b) / 2
        gm = g(meio)
        if (gm < 0) == (ga < 0):
            a, ga = meio, gm
        else:
            b, gb = meio, gm
    return raiz(g, 0, a, b)


# Probabilities of the quantile rows and of the points the rows visit: far
# tails, the middle, and the largest 80-bit p below 1 that tests still tell
# apart from 1 (1 - 1e-18 rounds to a nearby 80-bit real; the row holds it).
PROBABILIDADES = ["1e-300", "1e-100", "1e-18", "0.01", "0.3", "0.5", "0.9", 1 - mp.mpf("1e-18")]


def distantes(t, parametros, densidade, acumulada, cauda, pontos):
    """The rows of points far below the 80-bit range, where only the
    logarithms are checked, and of the interval between each two neighbours
    among them, from the smaller tail."""
    pontos = sorted(real80(x) for x in pontos)
    for x in pontos:
        t.linha("densidade", parametros, densidade(x), a=x)
        t.linha("acumulada", parametros, acumulada(x), a=x)
        t.linha("cauda", parametros, cauda(x), a=x)
    for a, b in zip(pontos, pontos[1:]):
        valor = acumulada(b) - acumulada(a) if acumulada(b) < cauda(a) else cauda(a) - cauda(b)
        t.linha("intervalo", parametros, valor, a=a, b=b)


def continua(t, lei, pontos=(), probabilidades=PROBABILIDADES, caudas=("1e-300", "1e-30", "0.05")):
    """The rows of one continuous law. lei has parametros and the exact
    densidade, acumulada, cauda, quantil, quantil_superior, media, variancia,
    mediana and moda. The points are the given ones plus those where either
    tail equals each of caudas; intervals span the middle and each far tail."""
    par = lei.parametros
    abaixo = [real80(lei.quantil(real80(p))) for p in caudas]
    acima = [real80(lei.quantil_superior(real80(p))) for p in caudas]
    for x in [real80(x) for x in pontos] + abaixo + acima:
        for nome in ("densidade", "acumulada", "cauda"):
            t.linha(nome, par, getattr(lei, nome)(x), a=x)
    for p in map(real80, probabilidades):
        for nome in ("quantil", "quantil_superior"):
            valor = getattr(lei, nome)(p)
            if verificavel(valor):
                t.linha(nome, par, valor, a=p)
    intervalos = [(abaixo[-1], acima[-1]), (abaixo[0], abaixo[1]), (acima[1], acima[0])]
    for a, b in intervalos:
        valor = lei.acumulada(b) - lei.acumulada(a) if lei.acumulada(b) < lei.cauda(a) else lei.cauda(a) - lei.cauda(b)
        if a < b:
            t.linha("intervalo", par, valor, a=a, b=b)
    estreitos(t, par, lei.acumulada, lei.cauda, [real80(lei.mediana()), abaixo[1], acima[1]],
              maximo=getattr(lei, "maximo", mp.inf))
    variancia = momento(lei.variancia())
    t.linha("media", par, momento(lei.media()))
    t.linha("variancia", par, variancia)
    # A law that gives its standard deviation apart from the variance has it
    # checked also where the variance leaves the range; elsewhere it is the
    # root of the 80-bit variance, so none is checked where that underflows.
    if hasattr(lei, "desvio_padrao"):
        t.linha("desvio_padrao", par, momento(lei.desvio_padrao()))
    elif variancia is None or variancia >= MINIMO80:
        t.linha("desvio_padrao", par, None if variancia is None else mp.sqrt(variancia))
    t.linha("mediana", par, lei.mediana())
    t.linha("moda", par, lei.moda())


# Relative widths of the narrow intervals: where the two tails' difference
# keeps about 6 of their digits, and where it keeps about 3 (2^-50 is a
# thousand units in the last place of an 80-bit real).
LARGURAS = [mp.mpf("1e-6"), mp.ldexp(1, -50)]


def estreitos(t, par, acumulada, cauda, pontos, larguras=LARGURAS, maximo=mp.inf):
    """Narrow intervals [x, x (1 + w)] from each point, up to the end of the
    support, whose probability is a small difference of nearly equal tails;
    exact at 60 digits, of which the cancellation takes at most 15."""
    for a in pontos:
        for w in larguras:
            b = min(real80(a + (abs(a) if a != 0 else 1) * w), maximo)
            if not a < b:
                continue
            try:
                menor = acumulada(b) if acumulada(b) < cauda(a) else cauda(a)
                valor = menor - acumulada(a) if acumulada(b) < cauda(a) else menor - cauda(b)
            except OverflowError:
                # mpmath gives up on some tails beyond 1e-10^18; no row there.
                continue
            # Where the two smaller tails share more digits than mpmath
            # carries, it cannot tell their difference.
            if valor > mp.mpf("1e-45") * menor and verificavel(valor):
                t.linha("intervalo", par, valor, a=a, b=b)

# The quantities whose logarithms the engine gives.
LOGARITMOS = ("densidade", "acumulada", "cauda", "intervalo")


class Tabela:
    def __init__(self, nome):
        self.nome = nome
        self.linhas = []

    def linha(self, quantidade, parametros, valor, a=None, b=None):
        if quantidade in LOGARITMOS and valor is not None and valor != 0:
            self._grava("ln_" + quantidade, parametros, mp.log(valor), a, b)
        if valor is not None and valor != 0 and abs(mp.mpf(valor)) < MINIMO80:
            return
        self._grava(quantidade, parametros, valor, a, b)

    def _grava(self, quantidade, parametros, valor, a, b):
        params = list(parametros) + [None] * (3 - len(parametros))
        campos = [quantidade]
        campos += [texto(p) if p is not None else "-" for p in params]
        campos += [texto(a) if a is not None else "-", texto(b) if b is not None else "-"]
        campos.append(texto(valor))
        self.linhas.append("\t".join(campos))

    def grava(self):
        PASTA.mkdir(parents=True, exist_ok=True)
        (PASTA / f"{self.nome}.tsv").write_text(CABECALHO + "\n" + "\n".join(self.linhas) + "\n")


def inversa_crescente(funcao, alvo, inicio, fim):
    """The u in [inicio, fim] where the increasing funcao(u) equals alvo:
    bisection until the bracket is narrow, then the secant method; where the
    secant leaves the bracket, bisection to the end."""
    a, b = mp.mpf(inicio), mp.mpf(fim)
    fa = funcao(a) - alvo

    def bissecta(a, b, fa, largura):
        while b - a > largura * (1 + abs(a)):
            m = (a + b) / 2
            fm = funcao(m) - alvo
            if (fm < 0) == (fa < 0):
                a, fa = m, fm
            else:
                b = m
        return a, b, fa

    a, b, fa = bissecta(a, b, fa, mp.mpf("1e-15"))
    try:
        u = mp.findroot(lambda u: funcao(u) - alvo, (a, b), solver="secant", verify=False)
        if mp.im(u) == 0 and a <= u <= b and abs(funcao(u) - alvo) < mp.mpf("1e-45") * (1 + abs(alvo)):
            return mp.re(u)
    except (ValueError, ZeroDivisionError):
        pass
    a, b, fa = bissecta(a, b, fa, mp.mpf("1e-58"))
    return (a + b) / 2

