/*
 * Gives gtest a short name for each page case, and runs the two shared scenarios on every page
 * that instantiates them. The labels test checks which of the three parameter rows are visible and
 * what they say. The calculation test sets the precision, types and calculates one row, then
 * compares the message and both results.
 */
#include "Paginas.h"

#include <QLabel>
#include <QSpinBox>

void PrintTo(const Rotulos& caso, std::ostream* saida)
{
    *saida << "page " << caso.Pagina;
}

void PrintTo(const Calculo& caso, std::ostream* saida)
{
    *saida << "page " << caso.Pagina << ", x '" << caso.X << "', parameters";
    for (const QString& parametro : caso.Parametros)
        *saida << " '" << parametro.toStdString() << "'";
}

TEST_P(RotulosDaPagina, ShowOnlyItsParameters)
{
    const Rotulos caso = GetParam();
    EscolhePagina(caso.Pagina);
    const char* rotulos[] = {"LPar1", "LPar2", "LPar3"};
    const char* campos[] = {"EPar1", "EPar2", "EPar3"};
    for (std::size_t k = 0; k < 3; ++k) {
        // Pairs past the page's parameter count must be hidden, and only the used ones have their
        // caption compared.
        const bool usado = k < caso.Parametros.size();
        EXPECT_EQ(Controle(rotulos[k])->isVisible(), usado) << rotulos[k];
        EXPECT_EQ(Controle(campos[k])->isVisible(), usado) << campos[k];
        if (usado) {
            EXPECT_EQ(Controle<QLabel>(rotulos[k])->text(), caso.Parametros[k]);
        }
    }
    EXPECT_EQ(Controle<QLabel>("LFDP")->text(), caso.LegendaDeF);
}

TEST_P(CalculoNaPagina, ShowsTheResultsOrTheMessage)
{
    const Calculo caso = GetParam();
    EscolhePagina(caso.Pagina);
    Controle<QSpinBox>("SEPrecisao")->setValue(caso.Precisao);
    EXPECT_EQ(Calcula(caso.X, caso.Parametros), caso.Mensagem);
    EXPECT_EQ(Texto("EFDP"), caso.FDP);
    EXPECT_EQ(Texto("EFPA"), caso.FPA);
    EXPECT_FALSE(InspecaoDaJanela::TemDistribuicao(*FJanela));
}
