// The six pages after the twelve classic ones, driven through the window as
// the user drives them.

#include "Paginas.h"

INSTANTIATE_TEST_SUITE_P(Novas, RotulosDaPagina,
                         testing::Values(Rotulos{Student, {"ν"}, "f(x): Densidade"},
                                         Rotulos{QuiQuadrado, {"k"}, "f(x): Densidade"},
                                         Rotulos{Snedecor, {"d1", "d2"}, "f(x): Densidade"},
                                         Rotulos{LogNormal, {"μ", "σ"}, "f(x): Densidade"},
                                         Rotulos{Beta, {"Alfa", "Beta"}, "f(x): Densidade"},
                                         Rotulos{Hipergeometrica, {"N", "K", "n"}, "f(x): Massa"}));

// A failed calculation leaves the page's initial results, 0 and 0, on view.
INSTANTIATE_TEST_SUITE_P(
    Novas, CalculoNaPagina,
    testing::Values(
        Calculo{Student, "2", {"5"}, "", "0,0651", "0,9490"},
        Calculo{Student, "1", {"0"}, "t de Student: Graus de liberdade devem ser maiores que zero.", "0", "0"},
        Calculo{QuiQuadrado, "2", {"3"}, "", "0,2076", "0,4276"},
        Calculo{QuiQuadrado, "0", {"3"}, "Qui-quadrado: Probabilidade deve ser maior que zero.", "0", "0"},
        Calculo{Snedecor, "1", {"5", "10"}, "", "0,4955", "0,5349"},
        Calculo{Snedecor, "1", {"5", "-1"}, "F de Snedecor: Graus de liberdade d2 devem ser maiores que zero.", "0",
                "0"},
        Calculo{LogNormal, "1", {"0", "1"}, "", "0,3989", "0,5000"},
        Calculo{LogNormal, "1", {"0", "0"}, "Log-normal: Parâmetro σ deve ser maior que zero.", "0", "0"},
        Calculo{Beta, "0,5", {"2", "3"}, "", "1,5000", "0,6875"},
        Calculo{Beta, "1", {"2", "3"}, "Beta: Probabilidade deve ser maior que 0 e menor que 1.", "0", "0"},
        Calculo{Hipergeometrica, "2", {"50", "10", "5"}, "", "0,2098", "0,9517"},
        Calculo{Hipergeometrica, "2", {"50", "60", "5"}, "Hipergeométrica: Parâmetro K deve estar entre 0 e N.", "0",
                "0"},
        Calculo{Hipergeometrica, "2", {"50,5", "10", "5"}, "'50,5' is not a valid integer value.", "0", "0"}));

// Each new page keeps its own row: a calculation on one is given back after
// a visit to another, and the other keeps its own.
TEST_F(Janela, NewPagesKeepTheirOwnMemoryRows)
{
    EscolhePagina(Student);
    Digita("EX", "2");
    Digita("EPar1", "5");
    EXPECT_TRUE(Mensagem("BBCalcular").isEmpty());
    EscolhePagina(Hipergeometrica);
    Digita("EX", "2");
    Digita("EPar1", "50");
    Digita("EPar2", "10");
    Digita("EPar3", "5");
    EXPECT_TRUE(Mensagem("BBCalcular").isEmpty());
    EscolhePagina(Student);
    EXPECT_EQ(Campo("EX")->text(), "2");
    EXPECT_EQ(Campo("EPar1")->text(), "5");
    EXPECT_EQ(Campo("EFDP")->text(), "0,0651");
    EXPECT_EQ(Campo("EFPA")->text(), "0,949");
    EscolhePagina(Hipergeometrica);
    EXPECT_EQ(Campo("EPar3")->text(), "5");
    EXPECT_EQ(Campo("EFPA")->text(), "0,9517");
}
