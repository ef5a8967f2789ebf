#include "cli_command_line.h"

#include "veldrake_version.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QLatin1Char>
#include <QLatin1String>

#include <algorithm>
#include <utility>

namespace veldrake::cli {

namespace {

const char *const kHelp = "Usage: veldrake-cli [options] INPUT OUTPUT\n"
                          "       veldrake-cli [options] --output-dir DIR INPUT...\n"
                          "       veldrake-cli mesh [--lod 0|1|2|3] [--stitch plane|sphere|torus|cylinder]\n"
                          "                         [--mirror] [--inside-out] MAP OUTPUT.obj\n"
                          "\n"
                          "Turns the picture INPUT into a Second Life sculpt texture and writes it to OUTPUT:\n"
                          "red = position across, green = position up, blue = height (the grey level).\n"
                          "OUTPUT ends in .bmp (24-bit bitmap, as the window saves it), .png or .tga.\n"
                          "\n"
                          "  --size 64|128|256   side of the texture in pixels (default 64)\n"
                          "  --invert            dark parts high instead of light parts\n"
                          "  --preview FILE.png  also write the 533 x 477 wireframe preview of the relief\n"
                          "  --yaw DEG           turn the preview to the horizontal slider's DEG, 0..360\n"
                          "                      (default: the view right after generating)\n"
                          "  --pitch DEG         tilt the preview to the vertical slider's DEG, 0..90\n"
                          "  --obj FILE.obj      also write the mesh the world builds from the texture,\n"
                          "                      as Wavefront OBJ, with plane stitching\n"
                          "  --lod 0|1|2|3       the mesh's level of detail, 3 the finest (default 3)\n"
                          "  --output-dir DIR    convert every INPUT to DIR/NAME.bmp, NAME being the\n"
                          "                      picture's file name without its ending, on all cores;\n"
                          "                      the other options hold for every picture\n"
                          "  --format bmp|png|tga  with --output-dir, the files' format (default bmp)\n"
                          "  --help              show this text\n"
                          "  --version           show the version\n"
                          "\n"
                          "mesh reads any sculpt map MAP (.bmp, .png or .tga) and writes the mesh the world\n"
                          "builds from it to OUTPUT.obj:\n"
                          "\n"
                          "  --lod 0|1|2|3       level of detail, 3 the finest (default 3)\n"
                          "  --stitch plane|sphere|torus|cylinder\n"
                          "                      how the map's edges are joined (default plane)\n"
                          "  --mirror            mirrored, as the world's mirror flag\n"
                          "  --inside-out        faces turned inwards, as the world's invert flag\n"
                          "\n"
                          "Exit status: 0 when everything asked for is written, 1 when a file cannot be\n"
                          "read or written (with --output-dir: when any picture fails), 2 when the\n"
                          "command line cannot be followed.\n";

const char *const kUsageLine = "Usage: veldrake-cli [options] INPUT OUTPUT | [options] --output-dir DIR INPUT...\n";
const char *const kMeshUsageLine = "Usage: veldrake-cli mesh [options] MAP OUTPUT.obj\n";

QString Refusal(const QString &reason, const char *usageLine)
{
    return QStringLiteral("%1: %2\n").arg(QLatin1String(kCommandName), reason) + QLatin1String(usageLine)
        + QStringLiteral("Try '%1 --help' for more information.\n").arg(QLatin1String(kCommandName));
}

struct UsageError {
    QString reason;
    const char *usageLine = kUsageLine;
};

// A slider position: whole degrees written in plain digits, within 0..max.
std::optional<Int16> ParseDegrees(const QString &text, int max)
{
    if (text.isEmpty() || text.size() > 5)
        return std::nullopt;
    int value = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        value = value * 10 + (c.unicode() - '0');
    }
    if (value > max)
        return std::nullopt;
    return static_cast<Int16>(value);
}

// A level of detail: one digit, 0..3.
int ParseLevel(const QString &text, const char *usageLine)
{
    if (text.size() == 1 && text[0] >= QLatin1Char('0') && text[0] <= QLatin1Char('0' + kMaxLevelOfDetail))
        return text[0].unicode() - '0';
    throw UsageError{QStringLiteral("--lod must be 0, 1, 2 or 3, not '%1'").arg(text), usageLine};
}

bool IsObjName(const QString &name)
{
    return name.endsWith(QLatin1String(".obj"), Qt::CaseInsensitive);
}

// An option's name as a word on the command line carries it: "--size=7"
// and "-size" both give "size".
QString OptionNameOf(const QString &argument)
{
    QString name = argument;
    while (name.startsWith(QLatin1Char('-')))
        name.remove(0, 1);
    const qsizetype equals = name.indexOf(QLatin1Char('='));
    return equals < 0 ? name : name.left(equals);
}

// The parser's complaint in the command's own words. It names an unknown
// option without its dashes, so the word as the builder typed it is found
// again; a value missing can only be the last word's, since an option that
// takes a value takes the next word whatever it is.
QString ParserComplaint(const QCommandLineParser &parser, const QStringList &words,
                        const QList<QCommandLineOption> &valued)
{
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty()) {
        for (const QString &word : words) {
            if (word == QLatin1String("--"))
                break;
            if (word.startsWith(QLatin1Char('-')) && OptionNameOf(word) == unknown.front())
                return QStringLiteral("unknown option '%1'").arg(word);
        }
        return QStringLiteral("unknown option '%1'").arg(unknown.front());
    }
    if (!words.isEmpty()) {
        const QString last = words.back();
        for (const QCommandLineOption &option : valued)
            if (last.startsWith(QLatin1Char('-')) && !last.contains(QLatin1Char('='))
                && option.names().contains(OptionNameOf(last)))
                return QStringLiteral("%1 needs a value").arg(last);
    }
    // "--invert=yes": a value given to an option that takes none.
    QString text = parser.errorText().trimmed();
    while (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    if (!text.isEmpty())
        text[0] = text[0].toLower();
    return text;
}

// The one value of a single-valued option, or nothing when it is not given.
std::optional<QString> OneValue(const QCommandLineParser &parser, const QCommandLineOption &option,
                                const char *usageLine = kUsageLine)
{
    const QStringList values = parser.values(option);
    if (values.isEmpty())
        return std::nullopt;
    if (values.size() > 1)
        throw UsageError{QStringLiteral("--%1 is given twice").arg(option.names().front()), usageLine};
    return values.front();
}

QCommandLineOption Option(const char *name, const char *valueName = nullptr)
{
    QCommandLineOption o(QString::fromLatin1(name));
    if (valueName != nullptr)
        o.setValueName(QString::fromLatin1(valueName));
    return o;
}

CliCommand ShowHelp()
{
    CliCommand command;
    command.kind = CliCommand::Kind::ShowHelp;
    command.text = HelpText();
    return command;
}

// `veldrake-cli mesh ...`, `arguments` beginning with the program's path
// and the word "mesh".
CliCommand ReadMesh(const QStringList &arguments)
{
    const char *const usage = kMeshUsageLine;
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption mirror = Option("mirror");
    const QCommandLineOption insideOut = Option("inside-out");
    const QList<QCommandLineOption> valued{Option("lod", "LEVEL"), Option("stitch", "KIND")};
    parser.addOptions({help, mirror, insideOut});
    parser.addOptions(valued);
    const QStringList words = arguments.mid(1);
    const bool understood = parser.parse(words); // "mesh" stands where the program's path is expected
    if (parser.isSet(help))
        return ShowHelp();
    if (!understood)
        throw UsageError{ParserComplaint(parser, words.mid(1), valued), usage};

    MeshOptions options;
    if (const std::optional<QString> level = OneValue(parser, valued[0], usage))
        options.sculpt.Level = ParseLevel(*level, usage);
    if (const std::optional<QString> stitch = OneValue(parser, valued[1], usage)) {
        const std::optional<Stitching> chosen = StitchingFromName(*stitch);
        if (!chosen || *stitch != StitchingName(*chosen))
            throw UsageError{QStringLiteral("--stitch must be plane, sphere, torus or cylinder, not '%1'").arg(*stitch),
                             usage};
        options.sculpt.Stitch = *chosen;
    }
    options.sculpt.Mirror = parser.isSet(mirror);
    options.sculpt.InsideOut = parser.isSet(insideOut);
    const QStringList positional = parser.positionalArguments();
    if (positional.size() != 2)
        throw UsageError{positional.size() < 2
                             ? QStringLiteral("mesh needs MAP and OUTPUT.obj")
                             : QStringLiteral("mesh takes only MAP and OUTPUT.obj, not '%1'").arg(positional[2]),
                         usage};
    options.map = positional[0];
    options.output = positional[1];
    if (!IsObjName(options.output))
        throw UsageError{QStringLiteral("the mesh is written as OBJ; its name must end in .obj, not '%1'")
                             .arg(QFileInfo(options.output).fileName()),
                         usage};
    CliCommand command;
    command.kind = CliCommand::Kind::Mesh;
    command.mesh = options;
    return command;
}

CliCommand Read(const QStringList &arguments)
{
    if (arguments.size() > 1 && arguments[1] == QLatin1String("mesh"))
        return ReadMesh(arguments);
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const auto option = [](const char *name, const char *valueName = nullptr) { return Option(name, valueName); };
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringLiteral("version"));
    const QCommandLineOption invert = option("invert");
    const QList<QCommandLineOption> valued{option("size", "SIDE"),      option("preview", "FILE.png"),
                                           option("yaw", "DEG"),        option("pitch", "DEG"),
                                           option("output-dir", "DIR"), option("format", "FORMAT"),
                                           option("obj", "FILE.obj"),   option("lod", "LEVEL")};
    const QCommandLineOption &size = valued[0];
    const QCommandLineOption &preview = valued[1];
    const QCommandLineOption &yaw = valued[2];
    const QCommandLineOption &pitch = valued[3];
    const QCommandLineOption &outputDir = valued[4];
    const QCommandLineOption &format = valued[5];
    const QCommandLineOption &obj = valued[6];
    const QCommandLineOption &lod = valued[7];
    parser.addOptions({help, version, invert});
    parser.addOptions(valued);

    const bool understood = parser.parse(arguments);
    CliCommand command;
    if (parser.isSet(help))
        return ShowHelp();
    if (parser.isSet(version)) {
        command.kind = CliCommand::Kind::ShowVersion;
        command.text = QStringLiteral("%1 %2\n").arg(QLatin1String(kCommandName), QLatin1String(kVersion));
        return command;
    }
    if (!understood)
        throw UsageError{ParserComplaint(parser, arguments.mid(1), valued)};

    GeneratePreset preset = kPreset64;
    if (const std::optional<QString> value = OneValue(parser, size)) {
        bool whole = false;
        const std::optional<GeneratePreset> chosen = PresetForSide(value->toInt(&whole));
        if (!whole || !chosen || *value != QString::number(chosen->LastIndex + 1))
            throw UsageError{QStringLiteral("--size must be 64, 128 or 256, not '%1'").arg(*value)};
        preset = *chosen;
    }
    const bool inverted = parser.isSet(invert);
    const std::optional<QString> previewName = OneValue(parser, preview);
    if (previewName && !previewName->endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
        throw UsageError{
            QStringLiteral("the preview is written as PNG; its name must end in .png, not '%1'").arg(*previewName)};
    std::optional<Int16> yawDegrees;
    if (const std::optional<QString> value = OneValue(parser, yaw)) {
        yawDegrees = ParseDegrees(*value, 360);
        if (!yawDegrees)
            throw UsageError{QStringLiteral("--yaw takes whole degrees from 0 to 360, not '%1'").arg(*value)};
    }
    std::optional<Int16> pitchDegrees;
    if (const std::optional<QString> value = OneValue(parser, pitch)) {
        pitchDegrees = ParseDegrees(*value, 90);
        if (!pitchDegrees)
            throw UsageError{QStringLiteral("--pitch takes whole degrees from 0 to 90, not '%1'").arg(*value)};
    }
    if ((yawDegrees || pitchDegrees) && !previewName)
        throw UsageError{QStringLiteral("--yaw and --pitch turn the preview; give --preview FILE.png too")};

    const QStringList positional = parser.positionalArguments();
    const std::optional<QString> folder = OneValue(parser, outputDir);
    const std::optional<QString> formatName = OneValue(parser, format);
    const std::optional<QString> objName = OneValue(parser, obj);
    if (objName && !IsObjName(*objName))
        throw UsageError{QStringLiteral("the mesh is written as OBJ; its name must end in .obj, not '%1'")
                             .arg(QFileInfo(*objName).fileName())};
    int level = kMaxLevelOfDetail;
    if (const std::optional<QString> value = OneValue(parser, lod)) {
        if (!objName)
            throw UsageError{QStringLiteral("--lod is the mesh's level of detail; give --obj FILE.obj too")};
        level = ParseLevel(*value, kUsageLine);
    }

    if (folder) {
        if (folder->isEmpty())
            throw UsageError{QStringLiteral("--output-dir needs a folder's name")};
        // One preview file cannot hold the views of many pictures.
        if (previewName)
            throw UsageError{QStringLiteral("--preview names one file and cannot go with --output-dir")};
        if (objName)
            throw UsageError{QStringLiteral("--obj names one file and cannot go with --output-dir")};
        if (positional.isEmpty())
            throw UsageError{QStringLiteral("--output-dir needs at least one INPUT")};
        command.kind = CliCommand::Kind::Batch;
        command.batch = BatchOptions{preset, inverted, *folder, TextureFormat::Bmp, positional};
        if (formatName) {
            if (*formatName == QLatin1String("png"))
                command.batch.format = TextureFormat::Png;
            else if (*formatName == QLatin1String("tga"))
                command.batch.format = TextureFormat::Tga;
            else if (*formatName != QLatin1String("bmp"))
                throw UsageError{QStringLiteral("--format must be bmp, png or tga, not '%1'").arg(*formatName)};
        }
        for (const QString &input : positional)
            if (input.isEmpty())
                throw UsageError{QStringLiteral("an INPUT's name is empty")};
        return command;
    }

    if (formatName)
        throw UsageError{QStringLiteral("--format goes with --output-dir; OUTPUT's ending gives its format")};
    if (positional.size() != 2)
        throw UsageError{positional.size() < 2
                             ? QStringLiteral("INPUT and OUTPUT are needed")
                             : QStringLiteral("only INPUT and OUTPUT are taken, not '%1'").arg(positional[2])};
    ConvertOptions convert{preset,        inverted,           positional[0],
                           positional[1], TextureFormat::Bmp, previewName.value_or(QString()),
                           yawDegrees,    pitchDegrees,       objName.value_or(QString()),
                           level};
    const std::optional<TextureFormat> outputFormat = TextureFormatForPath(convert.output);
    if (!outputFormat)
        throw UsageError{QStringLiteral("OUTPUT must end in .bmp, .png or .tga, not '%1'")
                             .arg(QFileInfo(convert.output).fileName())};
    convert.format = *outputFormat;
    if (!convert.preview.isNull()
        && QFileInfo(convert.preview).absoluteFilePath() == QFileInfo(convert.output).absoluteFilePath())
        throw UsageError{QStringLiteral("the texture and the preview cannot be the same file")};
    const auto sameName = [](const QString &a, const QString &b) {
        return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
    };
    if (!convert.obj.isNull() && (sameName(convert.obj, convert.output) || sameName(convert.obj, convert.preview)))
        throw UsageError{QStringLiteral("the mesh cannot be the same file as the texture or the preview")};
    command.kind = CliCommand::Kind::Convert;
    command.convert = std::move(convert);
    return command;
}

} // namespace

QString HelpText()
{
    return QString::fromLatin1(kHelp);
}

CliCommand ReadCliCommandLine(const QStringList &arguments)
{
    try {
        return Read(arguments);
    } catch (const UsageError &error) {
        CliCommand refused;
        refused.kind = CliCommand::Kind::Refuse;
        refused.text = Refusal(error.reason, error.usageLine);
        return refused;
    }
}

QString BatchOutputPath(const QString &outputDir, const QString &input, TextureFormat format)
{
    const QFileInfo info(input);
    QString name = info.completeBaseName();
    if (name.isEmpty())
        name = info.fileName();
    const char *ending = format == TextureFormat::Png ? ".png" : format == TextureFormat::Tga ? ".tga" : ".bmp";
    QString folder = outputDir;
    bool separated = folder.endsWith(QLatin1Char('/'));
#ifdef Q_OS_WIN
    separated = separated || folder.endsWith(QLatin1Char('\\')); // "textures\" takes no second separator
#endif
    if (!separated)
        folder += QLatin1Char('/');
    return folder + name + QLatin1String(ending);
}

QStringList ExpandWildcards(const QStringList &names)
{
    QStringList expanded;
    for (const QString &name : names) {
        const qsizetype cut = std::max(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\'))) + 1;
        QString pattern = name.mid(cut);
        if (!pattern.contains(QLatin1Char('*')) && !pattern.contains(QLatin1Char('?'))) {
            expanded.append(name);
            continue;
        }
        // Qt's patterns also read [...] as a set of letters; Windows' do not.
        pattern.replace(QLatin1Char('['), QLatin1String("[[]"));
        const QString folder = name.left(cut);
        const QStringList matches = QDir(folder.isEmpty() ? QStringLiteral(".") : folder)
                                        .entryList({pattern}, QDir::Files, QDir::Name | QDir::IgnoreCase);
        if (matches.isEmpty())
            expanded.append(name);
        for (const QString &match : matches)
            expanded.append(folder + match);
    }
    return expanded;
}

} // namespace veldrake::cli
