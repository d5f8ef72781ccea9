#include "Verdadeiras.h"

#include <benchmark/benchmark.h>

#include <cstdint>

// Quantiles of the hypergeometric at the largest population, where a
// standard deviation spans up to some 11600 masses and a tail some 110000:
// each must take under a millisecond, on either tail and in the middle, from
// p near the bottom of the normal range to 1 - 1e-16, with K and n at a
// half, at a small fraction of N and near N.

namespace {

struct Caso {
    std::int32_t Sucessos;
    std::int32_t Retiradas;
};

constexpr std::int32_t Populacao = 2147483647;

constexpr Caso Casos[] = {
    {1073741823, 1073741823}, {1073741823, 100000},       {2147483646, 1073741824}, {100000000, 2000000000},
    {1000, 1000000000},       {21474836, 536870912},      {1932735282, 1610612735},
};

constexpr Real Probabilidades[] = {1e-4900L, 1e-300L, 1e-18L, 0.01L, 0.3L, 0.5L, 0.7L, 0.99L, 1 - 1e-16L, 1 - 1e-18L};

void Quantil(benchmark::State& state)
{
    const Caso& caso = Casos[state.range(0)];
    const std::unique_ptr<TVerdadeira> lei = HipergeometricaVerdadeira(Populacao, caso.Sucessos, caso.Retiradas);
    const Real p = Probabilidades[state.range(1)];
    const bool superior = state.range(2) != 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(superior ? lei->QuantilSuperior(p) : lei->Quantil(p));
    state.SetLabel("K " + std::to_string(caso.Sucessos) + ", n " + std::to_string(caso.Retiradas));
}

} // namespace

BENCHMARK(Quantil)
    ->ArgsProduct({benchmark::CreateDenseRange(0, std::size(Casos) - 1, 1),
                   benchmark::CreateDenseRange(0, std::size(Probabilidades) - 1, 1), {0, 1}})
    ->Unit(benchmark::kMicrosecond);
