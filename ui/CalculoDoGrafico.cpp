/*
 * Runs one chart computation at a time on its own thread and hands the result back on the window's
 * thread. Each request gets a number from FPedido. The worker takes the request in FEspera, runs
 * it without the lock, and keeps the result in FPronto only while that number is still the last.
 * Entrega is queued to the window's thread, or called by Conclui; it passes the result to the
 * stored callback and records the number in FEntregue, which EmDia compares with FPedido.
 */
#include "CalculoDoGrafico.h"

#include <utility>

TCalculoDoGrafico::TCalculoDoGrafico(QObject* pai) : QObject(pai), FLinha([this] { Trabalha(); }) {}

TCalculoDoGrafico::~TCalculoDoGrafico()
{
    {
        const std::lock_guard trava(FTrava);
        FFim = true;
    }
    FSinal.notify_all();
    FLinha.join();
}

void TCalculoDoGrafico::Pede(TCalculo calculo, TEntrega entrega)
{
    {
        const std::lock_guard trava(FTrava);
        ++FPedido;
        FEspera.emplace(FPedido, std::move(calculo));
        FPronto.reset();
    }
    FEntrega = std::move(entrega);
    FSinal.notify_all();
}

void TCalculoDoGrafico::Cancela()
{
    const std::lock_guard trava(FTrava);
    ++FPedido;
    FEspera.reset();
    FPronto.reset();
    // Counting the forgotten request as delivered keeps EmDia true and lets Conclui return at
    // once.
    FEntregue = FPedido;
    FEntrega = nullptr;
}

void TCalculoDoGrafico::Conclui()
{
    {
        std::unique_lock trava(FTrava);
        FSinal.wait(trava, [this] { return FEntregue == FPedido || (FPronto && FPronto->Numero == FPedido); });
    }
    Entrega();
}

void TCalculoDoGrafico::Trabalha()
{
    for (;;) {
        std::pair<unsigned long long, TCalculo> pedido;
        {
            std::unique_lock trava(FTrava);
            FSinal.wait(trava, [this] { return FFim || FEspera; });
            if (FFim)
                return;
            pedido = std::move(*FEspera);
            FEspera.reset();
        }
        TResultado resultado{pedido.first, std::nullopt, nullptr};
        try {
            resultado.Pontos = pedido.second();
        } catch (...) {
            resultado.Falha = std::current_exception();
        }
        {
            const std::lock_guard trava(FTrava);
            // A newer Pede or Cancela moved FPedido on while this ran: after requests 1 and 2, the
            // result of 1 is dropped here and the thread waits for 2.
            if (resultado.Numero != FPedido)
                continue;
            FPronto = std::move(resultado);
        }
        FSinal.notify_all();
        // Runs on the window's thread; dropped if this object is gone by then.
        QMetaObject::invokeMethod(this, [this] { Entrega(); }, Qt::QueuedConnection);
    }
}

void TCalculoDoGrafico::Entrega()
{
    std::optional<TResultado> resultado;
    {
        const std::lock_guard trava(FTrava);
        if (!FPronto || FPronto->Numero != FPedido)
            return;
        resultado = std::move(FPronto);
        FPronto.reset();
    }
    FEntregue = resultado->Numero;
    // The callback is moved out before the call, so a callback that asks again through Pede keeps
    // its new FEntrega.
    const TEntrega entrega = std::move(FEntrega);
    FEntrega = nullptr;
    if (entrega)
        entrega(resultado->Pontos ? &*resultado->Pontos : nullptr, resultado->Falha);
}
