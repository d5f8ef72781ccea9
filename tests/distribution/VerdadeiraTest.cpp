// The checks every true value shares: parameters by the page's own rules,
// probabilities strictly between 0 and 1, points outside the support.

#include "Fabrica.h"

#include "Exceptions.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

// Probes the infinite ends of the support and the infinite probability, where answers must be
// exact.
constexpr Real Infinito = std::numeric_limits<Real>::infinity();

// A parameter set that the page must refuse, with the full message the page must give.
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
        // Construction alone must throw; reaching FAIL means the page accepted the parameters.
        CriaVerdadeira(*PaginaDoComando(caso.Comando), caso.P1, caso.P2, caso.P3);
        FAIL() << "aceitou";
    } catch (const Exception& falha) {
        // Compared in full, accents included, so any change in a page's wording fails here.
        EXPECT_EQ(falha.Message(), caso.Mensagem);
    }
}

// On both binomial pages p below 0 and p above 1 give different messages, the geometric page gives
// one message for both sides, and the discrete uniform refuses i equal to j as well as i above j.
INSTANTIATE_TEST_SUITE_P(
    Paginas, RecusaDeParametros,
    testing::Values(Recusa{"exponencial", 0, 0, 0, "Exponencial: Parâmetro média deve ser maior que zero"},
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

// The exponential page with mean media; the other two parameters are passed as 0.
std::unique_ptr<TVerdadeira> Exponencial(Real media)
{
    return CriaVerdadeira(*PaginaDoComando("exponencial"), media, 0, 0);
}

TEST(Verdadeira, RefusesProbabilitiesOutsideTheOpenInterval)
{
    const auto exponencial = Exponencial(2);
    // Covers both ends of the open interval, points beyond it on each side, infinity and NaN, all
    // of which both quantile methods must refuse.
    for (const Real p : {0.0L, 1.0L, -0.5L, 2.0L, Infinito, std::numeric_limits<Real>::quiet_NaN()}) {
        // The inner catch checks the message and rethrows, so EXPECT_THROW still sees the
        // Exception; without the throw the failure would be swallowed and the expectation would
        // fail.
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
        // Only the exception's type is checked for the upper quantile.
        EXPECT_THROW(exponencial->QuantilSuperior(p), Exception);
    }
}

TEST(Verdadeira, AnswersOutsideTheSupportItself)
{
    const auto exponencial = Exponencial(2);
    // -1 lies below the support, so the density is 0 and the tail is 1; the infinite points must
    // give their limits exactly, not nearly.
    EXPECT_EQ(exponencial->Densidade(-1), 0);
    EXPECT_EQ(exponencial->Acumulada(-Infinito), 0);
    EXPECT_EQ(exponencial->Cauda(-1), 1);
    EXPECT_EQ(exponencial->Acumulada(Infinito), 1);
    EXPECT_EQ(exponencial->Cauda(Infinito), 0);
    EXPECT_EQ(exponencial->Densidade(Infinito), 0);
    // An interval with a above b gives 0, not a negative difference.
    EXPECT_EQ(exponencial->Intervalo(3, 1), 0);
    EXPECT_EQ(exponencial->Intervalo(-Infinito, Infinito), 1);
    // NaN is refused rather than passed through as a result.
    EXPECT_THROW(exponencial->Acumulada(std::numeric_limits<Real>::quiet_NaN()), Exception);
}

// A discrete page with its two parameters, and Nome, the prefix every refusal message must start
// with.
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
    // Returns the thrown Exception's message, or "aceitou" when the query returns, so a missing
    // refusal shows as a text mismatch.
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
    // 1e-300 lies next to 0 yet is not whole, so even a tiny fraction must be refused, not rounded
    // to 0.
    EXPECT_EQ(mensagem([&] { distribuicao->Cauda(1e-300L); }), nome + ": Valor de x deve ser um número inteiro");
    // Each end of an interval is checked on its own and named in its own message, a or b.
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
