#include "PrefatorBeta.h"

#include "PontoDeSela.h"

#include <cmath>
#include <numbers>

namespace {

// c x, with c a real and x a double real.
TRealDuplo Vezes(Real c, TRealDuplo x)
{
    return ProdutoExato(c, x.Alto) + TRealDuplo{c * x.Baixo, 0};
}

// sqrt(a b / (2 pi (a + b))), as a product of ratios that cannot overflow.
Real Raiz(Real a, Real b)
{
    return std::sqrt(a / (a + b) * b / (2 * std::numbers::pi_v<Real>));
}

// c(a + b) - c(a) - c(b), c the Stirling correction. A search or an
// integral asks the same shapes over and over, in either order, and the
// correction of a shape up to 15 that is not whole costs a logarithm of the
// gamma function: the three of the last shapes are kept, per thread, and
// combined in the order asked, as if computed afresh.
Real CorrecaoDasFormas(Real a, Real b)
{
    thread_local Real formaA = 0, formaB = 0, correcaoA = 0, correcaoB = 0, correcaoSoma = 0;
    if (!((a == formaA && b == formaB) || (a == formaB && b == formaA))) {
        formaA = a;
        formaB = b;
        correcaoA = CorrecaoStirling(a);
        correcaoB = CorrecaoStirling(b);
        correcaoSoma = CorrecaoStirling(a + b);
    }
    return correcaoSoma - (a == formaA ? correcaoA : correcaoB) - (b == formaB ? correcaoB : correcaoA);
}

// With Gamma(s + 1) = sqrt(2 pi s) (s/e)^s e^c(s), c the Stirling
// correction, x^a y^b Gamma(a + b) / (Gamma(a) Gamma(b)) is
//   sqrt(a b / (2 pi (a + b))) e^(c(a + b) - c(a) - c(b) - D(a, (a + b) x) - D(b, (a + b) y)),
// D(k, m) = k ln(k / m) + m - k the saddle-point deviations, whose
// differences k - m are lambda and -lambda: nothing large cancels, and the
// exponent is carried to twice the precision. The root stays out of it: its
// logarithm, thousands for the largest shapes, would cost digits.
TRealDuplo Expoente(Real a, Real b, TRealDuplo desvio)
{
    const Real correcao = CorrecaoDasFormas(a, b);
    return TRealDuplo{correcao, 0} - DesvioDeSela(a, TRealDuplo{a, 0} - desvio, desvio) -
           DesvioDeSela(b, TRealDuplo{b, 0} + desvio, -desvio);
}

} // namespace

TPontoBeta PontoBeta(Real x)
{
    return {{x, 0}, SomaExata(1, -x)};
}

// a - (a + b) x from x where x <= 1/2, else (a + b) y - b from y: the side
// nearer 0 carries its own digits, while the other, near 1, may have lost
// them (1 - 4e-301 for the F distribution's point at x = 1e300).
TRealDuplo DesvioDaMediaBeta(Real a, Real b, const TPontoBeta& ponto)
{
    if (ponto.X.Alto <= 0.5L)
        return TRealDuplo{a, 0} - Vezes(a, ponto.X) - Vezes(b, ponto.X);
    return Vezes(a, ponto.Y) + Vezes(b, ponto.Y) - TRealDuplo{b, 0};
}

TRealDuplo LnPrefatorBeta(Real a, Real b, TRealDuplo desvio)
{
    return Expoente(a, b, desvio) + TRealDuplo{std::log(Raiz(a, b)), 0};
}

Real LnPrefatorBeta(Real a, Real b, const TPontoBeta& ponto)
{
    const TRealDuplo ln = LnPrefatorBeta(a, b, DesvioDaMediaBeta(a, b, ponto));
    return ln.Alto + ln.Baixo;
}

Real PrefatorBetaDoDesvio(Real a, Real b, TRealDuplo desvio)
{
    return Raiz(a, b) * ExpDuplo(Expoente(a, b, desvio));
}

Real PrefatorBeta(Real a, Real b, const TPontoBeta& ponto)
{
    if (ponto.X.Alto == 0 || ponto.Y.Alto == 0)
        return 0;
    return PrefatorBetaDoDesvio(a, b, DesvioDaMediaBeta(a, b, ponto));
}

Real DesvioDoPrefatorBeta(Real a, Real b, const TPontoBeta& ponto)
{
    const TRealDuplo desvio = DesvioDaMediaBeta(a, b, ponto);
    const TRealDuplo soma =
        DesvioDeSela(a, TRealDuplo{a, 0} - desvio, desvio) + DesvioDeSela(b, TRealDuplo{b, 0} + desvio, -desvio);
    return soma.Alto;
}
