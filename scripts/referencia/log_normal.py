"""Log-normal: ln X is normal with mean mu and standard deviation sigma."""

import mpmath as mp

from comum import LARGURAS, Tabela, distantes, estreitos, inversa_crescente, momento, real80


def phi(z):
    """P(Z <= z) for the standard normal."""
    return mp.erfc(-z / mp.sqrt(2)) / 2


def z_da_cauda(q):
    """The z with P(Z > z) = q."""
    if q == mp.mpf(1) / 2:
        return mp.mpf(0)
    if q > mp.mpf(1) / 2:
        return -z_da_cauda(1 - q)
    return inversa_crescente(lambda z: -mp.log(phi(-z)), -mp.log(q), 0, 50)


def tabela():
    t = Tabela("log-normal")
    for texto_mu, texto_sigma in [("0", "1"), ("1", "0.5"), ("-2", "3"), ("10", "0.01"), ("0", "20"),
                                  ("700", "1"), ("-0.3", "1e-6"), ("-0.3", "1e-8"), ("3", "1e-8"),
                                  ("-700", "1e-7")]:
        mu, sigma = real80(texto_mu), real80(texto_sigma)
        z = lambda x: (mp.log(x) - mu) / sigma
        pontos = {real80(mp.exp(mu + sigma * mp.mpf(d))) for d in ["-1", "0.25", "2"]}
        for q in ["1e-20", "1e-300"]:
            zq = z_da_cauda(mp.mpf(q))
            pontos |= {real80(mp.exp(mu + sigma * zq)), real80(mp.exp(mu - sigma * zq))}
        for x in sorted(pontos):
            densidade = mp.exp(-z(x) ** 2 / 2) / (x * sigma * mp.sqrt(2 * mp.pi))
            t.linha("densidade", [mu, sigma], densidade, a=x)
            t.linha("acumulada", [mu, sigma], phi(z(x)), a=x)
            t.linha("cauda", [mu, sigma], phi(-z(x)), a=x)
        ps = ["1e-300", "1e-100", "1e-18", "0.01", "0.3", "0.5", "0.95", "0.999999"]
        for p in [real80(pp) for pp in ps] + [real80(1 - mp.mpf("1e-18"))]:
            t.linha("quantil", [mu, sigma], mp.exp(mu - sigma * z_da_cauda(p)), a=p)
            t.linha("quantil_superior", [mu, sigma], mp.exp(mu + sigma * z_da_cauda(p)), a=p)
        a, b = real80(mp.exp(mu - sigma)), real80(mp.exp(mu + 2 * sigma))
        t.linha("intervalo", [mu, sigma], phi(z(b)) - phi(z(a)), a=a, b=b)
        estreitos(t, [mu, sigma], lambda x: phi(z(x)), lambda x: phi(-z(x)), sorted(pontos)[::2],
                  [w * sigma for w in LARGURAS])
        t.linha("media", [mu, sigma], momento(mp.exp(mu + sigma**2 / 2)))
        variancia = momento(mp.expm1(sigma**2) * mp.exp(2 * mu + sigma**2))
        t.linha("variancia", [mu, sigma], variancia)
        t.linha("desvio_padrao", [mu, sigma], mp.sqrt(variancia) if variancia else None)
        t.linha("mediana", [mu, sigma], mp.exp(mu))
        t.linha("moda", [mu, sigma], mp.exp(mu - sigma**2))
    # A narrow law far in its lower tail, near the bottom of the range, where
    # ln x - mu cancels in a single real.
    mu, sigma = real80("-50"), real80("0.01")
    z = lambda x: (mp.log(x) - mu) / sigma
    for x in [real80("4.2959633090816107e-23"), real80(mp.exp(mu - 120 * sigma))]:
        t.linha("densidade", [mu, sigma], mp.exp(-z(x) ** 2 / 2) / (x * sigma * mp.sqrt(2 * mp.pi)), a=x)
        t.linha("acumulada", [mu, sigma], phi(z(x)), a=x)
        t.linha("cauda", [mu, sigma], phi(-z(x)), a=x)
    # Below the 80-bit range, beyond 150 standard deviations of ln x.
    for texto_mu, texto_sigma, pontos in [("0", "1", ["1e-300", "1e-100", "1e70", "1e300"]),
                                          ("-2", "3", ["1e-4000", "1e-3000"])]:
        mu, sigma = real80(texto_mu), real80(texto_sigma)
        z = lambda x: (mp.log(x) - mu) / sigma
        distantes(t, [mu, sigma], lambda x: mp.exp(-z(x) ** 2 / 2) / (x * sigma * mp.sqrt(2 * mp.pi)),
                  lambda x: phi(z(x)), lambda x: phi(-z(x)), pontos)
    return t
