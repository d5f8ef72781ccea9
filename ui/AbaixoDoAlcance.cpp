/*
 * For a probability that came out 0, decides whether the stretches still hold probability too
 * small for the 80-bit range, choosing the continuous or the discrete test by the distribution.
 * The continuous test asks for overlap of positive length with the support. The discrete test asks
 * for an integer of the support, unless both 1e-300 quantiles coincide, which marks a point mass.
 */
#include "AbaixoDoAlcance.h"

#include "NumberText.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace {

// A tail no non-degenerate count distribution leaves beyond its spread:
// where both quantiles of it meet, every value but one has no probability.
constexpr Real CaudaDesprezivel = 1e-300L;

bool Continua(const TVerdadeira& verdadeira, const std::vector<TFaixa>& faixas)
{
    return std::any_of(faixas.begin(), faixas.end(), [&verdadeira](const TFaixa& faixa) {
        return std::min(faixa.Fim, verdadeira.Maximo()) > std::max(faixa.Inicio, verdadeira.Minimo());
    });
}

bool Discreta(const TVerdadeira& verdadeira, const std::vector<TFaixa>& faixas)
{
    const Real primeiro = verdadeira.Quantil(CaudaDesprezivel);
    if (!std::isfinite(primeiro) || primeiro == verdadeira.QuantilSuperior(CaudaDesprezivel))
        return false;
    return std::any_of(faixas.begin(), faixas.end(), [&verdadeira](const TFaixa& faixa) {
        // A stretch from 2,5 to 3,5 holds the integer 3, since ceil gives 3 and floor gives 3.
        return std::min(std::floor(faixa.Fim), verdadeira.Maximo()) >= std::max(std::ceil(faixa.Inicio), verdadeira.Minimo());
    });
}

} // namespace

bool PositivaAbaixoDoAlcance(const TVerdadeira& verdadeira, const std::vector<TFaixa>& faixas)
{
    return verdadeira.Discreta() ? Discreta(verdadeira, faixas) : Continua(verdadeira, faixas);
}

std::string TextoAbaixoDoAlcance()
{
    // The smallest positive long double, a subnormal, written with 2 significant digits.
    return "< " + GeneralText(LDBL_TRUE_MIN, 2);
}
