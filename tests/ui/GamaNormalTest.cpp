// The Gama and Normal pages, driven through the window as the user drives
// them.

#include "Paginas.h"

// The page change builds the distribution from zeros only for its names.
INSTANTIATE_TEST_SUITE_P(GamaNormal, RotulosDaPagina,
                         testing::Values(Rotulos{Gama, {"Alfa", "Beta"}, "f(x): Densidade"},
                                         Rotulos{Normal, {"Média", "Desvio Padrão"}, "f(x): Densidade"}));

// A failed calculation leaves the page's initial results, 0 and 0, on view.
INSTANTIATE_TEST_SUITE_P(
    GamaNormal, CalculoNaPagina,
    testing::Values(
        Calculo{Gama, "2", {"2", "3"}, "", "0,1141", "0,1443"},
        Calculo{Gama, "1", {"0,5", "2"}, "", "0,2420", "0,6827"},
        Calculo{Gama, "0", {"0", "3"}, "Gama: Probabilidade deve ser maior que zero.", "0", "0"},
        Calculo{Gama, "1", {"-2", "3"}, "Gama: Parâmetro alfa deve ser maior que zero.", "0", "0"},
        Calculo{Gama, "1", {"2", "0"}, "Gama: Parâmetro beta deve ser maior que zero.", "0", "0"},
        // F is 1, but e^(LnGama(2) + 20000) is beyond the range.
        Calculo{Gama, "20000", {"2", "1"}, "Floating point overflow.", "0", "0"},
        Calculo{Gama, "1", {"1E-20", "1"}, "Floating point division by zero.", "0", "0"},
        // Shapes at which the series would hang or pass 1.
        Calculo{Gama, "1E20", {"1E20", "1"}, "", "0,00000000003989", "0,50000000001330", 14},
        Calculo{Gama, "1", {"1,1E-11", "1"}, "", "0,00000000000405", "1,00000000000000", 14},
        Calculo{Gama, "1E-320", {"1E-12", "1E4640"},
                "Gama: Densidade grande demais, pois x/beta está muito próximo de zero e alfa é menor que um.", "0",
                "0"},

        Calculo{Normal, "1,96", {"0", "1"}, "", "0,0584", "0,9750"},
        Calculo{Normal, "0", {"0", "1"}, "", "0,3989", "0,5000"},
        Calculo{Normal, "13", {"10", "4"}, "", "0,0753", "0,7734"},
        // e^u off the whole-exponent path underflows far below a double.
        Calculo{Normal, "150,5", {"0", "1"}, "", "0,0000", "1,0000"},
        Calculo{Normal, "160", {"0", "1"}, "Floating point overflow.", "0", "0"},
        Calculo{Normal, "-3", {"-3", "0"}, "Normal: Parâmetro desvio padrão deve ser maior que zero.", "0", "0"}));
