#include "Verdadeiras.h"

#include "QuantisHipergeometricos.h"

#include <cmath>
#include <cstdint>
#include <memory>

namespace {

// True values of the hypergeometric distribution: successes among n draws
// without replacement from a population of N holding K successes, for
// N > 0, 0 <= K <= N, 0 <= n <= N.
class THipergeometricaVerdadeira final : public TVerdadeira, private TQuantisHipergeometricos {
public:
    THipergeometricaVerdadeira(std::int32_t populacao, std::int32_t sucessos, std::int32_t retiradas);

    bool Discreta() const noexcept override { return true; }
    Real Minimo() const noexcept override;
    Real Maximo() const noexcept override;

protected:
    Real CalculaDensidade(Real x) const override;
    Real CalculaAcumulada(Real x) const override;
    Real CalculaCauda(Real x) const override;
    Real CalculaLnDensidade(Real x) const override;
    Real CalculaLnAcumulada(Real x) const override;
    Real CalculaLnCauda(Real x) const override;
    Real CalculaQuantil(Real p) const override;
    Real CalculaQuantilSuperior(Real p) const override;
    std::optional<Real> CalculaMedia() const override;
    std::optional<Real> CalculaVariancia() const override;
    std::optional<Real> CalculaModa() const override;
};

} // namespace

THipergeometricaVerdadeira::THipergeometricaVerdadeira(std::int32_t populacao, std::int32_t sucessos,
                                                       std::int32_t retiradas)
    : TVerdadeira("Hipergeométrica"), TQuantisHipergeometricos(populacao, sucessos, retiradas)
{
}

Real THipergeometricaVerdadeira::Minimo() const noexcept
{
    return static_cast<Real>(Menor());
}

Real THipergeometricaVerdadeira::Maximo() const noexcept
{
    return static_cast<Real>(Maior());
}

// Below the normal range only on the far side of the mode, where the sums
// run.
Real THipergeometricaVerdadeira::CalculaLnDensidade(Real x) const
{
    return LnMassa(static_cast<std::int64_t>(x));
}

Real THipergeometricaVerdadeira::CalculaLnAcumulada(Real x) const
{
    const auto k = static_cast<std::int64_t>(x);
    return k < PontoDaModa() ? LnSoma(k, true) : std::log1p(-SomaAcima(k));
}

Real THipergeometricaVerdadeira::CalculaLnCauda(Real x) const
{
    const auto k = static_cast<std::int64_t>(x);
    return k >= PontoDaModa() ? LnSoma(k + 1, false) : std::log1p(-SomaAbaixo(k));
}

Real THipergeometricaVerdadeira::CalculaDensidade(Real x) const
{
    return Massa(static_cast<std::int64_t>(x));
}

Real THipergeometricaVerdadeira::CalculaAcumulada(Real x) const
{
    return AcumuladaEm(static_cast<std::int64_t>(x));
}

Real THipergeometricaVerdadeira::CalculaCauda(Real x) const
{
    return CaudaEm(static_cast<std::int64_t>(x));
}

Real THipergeometricaVerdadeira::CalculaQuantil(Real p) const
{
    return static_cast<Real>(PontoComAcumulada(p));
}

Real THipergeometricaVerdadeira::CalculaQuantilSuperior(Real p) const
{
    return static_cast<Real>(PontoComCauda(p));
}

std::optional<Real> THipergeometricaVerdadeira::CalculaMedia() const
{
    return static_cast<Real>(FRetiradas * FSucessos) / static_cast<Real>(FPopulacao);
}

std::optional<Real> THipergeometricaVerdadeira::CalculaVariancia() const
{
    if (FPopulacao == 1)
        return 0.0L;
    const Real N = static_cast<Real>(FPopulacao);
    const Real media = static_cast<Real>(FRetiradas * FSucessos) / N;
    return media * (static_cast<Real>(FPopulacao - FSucessos) / N) *
           (static_cast<Real>(FPopulacao - FRetiradas) / (N - 1));
}

std::optional<Real> THipergeometricaVerdadeira::CalculaModa() const
{
    return static_cast<Real>(PontoDaModa());
}

std::unique_ptr<TVerdadeira> HipergeometricaVerdadeira(std::int32_t populacao, std::int32_t sucessos,
                                                       std::int32_t retiradas)
{
    return std::make_unique<THipergeometricaVerdadeira>(populacao, sucessos, retiradas);
}
