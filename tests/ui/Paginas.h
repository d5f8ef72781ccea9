#pragma once

// Scenarios shared by the pages: the labels a page shows, and one calculation
// typed and clicked through, with its message or its two results.

#include "Janela.h"

#include <ostream>
#include <vector>

// The pages by index, in the order of the tabs.
enum IndiceDaPagina : int {
    Exponencial, Gama, LogLogistic, Normal, Triangular, Uniforme, Weibull,
    Binomial, BinomialNegativa, Geometrica, Poisson, UniformeDiscreta,
    Student, QuiQuadrado, Snedecor, LogNormal, Beta, Hipergeometrica,
};

// The labels a page shows for its parameters, in order, and its f(x) caption.
struct Rotulos {
    IndiceDaPagina Pagina;
    std::vector<QString> Parametros;
    const char* LegendaDeF;
};

void PrintTo(const Rotulos& caso, std::ostream* saida);

class RotulosDaPagina : public Janela, public testing::WithParamInterface<Rotulos> {};

// One calculation at the given precision: the message it shows, if any, and
// the two results on view afterwards (a failure leaves the earlier ones).
struct Calculo {
    IndiceDaPagina Pagina;
    const char* X;
    std::vector<QString> Parametros;
    const char* Mensagem;
    const char* FDP;
    const char* FPA;
    int Precisao = 4;
};

void PrintTo(const Calculo& caso, std::ostream* saida);

class CalculoNaPagina : public Janela, public testing::WithParamInterface<Calculo> {};
