// The Binomial, Binomial Negativa and Poisson pages, driven through the window.

#include "Paginas.h"

// A failed calculation leaves the page's initial results, 0 and 0, on view.
INSTANTIATE_TEST_SUITE_P(
    Contagem, CalculoNaPagina,
    testing::Values(
        Calculo{Binomial, "5", {"10", "0,5"}, "", "0,2461", "0,6230"},
        Calculo{Binomial, "5", {"10,0", "0,5"}, "", "0,2461", "0,6230"},
        Calculo{Binomial, "1000", {"2000", "0,5"}, "", "0,0178", "0,5089"},
        Calculo{Binomial, "2000", {"2000", "0,5"}, "", "0,0000", "1,0000"},
        Calculo{Binomial, "6", {"5", "1"}, "Floating point division by zero.", "0", "0"},
        Calculo{Binomial, "2147483647", {"10", "0,5"}, "Floating point overflow.", "0", "0"},
        Calculo{Binomial, "3", {"0", "0,5"}, "Binomial: Parâmetro n deve ser maior que 0.", "0", "0"},
        Calculo{Binomial, "3", {"1E400", "0,5"}, "Floating point overflow.", "0", "0"},
        Calculo{Binomial, "3", {"10000000000", "0,5"}, "'10000000000' is not a valid integer value.", "0", "0"},
        Calculo{BinomialNegativa, "2", {"3", "0,5"}, "", "0,1875", "0,5000"},
        Calculo{BinomialNegativa, "5000", {"1", "0,001"}, "", "0,0000", "0,9933"},
        Calculo{BinomialNegativa, "-1", {"0", "1,2"},
                     "Binomial Negativa: Probabilidade deve ser maior ou igual a zero.", "0", "0"},
        Calculo{Poisson, "2", {"2"}, "", "0,2707", "0,6767"},
        Calculo{Poisson, "1755", {"2"}, "Floating point division by zero.", "0", "0"},
        Calculo{Poisson, "1", {"0"}, "Poisson: Parâmetro média deve ser maior que 0.", "0", "0"}));

INSTANTIATE_TEST_SUITE_P(Contagem, RotulosDaPagina,
                         testing::Values(Rotulos{Binomial, {"n", "p"}, "f(x): Massa"},
                                         Rotulos{BinomialNegativa, {"n", "p"}, "f(x): Massa"},
                                         Rotulos{Poisson, {"Média"}, "f(x): Massa"}));

// n is converted when the distribution is built, before x is read: a
// fractional n is reported with its own text, and no field takes the focus.
TEST_F(Janela, AFractionalNFailsBeforeXIsRead)
{
    EscolhePagina(Binomial);
    EXPECT_EQ(Calcula("5", {"10", "0,5"}), "");
    EXPECT_EQ(Calcula("abc", {"2,5", "0,5"}), "'2,5' is not a valid integer value.");
    EXPECT_EQ(Foco(), Controle("BBCalcular"));
    EXPECT_EQ(Texto("EFPA"), "0,6230");
    EXPECT_EQ(InspecaoDaJanela::Memoria(*FJanela, Binomial)[0], 10);
    EXPECT_FALSE(InspecaoDaJanela::TemDistribuicao(*FJanela));
}
