/*
 * Brings the command's failures and warnings into one form and sends them all through Say, which
 * flushes after each line.
 */
#include "messages.h"

#include "cli/cli_command_line.h"
#include "files/file_system.h"
#include "inworld/sculpt_map.h"

#include <QLatin1String>
#include <QSize>

namespace veldrake::cli {

void Say(std::FILE *messages, const QString &sentence)
{
    std::fprintf(messages, "%s: %s\n", kCommandName, qPrintable(sentence));
    std::fflush(messages);
}

void Warn(std::FILE *messages, QString text)
{
    // Trimmed first, so that a leading space cannot hide the prefix; its 9 characters then go, or
    // the line would read "warning: Warning: ...".
    text = text.trimmed();
    if (text.startsWith(QLatin1String("Warning: ")))
        text.remove(0, 9);
    Say(messages, QStringLiteral("warning: ") + PlainReason(text));
}

void WarnIfStoredLossy(std::FILE *messages, const GeneratePreset &preset)
{
    // LastIndex counts from 0, so 255 means a side of 256.
    const int side = preset.LastIndex + 1;
    if (IsStoredLossy(QSize(side, side)))
        Warn(messages, LossyUploadAdvice());
}

void WarnAboutTheShape(std::FILE *messages, const InWorldShape &shape)
{
    // The two warnings are independent, and one shape can get both.
    if (shape.Mesh.Approximate)
        Warn(messages, LossyUploadAdvice());
    if (const QString placeholder = PlaceholderWarning(shape.Mesh); !placeholder.isEmpty())
        Warn(messages, placeholder);
}

} // namespace veldrake::cli
