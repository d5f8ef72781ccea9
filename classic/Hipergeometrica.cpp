#include "Hipergeometrica.h"

#include "ClassicaBoost.h"
#include "MassasHipergeometricas.h"

#include <boost/math/distributions/hypergeometric.hpp>

#include <algorithm>
#include <cmath>

namespace {

// Boost takes the successes, the draws and the population, in that order.
boost::math::hypergeometric_distribution<Real> Lei(std::int32_t populacao, std::int32_t sucessos,
                                                   std::int32_t retiradas)
{
    return boost::math::hypergeometric_distribution<Real>(static_cast<unsigned>(sucessos),
                                                          static_cast<unsigned>(retiradas),
                                                          static_cast<unsigned>(populacao));
}

// Beyond this population Boost's sums take from milliseconds up to seconds
// (N = 2^31 - 1), so the page answers with the masses and sums of the true
// values, which agree with Boost's to 1e-15 and take microseconds; P(X <= x)
// is held to [0, 1], as the true values hold it.
constexpr std::int32_t PopulacaoDeBoost = 100000;

// The Stirling correction these masses have always been summed with on this
// page: ln Gamma up to 15, seven terms of the series beyond. The kernels'
// own is closer for small counts and would move the page's last bits.
Real CorrecaoDaPagina(Real n)
{
    constexpr Real LnRaizDoisPi = 0.918938533204672741780329736405617639861L;
    if (n <= 15)
        return std::lgamma(n + 1) - ((n + 0.5L) * std::log(n) - n + LnRaizDoisPi);
    constexpr Real S0 = 1.0L / 12, S1 = 1.0L / 360, S2 = 1.0L / 1260, S3 = 1.0L / 1680, S4 = 1.0L / 1188,
                   S5 = 691.0L / 360360, S6 = 1.0L / 156;
    const Real nn = n * n;
    return (S0 - (S1 - (S2 - (S3 - (S4 - (S5 - S6 / nn) / nn) / nn) / nn) / nn) / nn) / n;
}

} // namespace

// As on the binomial page, a count beyond the draws is admitted: its mass
// is 0 and F there is 1.
bool THipergeometrica::Valida(std::int32_t x) const
{
    if (x < 0)
        throw Exception("Hipergeométrica: Probabilidade deve ser maior ou igual a zero");
    ValidaParametros();
    return true;
}

void THipergeometrica::ValidaParametros() const
{
    if (FPopulacao <= 0)
        throw Exception("Hipergeométrica: Parâmetro N deve ser maior que 0");
    if (FSucessos < 0)
        throw Exception("Hipergeométrica: Parâmetro K deve ser maior ou igual que 0");
    if (FSucessos > FPopulacao)
        throw Exception("Hipergeométrica: Parâmetro K deve estar entre 0 e N");
    if (FRetiradas < 0)
        throw Exception("Hipergeométrica: Parâmetro n deve ser maior ou igual que 0");
    if (FRetiradas > FPopulacao)
        throw Exception("Hipergeométrica: Parâmetro n deve estar entre 0 e N");
}

std::int32_t THipergeometrica::Menor() const
{
    return static_cast<std::int32_t>(std::max<std::int64_t>(0, std::int64_t{FRetiradas} + FSucessos - FPopulacao));
}

std::int32_t THipergeometrica::Maior() const
{
    return std::min(FRetiradas, FSucessos);
}

// Boost refuses counts outside the support; their mass is 0.
Real THipergeometrica::Massa(std::int32_t x) const
{
    if (!Valida(x))
        return 0;
    if (x < Menor() || x > Maior())
        return 0;
    if (FPopulacao > PopulacaoDeBoost)
        return TMassasHipergeometricas(FPopulacao, FSucessos, FRetiradas, CorrecaoDaPagina).Massa(x);
    return ValorBoost(Nome(), "Massa",
                      [&] { return pdf(Lei(FPopulacao, FSucessos, FRetiradas), static_cast<unsigned>(x)); });
}

Real THipergeometrica::Acumulada(std::int32_t x) const
{
    if (!Valida(x))
        return 0;
    if (x < Menor())
        return 0;
    if (x >= Maior())
        return 1;
    if (FPopulacao > PopulacaoDeBoost)
        return std::fmin(std::fmax(TMassasHipergeometricas(FPopulacao, FSucessos, FRetiradas, CorrecaoDaPagina).AcumuladaEm(x), 0.0L), 1.0L);
    return ValorBoost(Nome(), "Probabilidade acumulada",
                      [&] { return cdf(Lei(FPopulacao, FSucessos, FRetiradas), static_cast<unsigned>(x)); });
}
