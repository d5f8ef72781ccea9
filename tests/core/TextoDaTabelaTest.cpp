// The table as text: its cells as the window shows them, and a block of it
// with its header line for the clipboard and for a CSV file, in both
// regional number formats.

#include "TextoDaTabela.h"

#include "Exceptions.h"
#include "Fabrica.h"
#include "NumberText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

std::unique_ptr<TVerdadeira> Cria(const char* comando, Real p1, Real p2 = 0)
{
    return CriaVerdadeira(*PaginaDoComando(comando), p1, p2, 0);
}

} // namespace

TEST(TextoDaTabela, CellsAtTheDigitsAskedAndBelowTheRange)
{
    SetDecimalSeparator(',');
    const auto normal = Cria("normal", 0, 1);
    const TLinhaDaTabela longe = TTabelaDeValores(*normal, {151, 1, 1}).Linha(0);
    EXPECT_EQ(TextoDaCelula(longe, 0, false, 10), "151");
    EXPECT_EQ(TextoDaCelula(longe, 1, false, 10), "2,670970724E-4952");
    EXPECT_EQ(TextoDaCelula(longe, 2, false, 10), "1");
    EXPECT_EQ(TextoDaCelula(longe, 3, false, 4), "1,769E-4954");

    // 0,1 three times is not 0,3 in binary; at ten digits it reads as 0,3.
    const TLinhaDaTabela terceira = TTabelaDeValores(*normal, {0, 0.1L, 4}).Linha(3);
    EXPECT_EQ(TextoDaCelula(terceira, 0, false, 10), "0,3");
    EXPECT_EQ(TextoDaCelula(terceira, 1, false, 3), "0,381");

    // A discrete point keeps every digit, whatever the digits asked.
    const auto poisson = Cria("poisson", 1e15L);
    EXPECT_EQ(TextoDaCelula(TTabelaDeValores(*poisson, {1e15L + 1, 1, 1}).Linha(0), 0, true, 3), "1000000000000001");

    // Gama with shape below 1 has no finite density at 0.
    const auto gama = Cria("gama", 0.5L, 1);
    EXPECT_EQ(TextoDaCelula(TTabelaDeValores(*gama, {0, 1, 1}).Linha(0), 1, false, 10), "∞");
}

TEST(TextoDaTabela, BlocksWithTheirHeaderInEitherRegionalFormat)
{
    const auto poisson = Cria("poisson", 2);
    const TTabelaDeValores tabela(*poisson, {0, 1, 3});
    const struct {
        char Decimal;
        char Separador;
        TTrechoDaTabela Trecho;
        const char* Texto;
    } casos[] = {
        {',',
         ';',
         {0, 2, 0, 3},
         "k;P(X = k);P(X ≤ k);P(X > k)\n"
         "0;0,1353352832;0,1353352832;0,8646647168\n"
         "1;0,2706705665;0,4060058497;0,5939941503\n"
         "2;0,2706705665;0,6766764162;0,3233235838\n"},
        {'.',
         ',',
         {0, 2, 0, 3},
         "k,P(X = k),P(X ≤ k),P(X > k)\n"
         "0,0.1353352832,0.1353352832,0.8646647168\n"
         "1,0.2706705665,0.4060058497,0.5939941503\n"
         "2,0.2706705665,0.6766764162,0.3233235838\n"},
        // A block from the middle, tab-separated as the clipboard takes it.
        {',',
         '\t',
         {1, 2, 2, 3},
         "P(X ≤ k)\tP(X > k)\n"
         "0,4060058497\t0,5939941503\n"
         "0,6766764162\t0,3233235838\n"},
    };
    for (const auto& c : casos) {
        SetDecimalSeparator(c.Decimal);
        if (c.Separador != '\t') {
            EXPECT_EQ(SeparadorDoCsv(), c.Separador);
        }
        EXPECT_EQ(TextoDaTabela(tabela, c.Trecho, c.Separador, 10), c.Texto);
    }

    SetDecimalSeparator(',');
    const auto exponencial = Cria("exponencial", 2);
    EXPECT_EQ(TextoDaTabela(TTabelaDeValores(*exponencial, {0.5L, 1.5L, 2}), {0, 1, 0, 3}, ';', 4),
              "x;f(x);F(x);1 − F(x)\n"
              "0,5;0,3894;0,2212;0,7788\n"
              "2;0,1839;0,6321;0,3679\n");
}

TEST(TextoDaTabela, RefusesMoreRowsThanItCopiesAtOnce)
{
    const auto uniforme = Cria("uniforme-discreta", 0, 999999);
    const TTabelaDeValores tabela(*uniforme, {0, 1, 1000000});
    const std::string limite = TextoDaTabela(tabela, {0, MaximoDeLinhasCopiadas - 1, 0, 0}, ';', 10);
    EXPECT_EQ(std::count(limite.begin(), limite.end(), '\n'), MaximoDeLinhasCopiadas + 1);
    try {
        TextoDaTabela(tabela, {0, 999999, 0, 3}, ';', 10);
        ADD_FAILURE() << "a million rows were copied";
    } catch (const Exception& falha) {
        EXPECT_EQ(falha.Message(), "Tabela: São 1000000 linhas; copie ou salve até 100000 de cada vez, selecionando "
                                   "menos linhas ou estreitando a faixa");
    }
}
