#include "command_line.h"

#include "veldrake_version.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QLatin1Char>

namespace veldrake {

StartRequest ReadCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("Turns a picture into an embossed relief and a Second Life sculpt texture.\n"
                       "The picture's grey levels become the heights; the texture is saved as a\n"
                       "24-bit bitmap in the folder the program was started from."));
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and end."));
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the version and end."));
    parser.addOption(help);
    parser.addOption(version);
    parser.addPositionalArgument(QStringLiteral("picture"),
                                 QStringLiteral("A picture file to start with in place of the sample,\n"
                                                "read as \"Paste image =>\" reads a copied file."),
                                 QStringLiteral("[picture]"));

    const bool understood = parser.parse(arguments);
    const QString command = QString::fromLatin1(kCommandName);

    if (parser.isSet(help)) {
        // Without a QCoreApplication the parser does not know the program's
        // name; the usage line is written here instead.
        QString text = parser.helpText();
        text.remove(0, text.indexOf(QLatin1Char('\n')) + 1);
        return {StartRequest::Kind::ShowHelp,
                {},
                QStringLiteral("Usage: %1 [options] [picture]\n").arg(command) + text};
    }
    if (parser.isSet(version))
        return {StartRequest::Kind::ShowVersion,
                {},
                command + QLatin1Char(' ') + QString::fromLatin1(kVersion) + QLatin1Char('\n')};

    const QString tryHelp = QStringLiteral("Try '%1 --help' for more.\n").arg(command);
    if (!understood)
        return {StartRequest::Kind::Refuse, {}, QStringLiteral("%1: %2\n").arg(command, parser.errorText()) + tryHelp};
    const QStringList pictures = parser.positionalArguments();
    if (pictures.size() > 1)
        return {StartRequest::Kind::Refuse,
                {},
                QStringLiteral("%1: one picture at a time, but %2 were given\n").arg(command).arg(pictures.size())
                    + tryHelp};
    if (pictures.size() == 1 && pictures.front().isEmpty())
        return {StartRequest::Kind::Refuse,
                {},
                QStringLiteral("%1: the picture's name is empty\n").arg(command) + tryHelp};
    return {StartRequest::Kind::OpenWindow, pictures.value(0), {}};
}

} // namespace veldrake
