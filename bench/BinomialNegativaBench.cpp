/*
 * Times the negative binomial's cumulative sum in two cases: the costliest sum within the counting
 * limit, and the largest int32 x.
 */
#include "BinomialNegativa.h"

#include <benchmark/benchmark.h>

// The costliest sum within the counting limit (n + x - 1 = 1754).
static void BinomialNegativaContada(benchmark::State& state)
{
    const TBinomialNegativa d(586, 0.5L);
    for (auto _ : state)
        benchmark::DoNotOptimize(d.Acumulada(1169));
}
BENCHMARK(BinomialNegativaContada)->Unit(benchmark::kMillisecond);

// n 1 and p 1e-9, with x at 2147483647.
static void BinomialNegativaXMaximo(benchmark::State& state)
{
    const TBinomialNegativa d(1, 1e-9L);
    for (auto _ : state)
        benchmark::DoNotOptimize(d.Acumulada(2147483647));
}
BENCHMARK(BinomialNegativaXMaximo)->Unit(benchmark::kMillisecond);
