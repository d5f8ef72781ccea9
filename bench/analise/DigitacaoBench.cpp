// Typing in the analysis window on the heaviest inputs of each page: a burst
// of keys into a, b or p, one key per iteration, the value typed character
// by character and then erased. The time of an iteration is the key's own:
// the key handled and the window repainted, which the next key waits for.
// The chart is then let catch up before the next key; "quadro_max" is the
// longest the window's thread spent showing one chart (CPU time), which a
// key typed meanwhile would also wait for. Goal: both within 16 ms.

#include "Analise.h"
#include "Inicio.h"
#include "Preparo.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <memory>
#include <string>
#include <thread>

namespace {

struct Digitacao {
    Entrada Pagina;
    // What is typed into a (with the region "P(X ≤ a)"), into b (with
    // "P(a ≤ X ≤ b)" and a = APartir) and into p (left quantile).
    const char* A;
    const char* APartir;
    const char* B;
    const char* P;
};

const Digitacao Digitacoes[] = {
    {{"Exponencial", 0, "1E-300", {"1E-300"}}, "3E-300", "0", "9E-300", "0,999999"},
    {{"Gama", 1, "0,001", {"1E-5", "1"}}, "0,001", "0", "0,5", "0,999999"},
    {{"LogLogistic", 2, "1", {"0,05", "1"}}, "1000", "0", "1E10", "0,999999"},
    {{"Normal", 3, "0", {"0", "1E-300"}}, "2E-300", "-1E-300", "3E-300", "0,000001"},
    {{"Triangular", 4, "0,5", {"0", "1", "0,999"}}, "0,999", "0", "0,9999", "0,000001"},
    {{"Uniforme", 5, "1", {"-1E300", "1E300"}}, "5E299", "0", "1E300", "0,000001"},
    {{"Weibull", 6, "1", {"0,05", "1"}}, "1000", "0", "1E10", "0,999999"},
    {{"Binomial", 7, "1073741823", {"2147483647", "0,5"}}, "1073741823", "1073700000", "1073741823", "0,95"},
    {{"BinomialNegativa", 8, "1000000000", {"1000000000", "0,5"}}, "1000000000", "999900000", "1000000000",
     "0,95"},
    {{"Geometrica", 9, "1000000000", {"1E-9"}}, "1000000000", "0", "2000000000", "0,999999"},
    {{"Poisson", 10, "1000000000", {"1000000000"}}, "1000000000", "999900000", "1000000000", "0,95"},
    {{"UniformeDiscreta", 11, "500000", {"0", "999999"}}, "500000", "0", "999999", "0,95"},
    {{"T", 12, "1", {"0,1"}}, "1000", "-1000", "1E10", "0,999999"},
    {{"QuiQuadrado", 13, "20000000000", {"2E10"}}, "20000000000", "19999000000", "20000100000", "0,95"},
    {{"F", 14, "1", {"0,1", "10"}}, "1000", "0", "1E10", "0,999999"},
    {{"LogNormal", 15, "1", {"0", "30"}}, "1000", "0", "1E10", "0,999999"},
    {{"Beta", 16, "0,5", {"0,01", "0,01"}}, "0,999", "0", "0,9999", "0,999999"},
    {{"Hipergeometrica", 17, "536870911", {"2147483647", "1073741823", "1073741823"}}, "536870911", "536800000",
     "536870911", "0,95"},
};

enum class TCampo { A, B, P };

double CpuDaLinha()
{
    timespec tempo{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &tempo);
    return static_cast<double>(tempo.tv_sec) + static_cast<double>(tempo.tv_nsec) * 1e-9;
}

// Lets the chart catch up with the last key; returns the longest stretch of
// the window's thread spent on it.
double Atualiza(const TFormAnalise& analise)
{
    double maior = 0;
    for (;;) {
        const double antes = CpuDaLinha();
        QCoreApplication::processEvents();
        maior = std::max(maior, CpuDaLinha() - antes);
        if (analise.GraficoEmDia())
            break;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    // The paint of what the chart's arrival changed.
    const double antes = CpuDaLinha();
    QCoreApplication::processEvents();
    return std::max(maior, CpuDaLinha() - antes);
}

void Digita(benchmark::State& estado, const Digitacao& digitacao, TCampo qual)
{
    const std::unique_ptr<TFormPrincipal> principal = IniciaPrograma();
    TFormAnalise* analise = Prepara(*principal, digitacao.Pagina);
    const QString falha = analise->findChild<QLabel*>("LMensagem")->text();
    if (!falha.isEmpty()) {
        estado.SkipWithError(falha.toStdString().c_str());
        return;
    }
    auto* consulta = analise->findChild<QTabWidget*>("TCConsulta");
    consulta->setCurrentIndex(qual == TCampo::P ? 1 : 0);
    if (qual == TCampo::B) {
        analise->findChild<QComboBox*>("CBTipo")->setCurrentIndex(4);
        analise->findChild<QLineEdit*>("EA")->setText(digitacao.APartir);
    }
    const char* nome = qual == TCampo::A ? "EA" : qual == TCampo::B ? "EB" : "EP";
    const QString texto = qual == TCampo::A ? digitacao.A : qual == TCampo::B ? digitacao.B : digitacao.P;
    auto* campo = analise->findChild<QLineEdit*>(nome);
    campo->setText(QString());
    campo->setFocus();
    Atualiza(*analise);

    double maiorTecla = 0;
    double maiorQuadro = 0;
    double quadros = 0;
    qsizetype passo = 0;
    for (auto _ : estado) {
        // Types the text, then erases it, over and over.
        const qsizetype posicao = passo % (2 * texto.size());
        ++passo;
        const auto antes = std::chrono::steady_clock::now();
        if (posicao < texto.size())
            QTest::keyClick(campo, texto[posicao].toLatin1());
        else
            QTest::keyClick(campo, Qt::Key_Backspace);
        QCoreApplication::processEvents();
        const double tecla = std::chrono::duration<double>(std::chrono::steady_clock::now() - antes).count();
        estado.SetIterationTime(tecla);
        maiorTecla = std::max(maiorTecla, tecla);
        estado.PauseTiming();
        const double quadro = Atualiza(*analise);
        maiorQuadro = std::max(maiorQuadro, quadro);
        quadros += quadro;
        estado.ResumeTiming();
    }
    estado.counters["tecla_max_ms"] = maiorTecla * 1e3;
    estado.counters["quadro_max_ms"] = maiorQuadro * 1e3;
    estado.counters["quadro_ms"] = benchmark::Counter(quadros * 1e3, benchmark::Counter::kAvgIterations);
}

} // namespace

void RegistraDigitacao()
{
    const std::pair<TCampo, const char*> campos[] = {{TCampo::A, "a"}, {TCampo::B, "b"}, {TCampo::P, "p"}};
    for (const Digitacao& digitacao : Digitacoes)
        for (const auto& [campo, nome] : campos)
            benchmark::RegisterBenchmark(
                (std::string("Digitacao/") + digitacao.Pagina.Nome + "/" + nome).c_str(),
                [&digitacao, campo = campo](benchmark::State& s) { Digita(s, digitacao, campo); })
                ->Unit(benchmark::kMillisecond)
                ->UseManualTime();
}
