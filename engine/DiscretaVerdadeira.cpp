#include "DiscretaVerdadeira.h"

#include "PoliticaBoost.h"

#include <boost/math/special_functions/erf.hpp>

#include <cmath>
#include <limits>
#include <numbers>

namespace {

constexpr Real Maior = std::numeric_limits<Real>::max();

// Ties are common (p = 1/2 and few trials give P(X <= k) = 1/2 exactly) and
// must land on the tied point, so a tail within this relative margin of its
// target, a few dozen ulps and far below the 1e-15 of the true values,
// counts as reaching it.
constexpr Real Folga = 64 * std::numeric_limits<Real>::epsilon();

// How many of the points tried may follow Newton's steps.
constexpr int PassosDeNewton = 10;

// The next whole real above a whole k, and the one below; beyond 2^64 the
// whole reals are the neighbouring reals.
Real Seguinte(Real k)
{
    const Real s = k + 1;
    return s > k ? s : std::nextafter(k, std::numeric_limits<Real>::infinity());
}

Real Anterior(Real k)
{
    const Real s = k - 1;
    return s < k ? s : std::nextafter(k, -std::numeric_limits<Real>::infinity());
}

// A whole point strictly between whole lo < hi that are not neighbours:
// their geometric mean while hi is more than 4 times lo (or than 1 when lo
// is not positive), else the midpoint.
Real Meio(Real lo, Real hi)
{
    Real meio;
    if (lo >= 1 && hi / lo > 4)
        meio = std::floor(std::sqrt(lo) * std::sqrt(hi));
    else if (lo < 1 && hi > 4)
        meio = std::floor(std::sqrt(hi));
    else
        meio = std::floor(lo / 2 + hi / 2);
    if (meio <= lo)
        return Seguinte(lo);
    if (meio >= hi)
        return Anterior(hi);
    return meio;
}

} // namespace

// The rule is read on the smaller tail, where its digits are: for the lower
// quantile P(X <= k) >= p while p <= 1/2, else P(X > k) <= 1 - p (exact for
// p >= 1/2); the upper quantile the other way round.
Real TDiscretaVerdadeira::QuantilBuscado(Real p, Real inicio) const
{
    return p <= 0.5L ? Busca(inicio, p, false) : Busca(inicio, 1 - p, true);
}

Real TDiscretaVerdadeira::QuantilSuperiorBuscado(Real p, Real inicio) const
{
    return p <= 0.5L ? Busca(inicio, p, true) : Busca(inicio, 1 - p, false);
}

Real CornishFisher(Real media, Real desvio, Real assimetria, Real p, bool superior)
{
    const Real z = std::numbers::sqrt2_v<Real> * boost::math::erfc_inv(2 * p, PoliticaVerdadeira());
    const Real w = superior ? z : -z;
    return media + desvio * (w + assimetria * (w * w - 1) / 6);
}

bool TDiscretaVerdadeira::Cumpre(Real cauda, Real alvo, bool pelaCauda)
{
    return pelaCauda ? cauda <= ComFolga(alvo, pelaCauda) : cauda >= ComFolga(alvo, pelaCauda);
}

Real TDiscretaVerdadeira::ComFolga(Real alvo, bool pelaCauda)
{
    return alvo * (pelaCauda ? 1 + Folga : 1 - Folga);
}

Real TDiscretaVerdadeira::Cauda(Real k, bool pelaCauda) const
{
    return pelaCauda ? CalculaCauda(k) : CalculaAcumulada(k);
}

// The next point to try after k, from a Newton step on the logarithm of the
// tail towards the target as the rule reads it: its slope is the exact
// backward difference ln(tail(k)) - ln(tail(k - 1)), from the mass at k, so
// a geometric tail is met in one step and a normal one in two or three. The
// step is rounded away from k, towards the side where the answer lies; not a
// number when it is no finite move.
Real TDiscretaVerdadeira::Newton(Real k, Real cauda, Real alvo, bool pelaCauda) const
{
    const Real fracao = CalculaDensidade(k) / cauda;
    const Real inclinacao = pelaCauda ? -std::log1p(fracao) : -std::log1p(-fracao);
    const Real salto = std::log(ComFolga(alvo, pelaCauda) / cauda) / inclinacao;
    if (!std::isfinite(salto))
        return std::numeric_limits<Real>::quiet_NaN();
    return Cumpre(cauda, alvo, pelaCauda) ? std::fmin(std::floor(k + salto), Anterior(k))
                                          : std::fmax(std::ceil(k + salto), Seguinte(k));
}

// A bracket [lo, hi] is kept with the rule failing at lo (or lo below the
// support) and holding at hi (or hi the largest real, not yet tried). Each
// point tried shrinks it. The first few points follow Newton's steps, which
// land on the answer's two sides within two or three evaluations from a good
// estimate; a step that leaves the bracket, and every point after them,
// takes its middle instead, geometric while its ends are far apart in
// ratio. So any start settles in at most about a hundred evaluations.
Real TDiscretaVerdadeira::Busca(Real inicio, Real alvo, bool pelaCauda) const
{
    const Real minimo = Minimo();
    const Real teto = std::fmin(Maximo(), Maior);
    Real lo = Anterior(minimo);
    Real hi = teto;
    bool tetoCumpre = teto == Maximo();
    Real k = std::isnan(inicio) ? minimo : std::floor(std::fmin(std::fmax(inicio, minimo), Anterior(teto)));
    for (int passo = 0; Seguinte(lo) < hi; ++passo) {
        if (!(k > lo && k < hi))
            k = Meio(lo, hi);
        const Real cauda = Cauda(k, pelaCauda);
        const bool cumpre = Cumpre(cauda, alvo, pelaCauda);
        (cumpre ? hi : lo) = k;
        tetoCumpre = tetoCumpre || (cumpre && k == teto);
        k = passo < PassosDeNewton ? Newton(k, cauda, alvo, pelaCauda) : Meio(lo, hi);
    }
    if (hi == teto && !tetoCumpre && !Cumpre(Cauda(teto, pelaCauda), alvo, pelaCauda))
        return std::numeric_limits<Real>::infinity();
    return hi;
}
