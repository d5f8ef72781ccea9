#include "Corpo.h"

#include "Exceptions.h"

#include <algorithm>
#include <cmath>

namespace {

// How far a heavy tail reaches: this many interquartile ranges beyond the
// quartiles (about 7 for the exponential's 1e-4, 2.4 for the normal's, so
// light tails are kept whole).
constexpr Real QuartisAlemDosQuartis = 10;

} // namespace

std::pair<Real, Real> CorpoDaDistribuicao(const TVerdadeira& verdadeira)
{
    Real inicio = verdadeira.Quantil(CaudaForaDoCorpo);
    Real fim = verdadeira.QuantilSuperior(CaudaForaDoCorpo);
    Real amplitude = 0;
    Real q1 = 0;
    Real q3 = 0;
    try {
        q1 = verdadeira.Quantil(0.25L);
        q3 = verdadeira.QuantilSuperior(0.25L);
        amplitude = q3 - q1;
    } catch (const Exception&) {
        // Without the quartiles the range is the quantiles' alone.
    }
    if (amplitude > 0 && std::isfinite(amplitude)) {
        inicio = std::max(inicio, q1 - QuartisAlemDosQuartis * amplitude);
        fim = std::min(fim, q3 + QuartisAlemDosQuartis * amplitude);
    }
    if (verdadeira.Discreta()) {
        inicio = std::floor(inicio);
        fim = std::ceil(fim);
    }
    return {inicio, fim};
}
