// The exact product of the double reals: Dekker's split product, which the
// kernels use, beside the library's fused multiply-add on the same factors.
// On the 80-bit format the processor has no fused instruction, so fmal is a
// routine of the C library; these two timings are why it serves only
// factors near the top of the range.

#include "RealDuplo.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstddef>
#include <vector>

namespace {

std::vector<Real> Fatores()
{
    std::vector<Real> fatores;
    Real x = 0.7390851332151606416553120876738734L;
    for (int i = 0; i < 1024; ++i) {
        x = std::fmod(x * 3.7L + 0.1234567L, 10) + 0.5L;
        fatores.push_back(i % 2 == 0 ? x * 1e10L : -x / 3);
    }
    return fatores;
}

void ProdutoDeDekker(benchmark::State& state)
{
    const std::vector<Real> f = Fatores();
    for (auto _ : state)
        for (std::size_t i = 0; i + 1 < f.size(); ++i)
            benchmark::DoNotOptimize(ProdutoExato(f[i], f[i + 1]));
    state.SetItemsProcessed(state.iterations() * static_cast<long>(f.size() - 1));
}
BENCHMARK(ProdutoDeDekker);

void ProdutoPorFmal(benchmark::State& state)
{
    const std::vector<Real> f = Fatores();
    for (auto _ : state)
        for (std::size_t i = 0; i + 1 < f.size(); ++i) {
            const Real p = f[i] * f[i + 1];
            benchmark::DoNotOptimize(TRealDuplo{p, std::fma(f[i], f[i + 1], -p)});
        }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(f.size() - 1));
}
BENCHMARK(ProdutoPorFmal);

} // namespace
