#include "Verdadeiras.h"

#include "DiscretaVerdadeira.h"
#include "GamaRegularizada.h"
#include "PontoDeSela.h"

#include <cmath>
#include <limits>
#include <memory>

namespace {

// True values of the Poisson distribution by its mean.
class TPoissonVerdadeira final : public TDiscretaVerdadeira {
public:
    explicit TPoissonVerdadeira(Real media);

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
    const Real FMedia;
};

} // namespace

TPoissonVerdadeira::TPoissonVerdadeira(Real media) : TDiscretaVerdadeira("Poisson"), FMedia(media) {}

Real TPoissonVerdadeira::Maximo() const noexcept
{
    return std::numeric_limits<Real>::infinity();
}

Real TPoissonVerdadeira::CalculaDensidade(Real x) const
{
    return MassaPoissonSela(FMedia, x);
}

// P(X <= x) = Q(x + 1, media) and P(X > x) = P(x + 1, media).
Real TPoissonVerdadeira::CalculaAcumulada(Real x) const
{
    return GamaRegularizada(x + 1, FMedia).Superior;
}

Real TPoissonVerdadeira::CalculaCauda(Real x) const
{
    return GamaRegularizada(x + 1, FMedia).Inferior;
}

Real TPoissonVerdadeira::CalculaLnDensidade(Real x) const
{
    return LnMassaPoissonSela(FMedia, x);
}

Real TPoissonVerdadeira::CalculaLnAcumulada(Real x) const
{
    return LnGamaRegularizada(x + 1, FMedia).Superior;
}

Real TPoissonVerdadeira::CalculaLnCauda(Real x) const
{
    return LnGamaRegularizada(x + 1, FMedia).Inferior;
}

std::optional<Real> TPoissonVerdadeira::CalculaMedia() const
{
    return FMedia;
}

std::optional<Real> TPoissonVerdadeira::CalculaVariancia() const
{
    return FMedia;
}

// The mass grows from k to k + 1 exactly while k + 1 < media: the mode is
// floor(media), or media - 1 (tied with media) when the mean is whole.
std::optional<Real> TPoissonVerdadeira::CalculaModa() const
{
    const Real piso = std::floor(FMedia);
    return piso == FMedia ? FMedia - 1 : piso;
}

Real TPoissonVerdadeira::EstimaQuantil(Real p, bool superior) const
{
    const Real desvio = std::sqrt(FMedia);
    return CornishFisher(FMedia, desvio, 1 / desvio, p, superior);
}

std::unique_ptr<TVerdadeira> PoissonVerdadeira(Real media)
{
    return std::make_unique<TPoissonVerdadeira>(media);
}
