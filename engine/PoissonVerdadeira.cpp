#include "PoissonVerdadeira.h"

#include "GamaRegularizada.h"
#include "PontoDeSela.h"

#include <cmath>
#include <limits>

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
