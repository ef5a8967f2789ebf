#include "command_front.h"

#include "files/file_system.h"
#include "veldrake_version.h"

#include <QLatin1Char>
#include <QLatin1String>

#include <cstdio>

namespace veldrake {

namespace {

// An option's name as a word on the command line carries it: "--size=7"
// and "-size" both give "size".
QString OptionNameOf(const QString &word)
{
    QString name = word;
    while (name.startsWith(QLatin1Char('-')))
        name.remove(0, 1);
    const qsizetype equals = name.indexOf(QLatin1Char('='));
    return equals < 0 ? name : name.left(equals);
}

} // namespace

QString RefusalText(const QString &name, const QString &reason, const QString &usageLine)
{
    return QStringLiteral("%1: %2\n%3\nTry '%1 --help' for more information.\n").arg(name, reason, usageLine);
}

QString VersionText(const QString &name)
{
    return name + QLatin1Char(' ') + QLatin1String(kVersion) + QLatin1Char('\n');
}

int ShowOnTheTerminal(const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stdout);
    std::fflush(stdout);
    return kExitOk;
}

int RefuseOnTheTerminal(const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
    return kExitUsage;
}

CommandFront::CommandFront(const QList<QCommandLineOption> &options)
    : help_(QStringList{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help and end.")),
      version_(QStringList{QStringLiteral("v"), QStringLiteral("version")}, QStringLiteral("Show the version and end."))
{
    parser_.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser_.addOption(help_);
    parser_.addOption(version_);
    parser_.addOptions(options);
    for (const QCommandLineOption &option : options)
        if (!option.valueName().isEmpty())
            valued_.append(option);
}

void CommandFront::Read(const QStringList &arguments)
{
    words_ = arguments.mid(1);
    understood_ = parser_.parse(arguments);
}

bool CommandFront::HelpAsked() const
{
    return parser_.isSet(help_);
}

bool CommandFront::VersionAsked() const
{
    return parser_.isSet(version_);
}

// The parser names an unknown option without its dashes, so the word as the
// builder typed it is found again; a value missing can only be the last
// word's, since an option that takes a value takes the next word whatever it
// is.
void CommandFront::RefuseWhatWasNotUnderstood() const
{
    if (understood_)
        return;
    const QStringList unknown = parser_.unknownOptionNames();
    if (!unknown.isEmpty()) {
        for (const QString &word : words_) {
            if (word == QLatin1String("--"))
                break;
            if (word.startsWith(QLatin1Char('-')) && OptionNameOf(word) == unknown.front())
                throw UsageError{QStringLiteral("unknown option '%1'").arg(word)};
        }
        throw UsageError{QStringLiteral("unknown option '%1'").arg(unknown.front())};
    }
    if (!words_.isEmpty()) {
        const QString last = words_.back();
        for (const QCommandLineOption &option : valued_)
            if (last.startsWith(QLatin1Char('-')) && !last.contains(QLatin1Char('='))
                && option.names().contains(OptionNameOf(last)))
                throw UsageError{QStringLiteral("%1 needs a value").arg(last)};
    }
    // "--invert=yes": a value given to an option that takes none.
    throw UsageError{PlainReason(parser_.errorText())};
}

bool CommandFront::IsSet(const QCommandLineOption &option) const
{
    return parser_.isSet(option);
}

std::optional<QString> CommandFront::OneValue(const QCommandLineOption &option) const
{
    const QStringList values = parser_.values(option);
    if (values.isEmpty())
        return std::nullopt;
    if (values.size() > 1)
        throw UsageError{QStringLiteral("--%1 is given twice").arg(option.names().front())};
    return values.front();
}

QStringList CommandFront::Names() const
{
    return parser_.positionalArguments();
}

} // namespace veldrake
