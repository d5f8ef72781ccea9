#include "Poisson.h"

#include <benchmark/benchmark.h>

// The last x whose factorial is counted: 1755 terms.
static void PoissonXLimite(benchmark::State& state)
{
    const TPoisson d(2);
    for (auto _ : state)
        benchmark::DoNotOptimize(d.Acumulada(1754));
}
BENCHMARK(PoissonXLimite)->Unit(benchmark::kMillisecond);

// The largest x: the sum fails at k = 1755.
static void PoissonXMaximo(benchmark::State& state)
{
    const TPoisson d(2);
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(d.Acumulada(2147483647));
        } catch (const std::exception&) {
        }
    }
}
BENCHMARK(PoissonXMaximo)->Unit(benchmark::kMillisecond);
