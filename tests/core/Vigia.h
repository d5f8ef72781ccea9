#pragma once

// A watchdog for cases that once hung: if the case is still running after
// its time, the suite stops at once and names it, instead of running on with
// a loop that never ends and memory that keeps growing.

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

class TVigia {
public:
    TVigia(std::string caso, std::chrono::seconds prazo)
        : FCaso(std::move(caso)), FLinha([this, prazo] {
              std::unique_lock trava(FTrava);
              if (!FSinal.wait_for(trava, prazo, [this] { return FTerminou; })) {
                  std::fprintf(stderr, "Vigia: %s passou de %lld s\n", FCaso.c_str(),
                               static_cast<long long>(prazo.count()));
                  std::fflush(stderr);
                  std::_Exit(EXIT_FAILURE);
              }
          })
    {
    }

    ~TVigia()
    {
        {
            std::lock_guard trava(FTrava);
            FTerminou = true;
        }
        FSinal.notify_one();
        FLinha.join();
    }

    TVigia(const TVigia&) = delete;
    TVigia& operator=(const TVigia&) = delete;

private:
    const std::string FCaso;
    std::mutex FTrava;
    std::condition_variable FSinal;
    bool FTerminou = false;
    std::thread FLinha;
};
