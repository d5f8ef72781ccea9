#include "LogaritmoDuplo.h"

#include <limits>

namespace {

// No series below needs more terms; the bound only stops a loop that
// something unforeseen kept from converging.
constexpr int MaximoDeTermos = 1000;

} // namespace

// With s = d/(2 + d) it is
// -d^2/(2 + d) + 2 s^3 (1/3 + s^2/5 + s^4/7 + ...); the first term, at least
// three quarters of the whole, is carried to twice the precision, and the
// series' terms fall by s^2 <= 0.3 each.
TDupla LnUmMaisMenos(TDupla d)
{
    const TDupla dois = SomaExata(2, d.Alto);
    const TDupla doisMaisD = {dois.Alto, dois.Baixo + d.Baixo};
    const TDupla razao = QuocienteDuplo(ProdutoDuplo(d, d), doisMaisD);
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
    const TDupla total = SomaExata(-razao.Alto, 2 * s * s2 * serie);
    return {total.Alto, total.Baixo - razao.Baixo};
}
