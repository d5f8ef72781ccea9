// The page's f(x) and F(x) as the window computes them: x held as a double on
// a continuous page and as a 32-bit integer on a discrete one.

#include "Fabrica.h"

#include "Exceptions.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Caso {
    const char* Comando;
    Real P1, P2, X;
    // The expected values, or the message when Mensagem is not empty.
    double F, f;
    const char* Mensagem;
};

void PrintTo(const Caso& caso, std::ostream* saida)
{
    *saida << caso.Comando << ' ' << caso.P1 << ' ' << caso.P2 << " x=" << caso.X;
}

class ValoresDaPaginaTest : public testing::TestWithParam<Caso> {};

TEST_P(ValoresDaPaginaTest, AreThoseOfTheWindow)
{
    const Caso& caso = GetParam();
    try {
        const TValoresDaPagina valores = ValoresDaPagina(*PaginaDoComando(caso.Comando), caso.P1, caso.P2, 0, caso.X);
        EXPECT_EQ(std::string(), caso.Mensagem);
        EXPECT_EQ(valores.F, caso.F);
        EXPECT_EQ(valores.f, caso.f);
    } catch (const Exception& falha) {
        EXPECT_EQ(falha.Message(), caso.Mensagem);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Paginas, ValoresDaPaginaTest,
    testing::Values(Caso{"uniforme", 0, 4, 1, 0.25, 0.25, ""},
                    // F = 176/1024 and f = 120/1024, both exact.
                    Caso{"binomial", 10, 0.5, 3, 0.171875, 0.1171875, ""},
                    Caso{"exponencial", 2, 0, 1e400L, 0, 0, "O valor de X é inválido"},
                    // Below the double range x becomes 0, which the page refuses.
                    Caso{"exponencial", 2, 0, 1e-4000L, 0, 0, "Exponencial: Probabilidade deve ser maior que zero"},
                    Caso{"binomial", 10, 0.5, 1.5, 0, 0, "O valor de X é inválido"},
                    Caso{"binomial", 10, 0.5, 2147483648.0L, 0, 0, "O valor de X é inválido"},
                    Caso{"binomial", 10, 0.5, -2147483649.0L, 0, 0, "O valor de X é inválido"},
                    Caso{"binomial", 10, 0.5, -2147483648.0L, 0, 0,
                         "Binomial: Probabilidade deve ser maior ou igual a zero"},
                    // The parameters are converted before x is read.
                    Caso{"binomial", 2.5, 0.5, 1.5, 0, 0, "'2.5' is not a valid integer value"}));

} // namespace
