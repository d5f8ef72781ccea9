// The table of values of the analysis window, timed offscreen: a range
// typed and the view scrolled to its end and drawn, for a short range, a
// million values and the most rows a table holds; and a jump to another
// place of a million values, drawn with rows never computed before. The goal
// is one frame, 16 ms, however long the range.

#include "Analise.h"
#include "Inicio.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int UniformeDiscreta = 11;

// The Uniforme Discreta page from 0 to 9999999, its analysis window open on
// the table.
TFormAnalise* Prepara(TFormPrincipal& principal)
{
    principal.findChild<QWidget*>("PCDistro")->setProperty("currentIndex", UniformeDiscreta);
    principal.findChild<QLineEdit*>("EX")->setText("0");
    principal.findChild<QLineEdit*>("EPar1")->setText("0");
    principal.findChild<QLineEdit*>("EPar2")->setText("9999999");
    principal.findChild<QPushButton*>("BBCalcular")->click();
    AbreAnalise(principal);
    auto* analise = principal.findChild<TFormAnalise*>("FormAnalise");
    auto* vista = analise->findChild<QTabWidget*>("TCVista");
    vista->setCurrentWidget(vista->findChild<QWidget*>("TSTabela"));
    return analise;
}

void Faixa(benchmark::State& estado, const char* ate)
{
    const std::unique_ptr<TFormPrincipal> principal = IniciaPrograma();
    TFormAnalise* analise = Prepara(*principal);
    auto* EAte = analise->findChild<QLineEdit*>("EAte");
    auto* tabela = analise->findChild<QTableView*>("TVTabela");
    for (auto _ : estado) {
        // Another range first, so that each pass builds the table anew.
        EAte->setText("1");
        EAte->setText(ate);
        tabela->scrollToBottom();
        benchmark::DoNotOptimize(tabela->viewport()->grab());
    }
}

void Rolagem(benchmark::State& estado)
{
    const std::unique_ptr<TFormPrincipal> principal = IniciaPrograma();
    TFormAnalise* analise = Prepara(*principal);
    analise->findChild<QLineEdit*>("EAte")->setText("999999");
    auto* tabela = analise->findChild<QTableView*>("TVTabela");
    int linha = 0;
    for (auto _ : estado) {
        // A step that lands between rows computed before.
        linha = (linha + 104729) % 1000000;
        tabela->scrollTo(tabela->model()->index(linha, 0), QAbstractItemView::PositionAtTop);
        benchmark::DoNotOptimize(tabela->viewport()->grab());
    }
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LANG", "pt_BR.UTF-8");
    QApplication aplicacao(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    benchmark::RegisterBenchmark("Tabela/Cem", [](benchmark::State& s) { Faixa(s, "99"); })
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Tabela/UmMilhao", [](benchmark::State& s) { Faixa(s, "999999"); })
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Tabela/DezMilhoes", [](benchmark::State& s) { Faixa(s, "9999999"); })
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Tabela/RolagemEmUmMilhao", Rolagem)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
