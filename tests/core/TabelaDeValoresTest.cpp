// The table of values: its rows against the engine and against hand values,
// the range it starts with (bounded whatever the parameters), the rows inside
// a region, and the messages for a range typed badly.

#include "TabelaDeValores.h"

#include "Exceptions.h"
#include "Fabrica.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

namespace {

// Finds the page by its command text and builds its distribution from it; parameters a page does
// not read default to 0.
std::unique_ptr<TVerdadeira> Cria(const char* comando, Real p1, Real p2 = 0, Real p3 = 0)
{
    return CriaVerdadeira(*PaginaDoComando(comando), p1, p2, p3);
}

// Each value of the row is the engine's at the row's point.
void ConfereComOMotor(const TTabelaDeValores& tabela, std::int64_t i)
{
    // The row is compared exactly, not within a tolerance, so the table must ask the
    // distribution's own Densidade, Acumulada and Cauda at the row's point rather than work the
    // values out again.
    const TVerdadeira& v = tabela.Verdadeira();
    const TLinhaDaTabela linha = tabela.Linha(i);
    SCOPED_TRACE(static_cast<double>(linha.Ponto));
    // The point must be Inicio + i × Passo, computed in Real for each i. A table that walked by
    // adding Passo row after row would drift from this and fail the exact comparison.
    EXPECT_EQ(linha.Ponto, tabela.Faixa().Inicio + static_cast<Real>(i) * tabela.Faixa().Passo);
    EXPECT_EQ(linha.Valores[0].Valor, v.Densidade(linha.Ponto));
    EXPECT_EQ(linha.Valores[1].Valor, v.Acumulada(linha.Ponto));
    EXPECT_EQ(linha.Valores[2].Valor, v.Cauda(linha.Ponto));
    for (const TValorDaTabela& valor : linha.Valores)
        EXPECT_EQ(valor.Falha, "");
}

} // namespace

TEST(TabelaDeValores, DiscreteRowsAreTheMassAndBothTails)
{
    const auto poisson = Cria("poisson", 2);
    // The range is {Inicio, Passo, Linhas}: rows at 0, 1 and 2.
    const TTabelaDeValores tabela(*poisson, {0, 1, 3});
    // e^-2 (1, 1, 2) against the masses, 1, 3 and 5 e^-2 against P(X <= k).
    const Real massas[] = {0.1353352832366126918939994949724844L, 0.2706705664732253837879989899449688L,
                           0.2706705664732253837879989899449688L};
    const Real acumuladas[] = {0.1353352832366126918939994949724844L, 0.4060058497098380756819984849174532L,
                               0.6766764161830634594699974748624220L};
    for (std::int64_t k = 0; k < 3; ++k) {
        const TLinhaDaTabela linha = tabela.Linha(k);
        EXPECT_EQ(linha.Ponto, k);
        EXPECT_NEAR(linha.Valores[0].Valor, massas[k], 1e-18L);
        EXPECT_NEAR(linha.Valores[1].Valor, acumuladas[k], 1e-18L);
        // The third value is 1 − F, so the tail is P(X > k), not P(X ≥ k). At k = 1 it is 1 −
        // 3e^-2 ≈ 0.594.
        EXPECT_NEAR(linha.Valores[2].Valor, 1 - acumuladas[k], 1e-18L);
    }

    const auto binomial = Cria("binomial", 20, 0.3L);
    // The whole default range of Binomial(20; 0.3), row by row.
    const TTabelaDeValores padrao(*binomial, FaixaPadrao(*binomial));
    for (std::int64_t i = 0; i < padrao.Linhas(); ++i)
        ConfereComOMotor(padrao, i);
}

TEST(TabelaDeValores, ContinuousRowsStepFromTheStart)
{
    const auto exponencial = Cria("exponencial", 2);
    const TTabelaDeValores tabela(*exponencial, {0.5L, 1.5L, 3});
    // Row 1 stands at 0.5 + 1 × 1.5 = 2. The expected values are e^-1/2, 1 − e^-1 and e^-1, which
    // is the exponential with mean 2 at x = 2.
    const TLinhaDaTabela x2 = tabela.Linha(1);
    EXPECT_EQ(x2.Ponto, 2);
    EXPECT_NEAR(x2.Valores[0].Valor, 0.1839397205857211607977618850807304L, 1e-18L);
    EXPECT_NEAR(x2.Valores[1].Valor, 0.6321205588285576784044762298385391L, 1e-18L);
    EXPECT_NEAR(x2.Valores[2].Valor, 0.3678794411714423215955237701614609L, 1e-18L);
    for (std::int64_t i = 0; i < 3; ++i)
        ConfereComOMotor(tabela, i);

    // Far in the tail the values keep their logarithms.
    const auto normal = Cria("normal", 0, 1);
    // At 151 the density is e^-11401.4, below the smallest long double, so Valor is 0. Ln is
    // −151²/2 − ln √(2π) = −11400.5 − 0.9189 = −11401.4189.
    const TLinhaDaTabela longe = TTabelaDeValores(*normal, {151, 1, 1}).Linha(0);
    EXPECT_EQ(longe.Valores[0].Valor, 0);
    EXPECT_NEAR(longe.Valores[0].Ln, -11401.41893853320467274178032973640562L, 1e-9L);
    // F rounds to exactly 1 and the tail to 0, but the tail's Ln must still match the engine's
    // LnCauda.
    EXPECT_EQ(longe.Valores[1].Valor, 1);
    EXPECT_EQ(longe.Valores[2].Valor, 0);
    EXPECT_NEAR(longe.Valores[2].Ln, normal->LnCauda(151), 1e-9L);
}

TEST(TabelaDeValores, AMillionValuesAreReadOneRowAtATime)
{
    const auto uniforme = Cria("uniforme-discreta", 0, 999999);
    // "0" to "999999" holds one million whole numbers, one row each. Linha reaches the last one
    // directly.
    const TTabelaDeValores tabela(*uniforme, FaixaDiscreta("0", "999999"));
    ASSERT_EQ(tabela.Linhas(), 1000000);
    const TLinhaDaTabela ultima = tabela.Linha(999999);
    EXPECT_EQ(ultima.Ponto, 999999);
    EXPECT_NEAR(ultima.Valores[0].Valor, 1e-6L, 1e-24L);
    // At the last value of the support F is exactly 1 and the tail exactly 0.
    EXPECT_EQ(ultima.Valores[1].Valor, 1);
    EXPECT_EQ(ultima.Valores[2].Valor, 0);
}

TEST(FaixaPadrao, DiscreteHoldsAllButATenThousandth)
{
    const struct {
        const char* Comando;
        Real P1, P2, P3;
    } casos[] = {
        {"binomial", 20, 0.3L, 0},
        {"poisson", 2, 0, 0},
        {"poisson", 1e6L, 0, 0},
        {"geometrica", 0.01L, 0, 0},
        {"binomial-negativa", 5, 0.4L, 0},
        {"hipergeometrica", 50, 10, 20},
        {"uniforme-discreta", 0, 999999, 0},
    };
    // The list mixes small supports with very wide ones (Poisson with mean 1e6, a million uniform
    // values) and a parameter the all-tail geometric page reads as its probability.
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.Comando) + " " + std::to_string(static_cast<double>(c.P1)));
        const auto v = Cria(c.Comando, c.P1, c.P2, c.P3);
        const TFaixaDaTabela faixa = FaixaPadrao(*v);
        ASSERT_GE(faixa.Linhas, 1);
        // With Passo 1 the last row is Inicio + Linhas − 1.
        const Real fim = faixa.Inicio + static_cast<Real>(faixa.Linhas - 1);
        EXPECT_EQ(faixa.Passo, 1);
        // The mass left out below the first row and above the last row together stays within 1e-4.
        EXPECT_LE(v->Acumulada(faixa.Inicio - 1) + v->Cauda(fim), 1e-4L);
        // Not much wider than needed: each end's own tail is near 5e-5.
        EXPECT_GT(v->Acumulada(faixa.Inicio) + v->Cauda(fim - 1), 5e-5L);
    }
}

TEST(FaixaPadrao, ContinuousStepsThroughTheBody)
{
    const struct {
        const char* Comando;
        Real P1, P2;
        Real Inicio, Passo;
        std::int64_t Linhas;
    } casos[] = {
        // Quantiles 1e-4 and 19.8: steps of 1 from 0.
        {"exponencial", 2, 0, 0, 1, 21},
        // -3.89 to 3.89: steps of 0,5 from -4.
        {"normal", 0, 1, -4, 0.5L, 17},
        // The heavy tails of t(1) cut at ten interquartile ranges: -21 to 21.
        {"t", 1, 0, -25, 5, 11},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Comando);
        const TFaixaDaTabela faixa = FaixaPadrao(*Cria(c.Comando, c.P1, c.P2));
        EXPECT_EQ(faixa.Inicio, c.Inicio);
        EXPECT_EQ(faixa.Passo, c.Passo);
        EXPECT_EQ(faixa.Linhas, c.Linhas);
    }
}

// Start-up (all-zero) parameters where a page takes them, point masses and
// distributions without mass or beyond any list: a bounded range, or a
// message, never a runaway.
TEST(FaixaPadrao, IsBoundedWhateverTheParameters)
{
    for (const TPagina& pagina : Paginas()) {
        std::unique_ptr<TVerdadeira> v;
        try {
            // Pages that refuse all-zero parameters throw and are skipped. Every page that accepts
            // them must give between 1 and 100 rows.
            v = CriaVerdadeira(pagina, 0, 0, 0);
        } catch (const Exception&) {
            continue;
        }
        SCOPED_TRACE(pagina.Comando);
        const TFaixaDaTabela faixa = FaixaPadrao(*v);
        EXPECT_GE(faixa.Linhas, 1);
        EXPECT_LE(faixa.Linhas, 100);
    }

    const struct {
        const char* Comando;
        Real P1, P2;
        Real Inicio;
        std::int64_t Linhas;
    } casos[] = {
        // All the mass on n.
        {"binomial", 10, 1, 10, 1},
        {"binomial", 10, 0, 0, 1},
        // No success ever: the first values, each with mass 0.
        {"geometrica", 0, 0, 0, 11},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Comando);
        const TFaixaDaTabela faixa = FaixaPadrao(*Cria(c.Comando, c.P1, c.P2));
        EXPECT_EQ(faixa.Inicio, c.Inicio);
        EXPECT_EQ(faixa.Linhas, c.Linhas);
    }
    // 1e15 ± 1.2e8: the ten million values around the middle.
    const TFaixaDaTabela larga = FaixaPadrao(*Cria("poisson", 1e15L));
    // The Poisson's 5e-5 tails lie about 3.89 × √1e15 ≈ 1.23e8 from the mean, more rows than the
    // table allows. The range is capped at MaximoDeLinhas and must stay centred within 10 of the
    // mean.
    EXPECT_EQ(larga.Linhas, MaximoDeLinhas);
    EXPECT_NEAR(larga.Inicio + MaximoDeLinhas / 2, 1e15L, 10);

    const auto semMassa = Cria("geometrica", 0);
    // Row 10 is the last of the 11 rows of the geometric with probability 0. Its mass is 0 and its
    // tail is 1: no row carries any of the mass.
    const TLinhaDaTabela zero = TTabelaDeValores(*semMassa, FaixaPadrao(*semMassa)).Linha(10);
    EXPECT_EQ(zero.Valores[0].Valor, 0);
    EXPECT_EQ(zero.Valores[2].Valor, 1);

    try {
        // Poisson(1e30) has values past 1E18, so FaixaPadrao must throw. Returning normally is
        // itself the failure.
        FaixaPadrao(*Cria("poisson", 1e30L));
        ADD_FAILURE() << "a list beyond 1E18 was accepted";
    } catch (const Exception& falha) {
        EXPECT_EQ(falha.Message(),
                  "Tabela: Os valores desta distribuição passam de 1E18, além do que a tabela lista um a um");
    }
}

TEST(TabelaDeValores, RowsInsideTheRegion)
{
    const auto binomial = Cria("binomial", 20, 0.3L);
    // Rows 0 to 20, one per value. Character i of each pattern below says whether row i lies in
    // the region.
    const TTabelaDeValores tabela(*binomial, {0, 1, 21});
    const struct {
        TTipoProbabilidade Tipo;
        Real A, B;
        const char* Dentro;
    } casos[] = {
        {TTipoProbabilidade::AteA, 3, 0, "111100000000000000000"},
        {TTipoProbabilidade::AntesDeA, 3, 0, "111000000000000000000"},
        {TTipoProbabilidade::DesdeA, 18, 0, "000000000000000000111"},
        {TTipoProbabilidade::AlemDeA, 18, 0, "000000000000000000011"},
        {TTipoProbabilidade::EntreAeB, 5, 7, "000001110000000000000"},
        {TTipoProbabilidade::ForaDeAeB, 2, 18, "110000000000000000011"},
    };
    for (const auto& c : casos) {
        const std::vector<TFaixa> regiao = CalculaProbabilidade(*binomial, c.Tipo, c.A, c.B).Faixas;
        std::string dentro;
        for (std::int64_t i = 0; i < tabela.Linhas(); ++i)
            dentro += tabela.NaRegiao(i, regiao) ? '1' : '0';
        EXPECT_EQ(dentro, c.Dentro) << static_cast<int>(c.Tipo);
    }

    const auto exponencial = Cria("exponencial", 2);
    // Rows at 0, 0.5, …, 2.5. The region up to 1 holds the first three, the row at x = 1 included.
    const TTabelaDeValores continua(*exponencial, {0, 0.5L, 6});
    const std::vector<TFaixa> ate1 = CalculaProbabilidade(*exponencial, TTipoProbabilidade::AteA, 1, 0).Faixas;
    std::string dentro;
    for (std::int64_t i = 0; i < continua.Linhas(); ++i)
        dentro += continua.NaRegiao(i, ate1) ? '1' : '0';
    EXPECT_EQ(dentro, "111000");
}

TEST(FaixaDaTabela, TypedRangesAndTheirMessages)
{
    // Blanks around a field are allowed: −2 to 3 is 6 rows.
    const TFaixaDaTabela discreta = FaixaDiscreta(" -2 ", "3");
    EXPECT_EQ(discreta.Inicio, -2);
    EXPECT_EQ(discreta.Linhas, 6);
    const TFaixaDaTabela continua = FaixaContinua("-1", "0.25", "9");
    EXPECT_EQ(continua.Inicio, -1);
    EXPECT_EQ(continua.Passo, 0.25L);
    EXPECT_EQ(continua.Linhas, 9);

    struct CasoErrado {
        const char* Campos[3];
        const char* Mensagem;
    };
    // Each case must throw this exact message. "0" to "10000000" is 10000001 values, one past the
    // maximum, and "2E18" passes the 1E18 bound.
    const CasoErrado discretas[] = {
        {{"", "3"}, "Tabela: O valor de De é inválido"},
        {{"0", "x"}, "Tabela: O valor de Até é inválido"},
        {{"0.5", "3"}, "Tabela: De deve ser um número inteiro"},
        {{"0", "2E18"}, "Tabela: Até deve estar entre -1E18 e 1E18"},
        {{"5", "4"}, "Tabela: Até deve ser maior ou igual a De"},
        {{"0", "10000000"}, "Tabela: A faixa de De a Até passa de 10000000 valores, o máximo de linhas da tabela"},
    };
    const CasoErrado continuas[] = {
        {{"a", "1", "10"}, "Tabela: O valor de Início é inválido"},
        {{"0", "", "10"}, "Tabela: O valor de Passo é inválido"},
        {{"0", "0", "10"}, "Tabela: Passo deve ser maior que zero"},
        {{"0", "-1", "10"}, "Tabela: Passo deve ser maior que zero"},
        {{"0", "1", "dez"}, "Tabela: O valor de Linhas é inválido"},
        {{"0", "1", "0"}, "Tabela: Linhas deve ser um número inteiro de 1 a 10000000"},
        {{"0", "1", "2.5"}, "Tabela: Linhas deve ser um número inteiro de 1 a 10000000"},
        {{"0", "1", "10000001"}, "Tabela: Linhas deve ser um número inteiro de 1 a 10000000"},
        {{"1E4932", "1E4932", "2"}, "Tabela: O último x da tabela passa do maior número real"},
        // 1E20 + 1 is 1E20 again: every row would stand at one x.
        {{"1E20", "1", "10"}, "Tabela: Passo é pequeno demais para separar os valores de x"},
    };
    for (const auto& c : discretas) {
        try {
            // A call that returns instead of throwing is reported with the message it should have
            // thrown.
            FaixaDiscreta(c.Campos[0], c.Campos[1]);
            ADD_FAILURE() << c.Mensagem;
        } catch (const Exception& falha) {
            EXPECT_EQ(falha.Message(), c.Mensagem);
        }
    }
    for (const auto& c : continuas) {
        try {
            FaixaContinua(c.Campos[0], c.Campos[1], c.Campos[2]);
            ADD_FAILURE() << c.Mensagem;
        } catch (const Exception& falha) {
            EXPECT_EQ(falha.Message(), c.Mensagem);
        }
    }
}
