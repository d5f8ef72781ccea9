#include "Verdadeiras.h"

#include "GamaRegularizada.h"
#include "PontoDeSela.h"
#include "VerdadeiraDe.h"

#include <cmath>
#include <limits>
#include <memory>

namespace {

struct TLeiPoisson {
    static constexpr bool Discreta = true;

    const Real FMedia;

    Real Minimo() const { return 0; }
    Real Maximo() const { return std::numeric_limits<Real>::infinity(); }

    Real Densidade(Real x) const { return MassaPoissonSela(FMedia, x); }

    // P(X <= x) = Q(x + 1, media) and P(X > x) = P(x + 1, media).
    Real Acumulada(Real x) const { return GamaRegularizada(x + 1, FMedia).Superior; }
    Real Cauda(Real x) const { return GamaRegularizada(x + 1, FMedia).Inferior; }

    Real LnDensidade(Real x) const { return LnMassaPoissonSela(FMedia, x); }
    Real LnAcumulada(Real x) const { return LnGamaRegularizada(x + 1, FMedia).Superior; }
    Real LnCauda(Real x) const { return LnGamaRegularizada(x + 1, FMedia).Inferior; }

    std::optional<Real> Media() const { return FMedia; }
    std::optional<Real> Variancia() const { return FMedia; }

    // The mass grows from k to k + 1 exactly while k + 1 < media: the mode is
    // floor(media), or media - 1 (tied with media) when the mean is whole.
    std::optional<Real> Moda() const
    {
        const Real piso = std::floor(FMedia);
        return piso == FMedia ? FMedia - 1 : piso;
    }

    Real EstimaQuantil(Real p, bool superior) const
    {
        const Real desvio = std::sqrt(FMedia);
        return CornishFisher(FMedia, desvio, 1 / desvio, p, superior);
    }
};

} // namespace

std::unique_ptr<TVerdadeira> PoissonVerdadeira(Real media)
{
    return std::make_unique<TVerdadeiraDe<TLeiPoisson>>("Poisson", media);
}
