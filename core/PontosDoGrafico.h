#pragma once

// What the analysis chart draws, computed from the true values alone so it
// can be checked by its data. Qt-free.
//
// The range holds all but 1e-4 of the probability, cut at ten interquartile
// ranges beyond the quartiles so that a heavy tail (t with one degree of
// freedom, F with a small d1) leaves the body in view, and widened to the
// marks that lie near it; a mark far beyond is named in the note instead.
// Continuous: the density sampled over that range, with vertical edges where
// the support ends; points where the density is infinite are left out and named
// in the note. Discrete: one bar per value while at most MaximoDeBarras
// values are in range; beyond that a step outline with one step per group of
// values, as high as the largest mass in the group, so no peak is lost.

#include "Consulta.h"
#include "Verdadeira.h"

#include <string>
#include <vector>

struct TPonto {
    double X;
    double Y;
};

// A point marked on the axis: x, a, b, a quantile.
struct TMarca {
    std::string Nome;
    Real Posicao;
};

// A mark as drawn: its place on the chart's axis.
struct TMarcaDesenhada {
    std::string Nome;
    double X;
};

struct TPontosDoGrafico {
    // The ranges of the axes.
    double Inicio = 0;
    double Fim = 1;
    double Topo = 1;
    // The outline of the whole area under the density or the masses.
    std::vector<TPonto> Curva;
    // The outline of the shaded part: each stretch begins and ends on the
    // axis, so the area between stretches is empty.
    std::vector<TPonto> Sombra;
    // Discrete: the outlines are made of level steps and upright edges only.
    bool Degraus = false;
    // The cumulative view: Curva is the graph of F, drawn as a line, and the
    // region's probability is read on the F axis as the bands in Niveis.
    bool Acumulada = false;
    std::vector<std::pair<double, double>> Niveis;
    // The approximating normal's density (its F in the cumulative view),
    // drawn as a line over the rest, and its name for the legend; empty
    // where none is shown.
    std::vector<TPonto> Aproximacao;
    std::string NomeDaAproximacao;
    // The marks inside the range, in the order given.
    std::vector<TMarcaDesenhada> Marcas;
    // Empty, or what the picture leaves out or simplifies.
    std::string Nota;
};

inline constexpr int MaximoDeBarras = 1000;

TPontosDoGrafico CalculaPontos(const TVerdadeira& verdadeira, const std::vector<TFaixa>& sombra,
                               const std::vector<TMarca>& marcas);

