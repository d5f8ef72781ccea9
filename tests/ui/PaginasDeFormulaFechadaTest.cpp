// The pages of the closed-form distributions: Log-logistic, Triangular,
// Uniforme, Weibull, Geométrica and Uniforme Discreta, driven through the
// window as the user drives them.

#include "Paginas.h"

#include <QCheckBox>
#include <QLabel>

// Each case names a page, the captions its parameter labels must show in order, and its f(x)
// caption: "Densidade" on the four continuous pages, "Massa" on the two discrete ones. The shared
// labels test then expects exactly as many of the three label and field pairs to be visible as
// this list has entries, so Triangular shows all three and Geometrica only the first.
INSTANTIATE_TEST_SUITE_P(FormulaFechada, RotulosDaPagina,
                         testing::Values(Rotulos{LogLogistic, {"Alfa", "Beta"}, "f(x): Densidade"},
                                         Rotulos{Triangular, {"a", "b", "c"}, "f(x): Densidade"},
                                         Rotulos{Uniforme, {"a", "b"}, "f(x): Densidade"},
                                         Rotulos{Weibull, {"Alfa", "Beta"}, "f(x): Densidade"},
                                         Rotulos{Geometrica, {"p"}, "f(x): Massa"},
                                         Rotulos{UniformeDiscreta, {"i", "j"}, "f(x): Massa"}));

// A failed calculation leaves the page's initial results, 0 and 0, on view.
INSTANTIATE_TEST_SUITE_P(
    FormulaFechada, CalculoNaPagina,
    testing::Values(
        Calculo{LogLogistic, "3", {"2", "3"}, "", "0,1667", "0,5000"},
        Calculo{LogLogistic, "1", {"1", "1"}, "", "0,2500", "0,5000"},
        Calculo{LogLogistic, "1", {"0", "1"}, "Log-logistic: Parâmetro alfa deve ser maior que zero.", "0", "0"},
        Calculo{LogLogistic, "0", {"0", "0"}, "Log-logistic: Probabilidade deve ser maior que zero.", "0", "0"},

        Calculo{Triangular, "0,5", {"0", "2", "1"}, "", "0,5000", "0,1250"},
        Calculo{Triangular, "1,5", {"0", "2", "1"}, "", "0,5000", "0,8750"},
        Calculo{Triangular, "1,5", {"1", "2", "3"}, "Triangular: Parâmetro c deve ser menor que b.", "0", "0"},
        Calculo{Triangular, "1", {"0", "2", "0"}, "Triangular: Parâmetro a deve ser menor que c.", "0", "0"},
        Calculo{Triangular, "3", {"0", "2", "1"}, "Triangular: Probabilidade deve estar entre 0 e 2.", "0", "0"},
        Calculo{Triangular, "3", {"-0,5", "2,75", "1"}, "Triangular: Probabilidade deve estar entre -0,5 e 2,75.",
                "0", "0"},

        Calculo{Uniforme, "0,0005", {"0", "0,001"}, "", "1000,0000", "0,5000"},
        Calculo{Uniforme, "1", {"0", "1"}, "", "1,0000", "1,0000"},
        Calculo{Uniforme, "1,5", {"0", "1"}, "Uniforme: Probabilidade deve estar entre 0 e 1.", "0", "0"},
        Calculo{Uniforme, "3", {"3", "3"}, "Uniforme: Parâmetro a deve ser menor que b.", "0", "0"},

        Calculo{Weibull, "1", {"2", "1"}, "", "0,7358", "0,6321"},
        Calculo{Weibull, "2", {"2", "1"}, "", "0,0733", "0,9817"},
        Calculo{Weibull, "20000,5", {"1", "1"}, "", "0,0000", "1,0000"},
        Calculo{Weibull, "20000", {"1", "1"}, "Floating point overflow.", "0", "0"},
        Calculo{Weibull, "1", {"1", "0"}, "Weibull: Parâmetro beta deve ser maior que zero.", "0", "0"},

        Calculo{Geometrica, "2", {"0,5"}, "", "0,1250", "0,8750"},
        Calculo{Geometrica, "2147483647", {"0,5"}, "", "0,0000", "1,0000"},
        Calculo{Geometrica, "0", {"1"}, "", "1,0000", "1,0000"},
        Calculo{Geometrica, "-1", {"1,5"}, "Geométrica: Probabilidade deve ser maior ou igual a zero.", "0", "0"},
        Calculo{Geometrica, "1", {"-0,1"}, "Geométrica: Parâmetro p deve estar entre 0 e 1.", "0", "0"},
        Calculo{Geometrica, "2,0", {"0,5"}, "O valor de X é inválido.", "0", "0"},

        Calculo{UniformeDiscreta, "3", {"1", "6"}, "", "0,1667", "0,5000"},
        Calculo{UniformeDiscreta, "-3", {"-3", "2"}, "", "0,1667", "0,1667"},
        // j is truncated toward zero: with j = 8 the first would give 0,8750,
        // with j = -8 the second would be refused.
        Calculo{UniformeDiscreta, "7", {"1", "7,9"}, "", "0,1429", "1,0000"},
        Calculo{UniformeDiscreta, "-7", {"-10", "-7,9"}, "", "0,2500", "1,0000"},
        Calculo{UniformeDiscreta, "6", {"1", "2147483647,5"}, "", "0,0000", "0,0000"},
        Calculo{UniformeDiscreta, "5", {"-3", "2"}, "Uniforme Discreta: Probabilidade deve estar entre -3 e 2.", "0",
                "0"},
        Calculo{UniformeDiscreta, "-1", {"5", "2"}, "Uniforme Discreta: Parâmetro i deve ser menor que j.", "0", "0"},
        Calculo{UniformeDiscreta, "1", {"1,5", "6"}, "'1,5' is not a valid integer value.", "0", "0"},
        Calculo{UniformeDiscreta, "1", {"1E400", "6"}, "Floating point overflow.", "0", "0"},
        // A j beyond the 32-bit range is refused, not wrapped (4294967302
        // would become 6), and before i is converted.
        Calculo{UniformeDiscreta, "6", {"1", "4294967302"}, "'4294967302' is not a valid integer value.", "0", "0"},
        Calculo{UniformeDiscreta, "6", {"1", "-2147483649"}, "'-2147483649' is not a valid integer value.", "0",
                "0"},
        Calculo{UniformeDiscreta, "1", {"1,5", "1E20"}, "'1E20' is not a valid integer value.", "0", "0"}));

// With CBPercentual ticked both results are scaled by 100. For x = 0,0005 on Uniforme(0; 0,001),
// F(x) = 0,5 shows as 50,00, and the density 1000 becomes 100000, which is past four digits and so
// is shown in scientific form as 1E5.
TEST_F(Janela, UniformePercentagesBeyondFourDigitsTurnScientific)
{
    EscolhePagina(Uniforme);
    // The box is clicked before Calcula, so the texts read afterwards are the percentage forms of
    // the 0,5 and 1000 found by the plain calculation of the same row in the table above.
    QTest::mouseClick(Controle<QCheckBox>("CBPercentual"), Qt::LeftButton);
    EXPECT_EQ(Calcula("0,0005", {"0", "0,001"}), "");
    EXPECT_EQ(Texto("EFPA"), "50,00");
    EXPECT_EQ(Texto("EFDP"), "1E5");
}

// Triangular is the one page in this file with a third parameter. Moving to Uniforme, a
// two-parameter page, hides EPar3, and the test checks that coming back gives Triangular its own
// memory row again: all three parameters and the result.
TEST_F(Janela, TriangularKeepsItsThreeParametersInMemory)
{
    EscolhePagina(Triangular);
    EXPECT_EQ(Calcula("0,5", {"0", "2", "1"}), "");
    EscolhePagina(Uniforme);
    // Uniforme has two parameters, so EPar3 is hidden while it is the active page.
    EXPECT_FALSE(Campo("EPar3")->isVisible());
    EscolhePagina(Triangular);
    // Fields refilled from memory show each stored value in its shortest form, so "0", "2" and "1"
    // come back exactly as they were typed.
    EXPECT_EQ(Texto("EPar1"), "0");
    EXPECT_EQ(Texto("EPar2"), "2");
    EXPECT_EQ(Texto("EPar3"), "1");
    // The F(x) of 0,125 comes back without the trailing zero that the four-digit calculation
    // showed as 0,1250.
    EXPECT_EQ(Texto("EFPA"), "0,125");
}
