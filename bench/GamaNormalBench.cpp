#include "Gama.h"
#include "Normal.h"

#include <benchmark/benchmark.h>

#include <iterator>

// F and f over a spread of inputs: quick and slow convergence of the series
// and the continued fraction, the step limit handing over to the regularized
// gamma of the numerical kernels, and the extreme shapes that go straight to
// Boost.

namespace {

struct Caso {
    const char* nome;
    Real p1;
    Real p2;
    Real x;
};

const Caso CasosGama[] = {
    {"alfa 2, beta 3, x 2 (series)", 2, 3, 2},
    {"alfa 2, beta 3, x 5 (continued fraction)", 2, 3, 5},
    {"alfa 0.5, beta 1, x 0.5", 0.5L, 1, 0.5L},
    {"alfa 1e4, x = alfa", 1e4L, 1, 1e4L},
    {"alfa 1e6, x = alfa - 1 sd", 1e6L, 1, 1e6L - 1e3L},
    {"alfa 1e8, x = alfa - 1 sd (series)", 1e8L, 1, 1e8L - 1e4L},
    {"alfa 1e8, x = alfa (continued fraction)", 1e8L, 1, 1e8L},
    {"alfa 1e10, x = alfa - 1 sd (step limit)", 1e10L, 1, 1e10L - 1e5L},
    {"alfa 1e10, x = alfa - 1 (step limit)", 1e10L, 1, 9999999999},
    {"alfa 1e10, x = alfa (continued fraction)", 1e10L, 1, 1e10L},
    {"alfa 1e12, x = alfa (Boost gives up)", 1e12L, 1, 1e12L},
    {"alfa 1e12, x = alfa - 1 sd (Boost)", 1e12L, 1, 1e12L - 1e6L},
    {"alfa 1e20, x = alfa (Boost gives up)", 1e20L, 1, 1e20L},
    {"alfa 1e-15, x 0.5 (Boost)", 1e-15L, 1, 0.5L},
};

// The density has no loop on the series' side; beyond a shape of about 1000
// its power x^(alfa-1) overflows there, so the large shapes are Boost's.
const Caso CasosGamaDensidade[] = {
    {"alfa 2, beta 3, x 2", 2, 3, 2},
    {"alfa 0.5, beta 1, x 0.5", 0.5L, 1, 0.5L},
    {"alfa 100, x = alfa", 100, 1, 100},
    {"alfa 1e12, x = alfa (Boost)", 1e12L, 1, 1e12L},
    {"alfa 1e20, x = alfa (Boost)", 1e20L, 1, 1e20L},
    {"alfa 1e-15, x 0.5 (Boost)", 1e-15L, 1, 0.5L},
};

const Caso CasosNormal[] = {
    {"x 0.5", 0, 1, 0.5L},
    {"x 1.96", 0, 1, 1.96L},
    {"x 5", 0, 1, 5},
    {"x 40", 0, 1, 40},
    {"x 150.5", 0, 1, 150.5L},
};

template <class Distribuicao, const Caso* Casos, Real (Distribuicao::*Funcao)(Real) const>
void Mede(benchmark::State& state)
{
    const Caso& caso = Casos[state.range(0)];
    const Distribuicao distribuicao(caso.p1, caso.p2);
    for (auto _ : state)
        benchmark::DoNotOptimize((distribuicao.*Funcao)(caso.x));
    state.SetLabel(caso.nome);
}

constexpr int UltimoGama = std::size(CasosGama) - 1;
constexpr int UltimoGamaDensidade = std::size(CasosGamaDensidade) - 1;
constexpr int UltimoNormal = std::size(CasosNormal) - 1;

} // namespace

BENCHMARK(Mede<TGama, CasosGama, &TGama::Acumulada>)
    ->Name("GamaAcumulada")
    ->DenseRange(0, UltimoGama)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(Mede<TGama, CasosGamaDensidade, &TGama::Densidade>)
    ->Name("GamaDensidade")
    ->DenseRange(0, UltimoGamaDensidade)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(Mede<TNormal, CasosNormal, &TNormal::Acumulada>)
    ->Name("NormalAcumulada")
    ->DenseRange(0, UltimoNormal)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(Mede<TNormal, CasosNormal, &TNormal::Densidade>)
    ->Name("NormalDensidade")
    ->DenseRange(0, UltimoNormal)
    ->Unit(benchmark::kMicrosecond);
