/*
 * Registers Google Benchmark timings of the true-value laws. Each case is crossed with a list of
 * quantities, and each pair becomes one named benchmark. That benchmark builds its own law, makes
 * one untimed trial call and then times the same call in a loop. The extreme cases meet the eight
 * entries of Quantidades. The common F and Beta shapes, prefixed "comum: ", meet the fifteen of
 * QuantidadesComuns. Registration runs during static initialization, so the benchmarks exist
 * before main starts.
 */
#include "Verdadeiras.h"

#include "Exceptions.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>

// Every true value of the six pages computed by Boost.Math (and the
// hypergeometric's own sums), at typical parameters and at the extremes of
// the reference tables: heavy and far tails, huge degrees of freedom and
// populations.

namespace {

// One law under test: its display name, a factory for the law, and the x that the density,
// cumulative and tail quantities read.
struct Caso {
    std::string nome;
    // Called inside each benchmark rather than at registration, so every benchmark owns a fresh
    // law and its construction falls outside the timed loop.
    std::function<std::unique_ptr<TVerdadeira>()> cria;
    Real x;
};

// 29 rows, each crossed with the 8 entries of Quantidades, give 232 benchmarks.
const Caso Casos[] = {
    {"t nu 7, x 2", [] { return StudentVerdadeira(7); }, 2},
    {"t nu 0.2, x 1e1000", [] { return StudentVerdadeira(0.2L); }, 1e1000L},
    {"t nu 1e6, x 10", [] { return StudentVerdadeira(1e6L); }, 10},
    {"qui-quadrado k 3, x 2", [] { return QuiQuadradoVerdadeira(3); }, 2},
    {"qui-quadrado k 1e6, x 1e6", [] { return QuiQuadradoVerdadeira(1e6L); }, 1e6L},
    {"qui-quadrado k 1e6, x 1.05e6", [] { return QuiQuadradoVerdadeira(1e6L); }, 1.05e6L},
    // Huge k through the gamma's large-shape tails: at the mean, a few
    // standard deviations out, and where P(X <= x) is about 1e-4900.
    {"qui-quadrado k 2e10, x 2.0001e10", [] { return QuiQuadradoVerdadeira(2e10L); }, 2.0001e10L},
    {"qui-quadrado k 2e12, x 2e12", [] { return QuiQuadradoVerdadeira(2e12L); }, 2e12L},
    {"qui-quadrado k 1e8, x 97891168.7", [] { return QuiQuadradoVerdadeira(1e8L); },
     97891168.747094405211L},
    // The tail's series through the density: P(T > x) about 1e-4000.
    {"t nu 1e6, x 136.3", [] { return StudentVerdadeira(1e6L); }, 136.306720866638266434L},
    {"f 10 20, x 1.5", [] { return SnedecorVerdadeira(10, 20); }, 1.5L},
    {"f 5 5, x 1.5", [] { return SnedecorVerdadeira(5, 5); }, 1.5L},
    {"f 5 10, x 3", [] { return SnedecorVerdadeira(5, 10); }, 3},
    {"f 4 1e8, x 2", [] { return SnedecorVerdadeira(4, 1e8L); }, 2},
    {"f 1 2e15, x 3", [] { return SnedecorVerdadeira(1, 2e15L); }, 3},
    {"f 2e15 6e15, x 1.0000001", [] { return SnedecorVerdadeira(2e15L, 6e15L); }, 1.0000001L},
    {"f 100 1000, x 2", [] { return SnedecorVerdadeira(100, 1000); }, 2},
    {"log-normal 0 1, x 3", [] { return LogNormalVerdadeira(0, 1); }, 3},
    {"beta 2 3, x 0.3", [] { return BetaVerdadeira(2, 3); }, 0.3L},
    {"beta 0.001 1000, x 1e-10", [] { return BetaVerdadeira(0.001L, 1000); }, 1e-10L},
    {"beta 100 200, x 0.4", [] { return BetaVerdadeira(100, 200); }, 0.4L},
    {"beta 2 1e8, x 3e-8", [] { return BetaVerdadeira(2, 1e8L); }, 3e-8L},
    {"beta 1e15 3e15, x 0.25000001", [] { return BetaVerdadeira(1e15L, 3e15L); }, 0.25000001L},
    {"beta 1e12 5.5, x 0.99999999999", [] { return BetaVerdadeira(1e12L, 5.5L); },
     0.99999999999L},
    {"beta 0.5 1e15, x 1e-15", [] { return BetaVerdadeira(0.5L, 1e15L); }, 1e-15L},
    {"hipergeometrica 50 25 10, x 4", [] { return HipergeometricaVerdadeira(50, 25, 10); }, 4},
    {"hipergeometrica 1e6 5e5 5e5, x 249800",
     [] { return HipergeometricaVerdadeira(1000000, 500000, 500000); }, 249800},
    {"hipergeometrica 1e6 5e5 5e5, x 241000",
     [] { return HipergeometricaVerdadeira(1000000, 500000, 500000); }, 241000},
    // The largest population: a standard deviation of some 11600 masses.
    {"hipergeometrica 2^31-1 2^30-1 2^30-1, x mean - 20000",
     [] { return HipergeometricaVerdadeira(2147483647, 1073741823, 1073741823); },
     536850911},
};

// An anonymous type, distinct from the one behind QuantidadesComuns, which is why Registra is a
// template. The quantile and median entries ignore x, so rows that differ only in x repeat those
// timings. The two chi-square rows with k 1e6 are such a pair.
const struct {
    const char* nome;
    std::function<Real(const TVerdadeira&, Real)> chama;
} Quantidades[] = {
    {"densidade", [](const TVerdadeira& d, Real x) { return d.Densidade(x); }},
    {"acumulada", [](const TVerdadeira& d, Real x) { return d.Acumulada(x); }},
    {"cauda", [](const TVerdadeira& d, Real x) { return d.Cauda(x); }},
    {"quantil 1e-300", [](const TVerdadeira& d, Real) { return d.Quantil(1e-300L); }},
    {"quantil 0.3", [](const TVerdadeira& d, Real) { return d.Quantil(0.3L); }},
    {"quantil 0.95", [](const TVerdadeira& d, Real) { return d.Quantil(0.95L); }},
    {"quantil superior 1e-18", [](const TVerdadeira& d, Real) { return d.QuantilSuperior(1e-18L); }},
    {"mediana", [](const TVerdadeira& d, Real) { return d.Mediana(); }},
};

// The F and Beta laws on the shapes a user types most, every quantity:
// x is a point in the bulk, [x/2, x] the interval.
const Caso FormasComuns[] = {
    {"f 5 5, x 1.5", [] { return SnedecorVerdadeira(5, 5); }, 1.5L},
    {"f 5 10, x 3", [] { return SnedecorVerdadeira(5, 10); }, 3},
    {"f 1 1, x 2", [] { return SnedecorVerdadeira(1, 1); }, 2},
    {"f 10 100, x 1.2", [] { return SnedecorVerdadeira(10, 100); }, 1.2L},
    {"beta 2 3, x 0.3", [] { return BetaVerdadeira(2, 3); }, 0.3L},
    {"beta 0.5 0.5, x 0.2", [] { return BetaVerdadeira(0.5L, 0.5L); }, 0.2L},
    {"beta 100 200, x 0.35", [] { return BetaVerdadeira(100, 200); }, 0.35L},
};

// Adds the interval, which for beta 2 3 at x 0.3 runs from 0.15 to 0.3. "momentos" sums the mean
// and standard deviation, counting an absent one as 0, so a value always comes back.
const struct {
    const char* nome;
    std::function<Real(const TVerdadeira&, Real)> chama;
} QuantidadesComuns[] = {
    {"densidade", [](const TVerdadeira& d, Real x) { return d.Densidade(x); }},
    {"acumulada", [](const TVerdadeira& d, Real x) { return d.Acumulada(x); }},
    {"cauda", [](const TVerdadeira& d, Real x) { return d.Cauda(x); }},
    {"intervalo", [](const TVerdadeira& d, Real x) { return d.Intervalo(x / 2, x); }},
    {"quantil 1e-10", [](const TVerdadeira& d, Real) { return d.Quantil(1e-10L); }},
    {"quantil 0.05", [](const TVerdadeira& d, Real) { return d.Quantil(0.05L); }},
    {"quantil 0.3", [](const TVerdadeira& d, Real) { return d.Quantil(0.3L); }},
    {"quantil 0.5", [](const TVerdadeira& d, Real) { return d.Quantil(0.5L); }},
    {"quantil 0.95", [](const TVerdadeira& d, Real) { return d.Quantil(0.95L); }},
    {"quantil superior 0.05", [](const TVerdadeira& d, Real) { return d.QuantilSuperior(0.05L); }},
    {"quantil superior 0.3", [](const TVerdadeira& d, Real) { return d.QuantilSuperior(0.3L); }},
    {"quantil superior 0.95", [](const TVerdadeira& d, Real) { return d.QuantilSuperior(0.95L); }},
    {"quantil superior 1e-10", [](const TVerdadeira& d, Real) { return d.QuantilSuperior(1e-10L); }},
    {"mediana", [](const TVerdadeira& d, Real) { return d.Mediana(); }},
    {"momentos", [](const TVerdadeira& d, Real) { return d.Media().value_or(0) + d.DesvioPadrao().value_or(0); }},
};

// Names are prefix + case name + " / " + quantity name, for example "comum: f 5 5, x 1.5 /
// mediana".
template <typename Lista>
void Registra(const std::string& prefixo, const Caso& caso, const Lista& quantidades)
{
    // The lambda holds references to caso and quantidade and runs long after this call returns.
    // Both point into namespace-scope arrays that live for the whole program, which keeps those
    // references valid.
    for (const auto& quantidade : quantidades)
        benchmark::RegisterBenchmark((prefixo + caso.nome + " / " + quantidade.nome).c_str(),
                                     [&caso, &quantidade](benchmark::State& state) {
                                         // Built outside the try, so an exception from the factory
                                         // is not turned into a skip here.
                                         const auto d = caso.cria();
                                         // A value the engine refuses (a quantile below the
                                         // range) is reported, not timed.
                                         try {
                                             // The trial call decides whether the pair runs at
                                             // all. Only Exception and its subclasses become a
                                             // skip.
                                             quantidade.chama(*d, caso.x);
                                         } catch (const Exception& falha) {
                                             state.SkipWithError(falha.what());
                                             return;
                                         }
                                         // Reached only after the trial call succeeded, so the
                                         // timed loop runs with no handler around it.
                                         for (auto _ : state)
                                             benchmark::DoNotOptimize(quantidade.chama(*d, caso.x));
                                     });
}

// Runs at dynamic initialization. The tables it reads hold std::string and std::function, and they
// are defined earlier in this translation unit, so they are built before this lambda runs.
const bool Registrados = [] {
    for (const Caso& caso : Casos)
        Registra("", caso, Quantidades);
    // 7 shapes times 15 quantities add 105 benchmarks to the 232 above.
    for (const Caso& caso : FormasComuns)
        Registra("comum: ", caso, QuantidadesComuns);
    return true;
}();

} // namespace
