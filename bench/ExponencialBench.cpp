/*
 * Times the exponential's F with parameter 2 at x 3.5.
 */
#include "Exponencial.h"

#include <benchmark/benchmark.h>

static void Exponencial(benchmark::State& state)
{
    const TExponencial d(2);
    for (auto _ : state)
        benchmark::DoNotOptimize(d.Acumulada(3.5L));
}
BENCHMARK(Exponencial);
