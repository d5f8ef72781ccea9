#pragma once

// A watchdog for a long run of actions: each action is announced before it
// starts, and when one is still running after its time the run stops at once
// and prints how to replay it and the last actions, so a hang fails the suite
// instead of stalling it.

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

class TVigiaDosPassos {
public:
    // repeticao: what replays the run ("QUELVORAN_SEMENTE=… tests_ui …").
    TVigiaDosPassos(std::string repeticao, std::chrono::milliseconds prazo);
    ~TVigiaDosPassos();

    TVigiaDosPassos(const TVigiaDosPassos&) = delete;
    TVigiaDosPassos& operator=(const TVigiaDosPassos&) = delete;

    void Comeca(std::string acao);
    void Termina();
    // The last actions, oldest first, one per line.
    std::string Ultimas() const;

private:
    void Vigia();

    static constexpr std::size_t Lembradas = 25;
    const std::string FRepeticao;
    const std::chrono::milliseconds FPrazo;
    mutable std::mutex FTrava;
    std::condition_variable FSinal;
    std::deque<std::string> FUltimas;
    std::optional<std::chrono::steady_clock::time_point> FInicio;
    bool FFim = false;
    std::thread FLinha;
};
