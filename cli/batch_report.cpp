#include "batch_report.h"

#include "cli/cli_command_line.h"
#include "cli/messages.h"

namespace veldrake::cli {

BatchReport::BatchReport(std::FILE *messages, bool progress, int total)
    : messages_(messages), progress_(progress), total_(total)
{
    clock_.start();
}

void BatchReport::Failed(const QString &sentence)
{
    const std::lock_guard lock(mutex_);
    if (progress_ && drawn_)
        std::fputs("\r\033[K", messages_);
    drawn_ = false;
    Say(messages_, sentence);
}

void BatchReport::Done()
{
    const std::lock_guard lock(mutex_);
    ++done_;
    // A few redraws a second are enough to read, and a terminal that draws
    // thousands slows the batch down.
    if (progress_ && (done_ == total_ || !drawn_ || clock_.elapsed() >= 100))
        Draw();
}

void BatchReport::End()
{
    const std::lock_guard lock(mutex_);
    if (progress_) {
        Draw();
        std::fputc('\n', messages_);
        std::fflush(messages_);
    }
}

void BatchReport::Draw()
{
    std::fprintf(messages_, "\r%s: %d / %d", kCommandName, done_, total_);
    std::fflush(messages_);
    drawn_ = true;
    clock_.restart();
}

} // namespace veldrake::cli
