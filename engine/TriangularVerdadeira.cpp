#include "Verdadeiras.h"

#include "LimitesEscalados.h"
#include "RealDuplo.h"
#include "VerdadeiraDe.h"

#include <cmath>
#include <memory>

// Closed forms. Boost's triangular takes the far side of the mode as
// 1 - (b - x)^2/((b - a)(b - c)), which cancels when the mode lies near an
// end (a mode at 1e-10 of [0, 1] loses ten digits of P(X <= x) just past it),
// and its variance (a^2 + b^2 + c^2 - ab - ac - bc)/18 cancels for a narrow
// triangle far from 0. Here every probability and moment is a sum of
// positive terms built from the widths b - a, c - a, b - c and the distances
// of x to a, b and c, each rounded once.

namespace {

struct TLeiTriangular : TLimitesEscalados {
    const Real FModa;
    // The mode times FEscala, and the widths on either side of it: c - a and
    // b - c (b - a is FLargura).
    const Real FC;
    const Real FSubida;
    const Real FDescida;

    TLeiTriangular(Real a, Real b, Real c)
        : TLimitesEscalados(a, b), FModa(c), FC(c * FEscala), FSubida(FC - FA), FDescida(FB - FC)
    {
    }

    // 2 (x - a)/((b - a)(c - a)) up to the mode, 2 (b - x)/((b - a)(b - c)) after.
    Real Densidade(Real x) const
    {
        const Real ponto = x * FEscala;
        if (ponto <= FC)
            return 2 * ((ponto - FA) / FSubida) / FLargura * FEscala;
        return 2 * ((FB - ponto) / FDescida) / FLargura * FEscala;
    }

    // Up to the mode (x - a)^2/((b - a)(c - a)); after it
    // 1 - (b - x)^2/((b - a)(b - c)) = (c - a)/(b - a) + (x - c)(b - c + b - x)/((b - a)(b - c)).
    Real Acumulada(Real x) const
    {
        const Real ponto = x * FEscala;
        if (ponto <= FC) {
            const Real distancia = ponto - FA;
            return (distancia / FLargura) * (distancia / FSubida);
        }
        const Real restante = FB - ponto;
        return FSubida / FLargura + ((ponto - FC) / FLargura) * ((FDescida + restante) / FDescida);
    }

    // The mirror image of Acumulada.
    Real Cauda(Real x) const
    {
        const Real ponto = x * FEscala;
        if (ponto > FC) {
            const Real restante = FB - ponto;
            return (restante / FLargura) * (restante / FDescida);
        }
        const Real distancia = ponto - FA;
        return FDescida / FLargura + ((FC - ponto) / FLargura) * ((FSubida + distancia) / FSubida);
    }

    // Below the normal range only next to an end, or where one side of the
    // mode is tiny beside the whole width: the products taken apart.
    Real LnDensidade(Real x) const
    {
        const Real ponto = x * FEscala;
        const Real lado =
            ponto <= FC ? std::log(ponto - FA) - std::log(FSubida) : std::log(FB - ponto) - std::log(FDescida);
        return std::log(2 * FEscala) + lado - std::log(FLargura);
    }

    Real LnAcumulada(Real x) const
    {
        const Real ponto = x * FEscala;
        if (ponto <= FC)
            return 2 * std::log(ponto - FA) - std::log(FLargura) - std::log(FSubida);
        const Real restante = FB - ponto;
        return std::log(FSubida + (ponto - FC) * ((FDescida + restante) / FDescida)) - std::log(FLargura);
    }

    Real LnCauda(Real x) const
    {
        const Real ponto = x * FEscala;
        if (ponto > FC)
            return 2 * std::log(FB - ponto) - std::log(FLargura) - std::log(FDescida);
        const Real distancia = ponto - FA;
        return std::log(FDescida + (FC - ponto) * ((FSubida + distancia) / FSubida)) - std::log(FLargura);
    }

    // The x with P(X <= x) = p and P(X > x) = q, from whichever of the two
    // falls on its own side of the mode; p + q = 1 exactly, each given to
    // twice the precision.
    // a + sqrt(p) sqrt(b - a) sqrt(c - a) up to the mode and
    // b - sqrt(q) sqrt(b - a) sqrt(b - c) after it, all to twice the precision, so
    // that a quantile near 0, the difference of an end and a root, keeps its
    // digits. Neither root exceeds sqrt(b - a), so nothing overflows on a wide
    // triangle, no quotient overflows on a narrow side, and no product of a tiny
    // probability and a narrow width underflows before its root is taken. The
    // side is chosen by the smaller of p and q: beside a huge end
    // (c - a)/(b - a) rounds to 1, and so does p = 1 - q for a tiny upper tail.
    Real Inverte(TRealDuplo p, TRealDuplo q) const
    {
        const TRealDuplo largura = SomaExata(FB, -FA);
        const auto raizDaLargura = [&](TRealDuplo probabilidade) {
            return RaizDupla(probabilidade) * RaizDupla(largura);
        };
        const bool subida = p.Alto <= q.Alto ? p.Alto <= FSubida / FLargura : q.Alto > FDescida / FLargura;
        if (subida) {
            const TRealDuplo passo = raizDaLargura(p) * RaizDupla(SomaExata(FC, -FA));
            const TRealDuplo ponto = SomaExata(FA, passo.Alto);
            return (ponto.Alto + (ponto.Baixo + passo.Baixo)) / FEscala;
        }
        const TRealDuplo passo = raizDaLargura(q) * RaizDupla(SomaExata(FB, -FC));
        const TRealDuplo ponto = SomaExata(FB, -passo.Alto);
        return (ponto.Alto + (ponto.Baixo - passo.Baixo)) / FEscala;
    }

    // A small probability whose point lies on the far side of the mode (the
    // lower tail beyond c, the upper one before it) is measured from c: the
    // point is c plus or minus d = side * t / (1 + sqrt(1 - t)), the root of the
    // quadratic that has no difference of the huge ends (a = -9e61, b = 190,
    // c = 37: P(X > x) = 1.3e-56 lands at x = -588678, which a + root cannot
    // resolve).
    Real Quantil(Real p) const
    {
        if (p <= 0.5L && p > FSubida / FLargura) {
            const Real t = (p * FLargura - FSubida) / FDescida;
            return (FC + FDescida * t / (1 + std::sqrt(1 - t))) / FEscala;
        }
        return Inverte({p, 0}, SomaExata(1, -p));
    }

    Real QuantilSuperior(Real p) const
    {
        if (p <= 0.5L && p > FDescida / FLargura) {
            const Real t = (p * FLargura - FDescida) / FSubida;
            return (FC - FSubida * t / (1 + std::sqrt(1 - t))) / FEscala;
        }
        return Inverte(SomaExata(1, -p), {p, 0});
    }

    // (a + b + c)/3 with the sum carried to twice the precision.
    std::optional<Real> Media() const
    {
        const TRealDuplo ab = SomaExata(FA, FB);
        const TRealDuplo abc = SomaExata(ab.Alto, FC);
        return (abc.Alto + (abc.Baixo + ab.Baixo)) / 3 / FEscala;
    }

    // ((b - c)^2 + (b - a)(c - a))/18, the same as
    // (a^2 + b^2 + c^2 - ab - ac - bc)/18 with no difference of large terms.
    std::optional<Real> Variancia() const
    {
        return (FDescida * FDescida + FLargura * FSubida) / 18 / FEscala / FEscala;
    }

    // The root of the variance with the widths taken relative to b - a, the
    // largest of them, so that neither a wide triangle (whose variance leaves
    // the range) nor a narrow one (whose variance loses digits below it) loses
    // the deviation.
    std::optional<Real> DesvioPadrao() const
    {
        const Real descida = FDescida / FLargura;
        return FLargura * std::sqrt((descida * descida + FSubida / FLargura) / 18) / FEscala;
    }

    std::optional<Real> Moda() const { return FModa; }

    // The density's corner.
    std::optional<Real> PontoDeQuebra() const { return FModa; }
};

} // namespace

std::unique_ptr<TVerdadeira> TriangularVerdadeira(Real a, Real b, Real c)
{
    return std::make_unique<TVerdadeiraDe<TLeiTriangular>>("Triangular", a, b, c);
}
