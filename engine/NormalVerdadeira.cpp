#include "Verdadeiras.h"

#include "LnNormal.h"
#include "NormalPadrao.h"
#include "PoliticaBoost.h"
#include "RealDuplo.h"
#include "VerdadeiraDe.h"

#include <boost/math/special_functions/erf.hpp>

#include <cmath>
#include <limits>
#include <memory>
#include <numbers>

namespace {

constexpr Real Infinito = std::numeric_limits<Real>::infinity();

struct TLeiNormal {
    static constexpr bool Discreta = false;

    const Real FMedia;
    const Real FDesvioPadrao;

    Real Minimo() const { return -Infinito; }
    Real Maximo() const { return Infinito; }

    // (x - media) / desvio padrão, carried to twice the precision.
    TRealDuplo Padroniza(Real x) const
    {
        const TRealDuplo t = SomaExata(x, -FMedia) / TRealDuplo{FDesvioPadrao, 0};
        if (!std::isfinite(t.Alto))
            return {t.Alto, 0};
        return t;
    }

    Real Densidade(Real x) const { return DensidadeNormalPadrao(Padroniza(x)) / FDesvioPadrao; }

    Real Acumulada(Real x) const
    {
        const TRealDuplo t = Padroniza(x);
        return CaudaNormalPadrao({-t.Alto, -t.Baixo});
    }

    Real Cauda(Real x) const { return CaudaNormalPadrao(Padroniza(x)); }

    // On the standard variable, whose two ends keep the digits of x - mean.
    Real Intervalo(Real a, Real b) const { return IntervaloNormalPadrao(Padroniza(a), Padroniza(b)); }

    // The density underflows far out, or everywhere for the widest normals.
    Real LnDensidade(Real x) const { return LnDensidadeNormalPadrao(Padroniza(x)) - std::log(FDesvioPadrao); }

    // A tail below the normal range lies beyond 150 standard deviations.
    Real LnAcumulada(Real x) const
    {
        const TRealDuplo t = Padroniza(x);
        return LnCaudaNormalDistante({-t.Alto, -t.Baixo});
    }

    Real LnCauda(Real x) const { return LnCaudaNormalDistante(Padroniza(x)); }

    // mean + sd z with z = -sqrt(2) erfc_inv(2p), as Boost's normal quantile
    // but with sd multiplied last, so that the median of the widest normal is
    // its mean rather than 0 times an overflow.
    Real Quantil(Real p) const
    {
        return FMedia +
               FDesvioPadrao * (-std::numbers::sqrt2_v<Real> * boost::math::erfc_inv(2 * p, PoliticaVerdadeira()));
    }

    Real QuantilSuperior(Real p) const
    {
        return FMedia +
               FDesvioPadrao * (std::numbers::sqrt2_v<Real> * boost::math::erfc_inv(2 * p, PoliticaVerdadeira()));
    }

    std::optional<Real> Media() const { return FMedia; }
    std::optional<Real> Variancia() const { return FDesvioPadrao * FDesvioPadrao; }

    // The parameter itself, also where its square leaves the range.
    std::optional<Real> DesvioPadrao() const { return FDesvioPadrao; }

    std::optional<Real> Moda() const { return FMedia; }
};

} // namespace

std::unique_ptr<TVerdadeira> NormalVerdadeira(Real media, Real desvioPadrao)
{
    return std::make_unique<TVerdadeiraDe<TLeiNormal>>("Normal", media, desvioPadrao);
}
