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
