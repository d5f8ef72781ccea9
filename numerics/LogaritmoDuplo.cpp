#include "LogaritmoDuplo.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace {

// No series below needs more terms; the bound only stops a loop that
// something unforeseen kept from converging.
constexpr int MaximoDeTermos = 1000;

// ln 2 split so that e times the first part is exact for any binary
// exponent e of a real: 48 bits, and the rest.
constexpr Real Ln2Alto = 195103586505167.0L / 281474976710656.0L;
constexpr Real Ln2Baixo = 1.68852500507619780679039605677498525e-15L;

} // namespace

// With s = d/(2 + d) it is
// -d^2/(2 + d) + 2 s^3 (1/3 + s^2/5 + s^4/7 + ...); the first term, at least
// three quarters of the whole, is carried to twice the precision, and the
// series' terms fall by s^2 <= 0.3 each.
TRealDuplo LnUmMaisMenos(TRealDuplo d)
{
    const TRealDuplo dois = SomaExata(2, d.Alto);
    const TRealDuplo doisMaisD = {dois.Alto, dois.Baixo + d.Baixo};
    const TRealDuplo razao = d * d / doisMaisD;
    const Real s = d.Alto / dois.Alto;
    const Real s2 = s * s;
    Real serie = 0;
    Real potencia = 1;
    for (int k = 0; k < MaximoDeTermos; ++k) {
        const Real parcela = potencia / (2 * k + 3);
        serie += parcela;
        if (parcela <= serie * std::numeric_limits<Real>::epsilon() / 4)
            break;
        potencia *= s2;
    }
    const TRealDuplo total = SomaExata(-razao.Alto, 2 * s * s2 * serie);
    return {total.Alto, total.Baixo - razao.Baixo};
}

// x = 2^e m with m in [1/sqrt 2, sqrt 2), and ln m = 2 atanh(s) for
// s = (m - 1)/(m + 1), |s| < 0.172: the series 2 (s + s^3/3 + s^5/5 + ...)
// summed to twice the precision, which about twenty terms reach.
TRealDuplo LogaritmoDuplo(Real x)
{
    int expoente = 0;
    Real m = std::frexp(x, &expoente);
    if (m < std::numbers::sqrt2_v<Real> / 2) {
        m *= 2;
        --expoente;
    }
    const TRealDuplo s = TRealDuplo{m - 1, 0} / SomaExata(m, 1);
    const TRealDuplo s2 = s * s;
    TRealDuplo serie = s;
    TRealDuplo potencia = s;
    for (int k = 3; k < 100; k += 2) {
        potencia = potencia * s2;
        const TRealDuplo termo = potencia / TRealDuplo{static_cast<Real>(k), 0};
        if (std::fabs(termo.Alto) <= std::fabs(serie.Alto) * 0x1p-132L)
            break;
        serie = serie + termo;
    }
    const Real e = static_cast<Real>(expoente);
    return SomaExata(e * Ln2Alto, e * Ln2Baixo) + TRealDuplo{2 * serie.Alto, 2 * serie.Baixo};
}
