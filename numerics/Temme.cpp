#include "Temme.h"

#include "PoliticaBoost.h"
#include "LnNormal.h"
#include "PontoDeSela.h"

#include <boost/math/special_functions/erf.hpp>

#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

// 2 / sqrt(pi) and 2^(-3/2).
constexpr Real E0 = 2 * std::numbers::inv_sqrtpi_v<Real>;
constexpr Real E1 = std::numbers::sqrt2_v<Real> / 4;

// The highest order of the series; even. With the parameters of at least
// MinimoTemme its terms fall below the real's precision well before it.
constexpr int Ordem = 20;

// u^3/3 + u^5/5 + ... for |u| <= FaixaTemme / (2 - FaixaTemme) < 0.053: a
// dozen terms reach the precision.
Real SerieImpar(Real u)
{
    const Real u2 = u * u;
    Real potencia = u;
    Real soma = 0;
    for (int impar = 3; impar < 30; impar += 2) {
        potencia *= u2;
        const Real proxima = soma + potencia / impar;
        if (proxima == soma)
            break;
        soma = proxima;
    }
    return soma;
}

// lambda / (2c - lambda sinal): quarters keep c up to the largest real in range.
TRealDuplo Razao(TRealDuplo lambda, Real c, Real sinal)
{
    const TRealDuplo quarto{lambda.Alto / 4, lambda.Baixo / 4};
    return quarto / (TRealDuplo{c / 2, 0} - TRealDuplo{sinal * quarto.Alto, sinal * quarto.Baixo});
}

// The expansion proper. h is the ratio of the smaller parameter to the
// larger (0 for the gamma function), r0 = 1 / (1 + h), r1 the difference of
// the parameters over the larger, w0 = 1 / sqrt(smaller (1 + h)) with the sign
// of the side of the mean, f the exponent and correcao the Stirling
// correction of the beta (or gamma) function.
//
// The leading term erfc(sqrt f) / 2 is kept apart from the series: z0 =
// sqrt(f) is rounded, and erfc(z0) e^(z0^2 - f), with z0^2 - f formed
// exactly, is erfc at the exact root to the precision of the real. The
// series needs erfc scaled by e^f, and every term of it is carried already
// multiplied by e^-f.
//
// Scaled, the whole result comes multiplied by e^f, for its logarithm where
// e^-f is below the normal range: then erfc(sqrt f) e^f is erfcx(z0).
struct TTemme {
    Real h, r0, r1, w0;
    TRealDuplo f;
    Real correcao;
};

Real Expansao(const TTemme& parametros, bool escalada)
{
    const auto [h, r0, r1, w0, f, correcao] = parametros;
    const Real t = escalada ? 1 : ExpDuplo(-f);
    if (t == 0)
        return 0;
    const Real z0 = std::sqrt(f.Alto);
    const TRealDuplo quadrado = ProdutoExato(z0, z0);
    const Real erfc0 = escalada ? ErfcxDistante(z0)
                                : boost::math::erfc(z0, PoliticaVerdadeira()) *
                                      std::exp((quadrado.Alto - f.Alto) + (quadrado.Baixo - f.Baixo));
    const Real z = z0 * std::numbers::sqrt2_v<Real>;
    const Real z2 = f.Alto + f.Alto;

    std::array<Real, Ordem + 1> a0{}, b0{}, c{}, d{};
    a0[0] = r1 * 2 / 3;
    c[0] = -a0[0] / 2;
    d[0] = -c[0];
    Real j0 = erfc0 / (2 * E0);
    Real j1 = E1 * t;
    Real serie = d[0] * w0 * j1;

    Real s = 1;
    Real hn = 1;
    Real w = w0;
    Real znm1 = z * t;
    Real zn = z2 * t;
    for (int n = 2; n <= Ordem; n += 2) {
        hn *= h * h;
        a0[n - 1] = r0 * 2 * (h * hn + 1) / (n + 2);
        s += hn;
        a0[n] = r1 * 2 * s / (n + 3);
        for (int i = n; i <= n + 1; ++i) {
            const Real r = -(i + 1) / 2.0L;
            b0[0] = r * a0[0];
            for (int m = 2; m <= i; ++m) {
                Real bsoma = 0;
                for (int j = 1; j < m; ++j)
                    bsoma += (j * r - (m - j)) * a0[j - 1] * b0[m - j - 1];
                b0[m - 1] = r * a0[m - 1] + bsoma / m;
            }
            c[i - 1] = b0[i - 1] / (i + 1);
            Real dsoma = 0;
            for (int j = 1; j < i; ++j)
                dsoma += d[i - j - 1] * c[j - 1];
            d[i - 1] = -(dsoma + c[i - 1]);
        }
        j0 = E1 * znm1 + (n - 1) * j0;
        j1 = E1 * zn + n * j1;
        znm1 *= z2;
        zn *= z2;
        w *= w0;
        const Real t0 = d[n - 1] * w * j0;
        w *= w0;
        const Real t1 = d[n] * w * j1;
        serie += t0 + t1;
        if (std::fabs(t0) + std::fabs(t1) <=
            std::numeric_limits<Real>::epsilon() / 2 * std::fabs(erfc0 / (2 * E0) + serie))
            break;
    }
    return std::exp(-correcao) * (erfc0 / 2 + E0 * serie);
}

// ln of the result from the scaled expansion where e^-f is below the
// normal range (f > 11000, so sqrt f is far beyond erfcx's asymptotic
// range), from the result itself elsewhere.
Real LnExpansao(const TTemme& parametros)
{
    if (ExpDuplo(-parametros.f) >= std::numeric_limits<Real>::min() * 0x1p64L)
        return std::log(Expansao(parametros, false));
    return std::log(Expansao(parametros, true)) - parametros.f.Baixo - parametros.f.Alto;
}

// f = a (t1 - ln(1 + t1)) + b (t2 - ln(1 + t2)), t1 = -lambda / a and
// t2 = lambda / b. As ln(1 + t) = 2 (u + u^3/3 + ...) with u = t / (2 + t),
// and t - 2u = t u, each part is c t u - 2c (u^3/3 + ...); the leading parts
// are lambda^2 / (2a - lambda) and lambda^2 / (2b + lambda), formed in double
// reals, and the rest is a few hundredths of them.
TTemme ParametrosBeta(Real a, Real b, TRealDuplo lambda)
{
    const TRealDuplo r1 = Razao(lambda, a, 1);
    const TRealDuplo r2 = Razao(lambda, b, -1);
    const Real resto = 2 * (a * SerieImpar(r1.Alto)) - 2 * (b * SerieImpar(r2.Alto));
    const TRealDuplo f = lambda * (r1 + r2) + TRealDuplo{resto, 0};
    const Real menor = std::fmin(a, b);
    const Real maior = std::fmax(a, b);
    const Real h = menor / maior;
    const Real correcao = CorrecaoStirling(a) + CorrecaoStirling(b) - CorrecaoStirling(a + b);
    return {h, 1 / (h + 1), (b - a) / maior, 1 / std::sqrt(menor * (h + 1)), f, correcao};
}

// The same exponent with b -> infinity: f = lambda^2 / (2a - lambda) + ....
TTemme ParametrosGama(Real a, TRealDuplo lambda)
{
    const TRealDuplo r1 = Razao(lambda, a, 1);
    const TRealDuplo f = lambda * r1 + TRealDuplo{2 * (a * SerieImpar(r1.Alto)), 0};
    const Real w0 = (lambda.Alto >= 0 ? 1 : -1) / std::sqrt(a);
    return {0, 1, 1, w0, f, CorrecaoStirling(a)};
}

} // namespace

Real TemmeBeta(Real a, Real b, TRealDuplo lambda)
{
    return Expansao(ParametrosBeta(a, b, lambda), false);
}

Real TemmeGama(Real a, TRealDuplo lambda)
{
    return Expansao(ParametrosGama(a, lambda), false);
}

Real LnTemmeBeta(Real a, Real b, TRealDuplo lambda)
{
    return LnExpansao(ParametrosBeta(a, b, lambda));
}

Real LnTemmeGama(Real a, TRealDuplo lambda)
{
    return LnExpansao(ParametrosGama(a, lambda));
}
