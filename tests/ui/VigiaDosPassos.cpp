/*
 * Watches a long run of actions from a thread started in the constructor. That thread wakes every
 * 100 ms under the same mutex as Comeca and Termina. If an action begun with Comeca has not
 * reached Termina within the deadline, it prints the replay command and the last 25 actions to
 * stderr and ends the process. The destructor sets FFim, wakes the thread and joins it.
 */
#include "VigiaDosPassos.h"

#include <cstdio>
#include <cstdlib>

TVigiaDosPassos::TVigiaDosPassos(std::string repeticao, std::chrono::milliseconds prazo)
    : FRepeticao(std::move(repeticao)), FPrazo(prazo), FLinha([this] { Vigia(); })
{
}

TVigiaDosPassos::~TVigiaDosPassos()
{
    {
        const std::lock_guard trava(FTrava);
        FFim = true;
    }
    FSinal.notify_one();
    FLinha.join();
}

void TVigiaDosPassos::Comeca(std::string acao)
{
    const std::lock_guard trava(FTrava);
    // Only the Lembradas newest actions are kept; the oldest is dropped first.
    if (FUltimas.size() == Lembradas)
        FUltimas.pop_front();
    FUltimas.push_back(std::move(acao));
    FInicio = std::chrono::steady_clock::now();
}

void TVigiaDosPassos::Termina()
{
    const std::lock_guard trava(FTrava);
    FInicio.reset();
}

std::string TVigiaDosPassos::Ultimas() const
{
    const std::lock_guard trava(FTrava);
    std::string texto;
    for (const std::string& acao : FUltimas)
        texto += "  " + acao + '\n';
    return texto;
}

void TVigiaDosPassos::Vigia()
{
    std::unique_lock trava(FTrava);
    while (!FSinal.wait_for(trava, std::chrono::milliseconds(100), [this] { return FFim; })) {
        if (!FInicio || std::chrono::steady_clock::now() - *FInicio <= FPrazo)
            continue;
        std::string ultimas;
        for (const std::string& acao : FUltimas)
            ultimas += "  " + acao + '\n';
        std::fprintf(stderr, "Vigia: a última ação passou de %lld ms\nRepetir: %s\nÚltimas ações:\n%s",
                     static_cast<long long>(FPrazo.count()), FRepeticao.c_str(), ultimas.c_str());
        std::fflush(stderr);
        // Ends at once without running destructors or exit handlers; the stalled main thread is
        // never waited for.
        std::_Exit(EXIT_FAILURE);
    }
}
