#include "Verdadeiras.h"

#include "LimitesEscalados.h"
#include "RealDuplo.h"
#include "VerdadeiraDe.h"

#include <cmath>
#include <memory>

// Closed forms. Boost's quantile p (b - a) + a cancels where a and the result
// have opposite signs; here the width and the product are carried to twice
// the precision, so a quantile near 0 keeps its digits too.

namespace {

struct TLeiUniforme : TLimitesEscalados {
    using TLimitesEscalados::TLimitesEscalados;

    Real Densidade(Real) const { return FEscala / FLargura; }
    Real Acumulada(Real x) const { return (x * FEscala - FA) / FLargura; }
    Real Cauda(Real x) const { return (FB - x * FEscala) / FLargura; }

    // Below the normal range only for the widest intervals, or a point next to
    // an end of one: the quotients taken apart.
    Real LnDensidade(Real) const { return std::log(FEscala) - std::log(FLargura); }

    Real LnAcumulada(Real x) const { return std::log(x * FEscala - FA) - std::log(FLargura); }
    Real LnCauda(Real x) const { return std::log(FB - x * FEscala) - std::log(FLargura); }

    // de + passo (b - a), from the scaled end de, back in the page's units.
    Real Desloca(Real de, Real passo) const
    {
        const TRealDuplo largura = SomaExata(FB, -FA);
        const TRealDuplo produto = ProdutoExato(passo, largura.Alto);
        const TRealDuplo soma = SomaExata(de, produto.Alto);
        return (soma.Alto + (soma.Baixo + (produto.Baixo + passo * largura.Baixo))) / FEscala;
    }

    Real Quantil(Real p) const { return Desloca(FA, p); }
    Real QuantilSuperior(Real p) const { return Desloca(FB, -p); }
    std::optional<Real> Media() const { return (FA + FB) / 2 / FEscala; }
    std::optional<Real> Variancia() const { return FLargura * FLargura / 12 / FEscala / FEscala; }

    // (b - a)/sqrt(12) from the scaled width, also where the variance leaves the
    // range (a wide interval) or loses digits below it (a narrow one).
    std::optional<Real> DesvioPadrao() const { return FLargura / std::sqrt(12.0L) / FEscala; }

    // Every point of [a, b] is a largest value.
    std::optional<Real> Moda() const { return std::nullopt; }
};

} // namespace

std::unique_ptr<TVerdadeira> UniformeVerdadeira(Real a, Real b)
{
    return std::make_unique<TVerdadeiraDe<TLeiUniforme>>("Uniforme", a, b);
}
