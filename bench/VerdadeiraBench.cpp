// Every true value of every page at typical and extreme parameters, with the
// page's own F(x) beside it for the same inputs. The aim: each call within
// 50 microseconds at the median, none above 1 millisecond.
//
// Run one page with --benchmark_filter=exponencial/ (names are
// comando/linha/quantidade).

#include "Distribuicao.h"
#include "Exceptions.h"
#include "Fabrica.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace {

// One benchmark row. Comando selects the page and Nome labels the row. P1 to P3 go in order to
// both the true law and the page's classic law, with 0 where a page takes fewer parameters.
struct Linha {
    const char* Comando;
    const char* Nome;
    Real P1, P2, P3;
    // X feeds the point quantities and the page's F. A and B feed Intervalo and LnIntervalo. P
    // feeds both Quantil and QuantilSuperior.
    Real X, A, B, P;
};

// A probability just under one, shared as P by the rows that probe the far end of the quantiles.
constexpr Real QuaseUm = 1 - 1e-18L;

// A and B around X; P a probability where the quantiles are hardest.
const Linha Linhas[] = {
    {"exponencial", "tipica", 2, 0, 0, 1, 0.5, 3, 0.3},
    {"exponencial", "pequena", 1e-30L, 0, 0, 1e-28L, 1e-31L, 1e-29L, 1e-300L},
    {"exponencial", "grande", 1e300L, 0, 0, 1e302L, 1e299L, 1e301L, QuaseUm},
    {"gama", "tipica", 2, 3, 0, 5, 1, 10, 0.3},
    {"gama", "alfa-1e-5", 1e-5L, 1, 0, 1e-3L, 1e-300L, 1, 1e-300L},
    {"gama", "alfa-1e8", 1e8L, 1, 0, 1e8L, 99990000, 100010000, QuaseUm},
    {"log-logistic", "tipica", 3, 2, 0, 2.5L, 1, 4, 0.3},
    {"log-logistic", "alfa-0.05", 0.05L, 1, 0, 1e10L, 1e-10L, 1e20L, 1e-300L},
    {"log-logistic", "alfa-50", 50, 1, 0, 1.01L, 0.99L, 1.02L, QuaseUm},
    {"normal", "tipica", 0, 1, 0, 1.5L, -1, 2, 0.3},
    {"normal", "cauda-38", 0, 1, 0, -38, -39, -37, 1e-300L},
    {"normal", "larga", 1e300L, 1e299L, 0, 1.1e300L, 9e299L, 1.2e300L, QuaseUm},
    {"triangular", "tipica", 0, 3, 1, 2, 0.5, 2.5, 0.3},
    {"triangular", "larga", -1e300L, 1e300L, 0, 1e299L, -1e299L, 5e299L, 1e-300L},
    {"uniforme", "tipica", 0, 4, 0, 1, 0.5, 3, 0.3},
    {"uniforme", "larga", -1e300L, 1e300L, 0, 1e299L, -1e299L, 5e299L, QuaseUm},
    {"weibull", "tipica", 2, 1, 0, 0.8L, 0.5, 1.5L, 0.3},
    {"weibull", "alfa-0.05", 0.05L, 1, 0, 1e10L, 1e-10L, 1e20L, 1e-300L},
    {"weibull", "alfa-50", 50, 1, 0, 1.01L, 0.99L, 1.02L, QuaseUm},
    {"binomial", "tipica", 100, 0.3L, 0, 30, 20, 40, 0.3},
    {"binomial", "n-maximo", 2147483647, 0.3L, 0, 644245094, 644240000, 644250000, QuaseUm},
    {"binomial", "p-1e-300", 2147483647, 1e-300L, 0, 1, 0, 2, 1e-300L},
    {"binomial-negativa", "tipica", 10, 0.4L, 0, 15, 10, 20, 0.3},
    {"binomial-negativa", "n-maximo", 2147483647, 0.3L, 0, 2147483647, 2147000000, 2147483647, QuaseUm},
    {"binomial-negativa", "p-1e-300", 1, 1e-300L, 0, 2147483647, 0, 2147483647, 1e-300L},
    {"geometrica", "tipica", 0.3L, 0, 0, 2, 0, 5, 0.3},
    {"geometrica", "p-1e-300", 1e-300L, 0, 0, 2147483647, 0, 2147483647, QuaseUm},
    {"poisson", "tipica", 3.5L, 0, 0, 3, 1, 6, 0.3},
    {"poisson", "lambda-1e7", 1e7L, 0, 0, 10000000, 9990000, 10010000, 1e-300L},
    {"poisson", "lambda-1e7-cauda", 1e7L, 0, 0, 20000000, 0, 20000000, QuaseUm},
    {"uniforme-discreta", "tipica", 1, 6, 0, 3, 2, 5, 0.3},
    {"uniforme-discreta", "larga", -2147483647, 2147483647, 0, 1000, -1000, 1000000, QuaseUm},
};

using Quantidade = std::function<void(const TVerdadeira&, const Linha&)>;

// Each entry wraps its own result in DoNotOptimize, so the callables return void and
// TempoVerdadeiro can time them without knowing each result's type.
const std::pair<const char*, Quantidade> Quantidades[] = {
    {"densidade", [](const TVerdadeira& v, const Linha& l) { benchmark::DoNotOptimize(v.Densidade(l.X)); }},
    {"acumulada", [](const TVerdadeira& v, const Linha& l) { benchmark::DoNotOptimize(v.Acumulada(l.X)); }},
    {"cauda", [](const TVerdadeira& v, const Linha& l) { benchmark::DoNotOptimize(v.Cauda(l.X)); }},
    {"intervalo", [](const TVerdadeira& v, const Linha& l) { benchmark::DoNotOptimize(v.Intervalo(l.A, l.B)); }},
    {"ln_densidade", [](const TVerdadeira& v, const Linha& l) { benchmark::DoNotOptimize(v.LnDensidade(l.X)); }},
    {"ln_acumulada", [](const TVerdadeira& v, const Linha& l) { benchmark::DoNotOptimize(v.LnAcumulada(l.X)); }},
    {"ln_cauda", [](const TVerdadeira& v, const Linha& l) { benchmark::DoNotOptimize(v.LnCauda(l.X)); }},
    {"ln_intervalo",
     [](const TVerdadeira& v, const Linha& l) { benchmark::DoNotOptimize(v.LnIntervalo(l.A, l.B)); }},
    {"quantil", [](const TVerdadeira& v, const Linha& l) { benchmark::DoNotOptimize(v.Quantil(l.P)); }},
    {"quantil_superior",
     [](const TVerdadeira& v, const Linha& l) { benchmark::DoNotOptimize(v.QuantilSuperior(l.P)); }},
    {"media", [](const TVerdadeira& v, const Linha&) { benchmark::DoNotOptimize(v.Media()); }},
    {"variancia", [](const TVerdadeira& v, const Linha&) { benchmark::DoNotOptimize(v.Variancia()); }},
    {"desvio_padrao", [](const TVerdadeira& v, const Linha&) { benchmark::DoNotOptimize(v.DesvioPadrao()); }},
    {"mediana", [](const TVerdadeira& v, const Linha&) { benchmark::DoNotOptimize(v.Mediana()); }},
    {"moda", [](const TVerdadeira& v, const Linha&) { benchmark::DoNotOptimize(v.Moda()); }},
};

// A failure stops the run of that row with the engine's message: a refusal
// or an evaluation that fails is a finding, not a time.
void TempoVerdadeiro(benchmark::State& state, const Linha& linha, const Quantidade& quantidade)
{
    // The law is built once, before the timed loop. It sits inside the try, so a refusal of the
    // parameters is caught together with a failing call.
    try {
        const auto lei = CriaVerdadeira(*PaginaDoComando(linha.Comando), linha.P1, linha.P2, linha.P3);
        for (auto _ : state)
            quantidade(*lei, linha);
    } catch (const Exception& falha) {
        // Only Exception and its subclasses are caught here.
        state.SkipWithError(falha.what());
    }
}

// The page's F(x), x held as the window holds it.
void TempoDaPagina(benchmark::State& state, const Linha& linha)
{
    // Times the page's classic law on the same row, so its F sits next to the true values under
    // one prefix.
    try {
        const auto classica = PaginaDoComando(linha.Comando)->Classica(linha.P1, linha.P2, linha.P3);
        // The classic law is either continuous or discrete. For a discrete law the pointer cast
        // yields null and control falls to the else.
        if (const auto* continua = dynamic_cast<const TContinua*>(classica.get())) {
            // Narrowed once, outside the loop. The continuous rows' X values, from 1e-28 to
            // 1.1e300, lie within the range of double.
            const double x = static_cast<double>(linha.X);
            for (auto _ : state)
                benchmark::DoNotOptimize(continua->Acumulada(x));
        } else {
            // The reference cast throws std::bad_cast if the law is neither kind.
            const auto& discreta = dynamic_cast<const TDiscreta&>(*classica);
            // The discrete rows keep X whole and within int32, up to 2147483647 for
            // binomial-negativa n-maximo, so the conversion keeps the value.
            const auto x = static_cast<std::int32_t>(linha.X);
            for (auto _ : state)
                benchmark::DoNotOptimize(discreta.Acumulada(x));
        }
    } catch (const Exception& falha) {
        state.SkipWithError(falha.what());
    }
}

// Registers at dynamic initialization: 32 rows with 16 benchmarks each, 512 in all. Linhas and
// Quantidades come earlier in this translation unit, so they are built first.
const bool Registradas = [] {
    for (const Linha& linha : Linhas) {
        // Names come out as command/row/quantity, for example "gama/alfa-1e8/quantil".
        const std::string prefixo = std::string(linha.Comando) + "/" + linha.Nome + "/";
        for (const auto& [nome, quantidade] : Quantidades)
            benchmark::RegisterBenchmark((prefixo + nome).c_str(), TempoVerdadeiro, linha, quantidade)
                ->Unit(benchmark::kMicrosecond);
        // Registered after the row's quantities, so the page's F closes each row's group.
        benchmark::RegisterBenchmark((prefixo + "pagina_F").c_str(), TempoDaPagina, linha)
            ->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

} // namespace
