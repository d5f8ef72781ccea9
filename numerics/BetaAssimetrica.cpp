#include "BetaAssimetrica.h"

#include "PoliticaBoost.h"
#include "PontoDeSela.h"

#include <boost/math/special_functions/gamma.hpp>

#include <array>
#include <cmath>
#include <limits>

namespace {

// Beyond this z the term e^-z is formed with more than 1e-17 of error, and
// the continued fraction converges fast anyway.
constexpr Real ZMaximo = 200;

// The series' terms; with a >= 1000 and z <= ZMaximo a dozen suffice.
constexpr int Termos = 30;

constexpr Real Precisao = std::numeric_limits<Real>::epsilon() / 2;

// ln(1 - y) for y = y.Alto + y.Baixo: the low part enters at first order.
Real LnUmMenos(const TRealDuplo& y, const TRealDuplo& x)
{
    return std::log1p(-y.Alto) - y.Baixo / x.Alto;
}

// ln(Gamma(a + b) / (Gamma(a) nu^b)), nu = a + (b - 1)/2, from Stirling's
// form ln Gamma(s) = (s - 1/2) ln s - s + ln sqrt(2 pi) + c(s):
//   (a - 1/2) ln(1 + b/a) + b ln(1 + (b + 1)/(2 nu)) - b + c(a + b) - c(a),
// where nothing of the size of a cancels.
Real LnRazaoDeGamas(Real a, Real b, Real nu)
{
    return (a - 0.5L) * std::log1p(b / a) + b * std::log1p((b + 1) / (2 * nu)) - b + CorrecaoStirling(a + b) -
           CorrecaoStirling(a);
}

// BGRAT for 0 < b <= 1: I_x(a, b) = G (Q(b, z) + r sum d_n J_n), with
// G = Gamma(a + b) / (Gamma(a) nu^b) and r = z^b e^-z / Gamma(b); jaSomado
// is what BUP has already summed, for the stopping test.
std::optional<Real> Serie(Real a, Real b, const TRealDuplo& x, const TRealDuplo& y, Real jaSomado)
{
    const PoliticaVerdadeira politica;
    const Real bm1 = b - 1;
    const Real nu = a + bm1 / 2;
    const Real lnx = LnUmMenos(y, x);
    const Real z = -nu * lnx;
    if (!(z > 0 && z <= ZMaximo))
        return std::nullopt;
    const Real g = std::exp(LnRazaoDeGamas(a, b, nu));
    const Real r = std::exp(b * std::log(z) - z - boost::math::lgamma(b, politica));
    const Real q = boost::math::gamma_q(b, z, politica);
    const Real v = 1 / (4 * nu * nu);
    const Real t2 = lnx * lnx / 4;
    const Real relativo = jaSomado / (g * r);

    std::array<Real, Termos + 1> c{}, d{};
    Real j = q / r;
    Real soma = 0;
    Real t = 1;
    Real cn = 1;
    Real n2 = 0;
    for (int n = 1; n <= Termos; ++n) {
        const Real bp2n = b + n2;
        j = (bp2n * (bp2n + 1) * j + (z + bp2n + 1) * t) * v;
        n2 += 2;
        t *= t2;
        cn /= n2 * (n2 + 1);
        c[n] = cn;
        Real s = 0;
        Real coef = b - n;
        for (int i = 1; i < n; ++i) {
            s += coef * c[i] * d[n - i];
            coef += b;
        }
        d[n] = bm1 * cn + s / n;
        const Real dj = d[n] * j;
        soma += dj;
        if (std::fabs(dj) <= Precisao * (q / r + soma + relativo))
            return g * (q + r * soma);
    }
    return std::nullopt;
}

} // namespace

// BUP: I_x(a, b) = I_x(a, b') + sum of x^a y^(b'+k) / ((b'+k) B(a, b'+k)),
// k = 0 ... n - 1, b' = b - n in (0, 1]; every term positive, each the last
// times y (a + b' + k) / (b' + k + 1).
std::optional<Real> BetaAssimetrica(Real a, Real b, const TPontoBeta& ponto)
{
    const Real n = std::ceil(b) - 1;
    const Real menor = b - n;
    Real soma = 0;
    Real termo = PrefatorBeta(a, menor, ponto) / menor;
    for (Real k = 0; k < n; ++k) {
        soma += termo;
        termo *= ponto.Y.Alto * (a + menor + k) / (menor + k + 1);
    }
    const std::optional<Real> resto = Serie(a, menor, ponto.X, ponto.Y, soma);
    if (!resto)
        return std::nullopt;
    return soma + *resto;
}
