/*
 * Turns the program's argument list into one CliCommand that says what to run and with which
 * options. ReadCliCommandLine looks at the first word after the program's path and hands the list
 * to the reader for mesh, dae or plain conversion. The readers share the small parsers above them
 * and throw UsageError at the first thing they cannot accept; that one place catches it and makes
 * it a refusal with the matching usage line. Apart from this, BatchOutputPath derives the
 * texture's path for a batch input, and ExpandWildcards replaces patterns by the files they match.
 */
#include "cli_command_line.h"

#include <QCommandLineOption>
#include <QDir>
#include <QFileInfo>
#include <QLatin1Char>
#include <QLatin1String>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <utility>

namespace veldrake::cli {

namespace {

// The ranges and defaults in this text are repeated by hand: nothing ties them to the parsers
// below, so a limit changed there, such as the 360 for --yaw, has to be changed here too.
const char *const kHelp = "Usage: veldrake-cli [options] INPUT OUTPUT\n"
                          "       veldrake-cli [options] --output-dir DIR INPUT...\n"
                          "       veldrake-cli mesh [--lod 0|1|2|3] [--stitch plane|sphere|torus|cylinder]\n"
                          "                         [--mirror] [--inside-out] [--up z|y] MAP OUTPUT.obj\n"
                          "       veldrake-cli dae [--invert] [--grid G] [--max-error E] [--triangles N]\n"
                          "                        [--width M] [--depth M] [--base M]\n"
                          "                        [--heightfield FILE.pgm] [--json] PICTURE NAME.dae\n"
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
                          "  --up z|y            the mesh's up axis: z as in the world (default), or y,\n"
                          "                      each point (x, y, z) written as (x, z, -y)\n"
                          "  --output-dir DIR    convert every INPUT to DIR/NAME.bmp, NAME being the\n"
                          "                      picture's file name without its ending, on all cores;\n"
                          "                      the other options hold for every picture\n"
                          "  --format bmp|png|tga  with --output-dir, the files' format (default bmp)\n"
                          "  -h, --help          show this text\n"
                          "  -v, --version       show the version\n"
                          "\n"
                          "mesh reads any sculpt map MAP (.bmp, .png or .tga) and writes the mesh the world\n"
                          "builds from it to OUTPUT.obj:\n"
                          "\n"
                          "  --lod 0|1|2|3       level of detail, 3 the finest (default 3)\n"
                          "  --stitch plane|sphere|torus|cylinder\n"
                          "                      how the map's edges are joined (default plane)\n"
                          "  --mirror            mirrored, as the world's mirror flag\n"
                          "  --inside-out        faces turned inwards, as the world's invert flag\n"
                          "  --up z|y            up axis, z as in the world (default) or y\n"
                          "\n"
                          "The OBJ holds the points, the texture coordinates the world gives them (u along\n"
                          "the map's columns, v up its rows), smooth normals and the triangles, in the\n"
                          "prim's own units.\n"
                          "\n"
                          "dae turns PICTURE into a mesh to upload instead of a sculpt: error-bounded\n"
                          "triangles in four levels of detail and a physics box, as COLLADA, with the\n"
                          "picture as the face texture. It writes NAME.dae (high), NAME_LOD2.dae\n"
                          "(medium), NAME_LOD1.dae (low), NAME_LOD0.dae (lowest), NAME_PHYS.dae (physics)\n"
                          "and NAME.png (the face texture), all together or none:\n"
                          "\n"
                          "  --invert            dark parts high instead of light parts\n"
                          "  --grid G            points on the picture's long side, 3..4097 (default: its\n"
                          "                      pixels, at most 1025)\n"
                          "  --max-error E       largest height error allowed, as a fraction of the depth\n"
                          "                      (default 0.002)\n"
                          "  --triangles N       most triangles of the high level (default 10000)\n"
                          "  --width M           metres on the picture's long side (default 1.0)\n"
                          "  --depth M           metres from black to white (default 0.1)\n"
                          "  --base M            metres of solid below the relief (default 0: none)\n"
                          "  --heightfield FILE.pgm  also write the height field as a 16-bit PGM\n"
                          "  --json              print the figures as one JSON object\n"
                          "\n"
                          "It prints each level's triangles, vertices and largest error, and the download\n"
                          "weight the viewer will estimate (the world decides). In the viewer's uploader\n"
                          "load each level \"from file\" and the physics \"from file\" with NAME_PHYS.dae.\n"
                          "\n"
                          "Exit status: 0 when everything asked for is written, 1 when a file cannot be\n"
                          "read or written (with --output-dir: when any picture fails), 2 when the\n"
                          "command line cannot be followed or a file written would replace one read.\n";

// A slider position: whole degrees written in plain digits, within 0..max.
std::optional<Int16> ParseDegrees(const QString &text, int max)
{
    // Five characters keep the value at 99999 or less, so the sum below cannot overflow, while
    // leading zeros still pass: "00090" reads as 90.
    if (text.isEmpty() || text.size() > 5)
        return std::nullopt;
    int value = 0;
    for (const QChar c : text) {
        // Compared with '0' and '9' directly, so signs, spaces and the digits of other scripts are
        // refused.
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        // "270" grows as 2, 27, 270.
        value = value * 10 + (c.unicode() - '0');
    }
    // Tested before the cast: the callers pass 360 and 90 as max, so whatever gets through fits an
    // Int16.
    if (value > max)
        return std::nullopt;
    return static_cast<Int16>(value);
}

// A level of detail: one digit, 0..3.
int ParseLevel(const QString &text)
{
    // The size comes first because an empty text has no text[0] to look at. "03" is refused for
    // its length, not for its value.
    if (text.size() == 1 && text[0] >= QLatin1Char('0') && text[0] <= QLatin1Char('0' + kMaxLevelOfDetail))
        return text[0].unicode() - '0';
    throw UsageError{QStringLiteral("--lod must be 0, 1, 2 or 3, not '%1'").arg(text)};
}

// The mesh's up axis: "z" or "y".
UpAxis ParseUp(const QString &text)
{
    // The match is exact, so a capital "Z" is refused.
    if (text == QLatin1String("z"))
        return UpAxis::Z;
    if (text == QLatin1String("y"))
        return UpAxis::Y;
    throw UsageError{QStringLiteral("--up must be z or y, not '%1'").arg(text)};
}

// Looks at the ending alone, in either case: "Relief.OBJ" passes. Shared by the mesh command's
// OUTPUT and by --obj.
bool IsObjName(const QString &name)
{
    return name.endsWith(QLatin1String(".obj"), Qt::CaseInsensitive);
}

// Giving a value name is what makes Qt expect a value after the option; without one the option is
// a plain switch that is only set or not set.
QCommandLineOption Option(const char *name, const char *valueName = nullptr)
{
    QCommandLineOption o(QString::fromLatin1(name));
    if (valueName != nullptr)
        o.setValueName(QString::fromLatin1(valueName));
    return o;
}

// Help and version, asked anywhere on the line, or nothing.
std::optional<CliCommand> FrontAnswer(const CommandFront &front)
{
    // Help is asked first and so wins when both are on the line. The readers call this before they
    // refuse anything, so a line with a mistake in it can still be answered with the help.
    CliCommand command;
    if (front.HelpAsked()) {
        command.Asked = CliCommand::Kind::ShowHelp;
        command.Text = HelpText();
        return command;
    }
    if (front.VersionAsked()) {
        command.Asked = CliCommand::Kind::ShowVersion;
        command.Text = VersionText(QLatin1String(kCommandName));
        return command;
    }
    return std::nullopt;
}

// `veldrake-cli mesh ...`, `arguments` beginning with the program's path
// and the word "mesh".
CliCommand ReadMesh(const QStringList &arguments)
{
    // These objects are used twice: to tell the front which options exist, and further down as the
    // keys by which their values are asked for.
    const QCommandLineOption mirror = Option("mirror");
    const QCommandLineOption insideOut = Option("inside-out");
    const QCommandLineOption lod = Option("lod", "LEVEL");
    const QCommandLineOption stitch = Option("stitch", "KIND");
    const QCommandLineOption up = Option("up", "AXIS");
    CommandFront front({mirror, insideOut, lod, stitch, up});
    front.Read(arguments.mid(1)); // "mesh" stands where the program's path is expected
    if (std::optional<CliCommand> answer = FrontAnswer(front))
        return *answer;
    front.RefuseWhatWasNotUnderstood();

    // Starts from the defaults of MeshOptions; an option that is not on the line leaves its field
    // as it is.
    MeshOptions options;
    if (const std::optional<QString> level = front.OneValue(lod))
        options.Sculpt.Level = ParseLevel(*level);
    if (const std::optional<QString> kind = front.OneValue(stitch)) {
        // The name found is turned back into text and compared with what was typed, so only the
        // exact spelling that StitchingName gives is accepted, even if StitchingFromName should be
        // more lenient.
        const std::optional<Stitching> chosen = StitchingFromName(*kind);
        if (!chosen || *kind != StitchingName(*chosen))
            throw UsageError{QStringLiteral("--stitch must be plane, sphere, torus or cylinder, not '%1'").arg(*kind)};
        options.Sculpt.Stitch = *chosen;
    }
    options.Sculpt.Mirror = front.IsSet(mirror);
    options.Sculpt.InsideOut = front.IsSet(insideOut);
    if (const std::optional<QString> axis = front.OneValue(up))
        options.Up = ParseUp(*axis);
    const QStringList names = front.Names();
    // Both mistakes share one test. In the second message names[2] exists, since a count that is
    // neither 2 nor below it is at least 3.
    if (names.size() != 2)
        throw UsageError{names.size() < 2
                             ? QStringLiteral("mesh needs MAP and OUTPUT.obj")
                             : QStringLiteral("mesh takes only MAP and OUTPUT.obj, not '%1'").arg(names[2])};
    options.Map = names[0];
    options.Output = names[1];
    // The message quotes the file name without its folder, as the ending is all that is wrong.
    if (!IsObjName(options.Output))
        throw UsageError{QStringLiteral("the mesh is written as OBJ; its name must end in .obj, not '%1'")
                             .arg(QFileInfo(options.Output).fileName())};
    CliCommand command;
    command.Asked = CliCommand::Kind::Mesh;
    command.Mesh = options;
    return command;
}

// A whole number written in plain digits, as --grid and --triangles take
// it; the library says which are in range.
int ParseWhole(const QCommandLineOption &option, const QString &text, const char *what)
{
    // Nine digits at most: the largest, 999999999, fits a 32-bit int, so the conversion at the end
    // cannot overflow and needs no check of its own. A minus sign is no digit, so the result is
    // never negative.
    bool whole = text.size() <= 9 && !text.isEmpty();
    for (const QChar c : text)
        whole = whole && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    if (!whole)
        throw UsageError{QStringLiteral("--%1 takes a whole number of %2, not '%3'")
                             .arg(option.names().constFirst(), QLatin1String(what), text)};
    return text.toInt();
}

// A decimal number such as 0.5 or 1e-3, with a full stop whatever the
// locale; the library says which are in range.
double ParseNumber(const QCommandLineOption &option, const QString &text, const char *what, const char *example)
{
    // Digits, a point, an exponent and signs only: no "inf", "nan" or hex.
    bool number = !text.isEmpty();
    for (const QChar c : text)
        number = number
            && (c.isDigit() || c == QLatin1Char('.') || c == QLatin1Char('e') || c == QLatin1Char('E')
                || c == QLatin1Char('-') || c == QLatin1Char('+'));
    const double value = number ? QLocale::c().toDouble(text, &number) : 0.0;
    if (!number || !std::isfinite(value))
        throw UsageError{QStringLiteral("--%1 takes %2, a number such as %3, not '%4'")
                             .arg(option.names().constFirst(), QLatin1String(what), QLatin1String(example), text)};
    return value;
}

// `veldrake-cli dae ...`, `arguments` beginning with the program's path and
// the word "dae".
CliCommand ReadDae(const QStringList &arguments)
{
    // Runs the same course as ReadMesh, but checks in two stages: the parsers look only at how a
    // number is written, and CheckUploadOptions then judges the values.
    const QCommandLineOption invert = Option("invert");
    const QCommandLineOption grid = Option("grid", "G");
    const QCommandLineOption maxError = Option("max-error", "E");
    const QCommandLineOption triangles = Option("triangles", "N");
    const QCommandLineOption width = Option("width", "M");
    const QCommandLineOption depth = Option("depth", "M");
    const QCommandLineOption base = Option("base", "M");
    const QCommandLineOption heightField = Option("heightfield", "FILE.pgm");
    const QCommandLineOption json = Option("json");
    CommandFront front({invert, grid, maxError, triangles, width, depth, base, heightField, json});
    front.Read(arguments.mid(1)); // "dae" stands where the program's path is expected
    if (std::optional<CliCommand> answer = FrontAnswer(front))
        return *answer;
    front.RefuseWhatWasNotUnderstood();

    DaeOptions options;
    // A reference into options, so that what is set through it is part of the command copied out
    // at the end.
    UploadOptions &upload = options.Upload;
    upload.Invert = front.IsSet(invert);
    options.Json = front.IsSet(json);
    // The second argument to each parser is the text typed; the rest only words the refusal.
    // "--grid x" is answered with "--grid takes a whole number of points, not 'x'".
    if (const std::optional<QString> value = front.OneValue(grid))
        upload.Grid = ParseWhole(grid, *value, "points");
    if (const std::optional<QString> value = front.OneValue(triangles))
        upload.Triangles = ParseWhole(triangles, *value, "triangles");
    if (const std::optional<QString> value = front.OneValue(maxError))
        upload.MaxError = ParseNumber(maxError, *value, "a fraction of the depth", "0.002");
    if (const std::optional<QString> value = front.OneValue(width))
        upload.Width = ParseNumber(width, *value, "metres", "0.5");
    if (const std::optional<QString> value = front.OneValue(depth))
        upload.Depth = ParseNumber(depth, *value, "metres", "0.5");
    if (const std::optional<QString> value = front.OneValue(base))
        upload.Base = ParseNumber(base, *value, "metres", "0.5");
    // Has to follow all the numeric options, because it looks at the finished set, defaults
    // included. Its own sentence becomes the reason of the refusal.
    if (const Result<void> checked = CheckUploadOptions(upload); !checked.ok())
        throw UsageError{checked.error()};
    if (const std::optional<QString> name = front.OneValue(heightField)) {
        // The ending is four characters long, so a file name of four or fewer has nothing in front
        // of it: "out/.pgm" is refused and "out/a.pgm", with five, is taken.
        if (!name->endsWith(QLatin1String(".pgm"), Qt::CaseInsensitive) || QFileInfo(*name).fileName().size() <= 4)
            throw UsageError{QStringLiteral("the height field is written as PGM; its name must end in .pgm, not '%1'")
                                 .arg(QFileInfo(*name).fileName())};
        upload.HeightFieldPath = *name;
    }

    // The names are looked at last, so a wrong option value is reported before a missing or
    // surplus name.
    const QStringList names = front.Names();
    if (names.size() != 2)
        throw UsageError{names.size() < 2
                             ? QStringLiteral("dae needs PICTURE and NAME.dae")
                             : QStringLiteral("dae takes only PICTURE and NAME.dae, not '%1'").arg(names[2])};
    options.Picture = names[0];
    options.Output = names[1];
    if (options.Picture.isEmpty())
        throw UsageError{QStringLiteral("the PICTURE's name is empty")};
    // Asked only for whether the set of file names can be derived from OUTPUT; the names
    // themselves are not kept here.
    if (!UploadFileNamesFor(options.Output).ok())
        throw UsageError{
            QStringLiteral("the mesh is written as COLLADA; its name must end in .dae after a name, not '%1'")
                .arg(QFileInfo(options.Output).fileName())};
    CliCommand command;
    command.Asked = CliCommand::Kind::Dae;
    command.Dae = options;
    return command;
}

// Reads the form without a command word, which covers both a single conversion and a batch. The
// options are checked first, in a fixed order that decides which mistake is reported when there
// are several; --output-dir then chooses between the two kinds of command.
CliCommand Read(const QStringList &arguments)
{
    const QCommandLineOption invert = Option("invert");
    const QCommandLineOption size = Option("size", "SIDE");
    const QCommandLineOption preview = Option("preview", "FILE.png");
    const QCommandLineOption yaw = Option("yaw", "DEG");
    const QCommandLineOption pitch = Option("pitch", "DEG");
    const QCommandLineOption outputDir = Option("output-dir", "DIR");
    const QCommandLineOption format = Option("format", "FORMAT");
    const QCommandLineOption obj = Option("obj", "FILE.obj");
    const QCommandLineOption lod = Option("lod", "LEVEL");
    const QCommandLineOption up = Option("up", "AXIS");
    CommandFront front({invert, size, preview, yaw, pitch, outputDir, format, obj, lod, up});
    front.Read(arguments);
    if (std::optional<CliCommand> answer = FrontAnswer(front))
        return *answer;
    front.RefuseWhatWasNotUnderstood();

    GeneratePreset preset = kPreset64;
    if (const std::optional<QString> value = front.OneValue(size)) {
        bool whole = false;
        // For text that is no number toInt gives 0 and clears the flag, so the flag has to be
        // tested along with the preset.
        const std::optional<GeneratePreset> chosen = PresetForSide(value->toInt(&whole));
        // The side is LastIndex + 1, 63 + 1 = 64 for the smallest. Comparing it as text also
        // refuses "064" and "+64", which toInt reads as 64.
        if (!whole || !chosen || *value != QString::number(chosen->LastIndex + 1))
            throw UsageError{QStringLiteral("--size must be 64, 128 or 256, not '%1'").arg(*value)};
        preset = *chosen;
    }
    const bool inverted = front.IsSet(invert);
    // Kept as an optional, because the checks below need to know whether the option was given at
    // all.
    const std::optional<QString> previewName = front.OneValue(preview);
    if (previewName && !previewName->endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
        throw UsageError{
            QStringLiteral("the preview is written as PNG; its name must end in .png, not '%1'").arg(*previewName)};
    // Empty means not given. A 0 could not stand for that, as it is a slider position of its own.
    std::optional<Int16> yawDegrees;
    if (const std::optional<QString> value = front.OneValue(yaw)) {
        yawDegrees = ParseDegrees(*value, 360);
        if (!yawDegrees)
            throw UsageError{QStringLiteral("--yaw takes whole degrees from 0 to 360, not '%1'").arg(*value)};
    }
    std::optional<Int16> pitchDegrees;
    if (const std::optional<QString> value = front.OneValue(pitch)) {
        pitchDegrees = ParseDegrees(*value, 90);
        if (!pitchDegrees)
            throw UsageError{QStringLiteral("--pitch takes whole degrees from 0 to 90, not '%1'").arg(*value)};
    }
    // Refused rather than ignored, so that nobody waits for a turned preview that is never
    // written. This comes before the batch checks: --yaw with --output-dir but no --preview ends
    // here.
    if ((yawDegrees || pitchDegrees) && !previewName)
        throw UsageError{QStringLiteral("--yaw and --pitch turn the preview; give --preview FILE.png too")};

    const QStringList names = front.Names();
    const std::optional<QString> folder = front.OneValue(outputDir);
    const std::optional<QString> formatName = front.OneValue(format);
    const std::optional<QString> objName = front.OneValue(obj);
    if (objName && !IsObjName(*objName))
        throw UsageError{QStringLiteral("the mesh is written as OBJ; its name must end in .obj, not '%1'")
                             .arg(QFileInfo(*objName).fileName())};
    // The finest level holds unless --lod says otherwise.
    int level = kMaxLevelOfDetail;
    if (const std::optional<QString> value = front.OneValue(lod)) {
        // Tested before the value is parsed: "--lod 9" without --obj is told about the missing
        // --obj, not about the 9.
        if (!objName)
            throw UsageError{QStringLiteral("--lod is the mesh's level of detail; give --obj FILE.obj too")};
        level = ParseLevel(*value);
    }
    UpAxis upAxis = UpAxis::Z;
    if (const std::optional<QString> value = front.OneValue(up)) {
        if (!objName)
            throw UsageError{QStringLiteral("--up is the mesh's up axis; give --obj FILE.obj too")};
        upAxis = ParseUp(*value);
    }

    CliCommand command;
    // From here on the two kinds part: a batch takes any number of names as inputs, a single
    // conversion exactly two.
    if (folder) {
        // An empty name would otherwise become "/" in BatchOutputPath, which adds a slash to
        // whatever does not end in one.
        if (folder->isEmpty())
            throw UsageError{QStringLiteral("--output-dir needs a folder's name")};
        // One preview file cannot hold the views of many pictures.
        if (previewName)
            throw UsageError{QStringLiteral("--preview names one file and cannot go with --output-dir")};
        // With --preview and --obj both refused, --yaw, --pitch, --lod and --up cannot reach a
        // batch either: each was turned away above unless the option it depends on was there.
        if (objName)
            throw UsageError{QStringLiteral("--obj names one file and cannot go with --output-dir")};
        if (names.isEmpty())
            throw UsageError{QStringLiteral("--output-dir needs at least one INPUT")};
        command.Asked = CliCommand::Kind::Batch;
        // Bmp stands unless --format changes it. In the chain below "bmp" matches no branch and so
        // keeps this value, while the last branch catches every other word.
        command.Batch = BatchOptions{preset, inverted, *folder, TextureFormat::Bmp, names};
        if (formatName) {
            if (*formatName == QLatin1String("png"))
                command.Batch.Format = TextureFormat::Png;
            else if (*formatName == QLatin1String("tga"))
                command.Batch.Format = TextureFormat::Tga;
            else if (*formatName != QLatin1String("bmp"))
                throw UsageError{QStringLiteral("--format must be bmp, png or tga, not '%1'").arg(*formatName)};
        }
        // One empty name refuses the whole line, before a single picture has been converted.
        for (const QString &input : names)
            if (input.isEmpty())
                throw UsageError{QStringLiteral("an INPUT's name is empty")};
        return command;
    }

    // Reached only without --output-dir.
    if (formatName)
        throw UsageError{QStringLiteral("--format goes with --output-dir; OUTPUT's ending gives its format")};
    if (names.size() != 2)
        throw UsageError{names.size() < 2 ? QStringLiteral("INPUT and OUTPUT are needed")
                                          : QStringLiteral("only INPUT and OUTPUT are taken, not '%1'").arg(names[2])};
    // The values are matched to the fields of ConvertOptions by position, so their order matters.
    // Bmp only fills its place until the ending of OUTPUT has been read. An option that was not
    // given becomes a null string, which the isNull tests below rely on.
    ConvertOptions convert{preset,
                           inverted,
                           names[0],
                           names[1],
                           TextureFormat::Bmp,
                           previewName.value_or(QString()),
                           yawDegrees,
                           pitchDegrees,
                           objName.value_or(QString()),
                           level,
                           upAxis};
    const std::optional<TextureFormat> outputFormat = TextureFormatForPath(convert.Output);
    if (!outputFormat)
        throw UsageError{QStringLiteral("OUTPUT must end in .bmp, .png or .tga, not '%1'")
                             .arg(QFileInfo(convert.Output).fileName())};
    convert.Format = *outputFormat;
    // Compares full paths, so a relative name and its absolute form count as the same: run in
    // /work, "a.png" equals "/work/a.png".
    const auto sameName = [](const QString &a, const QString &b) {
        return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
    };
    // Can only strike when OUTPUT is a PNG too, as the preview's name must end in .png: "in.jpg
    // relief.png --preview relief.png" is such a line.
    if (!convert.Preview.isNull() && sameName(convert.Preview, convert.Output))
        throw UsageError{QStringLiteral("the texture and the preview cannot be the same file")};
    if (!convert.Obj.isNull() && (sameName(convert.Obj, convert.Output) || sameName(convert.Obj, convert.Preview)))
        throw UsageError{QStringLiteral("the mesh cannot be the same file as the texture or the preview")};
    command.Asked = CliCommand::Kind::Convert;
    // convert is emptied by the move, so every check on it has to stand above.
    command.Convert = std::move(convert);
    return command;
}

} // namespace

QString HelpText()
{
    return QString::fromLatin1(kHelp);
}

QString UsageLine()
{
    return QStringLiteral("Usage: veldrake-cli [options] INPUT OUTPUT | [options] --output-dir DIR INPUT... | mesh "
                          "[options] MAP OUTPUT.obj | dae [options] PICTURE NAME.dae");
}

QString MeshUsageLine()
{
    return QStringLiteral("Usage: veldrake-cli mesh [options] MAP OUTPUT.obj");
}

QString DaeUsageLine()
{
    return QStringLiteral("Usage: veldrake-cli dae [options] PICTURE NAME.dae");
}

CliCommand ReadCliCommandLine(const QStringList &arguments)
{
    // The program's path is arguments[0]; with nothing after it the first word is empty and Read
    // reports the missing names.
    const QString first = arguments.size() > 1 ? arguments[1] : QString();
    // The command words count only in first place. In "--invert mesh out.bmp" the word is an
    // INPUT, and a picture really named "mesh" can be given as "./mesh".
    const bool mesh = first == QLatin1String("mesh");
    const bool dae = first == QLatin1String("dae");
    // Only UsageError becomes a refusal; any other exception passes on to the caller. The two
    // flags are set outside the try because the handler needs them to choose the usage line.
    try {
        return mesh ? ReadMesh(arguments) : dae ? ReadDae(arguments) : Read(arguments);
    } catch (const UsageError &error) {
        // A fresh command, so nothing of the half-read line goes along with the refusal.
        CliCommand refused;
        refused.Asked = CliCommand::Kind::Refuse;
        refused.Text = RefusalText(QLatin1String(kCommandName), error.Reason,
                                   mesh      ? MeshUsageLine()
                                       : dae ? DaeUsageLine()
                                             : UsageLine());
        return refused;
    }
}

// The input's folder is dropped: "in/rock.wall.jpg" into "out" as Bmp gives "out/rock.wall.bmp".
// So "a/rock.jpg" and "b/rock.png" land on one path, which is why RunBatch passes these paths to
// BatchClash before it writes. It calls this again for the writing, so equal arguments must keep
// giving equal paths.
QString BatchOutputPath(const QString &outputDir, const QString &input, TextureFormat format)
{
    const QFileInfo info(input);
    QString name = info.completeBaseName();
    // completeBaseName stops at the last dot, which leaves nothing of a name like ".png"; the
    // whole name is used then, giving ".png.bmp".
    if (name.isEmpty())
        name = info.fileName();
    // Whatever is neither Png nor Tga gets the bitmap ending.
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

// Keeps the order of the names and puts the matches of a pattern in its place. Duplicates stay:
// "a.png *.png" lists a.png twice when it exists.
QStringList ExpandWildcards(const QStringList &names)
{
    QStringList expanded;
    for (const QString &name : names) {
        const qsizetype cut = std::max(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\'))) + 1;
        QString pattern = name.mid(cut);
        if (!pattern.contains(QLatin1Char('*')) && !pattern.contains(QLatin1Char('?'))) {
            // A plain name is passed on without asking whether the file exists.
            expanded.append(name);
            continue;
        }
        // Qt's patterns also read [...] as a set of letters; Windows' do not.
        pattern.replace(QLatin1Char('['), QLatin1String("[[]"));
        // Keeps its separator at the end, so a match can be appended to it directly below.
        const QString folder = name.left(cut);
        // An empty folder part means the current folder. Only files are listed, so a subfolder
        // that fits the pattern is left out, and sorting by name regardless of case gives the
        // matches a settled order.
        const QStringList matches = QDir(folder.isEmpty() ? QStringLiteral(".") : folder)
                                        .entryList({pattern}, QDir::Files, QDir::Name | QDir::IgnoreCase);
        // A pattern without a match stays in the list as it was typed instead of vanishing, so a
        // later step can still name it.
        if (matches.isEmpty())
            expanded.append(name);
        for (const QString &match : matches)
            expanded.append(folder + match);
    }
    return expanded;
}

} // namespace veldrake::cli
