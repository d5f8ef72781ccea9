#include "Verdadeiras.h"

#include "BetaRegularizada.h"
#include "DiscretaVerdadeira.h"
#include "PontoDeSela.h"
#include "RealDuplo.h"

#include <cmath>
#include <memory>

namespace {

// True values of the binomial distribution: successes in n trials, each a
// success with probability p. p = 0 and p = 1 put all the mass on 0 and on n.
class TBinomialVerdadeira final : public TDiscretaVerdadeira {
public:
    TBinomialVerdadeira(Real n, Real p);

    Real Minimo() const noexcept override { return 0; }
    Real Maximo() const noexcept override { return FN; }

protected:
    Real CalculaDensidade(Real x) const override;
    Real CalculaAcumulada(Real x) const override;
    Real CalculaCauda(Real x) const override;
    Real CalculaLnDensidade(Real x) const override;
    Real CalculaLnAcumulada(Real x) const override;
    Real CalculaLnCauda(Real x) const override;
    std::optional<Real> CalculaMedia() const override;
    std::optional<Real> CalculaVariancia() const override;
    std::optional<Real> CalculaModa() const override;
    Real EstimaQuantil(Real p, bool superior) const override;

private:
    const Real FN;
    const Real FP;
};

} // namespace

TBinomialVerdadeira::TBinomialVerdadeira(Real n, Real p) : TDiscretaVerdadeira("Binomial"), FN(n), FP(p) {}

Real TBinomialVerdadeira::CalculaDensidade(Real x) const
{
    return MassaBinomialSela(FN, FP, x);
}

// P(X <= x) = 1 - I_p(x + 1, n - x) and P(X > x) = I_p(x + 1, n - x).
Real TBinomialVerdadeira::CalculaAcumulada(Real x) const
{
    return BetaRegularizada(x + 1, FN - x, FP).Superior;
}

Real TBinomialVerdadeira::CalculaCauda(Real x) const
{
    return BetaRegularizada(x + 1, FN - x, FP).Inferior;
}

Real TBinomialVerdadeira::CalculaLnDensidade(Real x) const
{
    return LnMassaBinomialSela(FN, FP, x);
}

Real TBinomialVerdadeira::CalculaLnAcumulada(Real x) const
{
    return LnBetaRegularizada(x + 1, FN - x, FP).Superior;
}

Real TBinomialVerdadeira::CalculaLnCauda(Real x) const
{
    return LnBetaRegularizada(x + 1, FN - x, FP).Inferior;
}

std::optional<Real> TBinomialVerdadeira::CalculaMedia() const
{
    return FN * FP;
}

std::optional<Real> TBinomialVerdadeira::CalculaVariancia() const
{
    return FN * FP * (1 - FP);
}

// The mass grows from k to k + 1 exactly while k < (n + 1) p - 1, so the
// mode is ceil((n + 1) p) - 1: floor((n + 1) p), or the smaller of the two
// tied points when (n + 1) p is whole. The product is settled exactly.
std::optional<Real> TBinomialVerdadeira::CalculaModa() const
{
    return std::fmax(TetoDoProduto(FN + 1, FP) - 1, 0.0L);
}

Real TBinomialVerdadeira::EstimaQuantil(Real p, bool superior) const
{
    const Real desvio = std::sqrt(FN * FP * (1 - FP));
    const Real assimetria = desvio > 0 ? (1 - 2 * FP) / desvio : 0;
    return CornishFisher(FN * FP, desvio, assimetria, p, superior);
}

std::unique_ptr<TVerdadeira> BinomialVerdadeira(Real n, Real p)
{
    return std::make_unique<TBinomialVerdadeira>(n, p);
}
