// The six pages with no classic algorithm: their f(x) and F(x) through the
// page road are the true values at x as typed, after the page's own rules
// (checked on x as the field holds it, a double) in the order the pages have
// always checked them.

#include "Fabrica.h"

#include "Exceptions.h"
#include "NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

struct Caso {
    const char* Comando;
    Real P1, P2, P3;
    const char* X;
    // The true values, or the message when Mensagem is not empty.
    Real F, f;
    const char* Mensagem;
};

void PrintTo(const Caso& caso, std::ostream* saida)
{
    *saida << caso.Comando << ' ' << caso.P1 << ' ' << caso.P2 << ' ' << caso.P3 << " x=" << caso.X;
}

// The page's doubles within the true values' 1e-15: Boost's last digits,
// or the true values at x's double, lie far outside it where they are
// wrong.
testing::AssertionResult Verdadeiro(double obtido, Real esperado)
{
    if (std::fabs(obtido - esperado) <= 1e-15L * std::fabs(esperado))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << GeneralText(obtido, 21) << " differs from " << GeneralText(esperado, 21);
}

class PaginasNovasTest : public testing::TestWithParam<Caso> {};

TEST_P(PaginasNovasTest, ShowTheTrueValues)
{
    const Caso& caso = GetParam();
    try {
        const TValoresDaPagina valores =
            ValoresDoTexto(*PaginaDoComando(caso.Comando), caso.P1, caso.P2, caso.P3, caso.X);
        EXPECT_EQ(std::string(), caso.Mensagem);
        EXPECT_TRUE(Verdadeiro(valores.F, caso.F));
        EXPECT_TRUE(Verdadeiro(valores.f, caso.f));
    } catch (const Exception& falha) {
        EXPECT_EQ(falha.Message(), caso.Mensagem);
    }
}

// The values below are mpmath's at 60 digits, with the formulas of
// scripts/referencia (closed forms where the law has them); Beta(1e15;
// 3e15) at 0,25 is a row of tests/engine/referencia/beta.tsv.
INSTANTIATE_TEST_SUITE_P(
    Valores, PaginasNovasTest,
    testing::Values(
        // Cauchy and t with 2 degrees: 1/2 + atan(x)/pi and 1/2 + x/(2 sqrt(2 + x^2)).
        Caso{"t", 1, 0, 0, "-3", 0.1024163823495667258245989L, 0.03183098861837906715377675L, ""},
        Caso{"t", 2, 0, 0, "1.5", 0.8638034375544994602783597L, 0.1141344117818037522441913L, ""},
        // 1 - e^(-3/2) and e^(-3/2)/2.
        Caso{"qui-quadrado", 2, 0, 0, "3", 0.7768698398515701710667195L, 0.1115650800742149144666402L, ""},
        Caso{"qui-quadrado", 1e6L, 0, 0, "1050000", 1, 5.208265131459535483209468e-267L, ""},
        // d1 = d2 = 2: x/(1 + x) and 1/(1 + x)^2.
        Caso{"f", 2, 2, 0, "4", 0.8L, 0.04L, ""},
        // Boost's F was 0,908421796764918944, 1e-13 off.
        Caso{"f", 4, 1e8L, 0, "2", 0.9084217967648225100857324L, 0.1465251140403753519603281L, ""},
        Caso{"log-normal", 1, 0.5L, 0, "2", 0.2697049307349095084985128L, 0.3304645659834839379896209L, ""},
        Caso{"beta", 2, 1, 0, "0.25", 0.0625L, 0.5L, ""},
        // The arcsine law: 2/pi asin(sqrt x) and 1/(pi sqrt(x (1 - x))).
        Caso{"beta", 0.5L, 0.5L, 0, "0.25", 1.0L / 3, 0.7351051938957227326817687L, ""},
        // x^a (1 + a y + a (a + 1) y^2/2), y = 1 - x, at the real read: at
        // x's double it is 0,676675333514289, as Boost gave it.
        Caso{"beta", 1e6L, 3, 0, "0.999998", 0.6766753334998066223803028L, 270671.3784852856966520588L, ""},
        // Refused as beyond its incomplete beta's reach while Boost gave it.
        Caso{"beta", 1e15L, 3e15L, 0, "0.25", 0.5000000024278854013157314L, 58269249.6315775451685622L, ""},
        // Its population was Boost's to sum, in up to 18 ms.
        Caso{"hipergeometrica", 100000, 50000, 50000, "25000", 0.5025231135985972093987672L,
             0.00504622719719441879753436L, ""},
        // N = 5, K = 2, n = 3: masses 1/10, 6/10, 3/10 at 0, 1, 2; N = 6,
        // K = 4, n = 5: 2/3 and 1/3 at 3 and 4. Beyond the draws or the
        // successes, as below n + K - N, the mass is 0 and F is 0 or 1.
        Caso{"hipergeometrica", 5, 2, 3, "1", 0.7L, 0.6L, ""},
        Caso{"hipergeometrica", 5, 2, 3, "3", 1, 0, ""},
        Caso{"hipergeometrica", 5, 2, 3, "2147483647", 1, 0, ""},
        Caso{"hipergeometrica", 6, 4, 5, "2", 0, 0, ""},
        Caso{"hipergeometrica", 6, 4, 5, "3", 2.0L / 3, 2.0L / 3, ""},
        Caso{"hipergeometrica", 6, 0, 5, "0", 1, 1, ""},
        Caso{"hipergeometrica", 6, 6, 5, "4", 0, 0, ""}));

// The first failure wins: the parameters' conversion, x's text, x's rule,
// then the parameters' rules.
INSTANTIATE_TEST_SUITE_P(
    Recusas, PaginasNovasTest,
    testing::Values(
        Caso{"hipergeometrica", 50.5L, 10, 5, "x", 0, 0, "'50.5' is not a valid integer value"},
        Caso{"hipergeometrica", 0, 0, 0, "1.5", 0, 0, "O valor de X é inválido"},
        Caso{"hipergeometrica", 0, -1, -1, "-1", 0, 0, "Hipergeométrica: Probabilidade deve ser maior ou igual a zero"},
        Caso{"hipergeometrica", 50, 60, 5, "2", 0, 0, "Hipergeométrica: Parâmetro K deve estar entre 0 e N"},
        Caso{"beta", 0, 0, 0, "1e400", 0, 0, "O valor de X é inválido"},
        Caso{"beta", 0, 0, 0, "1", 0, 0, "Beta: Probabilidade deve ser maior que 0 e menor que 1"},
        Caso{"beta", 2, -1, 0, "0.5", 0, 0, "Beta: Parâmetro beta deve ser maior que zero"},
        // Above 0 as read, but 0 as the field holds it.
        Caso{"qui-quadrado", 3, 0, 0, "1e-4000", 0, 0, "Qui-quadrado: Probabilidade deve ser maior que zero"},
        Caso{"log-normal", 0, 0, 0, "-2", 0, 0, "Log-normal: Probabilidade deve ser maior que zero"},
        Caso{"f", 2, -3, 0, "1", 0, 0, "F de Snedecor: Graus de liberdade d2 devem ser maiores que zero"},
        Caso{"t", 0, 0, 0, "1", 0, 0, "t de Student: Graus de liberdade devem ser maiores que zero"}));

} // namespace
