#include "QuantisHipergeometricos.h"

#include "PoliticaBoost.h"

#include <boost/math/special_functions/erf.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <numbers>
#include <optional>

namespace {

constexpr Real MenorNormal = std::numeric_limits<Real>::min();

// How far, relative to its target, a tail may miss it and still count as a
// tie: a few dozen units of the last place, far below the 1e-15 of the
// true values.
constexpr Real Folga = 64 * std::numeric_limits<Real>::epsilon();

// How far a walk's sum must lie from its target for the rule to read the
// same on the probability that AcumuladaEm or CaudaEm reports: well beyond
// the rounding that the search's sums pile up.
bool Longe(Real soma, Real alvo)
{
    return std::fabs(soma - alvo) > 1e-13L * alvo;
}

// Steps of the search's sums and walks between masses taken afresh: each
// step rounds twice, so a mass stays within 2^15 units of 2^-64 (2e-15), and
// the some 2e5 additions of the longest search add at most 1e-14; both far
// inside the 1e-13 at which a walk's sum counts as clear of its target. A
// mass afresh costs as much as some hundreds of steps.
constexpr std::int64_t PassosDaBusca = 16384;

// Below this standard deviation the sums are short and the normal
// approximation's start serves as it is; above it, a few masses taken
// afresh bring the start next to the answer.
constexpr Real DesvioDoRefino = 256;

// Newton's steps that bring the start near the answer: three or four
// suffice from the normal approximation's point.
constexpr int PassosDeNewton = 8;

// Tails below 2^-15000 are searched on masses times 2^escala, which brings
// them to 2^-15000: the masses that make up such a tail would otherwise lie
// below the normal range, where the ratios cannot carry them and where
// skipping them would lose what they add up to.
int Escala(Real alvo)
{
    constexpr int Fundo = -15000;
    return alvo < std::ldexp(Real{1}, Fundo) ? Fundo - std::ilogb(alvo) : 0;
}

} // namespace

Real TQuantisHipergeometricos::SomaDaBusca(std::int64_t primeiro, bool abaixo, int escala) const
{
    return SomaDe(primeiro, abaixo, PassosDaBusca, escala);
}

// Each probability summed on the far side of the mode, the other as its
// complement, as AcumuladaEm and CaudaEm take them.
Real TQuantisHipergeometricos::AcumuladaDaBusca(std::int64_t x, int escala) const
{
    const Real um = std::ldexp(Real{1}, escala);
    if (x < Menor())
        return 0;
    if (x < PontoDaModa())
        return SomaDaBusca(x, true, escala);
    return x >= Maior() ? um : um - SomaDaBusca(x + 1, false, escala);
}

Real TQuantisHipergeometricos::CaudaDaBusca(std::int64_t x, int escala) const
{
    const Real um = std::ldexp(Real{1}, escala);
    if (x < Menor())
        return um;
    if (x >= PontoDaModa())
        return x >= Maior() ? 0 : SomaDaBusca(x + 1, false, escala);
    return um - SomaDaBusca(x, true, escala);
}

// A mass below the normal range has too few bits to follow by ratios (times
// a ratio near 1 it rounds back to itself); it is then taken afresh.
Real TQuantisHipergeometricos::Vizinha(Real termo, Real razao, std::int64_t k, std::int64_t& passos,
                                       int escala) const
{
    return ++passos % PassosDaBusca != 0 && termo >= MenorNormal ? termo * razao : Massa(k, escala);
}

// The masses grow from either end of the support up to the mode, so the
// border of those below the normal range is found by bisection.
std::int64_t TQuantisHipergeometricos::PrimeiraNormal(std::int64_t k, int escala) const
{
    std::int64_t abaixo = k, normal = PontoDaModa();
    while (std::abs(normal - abaixo) > 1) {
        const std::int64_t meio = abaixo + (normal - abaixo) / 2;
        (Massa(meio, escala) >= MenorNormal ? normal : abaixo) = meio;
    }
    return normal;
}

// The normal approximation's point, on the side of the tail of probability
// q < 1/2, moved away from the centre by half a standard deviation and a
// tenth of one per unit of z, so that it lies beyond the answer: the walks
// start there, where a step costs one ratio, rather than on the near side,
// where each retreat costs a fresh sum. With a wide law, Newton's steps then
// bring it to the answer, from which the far tail spans few masses. The
// lower walk starts where P(X <= k) < p, the upper where P(X > k) <= q.
std::int64_t TQuantisHipergeometricos::Inicio(Real q, bool inferior) const
{
    const Real N = static_cast<Real>(FPopulacao);
    const Real media = static_cast<Real>(FRetiradas) * static_cast<Real>(FSucessos) / N;
    const Real variancia = FPopulacao > 1 ? media * (1 - static_cast<Real>(FSucessos) / N) *
                                                static_cast<Real>(FPopulacao - FRetiradas) / (N - 1)
                                          : 0;
    const Real desvio = std::sqrt(variancia);
    const PoliticaVerdadeira politica;
    const Real z = std::numbers::sqrt2_v<Real> * boost::math::erfc_inv(2 * q, politica);
    const Real afastamento = (z + (0.5L + z / 10)) * desvio;
    const Real x = std::floor(inferior ? media - afastamento : media + afastamento);
    const auto k = static_cast<std::int64_t>(std::clamp(x, static_cast<Real>(Menor()), static_cast<Real>(Maior())));
    if (desvio < DesvioDoRefino)
        return inferior ? k : std::min(k + 1, Maior());
    // Where the bound is at most q, so is the tail: P(X <= k) <= q below it,
    // P(X > k - 1) <= q above it.
    if (const std::optional<std::int64_t> cota = PelaCotaGeometrica(q, inferior, k))
        return std::max(*cota - 1, Menor());
    return inferior ? k : std::min(k + 1, Maior());
}

// The masses fall away from the mode and so do the ratios between
// neighbours (the law is log-concave): the tail from k outwards is at most
// the mass at k times 1 + r + r^2 + ... = 1/(1 - r), r the ratio to k's
// outer neighbour, and far out hardly less. Its logarithm is followed by
// Newton's steps, its slope being ln r and the change of -ln(1 - r) to the
// next point; the point kept is the one nearest the mode where the bound is
// at most q, if the steps meet one.
std::optional<std::int64_t> TQuantisHipergeometricos::PelaCotaGeometrica(Real q, bool inferior, std::int64_t k) const
{
    const std::int64_t fora = inferior ? -1 : 1;
    const std::int64_t moda = PontoDaModa();
    const std::int64_t fim = inferior ? Menor() : Maior();
    const auto razao = [&](std::int64_t j) { return inferior ? RazaoAbaixo(j) : RazaoAcima(j); };
    const Real lnQ = std::log(q);
    std::optional<std::int64_t> melhor;
    for (int passo = 0; passo < PassosDeNewton; ++passo) {
        const Real r = razao(k);
        if (!(r < 1) || k == fim)
            break;
        const Real excesso = LnMassa(k) - std::log1p(-r) - lnQ;
        if (excesso <= 0 && (!melhor || (*melhor - k) * fora > 0))
            melhor = k;
        const Real declive = std::log(r) - (r - razao(k + fora)) / (1 - r);
        const Real salto = -excesso / declive;
        if (excesso <= 0 && salto > -1)
            break;
        // Outwards at least a step past the point Newton gives, inwards at
        // most to it; never past the mode or the end.
        const Real avanco = excesso > 0 ? std::ceil(salto) : std::trunc(salto);
        const Real ate = static_cast<Real>(avanco > 0 ? (fim - k) * fora : (moda - k) * fora);
        const Real dado = avanco > 0 ? std::min(avanco, ate) : std::max(avanco, ate);
        if (dado == 0)
            break;
        k += static_cast<std::int64_t>(dado) * fora;
    }
    return melhor;
}

// From a start below the answer (moved down, with fresh sums, until it is),
// the walk up only adds masses, which keeps the sum exact in the far tail.
TQuantisHipergeometricos::TAchado TQuantisHipergeometricos::MenorComAcumulada(Real p) const
{
    const int escala = Escala(p);
    const Real alvo = std::ldexp(p, escala);
    std::int64_t k = Inicio(p, true);
    Real acumulada = AcumuladaDaBusca(k, escala);
    for (std::int64_t passo = 1; acumulada >= alvo && k > Menor(); passo *= 2) {
        k = std::max(Menor(), k - passo);
        acumulada = AcumuladaDaBusca(k, escala);
    }
    if (acumulada >= alvo)
        return {k, false, Menor()};
    // Masses below the normal range add nothing that counts against a
    // target of 2^-15000 or more; the walk skips them rather than take each
    // afresh.
    Real termo = Massa(k, escala);
    if (termo < MenorNormal) {
        k = PrimeiraNormal(k, escala) - 1;
        termo = Massa(k, escala);
    }
    std::int64_t passos = 0;
    Real penultimo = termo;
    while (acumulada < alvo && k < Maior()) {
        penultimo = termo;
        termo = Vizinha(termo, RazaoAcima(k), k + 1, passos, escala);
        ++k;
        acumulada += termo;
    }
    const Real antes = acumulada - termo;
    const std::int64_t piso = Longe(antes, alvo) ? k : Longe(antes - penultimo, alvo) ? k - 1 : Menor();
    return {k, acumulada >= alvo && Longe(acumulada, alvo), piso};
}

// From a start at or above the answer, the walk down only adds masses.
TQuantisHipergeometricos::TAchado TQuantisHipergeometricos::MenorComCauda(Real q) const
{
    const int escala = Escala(q);
    const Real alvo = std::ldexp(q, escala);
    std::int64_t k = Inicio(q, false);
    Real cauda = CaudaDaBusca(k, escala);
    for (std::int64_t passo = 1; cauda > alvo && k < Maior(); passo *= 2) {
        k = std::min(Maior(), k + passo);
        cauda = CaudaDaBusca(k, escala);
    }
    Real termo = Massa(k, escala);
    if (termo < MenorNormal) {
        k = PrimeiraNormal(k, escala);
        termo = Massa(k, escala);
    }
    std::int64_t passos = 0;
    while (k > Menor()) {
        const Real anterior = cauda + termo;
        if (anterior > alvo) {
            const std::int64_t piso = Longe(anterior, alvo) ? k
                                      : Longe(anterior + termo * RazaoAbaixo(k), alvo) ? k - 1
                                                                                      : Menor();
            return {k, Longe(cauda, alvo), piso};
        }
        cauda = anterior;
        termo = Vizinha(termo, RazaoAbaixo(k), k - 1, passos, escala);
        --k;
    }
    return {k, false, Menor()};
}

// The search found the point by the tail on the small side, adding masses
// one by one; its neighbours are settled with the tail as AcumuladaEm or
// CaudaEm computes it, on that same small side: beyond 1/2 the complement
// that AcumuladaEm reports rounds to a unit of the last place of 1, far
// coarser than the gap between two far-tail points (1 - P(X <= k) =
// 1.0005e-18 against 1 - p = 9.758e-19 both report P(X <= k) as p). A tail
// within Folga of its target counts as reaching it: a tie that the rounding
// of the masses or of p itself would otherwise split. Where the walk left
// the rule clear, at the point or below it, that side is not summed again:
// the probability of a point given back (a tie at it alone) costs one sum.
template <typename Atinge>
std::int64_t TQuantisHipergeometricos::Acerta(TAchado achado, Atinge atinge) const
{
    std::int64_t k = achado.K;
    bool chega = achado.ChegaClaro;
    while (k > achado.Piso && atinge(k - 1)) {
        --k;
        chega = true;
    }
    if (!chega) {
        while (k < Maior() && !atinge(k))
            ++k;
    }
    return k;
}

std::int64_t TQuantisHipergeometricos::PelaAcumulada(Real p) const
{
    return Acerta(MenorComAcumulada(p), [&](std::int64_t j) { return AcumuladaEm(j) >= p * (1 - Folga); });
}

std::int64_t TQuantisHipergeometricos::PelaCauda(Real q) const
{
    return Acerta(MenorComCauda(q), [&](std::int64_t j) { return CaudaEm(j) <= q * (1 + Folga); });
}

// 1 - p is exact above 1/2, and P(X <= k) >= p exactly when P(X > k) <= 1 - p.
std::int64_t TQuantisHipergeometricos::PontoComAcumulada(Real p) const
{
    return p <= 0.5L ? PelaAcumulada(p) : PelaCauda(1 - p);
}

std::int64_t TQuantisHipergeometricos::PontoComCauda(Real p) const
{
    return p <= 0.5L ? PelaCauda(p) : PelaAcumulada(1 - p);
}
