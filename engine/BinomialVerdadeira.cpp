#include "Verdadeiras.h"

#include "BetaRegularizada.h"
#include "PontoDeSela.h"
#include "RealDuplo.h"
#include "VerdadeiraDe.h"

#include <cmath>
#include <memory>

namespace {

struct TLeiBinomial {
    static constexpr bool Discreta = true;

    const Real FN;
    const Real FP;

    Real Minimo() const { return 0; }
    Real Maximo() const { return FN; }

    Real Densidade(Real x) const { return MassaBinomialSela(FN, FP, x); }

    // P(X <= x) = 1 - I_p(x + 1, n - x) and P(X > x) = I_p(x + 1, n - x).
    Real Acumulada(Real x) const { return BetaRegularizada(x + 1, FN - x, FP).Superior; }
    Real Cauda(Real x) const { return BetaRegularizada(x + 1, FN - x, FP).Inferior; }

    Real LnDensidade(Real x) const { return LnMassaBinomialSela(FN, FP, x); }
    Real LnAcumulada(Real x) const { return LnBetaRegularizada(x + 1, FN - x, FP).Superior; }
    Real LnCauda(Real x) const { return LnBetaRegularizada(x + 1, FN - x, FP).Inferior; }

    std::optional<Real> Media() const { return FN * FP; }
    std::optional<Real> Variancia() const { return FN * FP * (1 - FP); }

    // The mass grows from k to k + 1 exactly while k < (n + 1) p - 1, so the
    // mode is ceil((n + 1) p) - 1: floor((n + 1) p), or the smaller of the two
    // tied points when (n + 1) p is whole. The product is settled exactly.
    std::optional<Real> Moda() const { return std::fmax(TetoDoProduto(FN + 1, FP) - 1, 0.0L); }

    Real EstimaQuantil(Real p, bool superior) const
    {
        const Real desvio = std::sqrt(FN * FP * (1 - FP));
        const Real assimetria = desvio > 0 ? (1 - 2 * FP) / desvio : 0;
        return CornishFisher(FN * FP, desvio, assimetria, p, superior);
    }
};

} // namespace

std::unique_ptr<TVerdadeira> BinomialVerdadeira(Real n, Real p)
{
    return std::make_unique<TVerdadeiraDe<TLeiBinomial>>("Binomial", n, p);
}
