#include "Verdadeiras.h"

#include "BetaRegularizada.h"
#include "PontoDeSela.h"
#include "RealDuplo.h"
#include "VerdadeiraDe.h"

#include <cmath>
#include <limits>
#include <memory>

namespace {

struct TLeiBinomialNegativa {
    static constexpr bool Discreta = true;

    const Real FN;
    const Real FP;

    Real Minimo() const { return 0; }
    Real Maximo() const { return std::numeric_limits<Real>::infinity(); }

    // C(n + x - 1, x) p^n (1 - p)^x = n / (n + x) times the binomial mass of n
    // successes in n + x trials.
    Real Densidade(Real x) const
    {
        const Real tentativas = FN + x;
        return FN / tentativas * MassaBinomialSela(tentativas, FP, FN);
    }

    // P(X <= x) = I_p(n, x + 1) and P(X > x) = 1 - I_p(n, x + 1).
    Real Acumulada(Real x) const { return BetaRegularizada(FN, x + 1, FP).Inferior; }
    Real Cauda(Real x) const { return BetaRegularizada(FN, x + 1, FP).Superior; }

    Real LnDensidade(Real x) const
    {
        const Real tentativas = FN + x;
        return std::log(FN / tentativas) + LnMassaBinomialSela(tentativas, FP, FN);
    }

    Real LnAcumulada(Real x) const { return LnBetaRegularizada(FN, x + 1, FP).Inferior; }
    Real LnCauda(Real x) const { return LnBetaRegularizada(FN, x + 1, FP).Superior; }

    // n (1 - p) / p; with p = 0 it is infinite, which the contract reports as
    // missing.
    std::optional<Real> Media() const { return FN * (1 - FP) / FP; }

    std::optional<Real> Variancia() const { return FN * (1 - FP) / (FP * FP); }

    // The mass grows from k to k + 1 exactly while k < (n - 1) / p - n, so the
    // mode is ceil((n - 1) / p) - n, or 0 when that is negative; the quotient is
    // settled exactly, so that of two tied points the smaller is taken.
    std::optional<Real> Moda() const
    {
        if (FP == 0)
            return std::nullopt;
        return std::fmax(TetoDoQuociente(FN - 1, FP) - FN, 0.0L);
    }

    Real EstimaQuantil(Real p, bool superior) const
    {
        const Real q = 1 - FP;
        const Real desvio = std::sqrt(FN * q) / FP;
        const Real assimetria = (1 + q) / std::sqrt(FN * q);
        return CornishFisher(FN * q / FP, desvio, assimetria, p, superior);
    }
};

} // namespace

std::unique_ptr<TVerdadeira> BinomialNegativaVerdadeira(Real n, Real p)
{
    return std::make_unique<TVerdadeiraDe<TLeiBinomialNegativa>>("Binomial Negativa", n, p);
}
