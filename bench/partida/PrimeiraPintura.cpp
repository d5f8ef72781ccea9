// Linked into a program beside its own main: when the first window has been
// painted, prints where the time went and ends the program. One line, times in
// microseconds of the wall clock since the epoch, then the process's CPU time
// and its peak resident memory:
//   static application shown painted cpu_us rss_kb
// "static" is when this file's static objects are built, after the dynamic
// loader and every library's initialisers; "application" when the
// application object is ready; "shown" when the first window's show event
// arrives (the window built); "painted" when its first paint has been done.

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

long long Agora()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

long long TempoDeCpu()
{
    timespec tempo{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &tempo);
    return static_cast<long long>(tempo.tv_sec) * 1000000 + tempo.tv_nsec / 1000;
}

const long long Estatico = Agora();
long long Aplicacao = 0;
long long Exibicao = 0;

void Termina()
{
    const long long pintura = Agora();
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    std::printf("%lld %lld %lld %lld %lld %ld\n", Estatico, Aplicacao, Exibicao, pintura, TempoDeCpu(),
                uso.ru_maxrss);
    std::fflush(stdout);
    std::_Exit(0);
}

class Vigia : public QObject {
public:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        auto* janela = qobject_cast<QWidget*>(objeto);
        if (janela == nullptr || !janela->isWindow())
            return false;
        if (evento->type() == QEvent::Show && Exibicao == 0) {
            Exibicao = Agora();
        } else if (evento->type() == QEvent::Paint && !FPintou) {
            FPintou = true;
            // Queued behind the paint in progress, so it runs once the
            // backing store has been flushed to the screen.
            QMetaObject::invokeMethod(qApp, &Termina, Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool FPintou = false;
};

void Instala()
{
    Aplicacao = Agora();
    qApp->installEventFilter(new Vigia);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(Instala)
