"""What every reference module shares: 80-bit inputs, exact values from mpmath,
and the writer of one table per distribution.

A table row: quantity, the three parameters, the arguments a and b, the true
value, and optionally the row's own tolerance with one line of why. Inputs
are rounded to the 80-bit real first, so the true value is that of the very
numbers the program reads back. Missing fields are '-', an empty moment is
'null'.
"""

import pathlib

import mpmath as mp

mp.mp.dps = 60

PASTA = pathlib.Path(__file__).resolve().parents[2] / "tests" / "distribution" / "referencia"

CABECALHO = "quantidade\tp1\tp2\tp3\ta\tb\tvalor\ttolerancia\tmotivo"


# The largest finite 80-bit real; a moment beyond it counts as infinite.
MAXIMO80 = mp.ldexp(2 - mp.ldexp(1, -63), 16383)

# The smallest normal 80-bit real: below it a result keeps fewer than 64
# bits, and no row asks for one.
MINIMO80 = mp.ldexp(1, -16382)


def momento(valor):
    """A moment as the engine gives it: empty when it leaves the 80-bit range."""
    return None if valor is None or abs(valor) > MAXIMO80 else valor


def real80(valor):
    """The 80-bit real nearest to valor (64-bit significand, ties to even)."""
    v = mp.mpf(valor)
    if v == 0 or mp.isinf(v):
        return v
    with mp.workprec(64):
        return +v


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


class Tabela:
    def __init__(self, nome):
        self.nome = nome
        self.linhas = []

    def linha(self, quantidade, parametros, valor, a=None, b=None, tolerancia=None, motivo=None):
        if valor is not None and valor != 0 and abs(mp.mpf(valor)) < MINIMO80:
            return
        params = list(parametros) + [None] * (3 - len(parametros))
        campos = [quantidade]
        campos += [texto(p) if p is not None else "-" for p in params]
        campos += [texto(a) if a is not None else "-", texto(b) if b is not None else "-"]
        campos.append(texto(valor))
        campos.append(texto(tolerancia) if tolerancia is not None else "-")
        campos.append(motivo if motivo else "-")
        self.linhas.append("\t".join(campos))

    def grava(self):
        PASTA.mkdir(parents=True, exist_ok=True)
        (PASTA / f"{self.nome}.tsv").write_text(CABECALHO + "\n" + "\n".join(self.linhas) + "\n")


def inversa(funcao, alvo, inicio, fim):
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

