// The checks every true value shares: parameters by the page's own rules,
// probabilities strictly between 0 and 1, points outside the support.

#include "Fabrica.h"
#include "VerdadeiraDe.h"

#include "Desfecho.h"
#include "Exceptions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <utility>

namespace {

constexpr Real Infinito = std::numeric_limits<Real>::infinity();

struct Recusa {
    const char* Comando;
    Real P1, P2, P3;
    const char* Mensagem;
};

class RecusaDeParametros : public testing::TestWithParam<Recusa> {};

TEST_P(RecusaDeParametros, UsesThePagesMessage)
{
    const Recusa& caso = GetParam();
    try {
        CriaVerdadeira(*PaginaDoComando(caso.Comando), caso.P1, caso.P2, caso.P3);
        FAIL() << "aceitou";
    } catch (const Exception& falha) {
        EXPECT_EQ(falha.Message(), caso.Mensagem);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Paginas, RecusaDeParametros,
    testing::Values(Recusa{"exponencial", 0, 0, 0, "Exponencial: Parâmetro média deve ser maior que zero"},
                    Recusa{"gama", 0, 1, 0, "Gama: Parâmetro alfa deve ser maior que zero"},
                    Recusa{"log-logistic", 0, 1, 0, "Log-logistic: Parâmetro alfa deve ser maior que zero"},
                    Recusa{"normal", 0, 0, 0, "Normal: Parâmetro desvio padrão deve ser maior que zero"},
                    Recusa{"triangular", 0, 2, 0, "Triangular: Parâmetro a deve ser menor que c"},
                    Recusa{"uniforme", 1, 1, 0, "Uniforme: Parâmetro a deve ser menor que b"},
                    Recusa{"weibull", 0, 1, 0, "Weibull: Parâmetro alfa deve ser maior que zero"},
                    Recusa{"t", 0, 0, 0, "t de Student: Graus de liberdade devem ser maiores que zero"},
                    Recusa{"qui-quadrado", -1, 0, 0, "Qui-quadrado: Graus de liberdade devem ser maiores que zero"},
                    Recusa{"f", 0, 1, 0, "F de Snedecor: Graus de liberdade d1 devem ser maiores que zero"},
                    Recusa{"f", 1, 0, 0, "F de Snedecor: Graus de liberdade d2 devem ser maiores que zero"},
                    Recusa{"log-normal", 3, 0, 0, "Log-normal: Parâmetro σ deve ser maior que zero"},
                    Recusa{"beta", 0, 1, 0, "Beta: Parâmetro alfa deve ser maior que zero"},
                    Recusa{"beta", 1, 0, 0, "Beta: Parâmetro beta deve ser maior que zero"},
                    Recusa{"hipergeometrica", 0, 0, 0, "Hipergeométrica: Parâmetro N deve ser maior que 0"},
                    Recusa{"hipergeometrica", 10, 11, 2, "Hipergeométrica: Parâmetro K deve estar entre 0 e N"},
                    Recusa{"hipergeometrica", 10, 2, -1,
                           "Hipergeométrica: Parâmetro n deve ser maior ou igual que 0"},
                    Recusa{"binomial", 0, 0.5, 0, "Binomial: Parâmetro n deve ser maior que 0"},
                    Recusa{"binomial", 10, -0.2L, 0, "Binomial: Parâmetro p deve ser maior ou igual que 0"},
                    Recusa{"binomial", 10, 1.2L, 0, "Binomial: Parâmetro p deve estar entre 0 e 1"},
                    Recusa{"binomial-negativa", -4, 0.5, 0, "Binomial Negativa: Parâmetro n deve ser maior que 0"},
                    Recusa{"binomial-negativa", 3, -0.2L, 0,
                           "Binomial Negativa: Parâmetro p deve ser maior ou igual que 0"},
                    Recusa{"binomial-negativa", 3, 1.2L, 0, "Binomial Negativa: Parâmetro p deve estar entre 0 e 1"},
                    Recusa{"geometrica", -0.1L, 0, 0, "Geométrica: Parâmetro p deve estar entre 0 e 1"},
                    Recusa{"geometrica", 1.5, 0, 0, "Geométrica: Parâmetro p deve estar entre 0 e 1"},
                    Recusa{"poisson", 0, 0, 0, "Poisson: Parâmetro média deve ser maior que 0"},
                    Recusa{"uniforme-discreta", 3, 3, 0, "Uniforme Discreta: Parâmetro i deve ser menor que j"},
                    Recusa{"uniforme-discreta", 5, 2, 0, "Uniforme Discreta: Parâmetro i deve ser menor que j"}));

std::unique_ptr<TVerdadeira> Exponencial(Real media)
{
    return CriaVerdadeira(*PaginaDoComando("exponencial"), media, 0, 0);
}

TEST(Verdadeira, RefusesProbabilitiesOutsideTheOpenInterval)
{
    const auto exponencial = Exponencial(2);
    for (const Real p : {0.0L, 1.0L, -0.5L, 2.0L, Infinito, std::numeric_limits<Real>::quiet_NaN()}) {
        EXPECT_THROW(
            {
                try {
                    exponencial->Quantil(p);
                } catch (const Exception& falha) {
                    EXPECT_EQ(falha.Message(), "Exponencial: Probabilidade p deve ser maior que 0 e menor que 1");
                    throw;
                }
            },
            Exception);
        EXPECT_THROW(exponencial->QuantilSuperior(p), Exception);
    }
}

TEST(Verdadeira, AnswersOutsideTheSupportItself)
{
    const auto exponencial = Exponencial(2);
    EXPECT_EQ(exponencial->Densidade(-1), 0);
    EXPECT_EQ(exponencial->Acumulada(-Infinito), 0);
    EXPECT_EQ(exponencial->Cauda(-1), 1);
    EXPECT_EQ(exponencial->Acumulada(Infinito), 1);
    EXPECT_EQ(exponencial->Cauda(Infinito), 0);
    EXPECT_EQ(exponencial->Densidade(Infinito), 0);
    EXPECT_EQ(exponencial->Intervalo(3, 1), 0);
    EXPECT_EQ(exponencial->Intervalo(-Infinito, Infinito), 1);
    EXPECT_THROW(exponencial->Acumulada(std::numeric_limits<Real>::quiet_NaN()), Exception);
}

// Boost's inverse gives up on a gamma quantile at the smallest denormal p;
// the user reads the page's message, not Boost's.
TEST(Verdadeira, TurnsBoostsFailureIntoThePagesMessage)
{
    const auto gama = CriaVerdadeira(*PaginaDoComando("gama"), 1000, 1, 0);
    try {
        gama->Quantil(std::numeric_limits<Real>::denorm_min());
        FAIL() << "calculou";
    } catch (const Exception& falha) {
        EXPECT_EQ(falha.Message(), "Gama: Não foi possível calcular o quantil para estes valores");
    }
}

// A law whose kernels give up in their own words: the arithmetic's fixed
// message and a routine's own rule.
struct TLeiQueDesiste {
    static constexpr bool Discreta = false;
    Real Minimo() const { return 0; }
    Real Maximo() const { return 1; }
    Real Densidade(Real) const { throw EOverflow(); }
    Real Acumulada(Real) const { throw EMathError("Tail inverse did not converge"); }
    Real Cauda(Real) const { return 0.5L; }
    Real Quantil(Real) const { throw EZeroDivide(); }
    Real QuantilSuperior(Real p) const { return 1 - p; }
    std::optional<Real> Media() const { return 0.5L; }
    std::optional<Real> Variancia() const { return 1 / 12.0L; }
    std::optional<Real> Moda() const { return std::nullopt; }
};

TEST(Verdadeira, TurnsTheKernelsOwnWordsIntoThePagesMessage)
{
    const TVerdadeiraDe<TLeiQueDesiste> lei("Uniforme");
    const std::pair<std::function<void()>, const char*> casos[] = {
        {[&] { lei.Densidade(0.5L); }, "Uniforme: Não foi possível calcular a densidade para estes valores"},
        {[&] { lei.Acumulada(0.5L); },
         "Uniforme: Não foi possível calcular a probabilidade acumulada para estes valores"},
        {[&] { lei.Quantil(0.5L); }, "Uniforme: Não foi possível calcular o quantil para estes valores"},
    };
    for (const auto& [calculo, mensagem] : casos) {
        try {
            calculo();
            ADD_FAILURE() << mensagem << ": calculou";
        } catch (const Exception& falha) {
            EXPECT_EQ(falha.Message(), mensagem);
        }
    }
}

} // namespace

namespace {

// At the ends of the support: the poles of shapes and degrees of freedom
// below their thresholds, the finite ends, and the points just beyond the
// hypergeometric support (3 to 4 for N = 6, K = 4, n = 5).
TEST(Verdadeira, AnswersAtTheEndsOfTheSupport)
{
    enum Quantidade { Densidade, Acumulada, Cauda };
    const struct {
        const char* comando;
        Real P1, P2, P3;
        Quantidade quantidade;
        Real x;
        Real esperado;
    } casos[] = {
        {"beta", 0.5L, 2, 0, Densidade, 0, Infinito},
        {"beta", 2, 0.5L, 0, Densidade, 1, Infinito},
        {"beta", 1, 3, 0, Densidade, 0, 3},
        {"beta", 2, 3, 0, Densidade, 0, 0},
        {"beta", 2, 3, 0, Acumulada, 1, 1},
        {"beta", 2, 3, 0, Cauda, 0, 1},
        {"qui-quadrado", 1, 0, 0, Densidade, 0, Infinito},
        {"qui-quadrado", 2, 0, 0, Densidade, 0, 0.5L},
        {"qui-quadrado", 3, 0, 0, Densidade, 0, 0},
        {"f", 1, 3, 0, Densidade, 0, Infinito},
        {"f", 2, 3, 0, Densidade, 0, 1},
        {"log-normal", 0, 1, 0, Densidade, 0, 0},
        {"log-normal", 0, 1, 0, Acumulada, 0, 0},
        {"t", 0.5L, 0, 0, Acumulada, -Infinito, 0},
        {"t", 0.5L, 0, 0, Densidade, Infinito, 0},
        {"hipergeometrica", 6, 4, 5, Densidade, 2, 0},
        {"hipergeometrica", 6, 4, 5, Acumulada, 2, 0},
        {"hipergeometrica", 6, 4, 5, Cauda, 2, 1},
        {"hipergeometrica", 6, 4, 5, Acumulada, 4, 1},
        {"hipergeometrica", 6, 4, 5, Cauda, 4, 0},
        {"hipergeometrica", 6, 4, 5, Densidade, 5, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(::testing::Message() << c.comando << " " << double(c.P1) << " " << double(c.P2) << " x=" << double(c.x)
                                          << " quantidade " << c.quantidade);
        const auto d = CriaVerdadeira(*PaginaDoComando(c.comando), c.P1, c.P2, c.P3);
        const Real obtido = c.quantidade == Densidade ? d->Densidade(c.x)
                            : c.quantidade == Acumulada ? d->Acumulada(c.x)
                                                        : d->Cauda(c.x);
        EXPECT_EQ(obtido, c.esperado);
    }
}

} // namespace

namespace {

// The smallest k with P(X <= k) >= p, also where the search starts among
// masses below the normal range, whose ratios cannot carry a walk (a
// population of 2e9: the masses underflow some 40 standard deviations from
// the mean), and for the upper quantile by P(X > k) <= p.
TEST(Verdadeira, HypergeometricQuantilesAreTheSmallestPointsThatReachP)
{
    const auto d = CriaVerdadeira(*PaginaDoComando("hipergeometrica"), 2084186881, 23210364, 696024107);
    for (const Real p : {1e-4900L, 1e-4000L, 1e-300L, 0.3L, 0.5L}) {
        SCOPED_TRACE(::testing::Message() << "p = " << static_cast<double>(p));
        const Real k = d->Quantil(p);
        EXPECT_GE(d->Acumulada(k), p);
        EXPECT_LT(d->Acumulada(k - 1), p);
        const Real superior = d->QuantilSuperior(p);
        EXPECT_LE(d->Cauda(superior), p);
        EXPECT_GT(d->Cauda(superior - 1), p);
    }
}

} // namespace

namespace {

// A shape far below 1 beside a huge one puts nearly all the mass on the
// side of the mean where the point lies: the other tail, 4e-5, comes
// directly rather than as 1 less 0.99996 (mpmath).
TEST(Verdadeira, TinyShapeBesideAHugeOneKeepsTheSmallTail)
{
    const auto pequena = CriaVerdadeira(*PaginaDoComando("beta"), 1e-5L, 1e7L, 0);
    EXPECT_NEAR(pequena->Cauda(1e-9L), 4.03785622718956834418976693868e-5L, 1e-15L * 4.04e-5L);
    // Below the mean, 1e-12, and still P(X <= x) = 0.99987.
    EXPECT_NEAR(pequena->Cauda(1e-13L), 1.32374279428621732864327015e-4L, 1e-15L * 1.32e-4L);
    const auto grande = CriaVerdadeira(*PaginaDoComando("beta"), 1e7L, 1e-5L, 0);
    EXPECT_NEAR(grande->Acumulada(0.999999999L), 4.03785622717398040133808626156e-5L, 1e-15L * 4.04e-5L);
}

// Shapes and degrees of freedom up to the top of the range are answered,
// where Boost's incomplete beta would lose its digits or run for minutes:
// the laws are narrow peaks there, and closed forms give the values.
TEST(Verdadeira, ShapesUpToTheTopOfTheRangeAreAnswered)
{
    const auto mediana = [](const TVerdadeira& d) { return d.Mediana(); };
    const struct {
        const char* comando;
        Real p1, p2;
        std::function<Real(const TVerdadeira&)> valor;
        Real esperado;
    } casos[] = {
        {"beta", 3e19L, 3e19L, mediana, 0.5L},
        {"beta", 1e4900L, 1e4900L, [](const TVerdadeira& d) { return d.Acumulada(0.5L); }, 0.5L},
        // f(1/2) = 2 sqrt(s / pi) (1 - 1/(8s) + ...).
        {"beta", 1e1000L, 1e1000L, [](const TVerdadeira& d) { return d.Densidade(0.5L) / 1e500L; },
         1.12837916709551257389615890312L},
        // 3 over the median of chi-squared with 3 degrees of freedom.
        {"f", 1e20L, 3, [](const TVerdadeira& d) { return d.QuantilSuperior(0.5L); }, 1.26797680220044211847158585149L},
        {"f", 2e10L, 2e10L, [](const TVerdadeira& d) { return d.Acumulada(1); }, 0.5L},
        // The normal law's point of P(X <= x) = 0.653096775228280227235.
        {"t", 1.61528247346614449786e+4931L, 0,
         [](const TVerdadeira& d) { return d.Quantil(0.653096775228280227235L); }, 0.39369470712564893735L},
        // And at the bottom: symmetric laws whose tails round to 1/2 over
        // most of the support keep their middle.
        {"beta", 1e-300L, 1e-300L, mediana, 0.5L},
        {"beta", 1e-20L, 1e-20L, [](const TVerdadeira& d) { return d.Quantil(0.5L); }, 0.5L},
        {"f", 1e-20L, 1e-20L, mediana, 1},
        {"f", 1e-300L, 1e-300L, [](const TVerdadeira& d) { return d.QuantilSuperior(0.5L); }, 1},
    };
    for (const auto& c : casos) {
        const auto d = CriaVerdadeira(*PaginaDoComando(c.comando), c.p1, c.p2, 0);
        EXPECT_NEAR(c.valor(*d), c.esperado, 1e-15L * c.esperado) << c.comando << " " << c.p1 << " " << c.p2;
    }
}

// Boost's inverse of the incomplete beta ran for minutes on these tiny
// degrees of freedom (the fuzzer's case); the search from the tails' leading
// terms lands on p.
TEST(Verdadeira, QuantileOfTinyDegreesOfFreedomEndsAndLandsOnP)
{
    const auto f = CriaVerdadeira(*PaginaDoComando("f"), 5.1628810217338337808e-315L, 9.51843994519545829154e-4930L, 0);
    const Real p = 1.7628800940740566472e-4926L;
    EXPECT_NEAR(f->Acumulada(f->Quantil(p)) / p, 1, 1e-15L);
}

// Beta(1.1e17, 0.095) has its median at 1 - 4e-21, which rounds to 1: the
// search's last step, a unit of the last place long, had passed the top of
// the support (1 + 1.1e-19).
TEST(Verdadeira, QuantilesNearTheTopOfABoundedSupportStayInside)
{
    const auto beta = CriaVerdadeira(*PaginaDoComando("beta"), 109596055058500159.414L, 0.0953125953732559595168L, 0);
    for (const Real p : {0.3L, 0.5L, 0.7L}) {
        EXPECT_LE(beta->Quantil(p), 1) << static_cast<double>(p);
        EXPECT_LE(beta->QuantilSuperior(p), 1) << static_cast<double>(p);
    }
    EXPECT_LE(beta->Mediana(), 1);
}

} // namespace

namespace {

struct Volta {
    const char* Comando;
    Real P1, P2, x;
    bool Superior;
};

void PrintTo(const Volta& caso, std::ostream* saida)
{
    *saida << caso.Comando << (caso.Superior ? " P(X > x)" : " P(X <= x)") << " at " << Texto(caso.x);
}

class QuantilDeVolta : public ::testing::TestWithParam<Volta> {};

// Boost's inverses miss these points without failing, far off (F with
// d1 = 4.6e-20: 3.8e18 for the point 1e225 whose tail it is given;
// chi-squared: 0 for the smallest normal real; a beta with all its mass near
// 0 or 1: a point far from it) or near enough to pass for them (F(2, 2) at
// P(X > x) = 1.6e-9: 1e-11 of x off); the search gives the point back.
TEST_P(QuantilDeVolta, GivesThePointBack)
{
    const auto caso = GetParam();
    const auto lei = CriaVerdadeira(*PaginaDoComando(caso.Comando), caso.P1, caso.P2, 0);
    const Real q = caso.Superior ? lei->QuantilSuperior(lei->Cauda(caso.x)) : lei->Quantil(lei->Acumulada(caso.x));
    EXPECT_LE(std::fabs(q - caso.x), 1e-12L * caso.x) << Texto(q);
}

INSTANTIATE_TEST_SUITE_P(
    Verdadeira, QuantilDeVolta,
    ::testing::Values(Volta{"f", 4.59468059157621834065e-20L, 0.160784313874319195704L, 1e225L, true},
                      Volta{"f", 2, 2, 616217531, true},
                      Volta{"qui-quadrado", 0.0837567711741940001957L, 0, std::numeric_limits<Real>::min(), false},
                      Volta{"beta", 2.55568703309271991217e-123L, 1, 1.5e-310L, true},
                      Volta{"beta", 1, 0.872390848479439842428L, 3.65174127250039313317e-9L, false},
                      Volta{"beta", 3.61817499645788919971e-165L, 6.4737811027463193074e-10L,
                            0.999999999999999999892L, true}));

} // namespace

namespace {

// P(X <= 0) = 203/204 is reported as 1 - 1/204 rounded; its quantile is 0,
// the point whose reported probability it is, whichever way that rounded.
TEST(Verdadeira, HypergeometricQuantileGivesBackThePointOfAReportedProbability)
{
    const auto d = CriaVerdadeira(*PaginaDoComando("hipergeometrica"), 204, 1, 1);
    EXPECT_EQ(d->Quantil(d->Acumulada(0)), 0);
    EXPECT_EQ(d->QuantilSuperior(d->Cauda(0)), 0);
}

} // namespace

namespace {

// Where the variance leaves the 80-bit range the standard deviation still
// stands: the mean of the exponential, the normal's own parameter.
TEST(Verdadeira, StandardDeviationOutlivesItsVariance)
{
    const struct {
        const char* comando;
        Real P1, P2;
        bool variancia;
        Real desvio;
    } casos[] = {
        {"exponencial", 7.5e4000L, 0, false, 7.5e4000L},
        {"normal", 0, 1e3000L, false, 1e3000L},
        {"normal", 0, 1e-3000L, true, 1e-3000L},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.comando);
        const auto d = CriaVerdadeira(*PaginaDoComando(c.comando), c.P1, c.P2, 0);
        EXPECT_EQ(d->Variancia().has_value(), c.variancia);
        EXPECT_EQ(d->DesvioPadrao(), c.desvio);
    }
}

struct Discreta {
    const char* Comando;
    Real P1, P2;
    const char* Nome;
};

class PontosDiscretos : public testing::TestWithParam<Discreta> {};

// A count between two whole numbers is no point of the distribution: the
// true values refuse it rather than round it.
TEST_P(PontosDiscretos, RefuseFractionalPoints)
{
    const Discreta& caso = GetParam();
    const auto distribuicao = CriaVerdadeira(*PaginaDoComando(caso.Comando), caso.P1, caso.P2, 0);
    const std::string nome = caso.Nome;
    const auto mensagem = [](auto consulta) {
        try {
            consulta();
        } catch (const Exception& falha) {
            return falha.Message();
        }
        return std::string("aceitou");
    };
    EXPECT_EQ(mensagem([&] { distribuicao->Densidade(2.5); }), nome + ": Valor de x deve ser um número inteiro");
    EXPECT_EQ(mensagem([&] { distribuicao->Acumulada(-0.5); }), nome + ": Valor de x deve ser um número inteiro");
    EXPECT_EQ(mensagem([&] { distribuicao->Cauda(1e-300L); }), nome + ": Valor de x deve ser um número inteiro");
    EXPECT_EQ(mensagem([&] { distribuicao->Intervalo(1.5, 3); }), nome + ": Limite a deve ser um número inteiro");
    EXPECT_EQ(mensagem([&] { distribuicao->Intervalo(1, 3.25); }), nome + ": Limite b deve ser um número inteiro");
}

INSTANTIATE_TEST_SUITE_P(Paginas, PontosDiscretos,
                         testing::Values(Discreta{"binomial", 10, 0.3L, "Binomial"},
                                         Discreta{"binomial-negativa", 3, 0.3L, "Binomial Negativa"},
                                         Discreta{"geometrica", 0.3L, 0, "Geométrica"},
                                         Discreta{"poisson", 3.7L, 0, "Poisson"},
                                         Discreta{"uniforme-discreta", 1, 6, "Uniforme Discreta"}));

} // namespace

namespace {

// A tiny tail with a huge end: whether the point lies on the far side of the
// mode or on the huge end's side, the point keeps its digits.
struct CaudaTriangular {
    Real a, b, c, x;
    bool superior;
};

class TriangularTinyTail : public ::testing::TestWithParam<CaudaTriangular> {};

TEST_P(TriangularTinyTail, QuantileGivesBackThePoint)
{
    const auto caso = GetParam();
    const auto lei = CriaVerdadeira(*PaginaDoComando("triangular"), caso.a, caso.b, caso.c);
    const Real q = caso.superior ? lei->QuantilSuperior(lei->Cauda(caso.x)) : lei->Quantil(lei->Acumulada(caso.x));
    EXPECT_NEAR(q, caso.x, 1e-12L * std::fabs(caso.x));
}

INSTANTIATE_TEST_SUITE_P(Verdadeira, TriangularTinyTail,
                         ::testing::Values(CaudaTriangular{-9.25549826198755853671e61L, 190, 37, -588678, true},
                                           CaudaTriangular{-190, 9.25549826198755853671e61L, -37, 588678, false},
                                           CaudaTriangular{-4.74241589920710138093e986L, 204, -10, 1, true},
                                           CaudaTriangular{-204, 4.74241589920710138093e986L, 10, -1, false}));

} // namespace
