// The checks every true value shares: parameters by the page's own rules,
// probabilities strictly between 0 and 1, points outside the support.

#include "Fabrica.h"

#include "Exceptions.h"

#include <gtest/gtest.h>

#include <limits>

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
                    Recusa{"weibull", 0, 1, 0, "Weibull: Parâmetro alfa deve ser maior que zero"}));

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

} // namespace
