#include "standard_error_aside.h"

#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace veldrake::cli {

StandardErrorAside::StandardErrorAside()
{
#ifdef Q_OS_UNIX
    std::fflush(stderr);
    saved_ = ::dup(STDERR_FILENO);
    if (saved_ < 0)
        return;
    std::FILE *stream = ::fdopen(saved_, "w");
    const int null = ::open("/dev/null", O_WRONLY);
    if (stream == nullptr || null < 0) {
        if (stream != nullptr)
            std::fclose(stream);
        else
            ::close(saved_);
        if (null >= 0)
            ::close(null);
        saved_ = -1;
        return;
    }
    ::dup2(null, STDERR_FILENO);
    ::close(null);
    stream_ = stream;
#endif
}

StandardErrorAside::~StandardErrorAside()
{
#ifdef Q_OS_UNIX
    if (saved_ < 0)
        return;
    std::fflush(stream_);
    std::fflush(stderr);
    ::dup2(saved_, STDERR_FILENO);
    std::fclose(stream_); // closes saved_
#endif
}

bool StandardErrorAside::IsTerminal() const
{
#ifdef Q_OS_UNIX
    return ::isatty(::fileno(stream_)) == 1;
#else
    return false;
#endif
}

} // namespace veldrake::cli
