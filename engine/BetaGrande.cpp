#include "BetaGrande.h"

#include "PoliticaBoost.h"

#include <boost/math/special_functions/erf.hpp>
#include <boost/math/special_functions/gamma.hpp>

#include <cmath>
#include <exception>
#include <numbers>

namespace {

// Tails below this are far enough that their leading term starts well.
constexpr Real MargemDaCauda = 0.01L;

TPontoBeta Ponto(Real x, Real y)
{
    return {{x, 0}, {y, 0}};
}

// The point whose lower (or upper) tail is p under Gamma(forma) scaled by
// 1 / (a + b).
Real QuantilGama(Real forma, Real soma, Real p, bool inferior)
{
    const PoliticaVerdadeira politica;
    return (inferior ? boost::math::gamma_p_inv(forma, p, politica) : boost::math::gamma_q_inv(forma, p, politica)) /
           soma;
}

// The point with P(X <= x) = p <= 1/2 by the approximation of Cornish and
// Fisher's kind in Algorithm AS 109 (Cran, Martin and Thomas): the normal
// deviate of p, taken to the Beta law through h, the harmonic mean of
// 2a - 1 and 2b - 1, where both shapes exceed 1, else through the
// chi-squared law of 2b degrees of freedom or the lower tail's leading term.
TPontoBeta Central(Real a, Real b, Real p)
{
    const Real lnB = std::lgamma(a) + std::lgamma(b) - std::lgamma(a + b);
    Real r = std::sqrt(-2 * std::log(p));
    const Real y = r - (2.30753L + 0.27061L * r) / (1 + (0.99229L + 0.04481L * r) * r);
    if (a > 1 && b > 1) {
        r = (y * y - 3) / 6;
        const Real s = 1 / (2 * a - 1);
        const Real t = 1 / (2 * b - 1);
        const Real h = 2 / (s + t);
        const Real w = y * std::sqrt(h + r) / h - (t - s) * (r + 5.0L / 6 - 2 / (3 * h));
        const Real e = std::exp(2 * w);
        return Ponto(a / (a + b * e), b * e / (a + b * e));
    }
    r = 2 * b;
    Real t = 1 / (9 * b);
    t = r * std::pow(1 - t + y * std::sqrt(t), 3);
    if (t <= 0) {
        const Real um = std::exp((std::log1p(-p) + std::log(b) + lnB) / b);
        return Ponto(1 - um, um);
    }
    t = (4 * a + r - 2) / t;
    if (t <= 1) {
        const Real x = std::exp((std::log(p * a) + lnB) / a);
        return Ponto(x, 1 - x);
    }
    return Ponto(1 - 2 / (t + 1), 2 / (t + 1));
}

} // namespace

TPontoBeta InicioDoQuantilBeta(Real a, Real b, Real p, bool inferior)
{
    const Real soma = a + b;
    const Real media = a / soma;
    const TPontoBeta centro = Ponto(media, b / soma);
    try {
        if (std::fmin(a, b) >= FormaGrandeBeta) {
            const Real desvio = std::sqrt(a / soma * (b / soma) / (soma + 1));
            const Real z = std::numbers::sqrt2_v<Real> * boost::math::erfc_inv(2 * p, PoliticaVerdadeira());
            const Real x = media + (inferior ? -z : z) * desvio;
            return x > 0 && x < 1 ? Ponto(x, 1 - x) : centro;
        }
        // A far tail of ordinary shapes: its leading term,
        // P(X <= x) ~ x^a / (a B(a, b)) (and the same for 1 - x).
        if (p < MargemDaCauda && std::fmax(a, b) <= FormaGrandeBeta) {
            const Real lnB = std::lgamma(a) + std::lgamma(b) - std::lgamma(soma);
            const Real forma = inferior ? a : b;
            const Real perto = std::exp((std::log(p * forma) + lnB) / forma);
            if (perto < (inferior ? media : 1 - media))
                return inferior ? Ponto(perto, 1 - perto) : Ponto(1 - perto, perto);
        }
        if (std::fmax(a, b) <= FormaGrandeBeta) {
            const Real inferiorP = inferior ? p : 1 - p;
            const TPontoBeta ponto = inferiorP <= 0.5L ? Central(a, b, inferiorP) : Central(b, a, 1 - inferiorP);
            const TPontoBeta x = inferiorP <= 0.5L ? ponto : TPontoBeta{ponto.Y, ponto.X};
            if (x.X.Alto > 0 && x.Y.Alto > 0)
                return x;
        }
        if (a <= b) {
            const Real x = QuantilGama(a, soma, p, inferior);
            return x > 0 && x < 1 ? Ponto(x, 1 - x) : centro;
        }
        const Real y = QuantilGama(b, soma, p, !inferior);
        return y > 0 && y < 1 ? Ponto(1 - y, y) : centro;
    } catch (const std::exception&) {
        return centro;
    }
}
