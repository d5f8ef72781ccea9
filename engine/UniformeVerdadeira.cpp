#include "Verdadeiras.h"

#include "Escala.h"
#include "RealDuplo.h"

#include <cmath>
#include <memory>

namespace {

// True values of the continuous uniform distribution on [a, b].
class TUniformeVerdadeira final : public TVerdadeira {
public:
    TUniformeVerdadeira(Real a, Real b);

    bool Discreta() const noexcept override { return false; }
    Real Minimo() const noexcept override { return FMinimo; }
    Real Maximo() const noexcept override { return FMaximo; }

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
    std::optional<Real> CalculaDesvioPadrao() const override;
    std::optional<Real> CalculaModa() const override;

private:
    // de + passo (b - a), from the scaled end de, back in the page's units.
    Real Desloca(Real de, Real passo) const;

    const Real FMinimo;
    const Real FMaximo;
    // The bounds times FEscala (see Escala.h), and the width between them.
    const Real FEscala;
    const Real FA;
    const Real FB;
    const Real FLargura;
};

} // namespace

// Closed forms. Boost's quantile p (b - a) + a cancels where a and the result
// have opposite signs; here the width and the product are carried to twice
// the precision, so a quantile near 0 keeps its digits too.

TUniformeVerdadeira::TUniformeVerdadeira(Real a, Real b)
    : TVerdadeira("Uniforme"), FMinimo(a), FMaximo(b), FEscala(EscalaDosLimites(a, b)), FA(a * FEscala),
      FB(b * FEscala), FLargura(FB - FA)
{
}

Real TUniformeVerdadeira::CalculaDensidade(Real) const
{
    return FEscala / FLargura;
}

Real TUniformeVerdadeira::CalculaAcumulada(Real x) const
{
    return (x * FEscala - FA) / FLargura;
}

Real TUniformeVerdadeira::CalculaCauda(Real x) const
{
    return (FB - x * FEscala) / FLargura;
}

// Below the normal range only for the widest intervals, or a point next to
// an end of one: the quotients taken apart.
Real TUniformeVerdadeira::CalculaLnDensidade(Real) const
{
    return std::log(FEscala) - std::log(FLargura);
}

Real TUniformeVerdadeira::CalculaLnAcumulada(Real x) const
{
    return std::log(x * FEscala - FA) - std::log(FLargura);
}

Real TUniformeVerdadeira::CalculaLnCauda(Real x) const
{
    return std::log(FB - x * FEscala) - std::log(FLargura);
}

Real TUniformeVerdadeira::Desloca(Real de, Real passo) const
{
    const TRealDuplo largura = SomaExata(FB, -FA);
    const TRealDuplo produto = ProdutoExato(passo, largura.Alto);
    const TRealDuplo soma = SomaExata(de, produto.Alto);
    return (soma.Alto + (soma.Baixo + (produto.Baixo + passo * largura.Baixo))) / FEscala;
}

Real TUniformeVerdadeira::CalculaQuantil(Real p) const
{
    return Desloca(FA, p);
}

Real TUniformeVerdadeira::CalculaQuantilSuperior(Real p) const
{
    return Desloca(FB, -p);
}

std::optional<Real> TUniformeVerdadeira::CalculaMedia() const
{
    return (FA + FB) / 2 / FEscala;
}

std::optional<Real> TUniformeVerdadeira::CalculaVariancia() const
{
    return FLargura * FLargura / 12 / FEscala / FEscala;
}

// (b - a)/sqrt(12) from the scaled width, also where the variance leaves the
// range (a wide interval) or loses digits below it (a narrow one).
std::optional<Real> TUniformeVerdadeira::CalculaDesvioPadrao() const
{
    return FLargura / std::sqrt(12.0L) / FEscala;
}

// Every point of [a, b] is a largest value.
std::optional<Real> TUniformeVerdadeira::CalculaModa() const
{
    return std::nullopt;
}

std::unique_ptr<TVerdadeira> UniformeVerdadeira(Real a, Real b)
{
    return std::make_unique<TUniformeVerdadeira>(a, b);
}
