#include "standard_error_aside.h"

#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <array>
#include <csignal>
#include <cstdint>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

// Where a sanitizer is linked in, its reports go where this says; elsewhere
// the name is not there and nothing is called.
extern "C" void __sanitizer_set_report_fd(void *fd) __attribute__((weak));
#elif defined(Q_OS_WIN)
#include <fcntl.h>
#include <io.h>
#endif

namespace veldrake::cli {

#ifdef Q_OS_UNIX

namespace {

constexpr std::array kFatalSignals{SIGABRT, SIGSEGV, SIGBUS, SIGILL, SIGFPE};

// Read by the handler, which may use nothing but these.
int asideFile = -1;         // what standard error leads to
int realStandardError = -1; // the real standard error

// The last words before the end: what was set aside last, up to this much,
// goes to the real standard error, which then takes what follows. Then the
// signal does what it would have done.
extern "C" void PassOnLastWords(int signal)
{
    constexpr off_t kTail = 16 * 1024;
    struct stat status { };
    if (asideFile >= 0 && realStandardError >= 0 && ::fstat(asideFile, &status) == 0) {
        char buffer[4096];
        for (off_t at = status.st_size > kTail ? status.st_size - kTail : 0; at < status.st_size;) {
            const ssize_t got = ::pread(asideFile, buffer, sizeof buffer, at);
            if (got <= 0 || ::write(realStandardError, buffer, static_cast<size_t>(got)) != got)
                break;
            at += got;
        }
        ::dup2(realStandardError, STDERR_FILENO);
    }
    // The handler was reset on entry (SA_RESETHAND): raised again, the signal
    // ends the process as it would have, once the handler returns.
    ::raise(signal);
}

// A file that holds what standard error is given, in memory where the
// system can, read back by the handler above.
int AsideFile()
{
#ifdef Q_OS_LINUX
    if (const int memory = ::memfd_create("veldrake-cli standard error", MFD_CLOEXEC); memory >= 0)
        return memory;
#endif
    if (std::FILE *file = std::tmpfile(); file != nullptr) {
        const int kept = ::dup(::fileno(file));
        std::fclose(file);
        if (kept >= 0)
            return kept;
    }
    return ::open("/dev/null", O_WRONLY | O_CLOEXEC);
}

} // namespace

StandardErrorAside::StandardErrorAside()
{
    std::fflush(stderr);
    saved_ = ::dup(STDERR_FILENO);
    if (saved_ < 0)
        return;
    ::fcntl(saved_, F_SETFD, FD_CLOEXEC);
    std::FILE *stream = ::fdopen(saved_, "w");
    const int aside = AsideFile();
    if (stream == nullptr || aside < 0) {
        if (stream != nullptr)
            std::fclose(stream);
        else
            ::close(saved_);
        if (aside >= 0)
            ::close(aside);
        saved_ = -1;
        return;
    }
    ::dup2(aside, STDERR_FILENO);
    stream_ = stream;
    asideFile = aside;
    realStandardError = saved_;
    if (__sanitizer_set_report_fd != nullptr)
        __sanitizer_set_report_fd(reinterpret_cast<void *>(static_cast<std::intptr_t>(saved_)));
    for (const int signal : kFatalSignals) {
        struct sigaction action { };
        action.sa_handler = PassOnLastWords;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESETHAND;
        ::sigaction(signal, &action, nullptr);
    }
}

StandardErrorAside::~StandardErrorAside()
{
    if (saved_ < 0)
        return;
    for (const int signal : kFatalSignals)
        ::signal(signal, SIG_DFL);
    if (__sanitizer_set_report_fd != nullptr)
        __sanitizer_set_report_fd(reinterpret_cast<void *>(static_cast<std::intptr_t>(STDERR_FILENO)));
    std::fflush(stream_);
    std::fflush(stderr);
    ::dup2(saved_, STDERR_FILENO);
    ::close(asideFile);
    asideFile = -1;
    realStandardError = -1;
    std::fclose(stream_); // closes saved_
}

bool StandardErrorAside::IsTerminal() const
{
    return ::isatty(::fileno(stream_)) == 1;
}

#elif defined(Q_OS_WIN)

// Windows' C library has the same descriptors; what it lacks is a way to
// pass the last words on from a crash, so what is set aside goes nowhere.
StandardErrorAside::StandardErrorAside()
{
    std::fflush(stderr);
    saved_ = ::_dup(::_fileno(stderr));
    if (saved_ < 0)
        return;
    std::FILE *stream = ::_fdopen(saved_, "w");
    const int nowhere = ::_open("NUL", _O_WRONLY);
    if (stream == nullptr || nowhere < 0) {
        if (stream != nullptr)
            std::fclose(stream);
        else
            ::_close(saved_);
        if (nowhere >= 0)
            ::_close(nowhere);
        saved_ = -1;
        return;
    }
    ::_dup2(nowhere, ::_fileno(stderr));
    ::_close(nowhere);
    stream_ = stream;
}

StandardErrorAside::~StandardErrorAside()
{
    if (saved_ < 0)
        return;
    std::fflush(stream_);
    std::fflush(stderr);
    ::_dup2(saved_, ::_fileno(stderr));
    std::fclose(stream_); // closes saved_
}

bool StandardErrorAside::IsTerminal() const
{
    // Windows' isatty answers with a bit of its own, not with 1.
    return ::_isatty(::_fileno(stream_)) != 0;
}

#else

StandardErrorAside::StandardErrorAside() = default;
StandardErrorAside::~StandardErrorAside() = default;

bool StandardErrorAside::IsTerminal() const
{
    return false;
}

#endif

} // namespace veldrake::cli
