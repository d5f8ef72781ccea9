// One update of the analysis window, all values and the chart, for the
// inputs that cost it most: a million values in a discrete range, a binomial
// with the largest n, densities with a pole. The goal is one frame, 16 ms.

#include "Analise.h"
#include "GraficoAnalise.h"
#include "Inicio.h"
#include "Preparo.h"

#include <QApplication>
#include <QLabel>
#include <QStandardPaths>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

const Entrada Entradas[] = {
    {"Exponencial", 0, "2", {"2"}},
    {"GamaAlfaPequeno", 1, "0,001", {"1E-5", "1"}},
    {"WeibullAlfa005", 6, "1", {"0,05", "1"}},
    {"BinomialNMaximo", 7, "1073741823", {"2147483647", "0,5"}},
    {"UniformeDiscretaUmMilhao", 11, "500000", {"0", "999999"}},
    {"UniformeDiscretaMilBarras", 11, "500", {"0", "999"}},
};

void Atualizacao(benchmark::State& estado, const Entrada& entrada, bool desenha)
{
    const std::unique_ptr<TFormPrincipal> principal = IniciaPrograma();
    TFormAnalise* analise = Prepara(*principal, entrada);
    const QString falha = analise->findChild<QLabel*>("LMensagem")->text();
    if (!falha.isEmpty()) {
        estado.SkipWithError(falha.toStdString().c_str());
        return;
    }
    auto* grafico = analise->findChild<TGraficoAnalise*>("CHGrafico");
    for (auto _ : estado) {
        analise->Atualiza();
        // The chart's points are computed on a thread of their own.
        while (!analise->GraficoEmDia())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (desenha)
            benchmark::DoNotOptimize(grafico->grab());
    }
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LANG", "pt_BR.UTF-8");
    QApplication aplicacao(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    for (const Entrada& entrada : Entradas) {
        benchmark::RegisterBenchmark((std::string("Analise/") + entrada.Nome).c_str(),
                                     [&entrada](benchmark::State& s) { Atualizacao(s, entrada, false); })
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("AnaliseDesenhada/") + entrada.Nome).c_str(),
                                     [&entrada](benchmark::State& s) { Atualizacao(s, entrada, true); })
            ->Unit(benchmark::kMillisecond);
    }
    RegistraDigitacao();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
