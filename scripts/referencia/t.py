"""Student's t with nu degrees of freedom: P(T > x) = I_z(nu/2, 1/2) / 2 for
x >= 0, z = nu / (nu + x^2)."""

import mpmath as mp

from comum import Tabela, distantes, estreitos, inversa_crescente, momento, real80


# Below this |x| the tail is taken as 1/2 less P(0 < T <= x), whose
# incomplete beta mpmath sums at a point near 0 rather than near 1.
PERTO_DE_ZERO = mp.mpf("1e-3")


def cauda_positiva(nu, x):
    """P(T > x) for x >= 0."""
    if x < PERTO_DE_ZERO:
        return (1 - mp.betainc(mp.mpf(1) / 2, nu / 2, 0, x * x / (nu + x * x), regularized=True)) / 2
    return mp.betainc(nu / 2, mp.mpf(1) / 2, 0, nu / (nu + x * x), regularized=True) / 2


def cauda_distante(nu, x):
    """P(T > x) far in the tail of a large nu, where mpmath's incomplete beta
    fails to converge: z^a (1 - z)^b / (a B(a, b)) 2F1(a + b, 1; a + 1; z)
    with a = nu/2, b = 1/2, z = nu/(nu + x^2), its series summed here (terms
    fall by about z, some 0.98 at the points below)."""
    a, b = nu / 2, mp.mpf(1) / 2
    z = nu / (nu + x * x)
    ln = a * mp.log(z) + b * mp.log1p(-z) - mp.log(a) - (mp.loggamma(a) + mp.loggamma(b) - mp.loggamma(a + b))
    soma = termo = mp.mpf(1)
    n = 0
    while termo > soma * mp.mpf("1e-45"):
        termo = termo * (a + b + n) / (a + 1 + n) * z
        soma += termo
        n += 1
    return mp.exp(ln) * soma / 2


def ponto_distante(nu, q):
    """The x with P(T > x) = q, by Newton's method on ln P from the normal
    tail's point."""
    x = mp.sqrt(2 * mp.log(1 / q))
    for _ in range(100):
        c = cauda_distante(nu, x)
        passo = (mp.log(c) - mp.log(q)) * c / densidade(nu, x)
        x += passo
        if abs(passo) < x * mp.mpf("1e-40"):
            return x
    raise ValueError("no convergence")


def cauda(nu, x):
    return cauda_positiva(nu, x) if x >= 0 else 1 - cauda_positiva(nu, -x)


def densidade(nu, x):
    ln = mp.loggamma((nu + 1) / 2) - mp.loggamma(nu / 2) - mp.log(nu * mp.pi) / 2
    return mp.exp(ln - (nu + 1) / 2 * mp.log1p(x * x / nu))


def ponto_da_cauda(nu, q):
    """The x >= 0 with P(T > x) = q <= 1/2."""
    if q == mp.mpf(1) / 2:
        return mp.mpf(0)
    u = inversa_crescente(lambda u: -mp.log(cauda_positiva(nu, mp.exp(u))), -mp.log(q), -60, 12000)
    return mp.exp(u)


def quantil(nu, p):
    return -ponto_da_cauda(nu, p) if p <= mp.mpf(1) / 2 else ponto_da_cauda(nu, 1 - p)


def tabela():
    t = Tabela("t")
    for texto_nu in ["1", "2", "2.5", "7", "0.5", "0.2", "30", "1000"]:
        nu = real80(texto_nu)
        pontos = {mp.mpf(0)}
        for d in ["0.5", "1", "3"]:
            pontos |= {real80(d), -real80(d)}
        # Near 0, where the tail is 1/2 less a term proportional to x.
        pontos |= {-real80("1e-10"), real80("1e-9"), -real80("1e-6")}
        for q in ["1e-20", "1e-100", "1e-300"]:
            x = real80(ponto_da_cauda(nu, mp.mpf(q)))
            pontos |= {x, -x}
        for x in sorted(pontos):
            t.linha("densidade", [nu], densidade(nu, x), a=x)
            t.linha("acumulada", [nu], cauda(nu, -x), a=x)
            t.linha("cauda", [nu], cauda(nu, x), a=x)
        ps = ["1e-300", "1e-100", "1e-18", "0.01", "0.3", "0.49999999999", "0.5", "0.95", "0.999999"]
        for p in [real80(pp) for pp in ps] + [real80(1 - mp.mpf("1e-18"))]:
            t.linha("quantil", [nu], quantil(nu, p), a=p)
            t.linha("quantil_superior", [nu], -quantil(nu, p), a=p)
        for a, b in [("-1", "2"), ("0.5", "40"), ("-1e4", "-3")]:
            a, b = real80(a), real80(b)
            t.linha("intervalo", [nu], cauda(nu, a) - cauda(nu, b), a=a, b=b)
        estreitos(t, [nu], lambda x: cauda(nu, -x), lambda x: cauda(nu, x), [mp.mpf(0), real80("1"), min(pontos)])
        t.linha("media", [nu], 0 if nu > 1 else None)
        variancia = nu / (nu - 2) if nu > 2 else None
        t.linha("variancia", [nu], momento(variancia))
        t.linha("desvio_padrao", [nu], mp.sqrt(variancia) if variancia else None)
        t.linha("mediana", [nu], 0)
        t.linha("moda", [nu], 0)
    # Large nu near the bottom of the range, where the density's exponent
    # is some -11000.
    for texto_nu in ["1e5", "1e6"]:
        nu = real80(texto_nu)
        for q in ["1e-4900", "1e-4000"]:
            q = real80(q)
            x = real80(ponto_distante(nu, q))
            t.linha("densidade", [nu], densidade(nu, x), a=x)
            t.linha("densidade", [nu], densidade(nu, x), a=-x)
            t.linha("quantil", [nu], -ponto_distante(nu, q), a=q)
            t.linha("quantil_superior", [nu], ponto_distante(nu, q), a=q)
            t.linha("cauda", [nu], cauda_distante(nu, x), a=x)
            t.linha("acumulada", [nu], cauda_distante(nu, x), a=-x)
    # Below the 80-bit range: P(T > x) ~ x^-nu far out.
    for texto_nu, pontos in [("7", ["-1e2000", "-1e1999", "1e1999", "1e2000"]), ("1000", ["-300", "-250", "250"])]:
        nu = real80(texto_nu)
        distantes(t, [nu], lambda x: densidade(nu, x), lambda x: cauda(nu, -x), lambda x: cauda(nu, x), pontos)
    return t
