#pragma once
// What the image decoders say while one picture is read, collected so that
// their warnings neither clutter the builder's terminal nor go unheeded: a
// JPEG decoder that runs out of data says so only in a warning and fills the
// rest of the picture with grey.

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <mutex>

namespace veldrake {

// Collects, for as long as it lives, the messages Qt's decoders give on the
// thread that made it. Pictures may be read on many threads at once (the
// batch command converts a folder on every core): the decoder speaks on the
// thread that reads, so each thread has its own collector, and one handler
// serves them all for as long as any of them reads. Messages of threads that
// are not reading go on to the handler that was there before. Collectors on
// one thread nest; the innermost hears.
class DecoderMessages {
public:
    DecoderMessages();
    ~DecoderMessages();
    DecoderMessages(const DecoderMessages &) = delete;
    DecoderMessages &operator=(const DecoderMessages &) = delete;

    // Whether a decoder said that its data ended before the picture did.
    [[nodiscard]] bool SawDataEnd() const;

private:
    static void Record(QtMsgType type, const QMessageLogContext &context, const QString &message);

    static thread_local inline DecoderMessages *active_ = nullptr;
    static inline std::mutex mutex_;
    static inline int readers_ = 0;
    static inline QtMessageHandler previous_ = nullptr;
    DecoderMessages *outer_;
    QStringList messages_;
};

} // namespace veldrake
