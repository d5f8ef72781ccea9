#include "PontoDeSela.h"

#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

// The correction for n = 1 ... 15, rounded to the real; up to 15 its series
// converges too slowly.
constexpr std::array<Real, 15> CorrecaoPequena{
    0xA6038DE6D052D65BP-67L, 0xA954DC91F532449CP-68L, 0xE2BCD1346C0599D3P-69L, 0xAA513317EBC5476BP-69L,
    0x885A7289FE5F65C0P-69L, 0xE358B3DF5EF9ADFCP-70L, 0xC2EA6B097254329EP-70L, 0xAA9402F3D983B15DP-70L,
    0x97A438D8955B204AP-70L, 0x887CEA603A1D3A24P-70L, 0xF82C984400A7C1E3P-71L, 0xE380C399D54E2F85P-71L,
    0xD2028A38079B5F50P-71L, 0xC303B60016A53A37P-71L, 0xB6047B78CA5082F0P-71L,
};

// B(2k) / (2k (2k - 1)), the coefficients of 1/n^(2k - 1) in the Stirling
// series; beyond n = 15, nine terms leave an error below 1e-22.
constexpr std::array<Real, 9> Stirling{
    1.0L / 12, -1.0L / 360, 1.0L / 1260, -1.0L / 1680, 1.0L / 1188, -691.0L / 360360, 1.0L / 156,
    -3617.0L / 122400, 43867.0L / 244188,
};

// Beyond |v| = 1/2 (a ratio of x to m or of m to x beyond 3) the direct form
// loses less than the series takes to converge.
constexpr Real LimiteDaSerie = 0.5L;
constexpr int TermosDaSerie = 34;

} // namespace

// Whole counts up to 15 from the table; other reals up to 15 from ln Gamma,
// which loses only a few units of 1e-18 of the exponent; beyond, the series,
// whose first omitted term is below 1e-22 from 15 on.
Real CorrecaoStirling(Real n)
{
    constexpr Real UltimaPequena = CorrecaoPequena.size();
    if (n >= 1 && n <= UltimaPequena && n == std::floor(n))
        return CorrecaoPequena[static_cast<std::size_t>(n) - 1];
    constexpr Real LnRaizDoisPi = 0.918938533204672741780329736405617639861L;
    if (n <= UltimaPequena)
        return std::lgamma(n + 1) - ((n + 0.5L) * std::log(n) - n + LnRaizDoisPi);
    const Real inverso = 1 / n;
    const Real quadrado = inverso * inverso;
    Real soma = 0;
    for (auto c = Stirling.rbegin(); c != Stirling.rend(); ++c)
        soma = soma * quadrado + *c;
    return soma * inverso;
}

// With v = d / (x + m): x ln(x / m) = 2x (v + v^3/3 + v^5/5 + ...) and
// 2xv - d = d v, so the deviation is d v + 2x (v^3/3 + v^5/5 + ...). The
// first term, most of the value, is formed in double reals; the rest is at
// most a quarter of it and keeps one. With |v| <= 1/2 the terms fall by 4 at
// each step, below the precision within 32. Far from the mean nothing
// cancels much and the direct form serves; its quotient leaves the range only
// for means near the smallest reals, where the logarithms are taken apart.
// Halves keep every intermediate within the range for counts up to the
// largest real.
TRealDuplo DesvioDeSela(Real x, TRealDuplo m, TRealDuplo d)
{
    if (x == 0)
        return m;
    const Real v = (d.Alto / 2) / (x / 2 + m.Alto / 2);
    if (std::fabs(v) <= LimiteDaSerie) {
        const TRealDuplo meiaSoma = SomaExata(x / 2, m.Alto / 2) + TRealDuplo{m.Baixo / 2, 0};
        const TRealDuplo primeiro = d * (TRealDuplo{d.Alto / 2, d.Baixo / 2} / meiaSoma);
        const Real v2 = v * v;
        Real potencia = x * (2 * v);
        Real resto = 0;
        for (int impar = 3; impar < 2 * TermosDaSerie; impar += 2) {
            potencia *= v2;
            const Real proximo = resto + potencia / impar;
            if (proximo == resto)
                break;
            resto = proximo;
        }
        return primeiro + TRealDuplo{resto, 0};
    }
    const Real razao = x / m.Alto;
    const Real logaritmo = std::isfinite(razao) ? std::log(razao) : std::log(x) - std::log(m.Alto);
    return {x * logaritmo + m.Alto - x, 0};
}

namespace {

constexpr Real DoisPi = 2 * std::numbers::pi_v<Real>;

// The exponent of the binomial mass, for 0 < p < 1 and 0 < k < n. The two
// deviations share d = k - n p (the other is -d), formed from the exact
// product n p.
TRealDuplo ExpoenteBinomial(Real n, Real p, Real k)
{
    const TRealDuplo np = ProdutoExato(n, p);
    const TRealDuplo d = SomaExata(k, -np.Alto) - TRealDuplo{np.Baixo, 0};
    const TRealDuplo nq = SomaExata(n, -np.Alto) - TRealDuplo{np.Baixo, 0};
    const Real resto = n - k;
    const Real correcao = CorrecaoStirling(n) - CorrecaoStirling(k) - CorrecaoStirling(resto);
    return TRealDuplo{correcao, 0} - DesvioDeSela(k, np, d) - DesvioDeSela(resto, nq, -d);
}

TRealDuplo ExpoentePoisson(Real media, Real k)
{
    return TRealDuplo{-CorrecaoStirling(k), 0} - DesvioDeSela(k, {media, 0}, SomaExata(k, -media));
}

} // namespace

Real MassaBinomialSela(Real n, Real p, Real k)
{
    if (p == 0)
        return k == 0 ? 1 : 0;
    if (p == 1)
        return k == n ? 1 : 0;
    if (k == 0)
        return std::exp(n * std::log1p(-p));
    if (k == n)
        return std::exp(n * std::log(p));
    return ExpDuplo(ExpoenteBinomial(n, p, k)) * std::sqrt(n / (n - k) / (DoisPi * k));
}

Real MassaPoissonSela(Real media, Real k)
{
    if (k == 0)
        return std::exp(-media);
    return ExpDuplo(ExpoentePoisson(media, k)) / std::sqrt(DoisPi * k);
}

Real LnMassaBinomialSela(Real n, Real p, Real k)
{
    constexpr Real Infinito = std::numeric_limits<Real>::infinity();
    if (p == 0)
        return k == 0 ? 0 : -Infinito;
    if (p == 1)
        return k == n ? 0 : -Infinito;
    if (k == 0)
        return n * std::log1p(-p);
    if (k == n)
        return n * std::log(p);
    const TRealDuplo expoente = ExpoenteBinomial(n, p, k);
    return (std::log(n / (n - k) / (DoisPi * k)) / 2 + expoente.Baixo) + expoente.Alto;
}

Real LnMassaPoissonSela(Real media, Real k)
{
    if (k == 0)
        return -media;
    const TRealDuplo expoente = ExpoentePoisson(media, k);
    return (expoente.Baixo - std::log(DoisPi * k) / 2) + expoente.Alto;
}
