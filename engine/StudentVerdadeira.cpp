#include "Verdadeiras.h"

#include "BetaIncompleta.h"
#include "LogaritmoDuplo.h"
#include "PoliticaBoost.h"
#include "VerdadeiraDe.h"

#include <boost/math/distributions/students_t.hpp>
#include <boost/math/special_functions/beta.hpp>
#include <boost/math/special_functions/erf.hpp>

#include <cmath>
#include <limits>
#include <memory>
#include <numbers>

namespace {

using Lei = boost::math::students_t_distribution<Real, PoliticaVerdadeira>;

// Below this ratio r = sqrt(nu)/x the tail is r^nu / (nu B(nu/2, 1/2)) to
// about r^2 relative, far below the last bit. Boost's own tail goes through
// nu / (nu + x^2), which beyond x ~ 1e2466 overflows and gives 0 where heavy
// tails (nu < 1) still hold probabilities like 1e-300.
constexpr Real LimiteAssintotico = 1e-30L;

// From these degrees of freedom on, and beyond |x| = 1, the density's
// exponent (nu + 1)/2 ln(1 + x^2/nu) reaches thousands in the far tails and
// is carried to twice the precision (one real of it cost 6e-16 at nu = 1e6).
constexpr Real NuGrande = 1000;

// From these degrees of freedom on a quantile is the normal law's to within
// (z^2 + 1)/(4 nu) of itself, some 1e-26 even at z = 150, the deepest tail
// there is; Boost's inverse answers 0 near the top of the range (5e4930).
constexpr Real NuNormal = 1e30L;

// There, from x^2 = nu/100 on, the tail comes from its series through the
// density (CaudaPelaSerie): Boost's rounds the same exponent once (1.1e-15
// off at nu = 1e6 and a tail of 1e-4000). Its terms fall by nu/(nu + x^2)
// <= 100/101 each, so a few thousand reach the precision; the bound only
// stops a loop that something unforeseen kept from converging.
constexpr Real RazaoDaSerie = 100;
constexpr int MaximoDeTermos = 100000;

// -(nu + 1)/2 ln(1 + x^2/nu) to twice the precision, for x^2 <= nu (where
// x^2/nu <= 1 suits LnUmMaisMenos) and |x| > 1 (x^2 stays normal).
TRealDuplo ExpoenteDaDensidade(Real nu, Real x)
{
    const TRealDuplo r = ProdutoExato(x, x) / TRealDuplo{nu, 0};
    const TRealDuplo resto = LnUmMaisMenos(r);
    const TRealDuplo soma = SomaExata(r.Alto, resto.Alto);
    const TRealDuplo ln = {soma.Alto, soma.Baixo + (r.Baixo + resto.Baixo)};
    const TRealDuplo nuMaisUm = SomaExata(nu, 1);
    return TRealDuplo{-nuMaisUm.Alto / 2, -nuMaisUm.Baixo / 2} * ln;
}

// The point of the beta function for |x|: w = nu / (nu + x^2) and 1 - w,
// each to its own relative precision, from s = |x| / sqrt(nu) or 1/s^2 so
// that x^2 cannot overflow.
TPontoBeta PontoBeta(Real nu, Real x)
{
    const Real s = std::fabs(x) / std::sqrt(nu);
    if (s <= 1) {
        const Real s2 = s * s;
        return {{1 / (1 + s2), 0}, {s2 / (1 + s2), 0}};
    }
    const Real r = 1 / s / s;
    return {{r / (1 + r), 0}, {1 / (1 + r), 0}};
}

struct TLeiStudent {
    static constexpr bool Discreta = false;

    const Real FNu;

    Real Minimo() const { return -std::numeric_limits<Real>::infinity(); }
    Real Maximo() const { return std::numeric_limits<Real>::infinity(); }

    // Whether the density's exponent at x is carried to twice the precision.
    bool ExpoenteDuplo(Real x) const { return FNu >= NuGrande && std::fabs(x) > 1 && x * x <= FNu; }

    // f(x) = (1 + x^2/nu)^(-(nu + 1)/2) / (sqrt(nu) B(nu/2, 1/2)), the power taken
    // as exp of a logarithm: raising a rounded base to (nu + 1)/2 would multiply
    // its error by that exponent. Beyond x^2 = nu the logarithm is split so that
    // x^2 cannot overflow; for large nu the exponent is carried to twice the
    // precision.
    Real Densidade(Real x) const
    {
        const Real raiz = std::sqrt(FNu);
        const PoliticaVerdadeira politica;
        if (ExpoenteDuplo(x)) {
            const TRealDuplo expoente = ExpoenteDaDensidade(FNu, x);
            return std::exp(expoente.Alto) * std::exp(expoente.Baixo) /
                   (raiz * boost::math::beta(FNu / 2, 0.5L, politica));
        }
        Real ln;
        if (x * x <= FNu) {
            ln = std::log1p(x * x / FNu);
        } else {
            const Real s = std::fabs(x) / raiz;
            ln = 2 * std::log(s) + std::log1p(1 / (s * s));
        }
        return std::exp(-(FNu + 1) / 2 * ln) / (raiz * boost::math::beta(FNu / 2, 0.5L, politica));
    }

    // P(T > x) for x >= 0. With one degree of freedom (Cauchy) the tail is
    // 1/2 - atan(x)/pi, and atan(1/x)/pi beyond x = 1. Boost takes that case
    // through the arcsine of the incomplete beta with 1 - x^2/(1 + x^2)
    // rounded, which near 0 drops the whole arctangent (1/2 at x = 1e-10,
    // where the tail is 1/2 - 3.2e-11).
    Real CaudaPositiva(Real x) const
    {
        if (FNu == 1) {
            const Real pi = std::numbers::pi_v<Real>;
            return x <= 1 ? 0.5L - std::atan(x) / pi : std::atan(1 / x) / pi;
        }
        if (ExpoenteDuplo(x) && x * x * RazaoDaSerie >= FNu)
            return CaudaPelaSerie(x);
        const Real r = std::sqrt(FNu) / x;
        if (r < LimiteAssintotico) {
            const PoliticaVerdadeira politica;
            return std::pow(r, FNu) / (FNu * boost::math::beta(FNu / 2, 0.5L, politica));
        }
        return cdf(complement(Lei(FNu), x));
    }

    // P(T > x) = I_w(nu/2, 1/2)/2, w = nu/(nu + x^2), by the incomplete beta's
    // hypergeometric series, sum of (nu/2 + 1/2)_n / (nu/2 + 1)_n w^n, whose
    // factor w^(nu/2) (1 - w)^(1/2) / (nu B(nu/2, 1/2)) is f(x) x/nu.
    Real CaudaPelaSerie(Real x) const
    {
        const Real w = FNu / (FNu + x * x);
        const Real a = FNu / 2;
        Real termo = 1;
        Real soma = 1;
        for (int n = 0; n < MaximoDeTermos && termo > soma * std::numeric_limits<Real>::epsilon() / 4; ++n) {
            termo *= (a + 0.5L + n) / (a + 1 + n) * w;
            soma += termo;
        }
        return Densidade(x) * (x / FNu) * soma;
    }

    // f(x) = w^(nu/2) (1 - w)^(1/2) / (|x| B(nu/2, 1/2)); the tail beyond |x| is
    // half of I_w(nu/2, 1/2). Only the far side of 0 can fall below the normal
    // range.
    Real LnDensidade(Real x) const
    {
        if (x == 0)
            return std::log(Densidade(x));
        const TPontoBeta w = PontoBeta(FNu, x);
        return LnPrefatorBeta(FNu / 2, 0.5L, w) - std::log(std::fabs(x));
    }

    Real LnCaudaPositiva(Real x) const
    {
        const TPontoBeta w = PontoBeta(FNu, x);
        return LnBetaIncompleta(FNu / 2, 0.5L, w).Inferior - std::numbers::ln2_v<Real>;
    }

    Real LnAcumulada(Real x) const { return x < 0 ? LnCaudaPositiva(-x) : std::log(Acumulada(x)); }
    Real LnCauda(Real x) const { return x > 0 ? LnCaudaPositiva(x) : std::log(Cauda(x)); }

    // Each probability from the tail on its own side, so that neither is formed
    // as 1 minus a small number.
    Real Acumulada(Real x) const { return x < 0 ? CaudaPositiva(-x) : 1 - CaudaPositiva(x); }

    Real Cauda(Real x) const { return x < 0 ? 1 - CaudaPositiva(-x) : CaudaPositiva(x); }

    // The x >= 0 where P(T > x) = q <= 1/2: the inverse of the asymptotic tail
    // where it holds, q = r^nu / (nu B).
    Real PontoDaCauda(Real q) const
    {
        const PoliticaVerdadeira politica;
        if (FNu >= NuNormal)
            return std::numbers::sqrt2_v<Real> * boost::math::erfc_inv(2 * q, politica);
        const Real r = std::pow(q * FNu * boost::math::beta(FNu / 2, 0.5L, politica), 1 / FNu);
        if (r < LimiteAssintotico)
            return std::sqrt(FNu) / r;
        return quantile(complement(Lei(FNu), q));
    }

    // 1 - p is exact for p above 1/2.
    Real Quantil(Real p) const
    {
        if (p == 0.5L)
            return 0;
        return p < 0.5L ? -PontoDaCauda(p) : PontoDaCauda(1 - p);
    }

    Real QuantilSuperior(Real p) const { return -Quantil(p); }

    std::optional<Real> Media() const
    {
        if (FNu > 1)
            return 0.0L;
        return std::nullopt;
    }

    // Infinite for 1 < nu <= 2, absent below: empty either way.
    std::optional<Real> Variancia() const
    {
        if (FNu > 2)
            return FNu / (FNu - 2);
        return std::nullopt;
    }

    std::optional<Real> Moda() const { return 0.0L; }
    Real Mediana() const { return 0; }
};

} // namespace

std::unique_ptr<TVerdadeira> StudentVerdadeira(Real grausDeLiberdade)
{
    return std::make_unique<TVerdadeiraDe<TLeiStudent>>("t de Student", grausDeLiberdade);
}
