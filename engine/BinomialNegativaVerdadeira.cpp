#include "Verdadeiras.h"

#include "BetaRegularizada.h"
#include "DiscretaVerdadeira.h"
#include "PontoDeSela.h"
#include "RealDuplo.h"

#include <cmath>
#include <limits>
#include <memory>

namespace {

// True values of the negative binomial distribution: failures before the
// n-th success of trials that each succeed with probability p. p = 1 puts all
// the mass on 0; with p = 0 no success ever comes, and no count has any mass:
// P(X <= x) = 0 everywhere, the quantiles and the median are +infinity, and
// the mean, variance and mode do not exist.
class TBinomialNegativaVerdadeira final : public TDiscretaVerdadeira {
public:
    TBinomialNegativaVerdadeira(Real n, Real p);

    Real Minimo() const noexcept override { return 0; }
    Real Maximo() const noexcept override;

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

TBinomialNegativaVerdadeira::TBinomialNegativaVerdadeira(Real n, Real p)
    : TDiscretaVerdadeira("Binomial Negativa"), FN(n), FP(p)
{
}

Real TBinomialNegativaVerdadeira::Maximo() const noexcept
{
    return std::numeric_limits<Real>::infinity();
}

// C(n + x - 1, x) p^n (1 - p)^x = n / (n + x) times the binomial mass of n
// successes in n + x trials.
Real TBinomialNegativaVerdadeira::CalculaDensidade(Real x) const
{
    const Real tentativas = FN + x;
    return FN / tentativas * MassaBinomialSela(tentativas, FP, FN);
}

// P(X <= x) = I_p(n, x + 1) and P(X > x) = 1 - I_p(n, x + 1).
Real TBinomialNegativaVerdadeira::CalculaAcumulada(Real x) const
{
    return BetaRegularizada(FN, x + 1, FP).Inferior;
}

Real TBinomialNegativaVerdadeira::CalculaCauda(Real x) const
{
    return BetaRegularizada(FN, x + 1, FP).Superior;
}

Real TBinomialNegativaVerdadeira::CalculaLnDensidade(Real x) const
{
    const Real tentativas = FN + x;
    return std::log(FN / tentativas) + LnMassaBinomialSela(tentativas, FP, FN);
}

Real TBinomialNegativaVerdadeira::CalculaLnAcumulada(Real x) const
{
    return LnBetaRegularizada(FN, x + 1, FP).Inferior;
}

Real TBinomialNegativaVerdadeira::CalculaLnCauda(Real x) const
{
    return LnBetaRegularizada(FN, x + 1, FP).Superior;
}

// n (1 - p) / p; with p = 0 it is infinite, which the contract reports as
// missing.
std::optional<Real> TBinomialNegativaVerdadeira::CalculaMedia() const
{
    return FN * (1 - FP) / FP;
}

std::optional<Real> TBinomialNegativaVerdadeira::CalculaVariancia() const
{
    return FN * (1 - FP) / (FP * FP);
}

// The mass grows from k to k + 1 exactly while k < (n - 1) / p - n, so the
// mode is ceil((n - 1) / p) - n, or 0 when that is negative; the quotient is
// settled exactly, so that of two tied points the smaller is taken.
std::optional<Real> TBinomialNegativaVerdadeira::CalculaModa() const
{
    if (FP == 0)
        return std::nullopt;
    return std::fmax(TetoDoQuociente(FN - 1, FP) - FN, 0.0L);
}

Real TBinomialNegativaVerdadeira::EstimaQuantil(Real p, bool superior) const
{
    const Real q = 1 - FP;
    const Real desvio = std::sqrt(FN * q) / FP;
    const Real assimetria = (1 + q) / std::sqrt(FN * q);
    return CornishFisher(FN * q / FP, desvio, assimetria, p, superior);
}

std::unique_ptr<TVerdadeira> BinomialNegativaVerdadeira(Real n, Real p)
{
    return std::make_unique<TBinomialNegativaVerdadeira>(n, p);
}
