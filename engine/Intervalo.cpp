// P(a <= X <= b) for every distribution. As a difference of two tails it
// loses the digits the two share: at a = b on a discrete page, or on a
// narrow stretch of a continuous one, most of them. The difference's
// condition measures the loss; where it is large the interval comes from
// the masses, summed, or from the density, integrated.

#include "Verdadeira.h"

#include "RealDuplo.h"
#include "Quadratura.h"

#include <cmath>
#include <limits>

namespace {

// Up to this many points the masses are summed whatever the condition:
// fewer evaluations than two tails on most pages.
constexpr Real PoucosPontos = 16;

// Beyond these conditions the tails' rounding, a few units of 1e-19 each,
// could reach 1e-17 of the difference: masses or density take over.
constexpr Real CondicaoDiscreta = 64;
constexpr Real CondicaoContinua = 8;

// A stretch at most this wide relative to its ends is narrow: its nodes lie
// a few thousand units of the last place apart at most.
constexpr Real EstreitoRelativo = 0x1p-52L;

// The most masses summed; wider intervals keep the difference.
constexpr Real MaximoDeMassas = 65536;

// Below this every whole number is a real, so the masses can be visited
// one by one.
constexpr Real InteirosConsecutivos = 0x1p63L;

// Sum with the rounding error of every step carried (Neumaier).
class TSomaCompensada {
public:
    void Soma(Real termo)
    {
        const Real nova = FSoma + termo;
        FResto += std::fabs(FSoma) >= std::fabs(termo) ? (FSoma - nova) + termo : (termo - nova) + FSoma;
        FSoma = nova;
    }
    Real Valor() const { return FSoma + FResto; }

private:
    Real FSoma = 0;
    Real FResto = 0;
};

} // namespace

Real TVerdadeira::AcumuladaAte(Real x) const
{
    if (AbaixoDoSuporte(x))
        return 0;
    return AcimaDoSuporte(x) ? 1 : CalculaAcumulada(x);
}

Real TVerdadeira::CaudaAlem(Real x) const
{
    if (AbaixoDoSuporte(x))
        return 1;
    return AcimaDoSuporte(x) ? 0 : CalculaCauda(x);
}

// F(b) - F(antes) when F(b) is below the tail above antes, otherwise
// P(X > antes) - P(X > b).
TVerdadeira::TDiferenca TVerdadeira::Diferenca(Real antes, Real b) const
{
    const Real ateB = AcumuladaAte(b);
    const Real alemDeAntes = CaudaAlem(antes);
    const Real menor = ateB < alemDeAntes ? AcumuladaAte(antes) : CaudaAlem(b);
    const Real maior = ateB < alemDeAntes ? ateB : alemDeAntes;
    const Real valor = maior - menor;
    const Real condicao = valor > 0 ? (maior + menor) / valor : std::numeric_limits<Real>::infinity();
    return {valor, condicao};
}

Real TVerdadeira::SomaDasMassas(Real a, Real b) const
{
    TSomaCompensada soma;
    for (Real k = a; k <= b; ++k)
        soma.Soma(CalculaDensidade(k));
    return soma.Valor();
}

// The density integrated on [a, b], in two pieces where it has a point that
// is not smooth inside; empty where the rule cannot settle. A node a + u
// is evaluated at its rounded point, a few units of the last place of a
// away, which on a stretch of a few such units is a large part of it: what
// the rounding moved is given back through the slope of ln f, its secant
// between the two ends; on a stretch of a few thousand such units also
// through its curvature, from the parabola through the ends and the middle:
// near 1 the Beta(100, 200) density's ln f bends by 2e26 per unit squared,
// 7e-14 of f over half a unit of the last place.
std::optional<Real> TVerdadeira::IntegralDaDensidade(Real a, Real b) const
{
    if (const std::optional<Real> propria = CalculaIntegralDaDensidade(a, b))
        return propria;
    const auto trecho = [&](Real inicio, Real fim) {
        const Real fInicio = CalculaDensidade(inicio);
        const Real fFim = CalculaDensidade(fim);
        const Real razao = fFim / fInicio;
        const bool regular = razao > 0 && std::isfinite(razao);
        Real inclinacao = regular ? std::log(razao) / (fim - inicio) : 0;
        // ln f(x) - ln f(inicio) = inclinacao (x - inicio) + curvatura (x - inicio) (x - fim).
        Real curvatura = 0;
        const Real meio = inicio + (fim - inicio) / 2;
        if (regular && fim - inicio <= EstreitoRelativo * std::fmax(std::fabs(inicio), std::fabs(fim)) &&
            meio > inicio && meio < fim) {
            const Real razaoMeio = CalculaDensidade(meio) / fInicio;
            if (razaoMeio > 0 && std::isfinite(razaoMeio))
                curvatura = (std::log(razaoMeio) / (meio - inicio) - inclinacao) / (meio - fim);
        }
        const auto densidade = [&](Real u) {
            const TRealDuplo x = SomaExata(inicio, u);
            const Real f = CalculaDensidade(x.Alto);
            if (x.Baixo == 0)
                return f;
            const Real local = inclinacao + curvatura * ((x.Alto - inicio) + (x.Alto - fim));
            return f * std::exp((local + curvatura * x.Baixo) * x.Baixo);
        };
        return IntegralDeGauss(densidade, fim - inicio);
    };
    const std::optional<Real> quebra = PontoDeQuebra();
    if (!quebra || !(*quebra > a && *quebra < b))
        return trecho(a, b);
    const std::optional<Real> antes = trecho(a, *quebra);
    const std::optional<Real> depois = trecho(*quebra, b);
    if (!antes || !depois)
        return std::nullopt;
    return *antes + *depois;
}

Real TVerdadeira::CalculaIntervalo(Real a, Real b) const
{
    if (Discreta()) {
        if (a == b)
            return CalculaDensidade(a);
        const Real pontos = std::fmax(std::fabs(a), std::fabs(b)) < InteirosConsecutivos
                                ? b - a + 1
                                : std::numeric_limits<Real>::infinity();
        if (pontos <= PoucosPontos)
            return SomaDasMassas(a, b);
        const TDiferenca diferenca = Diferenca(a - 1, b);
        if (diferenca.Condicao > CondicaoDiscreta && pontos <= MaximoDeMassas)
            return SomaDasMassas(a, b);
        return diferenca.Valor;
    }
    const TDiferenca diferenca = Diferenca(a, b);
    if (diferenca.Condicao > CondicaoContinua && std::isfinite(a) && std::isfinite(b)) {
        if (const std::optional<Real> integral = IntegralDaDensidade(a, b))
            return *integral;
    }
    return diferenca.Valor;
}

std::optional<Real> TVerdadeira::CalculaIntegralDaDensidade(Real, Real) const
{
    return std::nullopt;
}

std::optional<Real> TVerdadeira::PontoDeQuebra() const
{
    return std::nullopt;
}
