#include "GamaBoost.h"

#include "Exceptions.h"

#include <boost/math/distributions/gamma.hpp>
#include <boost/math/special_functions/erf.hpp>
#include <boost/math/special_functions/gamma.hpp>

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace {

// Boost raises an overflow for shapes below 1 only at the pole, where x/beta
// is 0 or so close to it that the density leaves the extended range.
const std::string Polo =
    "Gama: Densidade grande demais, pois x/beta está muito próximo de zero e alfa é menor que um";
const std::string SemValor = "Gama: Densidade não pôde ser calculada para estes valores de x, alfa e beta";

} // namespace

Real GamaIncompletaBoost(Real a, Real x)
{
    try {
        return boost::math::gamma_p(a, x);
    } catch (const std::exception&) {
        return GamaIncompletaWilsonHilferty(a, x);
    }
}

Real GamaIncompletaWilsonHilferty(Real a, Real x)
{
    const Real noveA = 9 * a;
    const Real raizCubicaMenosUm = std::expm1(std::log1p((x - a) / a) / 3);
    const Real w = (raizCubicaMenosUm + 1 / noveA) * std::sqrt(noveA);
    return boost::math::erfc(-w / std::numbers::sqrt2_v<Real>) / 2;
}

// Boost forms x/beta itself and takes it for infinity beyond the range;
// that point, like a density beyond the range, is an overflow here, as on
// every other path of the page.
Real DensidadeGamaBoost(Real alfa, Real beta, Real x)
{
    if (std::isinf(x / beta))
        throw EOverflow();
    Real f;
    try {
        f = boost::math::pdf(boost::math::gamma_distribution<Real>(alfa, beta), x);
    } catch (const std::overflow_error&) {
        throw Exception(alfa < 1 ? Polo : SemValor);
    } catch (const std::exception&) {
        throw Exception(SemValor);
    }
    if (std::isnan(f))
        throw Exception(SemValor);
    if (std::isinf(f))
        throw EOverflow();
    return f;
}
