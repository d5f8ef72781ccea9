#include "TextoDaProbabilidade.h"

#include "NumberText.h"

#include <cmath>
#include <limits>
#include <numbers>

// m 10^e with e = floor(ln / ln 10) and m = 10^(ln / ln 10 - e) in [1, 10);
// a mantissa that rounds up to 10 at the digits asked moves to the next
// power. Beyond 1e18 the exponent is no whole number the text can carry
// (nor has ln / ln 10 a fraction left for m): the power itself is written,
// 10^(-7,221740000E4885).
namespace {

constexpr Real ExpoenteInteiro = 1e18L;

} // namespace

std::string TextoDaProbabilidade(Real valor, Real ln, int algarismos)
{
    if (valor >= std::numeric_limits<Real>::min() || !std::isfinite(ln))
        return GeneralText(valor, algarismos);
    const Real decimal = ln / std::numbers::ln10_v<Real>;
    if (!(std::fabs(decimal) < ExpoenteInteiro))
        return "10^(" + GeneralText(decimal, algarismos) + ")";
    Real expoente = std::floor(decimal);
    Real mantissa = std::pow(10.0L, decimal - expoente);
    if (TextToReal(GeneralText(mantissa, algarismos)) >= 10) {
        mantissa /= 10;
        expoente += 1;
    }
    return GeneralText(mantissa, algarismos) + "E" + std::to_string(static_cast<long long>(expoente));
}
