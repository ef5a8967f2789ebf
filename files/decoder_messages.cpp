/*
 * Routes Qt's messages to the current thread's innermost collector; the first collector alive
 * installs the handler and the last one restores the old.
 */
#include "decoder_messages.h"

namespace veldrake {

DecoderMessages::DecoderMessages() : outer_(active_)
{
    active_ = this;
    const std::lock_guard lock(mutex_);
    if (readers_++ == 0)
        previous_ = qInstallMessageHandler(&Record);
}

DecoderMessages::~DecoderMessages()
{
    {
        const std::lock_guard lock(mutex_);
        if (--readers_ == 0)
            qInstallMessageHandler(previous_);
    }
    // Right only if a thread's collectors end in reverse order of their making.
    active_ = outer_;
}

bool DecoderMessages::SawDataEnd() const
{
    for (const QString &m : messages_)
        if (m.contains(QLatin1String("premature end"), Qt::CaseInsensitive))
            return true;
    return false;
}

void DecoderMessages::Record(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (active_ != nullptr && type != QtFatalMsg) {
        active_->messages_.append(message);
        return;
    }
    QtMessageHandler previous = nullptr;
    {
        // The call comes after unlocking: a handler that made a collector itself would block on
        // `mutex_`.
        const std::lock_guard lock(mutex_);
        previous = previous_;
    }
    if (previous != nullptr)
        previous(type, context, message);
}

} // namespace veldrake
