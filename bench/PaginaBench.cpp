// One Calcular of the main window on the six pages after the classic ones:
// the page's f(x) and F(x) through the page road, as the window and the
// command line take them. Each within a millisecond, the hypergeometric
// near the population of 1e5 included (up to 18 ms when its sums were
// Boost's).
//
// Run one page with --benchmark_filter=Calcular/beta.

#include "Exceptions.h"
#include "Fabrica.h"
#include "NumberText.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

struct Linha {
    const char* Comando;
    Real P1, P2, P3;
    Real X;
};

const Linha Linhas[] = {
    {"t", 7, 0, 0, 2},
    {"t", 1e6L, 0, 0, 10},
    {"qui-quadrado", 3, 0, 0, 2},
    {"qui-quadrado", 1e6L, 0, 0, 1.05e6L},
    {"f", 10, 20, 0, 1.5L},
    {"f", 4, 1e8L, 0, 2},
    {"log-normal", 0, 1, 0, 3},
    {"beta", 2, 3, 0, 0.3L},
    {"beta", 1e6L, 3, 0, 0.999998L},
    {"beta", 1e15L, 3e15L, 0, 0.25000001L},
    {"hipergeometrica", 50, 10, 5, 2},
    {"hipergeometrica", 100000, 50000, 50000, 25000},
    {"hipergeometrica", 100000, 50000, 50000, 24800},
    {"hipergeometrica", 100001, 50000, 50000, 25000},
    {"hipergeometrica", 2147483647, 1073741823, 1073741823, 536850911},
};

// A failure is a finding, reported with its message rather than timed.
void Calcular(benchmark::State& state, const Linha& linha)
{
    const TPagina& pagina = *PaginaDoComando(linha.Comando);
    try {
        ValoresDaPagina(pagina, linha.P1, linha.P2, linha.P3, linha.X);
    } catch (const Exception& falha) {
        state.SkipWithError(falha.what());
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(ValoresDaPagina(pagina, linha.P1, linha.P2, linha.P3, linha.X));
}

const bool Registradas = [] {
    for (const Linha& linha : Linhas) {
        const std::string nome = std::string("Calcular/") + linha.Comando + " " + GeneralText(linha.P1) + " " +
                                 GeneralText(linha.P2) + (linha.P3 != 0 ? " " + GeneralText(linha.P3) : "") +
                                 ", x " + GeneralText(linha.X);
        benchmark::RegisterBenchmark(nome.c_str(), Calcular, linha)->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

} // namespace
