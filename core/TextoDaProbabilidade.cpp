#include "TextoDaProbabilidade.h"

#include "NumberText.h"

#include <cmath>
#include <limits>
#include <numbers>

// m 10^e with e = floor(ln / ln 10) and m = 10^(ln / ln 10 - e) in [1, 10);
// a mantissa that rounds up to 10 at the digits asked moves to the next
// power.
std::string TextoDaProbabilidade(Real valor, Real ln, int algarismos)
{
    if (valor >= std::numeric_limits<Real>::min() || !std::isfinite(ln))
        return GeneralText(valor, algarismos);
    const Real decimal = ln / std::numbers::ln10_v<Real>;
    Real expoente = std::floor(decimal);
    Real mantissa = std::pow(10.0L, decimal - expoente);
    if (TextToReal(GeneralText(mantissa, algarismos)) >= 10) {
        mantissa /= 10;
        expoente += 1;
    }
    return GeneralText(mantissa, algarismos) + "E" + std::to_string(static_cast<long long>(expoente));
}
