// The chart's points computed on their own thread: only the last request is
// delivered, on the window's thread; a cancelled one never is; a failure
// arrives as the failure.

#include "CalculoDoGrafico.h"

#include <QTest>

#include <gtest/gtest.h>

#include <future>
#include <stdexcept>
#include <thread>

namespace {

TPontosDoGrafico ComNota(const std::string& nota)
{
    TPontosDoGrafico pontos;
    pontos.Nota = nota;
    return pontos;
}

// Records each delivery: the note of a result, or the message of a failure, plus whether it ran on
// the thread that built this object.
struct Entregas {
    std::vector<std::string> Notas;
    std::vector<std::string> Falhas;
    std::vector<bool> NaLinhaDaJanela;

    TCalculoDoGrafico::TEntrega Receptor()
    {
        // Called once per delivery, success or failure, so NaLinhaDaJanela has one entry for each;
        // a failure is rethrown only to read its message.
        return [this](const TPontosDoGrafico* pontos, const std::exception_ptr& falha) {
            NaLinhaDaJanela.push_back(std::this_thread::get_id() == Principal);
            try {
                if (falha)
                    std::rethrow_exception(falha);
                Notas.push_back(pontos->Nota);
            } catch (const std::exception& e) {
                Falhas.emplace_back(e.what());
            }
        };
    }

    // Set when Entregas is built on the test's thread, which plays the window's thread.
    std::thread::id Principal = std::this_thread::get_id();
};

} // namespace

TEST(CalculoDoGrafico, OnlyTheLastRequestIsDelivered)
{
    TCalculoDoGrafico calculo(nullptr);
    Entregas entregas;
    // The first computation is held until the later requests are made.
    std::promise<void> solta;
    std::shared_future<void> sinal = solta.get_future().share();
    // The first task blocks on the shared future, so the second and third requests are made while
    // it is still running.
    calculo.Pede([sinal] { sinal.wait(); return ComNota("primeiro"); }, entregas.Receptor());
    calculo.Pede([] { return ComNota("segundo"); }, entregas.Receptor());
    calculo.Pede([] { return ComNota("terceiro"); }, entregas.Receptor());
    EXPECT_FALSE(calculo.EmDia());
    solta.set_value();
    // qWaitFor runs the event loop, letting the queued delivery reach this thread; the extra 20 ms
    // give any stray delivery time to arrive before counting.
    ASSERT_TRUE(QTest::qWaitFor([&] { return calculo.EmDia(); }));
    QTest::qWait(20);
    EXPECT_EQ(entregas.Notas, std::vector<std::string>{"terceiro"});
    EXPECT_EQ(entregas.NaLinhaDaJanela, std::vector<bool>{true});
}

TEST(CalculoDoGrafico, CancelledRequestIsNeverDelivered)
{
    TCalculoDoGrafico calculo(nullptr);
    Entregas entregas;
    calculo.Pede([] { return ComNota("cancelado"); }, entregas.Receptor());
    calculo.Cancela();
    EXPECT_TRUE(calculo.EmDia());
    // A wait long enough for the task to finish, so a delivery made despite the cancel would show
    // up.
    QTest::qWait(50);
    EXPECT_TRUE(entregas.Notas.empty());
}

TEST(CalculoDoGrafico, ConcluiWaitsAndDeliversAtOnce)
{
    TCalculoDoGrafico calculo(nullptr);
    Entregas entregas;
    calculo.Pede(
        [] {
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            return ComNota("pronto");
        },
        entregas.Receptor());
    // Conclui waits through the 30 ms task and delivers before returning, with no event loop run.
    calculo.Conclui();
    EXPECT_TRUE(calculo.EmDia());
    EXPECT_EQ(entregas.Notas, std::vector<std::string>{"pronto"});
    // Nothing is delivered twice.
    QTest::qWait(20);
    EXPECT_EQ(entregas.Notas.size(), 1U);
}

TEST(CalculoDoGrafico, FailureIsDeliveredAsTheFailure)
{
    TCalculoDoGrafico calculo(nullptr);
    Entregas entregas;
    // The explicit return type lets a lambda that only throws serve as a task.
    calculo.Pede([]() -> TPontosDoGrafico { throw std::runtime_error("Sem gráfico"); }, entregas.Receptor());
    calculo.Conclui();
    EXPECT_EQ(entregas.Falhas, std::vector<std::string>{"Sem gráfico"});
    EXPECT_TRUE(entregas.Notas.empty());
}
