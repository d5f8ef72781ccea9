#pragma once

#include "PontosDoGrafico.h"

#include <QObject>

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

// The chart's points computed on a thread of their own, so that a key typed
// in the analysis window never waits for a chart: the numbers are answered at
// once and the chart follows when its points are ready. Only the last request
// counts: one still waiting is replaced, and the result of an older one is
// dropped.
class TCalculoDoGrafico : public QObject {
public:
    using TCalculo = std::function<TPontosDoGrafico()>;
    // Called on the window's thread with the points, or with the failure the
    // computation raised (pontos null).
    using TEntrega = std::function<void(const TPontosDoGrafico* pontos, std::exception_ptr falha)>;

    explicit TCalculoDoGrafico(QObject* pai);
    // Waits for the computation in progress; nothing more is delivered.
    ~TCalculoDoGrafico() override;

    // calculo runs on the other thread and must own all it reads.
    void Pede(TCalculo calculo, TEntrega entrega);
    // Forgets the last request: nothing is delivered for it.
    void Cancela();
    // Waits for the last request and delivers it now.
    void Conclui();
    // Whatever was asked has been delivered.
    bool EmDia() const { return FEntregue == FPedido; }

private:
    struct TResultado {
        unsigned long long Numero;
        std::optional<TPontosDoGrafico> Pontos;
        std::exception_ptr Falha;
    };

    void Trabalha();
    void Entrega();

    std::mutex FTrava;
    std::condition_variable FSinal;
    // Under FTrava: the request waiting for the thread, the last result, the
    // number of the last request and the end.
    std::optional<std::pair<unsigned long long, TCalculo>> FEspera;
    std::optional<TResultado> FPronto;
    unsigned long long FPedido = 0;
    bool FFim = false;
    // The window's thread only.
    unsigned long long FEntregue = 0;
    TEntrega FEntrega;
    std::thread FLinha;
};
