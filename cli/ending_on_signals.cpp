#include "ending_on_signals.h"

#include "files/pending_file.h"

#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <array>
#include <cerrno>
#include <csignal>
#include <thread>

#include <fcntl.h>
#include <unistd.h>
#endif

namespace veldrake::cli {

#ifdef Q_OS_UNIX

namespace {

constexpr std::array kEndingSignals{SIGINT, SIGTERM, SIGHUP};

// What the handler may do is next to nothing: it hands the signal's number
// to the thread below through a pipe, and that thread does the work.
int handOverPipe[2] = {-1, -1};

extern "C" void HandOver(int signal)
{
    const int saved = errno;
    const unsigned char number = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(handOverPipe[1], &number, 1);
    errno = saved;
}

struct Installed {
    std::array<struct sigaction, kEndingSignals.size()> previous{};
    std::array<bool, kEndingSignals.size()> caught{};
    std::thread watcher;
};

Installed *current = nullptr;

// Waits for a signal's number; 0 is the object's own word to stop waiting.
void Watch(int readEnd)
{
    for (;;) {
        unsigned char number = 0;
        const ssize_t got = ::read(readEnd, &number, 1);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0 || number == 0)
            return;
        RemoveTemporariesForGood();
        ::_exit(128 + number);
    }
}

} // namespace

EndingOnSignals::EndingOnSignals()
{
    if (current != nullptr || ::pipe(handOverPipe) != 0)
        return;
    for (const int end : handOverPipe)
        ::fcntl(end, F_SETFD, FD_CLOEXEC);
    // The handler never waits: a pipe full of signals has said enough.
    ::fcntl(handOverPipe[1], F_SETFL, O_NONBLOCK);
    auto *installed = new Installed;
    installed->watcher = std::thread(Watch, handOverPipe[0]);
    for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
        struct sigaction action { };
        action.sa_handler = HandOver;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        struct sigaction &previous = installed->previous[i];
        if (::sigaction(kEndingSignals[i], nullptr, &previous) != 0 || previous.sa_handler == SIG_IGN)
            continue;
        installed->caught[i] = ::sigaction(kEndingSignals[i], &action, nullptr) == 0;
    }
    current = installed;
}

EndingOnSignals::~EndingOnSignals()
{
    Installed *installed = current;
    if (installed == nullptr)
        return;
    for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
        if (installed->caught[i])
            ::sigaction(kEndingSignals[i], &installed->previous[i], nullptr);
    }
    const unsigned char stop = 0;
    while (::write(handOverPipe[1], &stop, 1) < 0 && errno == EINTR) { }
    installed->watcher.join();
    for (int &end : handOverPipe) {
        ::close(end);
        end = -1;
    }
    current = nullptr;
    delete installed;
}

#else

EndingOnSignals::EndingOnSignals() = default;
EndingOnSignals::~EndingOnSignals() = default;

#endif

} // namespace veldrake::cli
