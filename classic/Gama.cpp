#include "Gama.h"

#include "Exceptions.h"
#include "GamaBoost.h"
#include "GamaRegularizada.h"
#include "MathFunctions.h"

#include <cmath>

namespace {

// Stirling's series: the constant term (ln sqrt(2 pi) cut to 15 digits) and
// the coefficients of 1/x, 1/x^3, 1/x^5 and 1/x^7, as these decimals and not
// as the exact fractions.
constexpr Real ConstanteStirling = 0.918938533204673L;
constexpr Real Coeficiente1 = 0.083333333333333L;
constexpr Real Coeficiente3 = 0.002777777777778L;
constexpr Real Coeficiente5 = 0.000793650793651L;
constexpr Real Coeficiente7 = -0.000595238095238L;

// LnGama shifts its argument up to this bound before summing the series.
constexpr float LimiteDeslocamento = 7;

// Stop tolerance of the series and the continued fraction, and the bound
// beyond which the continued fraction rescales its terms.
constexpr Real Tolerancia = 1e-8L;
constexpr Real LimiteEscala = 1e30L;

// Steps after which a loop that has not met its stop test hands over to the
// regularized gamma of the numerical kernels: near x = a for large shapes
// convergence would take millions of steps.
constexpr int LimitePassos = 100000;

// Shapes whose series and continued fraction lose the result.
constexpr Real AlfaMaximo = 1e10L;
constexpr Real AlfaMinimo = 1e-11L;
constexpr Real AlfaNulo = 0x1p-65L;

} // namespace

bool TGama::Valida(Real x) const
{
    if (!(x > 0))
        throw Exception("Gama: Probabilidade deve ser maior que zero");
    ValidaParametros();
    return true;
}

void TGama::ValidaParametros() const
{
    if (!(FAlfa > 0))
        throw Exception("Gama: Parâmetro alfa deve ser maior que zero");
    if (!(FBeta > 0))
        throw Exception("Gama: Parâmetro beta deve ser maior que zero");
}

// Below 2^-65 LnGama fails with a division by zero, and that failure is kept.
bool TGama::AlfaExtremo() const
{
    return FAlfa > AlfaMaximo || (FAlfa > AlfaNulo && FAlfa < AlfaMinimo);
}

// F(x) = P(alfa, x/beta).
Real TGama::Acumulada(Real x) const
{
    if (!Valida(x))
        return 0;
    const CReal ponto = CReal(x) / FBeta;
    if (AlfaExtremo())
        return GamaIncompletaBoost(FAlfa, ponto);
    return GamaIncompleta(FAlfa, ponto);
}

// f(x) = beta^-alfa x^(alfa-1) / exp(ln Gamma(alfa) + x/beta).
Real TGama::Densidade(Real x) const
{
    if (!Valida(x))
        return 0;
    if (AlfaExtremo())
        return DensidadeGamaBoost(FAlfa, FBeta, x);
    const CReal u = Power(FBeta, -CReal(FAlfa));
    const CReal v = Power(x, CReal(FAlfa) - 1);
    const CReal numerador = v * u;
    const CReal lnGama = LnGama(FAlfa);
    const CReal denominador = Exp(lnGama + CReal(x) / FBeta);
    return numerador / denominador;
}

Real TGama::LnGama(Real a) const
{
    CReal x = a;
    CReal f = 0;
    if (!(a >= LimiteDeslocamento)) {
        // z runs through a, a + 1, ... formed from a - 1, which drops the
        // bits of a below 2^-64; p collects the values below the bound.
        CReal p = 1;
        CReal z = CReal(a) - 1;
        for (;;) {
            z = z + 1;
            if (z >= LimiteDeslocamento)
                break;
            p = p * z;
        }
        x = z;
        f = -Ln(p);
    }
    const CReal w = 1 / (x * x);
    CReal s = Ln(x) * (x - 0.5L);
    s = s + f;
    s = s - x;
    s = s + ConstanteStirling;
    CReal t = Coeficiente7 * w;
    t = t + Coeficiente5;
    t = t * w;
    t = t - Coeficiente3;
    t = t * w;
    t = t + Coeficiente1;
    return s + t / x;
}

Real TGama::GamaIncompleta(Real a, Real x) const
{
    const Real g = LnGama(a);
    return RazaoGamaIncompleta(x, a, g);
}

Real TGama::RazaoGamaIncompleta(Real x, Real a, Real g) const
{
    if (x == 0)
        return 0;
    if (x < 0 || !(a > 0))
        throw EMathError("Arguments out of bounds");
    const CReal fator = Exp(((Ln(x) * a) - x) - g);

    if (x <= 1 || a > x) {
        CReal soma = 1;
        CReal termo = 1;
        CReal r = a;
        for (int passos = 0; termo > Tolerancia; ++passos) {
            if (passos == LimitePassos)
                return GamaRegularizada(a, x).Inferior;
            r = r + 1;
            termo = (x / r) * termo;
            soma = soma + termo;
        }
        // For shapes below about 2e-10 the error of ln Gamma(a) can carry the
        // sum past 1 where P is within 1e-10 of it; a probability stops at 1.
        const CReal p = soma * (fator / a);
        return p > 1 ? 1 : p.Value();
    }

    CReal c = 1 - CReal(a);
    CReal b = (c + x) + 1;
    CReal n = 0;
    CReal p1 = 1;
    CReal p2 = x;
    CReal p3 = CReal(x) + 1;
    CReal p4 = x * b;
    CReal aprox = p3 / p4;
    for (int passos = 1;; ++passos) {
        c = c + 1;
        b = b + 2;
        n = n + 1;
        const CReal an = c * n;
        const CReal bp3 = b * p3;
        const CReal anp1 = an * p1;
        const CReal p5 = bp3 - anp1;
        const CReal bp4 = b * p4;
        const CReal anp2 = an * p2;
        const CReal p6 = bp4 - anp2;
        if (p6 != 0) {
            const CReal r = p5 / p6;
            const CReal d = CReal(std::fabs((aprox - r).Value()));
            // The result takes the value from before this step, not r.
            if (d <= Tolerancia && d <= Tolerancia * r)
                return 1 - fator * aprox;
            aprox = r;
        }
        if (passos == LimitePassos)
            return GamaRegularizada(a, x).Inferior;
        p1 = p3;
        p2 = p4;
        p3 = p5;
        p4 = p6;
        if (!(std::fabs(p5.Value()) < LimiteEscala)) {
            p1 = p1 / LimiteEscala;
            p2 = p2 / LimiteEscala;
            p3 = p3 / LimiteEscala;
            p4 = p4 / LimiteEscala;
        }
    }
}
