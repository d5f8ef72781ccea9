// The Gama and Normal pages, driven through the window as the user drives
// them.

#include "Janela.h"

#include <QLabel>
#include <QSpinBox>

#include <ostream>
#include <vector>

namespace {

constexpr int Gama = 1;
constexpr int Normal = 3;

// One calculation: the message it shows, or (when none) its two results at
// the given precision.
struct Calculo {
    int Pagina;
    const char* X;
    std::vector<QString> Parametros;
    int Precisao;
    const char* Mensagem;
    const char* FDP;
    const char* FPA;
};

void PrintTo(const Calculo& caso, std::ostream* saida)
{
    *saida << "page " << caso.Pagina << ", x '" << caso.X << "', parameters";
    for (const QString& parametro : caso.Parametros)
        *saida << " '" << parametro.toStdString() << "'";
}

class CalculoGamaNormal : public Janela, public testing::WithParamInterface<Calculo> {};

} // namespace

// The page change builds the distribution from zeros only for its names.
TEST_F(Janela, GamaAndNormalLabelTheirTwoParameters)
{
    const struct {
        int pagina;
        const char* par1;
        const char* par2;
    } paginas[] = {{Gama, "Alfa", "Beta"}, {Normal, "Média", "Desvio Padrão"}};
    for (const auto& p : paginas) {
        EscolhePagina(p.pagina);
        EXPECT_EQ(Controle<QLabel>("LPar1")->text(), p.par1);
        EXPECT_EQ(Controle<QLabel>("LPar2")->text(), p.par2);
        EXPECT_TRUE(Campo("EPar2")->isVisible());
        EXPECT_FALSE(Campo("EPar3")->isVisible());
        EXPECT_EQ(Controle<QLabel>("LFDP")->text(), "f(x): Densidade");
    }
}

TEST_P(CalculoGamaNormal, ShowsTheResultsOrTheMessage)
{
    const Calculo caso = GetParam();
    EscolhePagina(caso.Pagina);
    Controle<QSpinBox>("SEPrecisao")->setValue(caso.Precisao);
    EXPECT_EQ(Calcula(caso.X, caso.Parametros), caso.Mensagem);
    EXPECT_EQ(Texto("EFDP"), caso.FDP);
    EXPECT_EQ(Texto("EFPA"), caso.FPA);
    EXPECT_FALSE(InspecaoDaJanela::TemDistribuicao(*FJanela));
}

// A failed calculation leaves the page's initial results, 0 and 0, on view.
INSTANTIATE_TEST_SUITE_P(
    Janela, CalculoGamaNormal,
    testing::Values(
        Calculo{Gama, "2", {"2", "3"}, 4, "", "0,1141", "0,1443"},
        Calculo{Gama, "1", {"0,5", "2"}, 4, "", "0,2420", "0,6827"},
        Calculo{Gama, "0", {"0", "3"}, 4, "Gama: Probabilidade deve ser maior que zero.", "0", "0"},
        Calculo{Gama, "1", {"-2", "3"}, 4, "Gama: Parâmetro alfa deve ser maior que zero.", "0", "0"},
        Calculo{Gama, "1", {"2", "0"}, 4, "Gama: Parâmetro beta deve ser maior que zero.", "0", "0"},
        // F is 1, but e^(LnGama(2) + 20000) is beyond the range.
        Calculo{Gama, "20000", {"2", "1"}, 4, "Floating point overflow.", "0", "0"},
        Calculo{Gama, "1", {"1E-20", "1"}, 4, "Floating point division by zero.", "0", "0"},
        // Shapes at which the series would hang or pass 1.
        Calculo{Gama, "1E20", {"1E20", "1"}, 14, "", "0,00000000003989", "0,50000000001330"},
        Calculo{Gama, "1", {"1,1E-11", "1"}, 14, "", "0,00000000000405", "1,00000000000000"},
        Calculo{Gama, "1E-320", {"1E-12", "1E4640"}, 4,
                "Gama: Densidade grande demais, pois x/beta está muito próximo de zero e alfa é menor que um.", "0",
                "0"},

        Calculo{Normal, "1,96", {"0", "1"}, 4, "", "0,0584", "0,9750"},
        Calculo{Normal, "0", {"0", "1"}, 4, "", "0,3989", "0,5000"},
        Calculo{Normal, "13", {"10", "4"}, 4, "", "0,0753", "0,7734"},
        // e^u off the whole-exponent path underflows far below a double.
        Calculo{Normal, "150,5", {"0", "1"}, 4, "", "0,0000", "1,0000"},
        Calculo{Normal, "160", {"0", "1"}, 4, "Floating point overflow.", "0", "0"},
        Calculo{Normal, "-3", {"-3", "0"}, 4, "Normal: Parâmetro desvio padrão deve ser maior que zero.", "0", "0"}));
