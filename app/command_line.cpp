#include "command_line.h"

#include "cli/command_front.h"

#include <QLatin1Char>
#include <QLatin1String>

#include <algorithm>
#include <iterator>

namespace veldrake {

namespace {

// Qt's own options, which QApplication takes out of the arguments on one
// platform or another (the X11 ones only on X11), with the word after them
// where they take a value. A line is judged before the display is looked
// for, so these must pass; where the platform leaves one in, the reading
// after QApplication refuses it.
struct QtOption {
    const char *Name;
    bool TakesValue;
};

constexpr QtOption kQtOptions[] = {
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"session", true},
    {"qwindowgeometry", true},
    {"qwindowtitle", true},
    {"qwindowicon", true},
    {"style", true},
    {"stylesheet", true},
    {"reverse", false},
    {"testability", false},
    {"widgetcount", false},
    {"qdevel", false},
    {"qdebug", false},
    // X11
    {"display", true},
    {"geometry", true},
    {"title", true},
    {"icon", true},
    {"name", true},
    {"visual", true},
    {"nograb", false},
    {"dograb", false},
};

// Qt's options that carry their value after "=" in the same word.
constexpr const char *kQtJoinedOptions[] = {"style=", "stylesheet=", "qmljsdebugger="};

// The arguments without Qt's options, read as Qt reads them: with one dash
// or two, anywhere on the line, "--" no end to them.
QStringList WithoutQtsOptions(const QStringList &arguments)
{
    QStringList left{arguments.value(0)};
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &word = arguments[i];
        if (!word.startsWith(QLatin1Char('-')) || word == QLatin1String("--")) {
            left.append(word);
            continue;
        }
        const QString name = word.mid(word.startsWith(QLatin1String("--")) ? 2 : 1);
        const auto *const option = std::find_if(std::begin(kQtOptions), std::end(kQtOptions),
                                                [&name](const QtOption &o) { return name == QLatin1String(o.Name); });
        if (option != std::end(kQtOptions)) {
            if (option->TakesValue)
                ++i;
            continue;
        }
        const bool joined = std::any_of(std::begin(kQtJoinedOptions), std::end(kQtJoinedOptions),
                                        [&name](const char *prefix) { return name.startsWith(QLatin1String(prefix)); });
        if (!joined)
            left.append(word);
    }
    return left;
}

QString UsageLine()
{
    return QStringLiteral("Usage: %1 [options] [picture]").arg(QLatin1String(kCommandName));
}

} // namespace

StartRequest ReadCommandLine(const QStringList &arguments, QtOptions qt)
{
    CommandFront front({});
    QCommandLineParser &parser = front.Parser();
    parser.setApplicationDescription(
        QStringLiteral("Turns a picture into an embossed relief and a Second Life sculpt texture.\n"
                       "The picture's grey levels become the heights; the texture is saved as a\n"
                       "24-bit bitmap in the folder the program was started from."));
    parser.addPositionalArgument(QStringLiteral("picture"),
                                 QStringLiteral("A picture file to start with in place of the sample,\n"
                                                "read as \"Paste image =>\" reads a copied file."),
                                 QStringLiteral("[picture]"));
    front.Read(qt == QtOptions::StillIn ? WithoutQtsOptions(arguments) : arguments);
    const QString command = QLatin1String(kCommandName);

    if (front.HelpAsked()) {
        // Without a QCoreApplication the parser does not know the program's
        // name; the usage line is written here instead.
        QString text = parser.helpText();
        text.remove(0, text.indexOf(QLatin1Char('\n')) + 1);
        return {StartRequest::Kind::ShowHelp, {}, UsageLine() + QLatin1Char('\n') + text};
    }
    if (front.VersionAsked())
        return {StartRequest::Kind::ShowVersion, {}, VersionText(command)};

    try {
        front.RefuseWhatWasNotUnderstood();
        const QStringList pictures = front.Names();
        if (pictures.size() > 1)
            throw UsageError{QStringLiteral("one picture at a time, but %1 were given").arg(pictures.size())};
        if (pictures.size() == 1 && pictures.front().isEmpty())
            throw UsageError{QStringLiteral("the picture's name is empty")};
        return {StartRequest::Kind::OpenWindow, pictures.value(0), {}};
    } catch (const UsageError &error) {
        return {StartRequest::Kind::Refuse, {}, RefusalText(command, error.Reason, UsageLine())};
    }
}

} // namespace veldrake
