#include "Binomial.h"

#include <benchmark/benchmark.h>

// Every coefficient counted: 1755 terms.
static void BinomialNContado(benchmark::State& state)
{
    const TBinomial d(1754, 0.5L);
    for (auto _ : state)
        benchmark::DoNotOptimize(d.Acumulada(1754));
}
BENCHMARK(BinomialNContado)->Unit(benchmark::kMillisecond);

// The largest x, with no failure in the tail.
static void BinomialXMaximoSemFalha(benchmark::State& state)
{
    const TBinomial d(1754, 1e-9L);
    for (auto _ : state)
        benchmark::DoNotOptimize(d.Acumulada(2147483647));
}
BENCHMARK(BinomialXMaximoSemFalha)->Unit(benchmark::kMillisecond);

// The largest x, with the first failure of the tail near its end.
static void BinomialXMaximoFalhaTardia(benchmark::State& state)
{
    const TBinomial d(1754, 5.3e-6L);
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(d.Acumulada(2147483647));
        } catch (const std::exception&) {
        }
    }
}
BENCHMARK(BinomialXMaximoFalhaTardia)->Unit(benchmark::kMillisecond);

// Beyond the counting limit.
static void BinomialNMaximo(benchmark::State& state)
{
    const TBinomial d(2147483647, 0.5L);
    for (auto _ : state)
        benchmark::DoNotOptimize(d.Acumulada(1073741823));
}
BENCHMARK(BinomialNMaximo)->Unit(benchmark::kMillisecond);
