// The Binomial, Binomial Negativa and Poisson pages, driven through the window.

#include "Janela.h"

#include <QLabel>

namespace {

constexpr int Binomial = 7;
constexpr int BinomialNegativa = 8;
constexpr int Poisson = 10;

struct CasoDePagina {
    int Pagina;
    const char* X;
    std::vector<QString> Parametros;
    const char* Mensagem;
    const char* FDP;
    const char* FPA;
};

void PrintTo(const CasoDePagina& caso, std::ostream* saida)
{
    *saida << "page " << caso.Pagina << ", x '" << caso.X << "'";
    for (const QString& parametro : caso.Parametros)
        *saida << ", '" << parametro.toStdString() << "'";
}

class CalculoDeContagem : public Janela, public testing::WithParamInterface<CasoDePagina> {};

// A failed calculation leaves the results it found ("0") on view.
TEST_P(CalculoDeContagem, ShowsTheResultsOrTheFailure)
{
    const CasoDePagina caso = GetParam();
    EscolhePagina(caso.Pagina);
    EXPECT_EQ(Calcula(caso.X, caso.Parametros), caso.Mensagem);
    EXPECT_EQ(Texto("EFDP"), caso.FDP);
    EXPECT_EQ(Texto("EFPA"), caso.FPA);
}

INSTANTIATE_TEST_SUITE_P(
    Janela, CalculoDeContagem,
    testing::Values(
        CasoDePagina{Binomial, "5", {"10", "0,5"}, "", "0,2461", "0,6230"},
        CasoDePagina{Binomial, "5", {"10,0", "0,5"}, "", "0,2461", "0,6230"},
        CasoDePagina{Binomial, "1000", {"2000", "0,5"}, "", "0,0178", "0,5089"},
        CasoDePagina{Binomial, "2000", {"2000", "0,5"}, "", "0,0000", "1,0000"},
        CasoDePagina{Binomial, "6", {"5", "1"}, "Floating point division by zero.", "0", "0"},
        CasoDePagina{Binomial, "2147483647", {"10", "0,5"}, "Floating point overflow.", "0", "0"},
        CasoDePagina{Binomial, "3", {"0", "0,5"}, "Binomial: Parâmetro n deve ser maior que 0.", "0", "0"},
        CasoDePagina{Binomial, "3", {"1E400", "0,5"}, "Floating point overflow.", "0", "0"},
        CasoDePagina{Binomial, "3", {"10000000000", "0,5"}, "'10000000000' is not a valid integer value.", "0", "0"},
        CasoDePagina{BinomialNegativa, "2", {"3", "0,5"}, "", "0,1875", "0,5000"},
        CasoDePagina{BinomialNegativa, "5000", {"1", "0,001"}, "", "0,0000", "0,9933"},
        CasoDePagina{BinomialNegativa, "-1", {"0", "1,2"},
                     "Binomial Negativa: Probabilidade deve ser maior ou igual a zero.", "0", "0"},
        CasoDePagina{Poisson, "2", {"2"}, "", "0,2707", "0,6767"},
        CasoDePagina{Poisson, "1755", {"2"}, "Floating point division by zero.", "0", "0"},
        CasoDePagina{Poisson, "1", {"0"}, "Poisson: Parâmetro média deve ser maior que 0.", "0", "0"}));

TEST_F(Janela, CountingPagesNameTheirParameters)
{
    EscolhePagina(Binomial);
    EXPECT_EQ(Controle<QLabel>("LPar1")->text(), "n");
    EXPECT_EQ(Controle<QLabel>("LPar2")->text(), "p");
    EXPECT_TRUE(Campo("EPar2")->isVisible());
    EXPECT_FALSE(Campo("EPar3")->isVisible());
    EscolhePagina(BinomialNegativa);
    EXPECT_EQ(Controle<QLabel>("LPar1")->text(), "n");
    EXPECT_EQ(Controle<QLabel>("LPar2")->text(), "p");
    EscolhePagina(Poisson);
    EXPECT_EQ(Controle<QLabel>("LPar1")->text(), "Média");
    EXPECT_FALSE(Campo("EPar2")->isVisible());
    EXPECT_EQ(Controle<QLabel>("LFDP")->text(), "f(x): Massa");
}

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

} // namespace
