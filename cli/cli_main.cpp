// veldrake-cli: the batch command. Turns a picture file into the sculpt
// texture the window makes of the same picture, and on request the
// wireframe preview the window shows beside it. Needs no display.

#include "files/file_system.h"
#include "files/texture_file.h"
#include "model/arith16.h"
#include "model/model_state.h"
#include "preview/generation.h"
#include "veldrake_version.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <exception>
#include <new>
#include <optional>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

using namespace veldrake;

constexpr int kExitOk = 0;
constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

const char *const kUsage =
    "Usage: veldrake-cli [--size 64|128|256] [--invert] [--preview FILE.png [--yaw DEG] [--pitch DEG]]\n"
    "                    INPUT OUTPUT\n"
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
    "  --help              show this text\n"
    "  --version           show the version\n";

struct Options {
    GeneratePreset preset = kPreset64;
    bool invert = false;
    QString input;
    QString output;
    TextureFormat format = TextureFormat::Bmp;
    QString preview;
    std::optional<Int16> yaw;
    std::optional<Int16> pitch;
};

struct UsageError {
    QString reason;
};

void PrintError(const QString &sentence)
{
    std::fprintf(stderr, "veldrake-cli: %s\n", qPrintable(sentence));
}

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

enum class Request { Run, Help, Version };

// Reads the arguments after the program name. Options may stand anywhere;
// "--" ends them, so that a file name may begin with a dash.
Request ParseArguments(const QStringList &args, Options &options)
{
    QStringList positional;
    bool sizeSeen = false;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        QString arg = args[i];
        if (optionsEnded || !arg.startsWith(QLatin1Char('-')) || arg == QLatin1String("-")) {
            positional.append(arg);
            continue;
        }
        if (arg == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h"))
            return Request::Help;
        if (arg == QLatin1String("--version"))
            return Request::Version;
        if (arg == QLatin1String("--invert")) {
            options.invert = true;
            continue;
        }

        // The options with a value, as "--name value" or "--name=value".
        QString value;
        const qsizetype equals = arg.indexOf(QLatin1Char('='));
        if (equals >= 0) {
            value = arg.mid(equals + 1);
            arg = arg.left(equals);
        }
        const bool takesValue = arg == QLatin1String("--size") || arg == QLatin1String("--preview")
            || arg == QLatin1String("--yaw") || arg == QLatin1String("--pitch");
        if (!takesValue)
            throw UsageError{QStringLiteral("unknown option '%1'").arg(args[i])};
        if (equals < 0) {
            if (i + 1 >= args.size())
                throw UsageError{QStringLiteral("%1 needs a value").arg(arg)};
            value = args[++i];
        }

        const auto once = [&](bool seen) {
            if (seen)
                throw UsageError{QStringLiteral("%1 is given twice").arg(arg)};
        };
        if (arg == QLatin1String("--size")) {
            once(sizeSeen);
            sizeSeen = true;
            bool whole = false;
            const std::optional<GeneratePreset> preset = PresetForSide(value.toInt(&whole));
            if (!whole || !preset || value != QString::number(preset->LastIndex + 1))
                throw UsageError{QStringLiteral("--size must be 64, 128 or 256, not '%1'").arg(value)};
            options.preset = *preset;
        } else if (arg == QLatin1String("--preview")) {
            once(!options.preview.isNull());
            if (!value.endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
                throw UsageError{QStringLiteral("the preview is written as PNG; its name must end in .png, not '%1'")
                                     .arg(value)};
            options.preview = value;
        } else if (arg == QLatin1String("--yaw")) {
            once(options.yaw.has_value());
            options.yaw = ParseDegrees(value, 360);
            if (!options.yaw)
                throw UsageError{QStringLiteral("--yaw takes whole degrees from 0 to 360, not '%1'").arg(value)};
        } else {
            once(options.pitch.has_value());
            options.pitch = ParseDegrees(value, 90);
            if (!options.pitch)
                throw UsageError{QStringLiteral("--pitch takes whole degrees from 0 to 90, not '%1'").arg(value)};
        }
    }

    if (positional.size() != 2)
        throw UsageError{positional.size() < 2 ? QStringLiteral("INPUT and OUTPUT are needed")
                                               : QStringLiteral("only INPUT and OUTPUT are taken, not '%1'")
                                                     .arg(positional[2])};
    if ((options.yaw || options.pitch) && options.preview.isNull())
        throw UsageError{QStringLiteral("--yaw and --pitch turn the preview; give --preview FILE.png too")};
    options.input = positional[0];
    options.output = positional[1];
    const std::optional<TextureFormat> format = TextureFormatForPath(options.output);
    if (!format)
        throw UsageError{
            QStringLiteral("OUTPUT must end in .bmp, .png or .tga, not '%1'").arg(QFileInfo(options.output).fileName())};
    options.format = *format;
    if (!options.preview.isNull()
        && QFileInfo(options.preview).absoluteFilePath() == QFileInfo(options.output).absoluteFilePath())
        throw UsageError{QStringLiteral("the texture and the preview cannot be the same file")};
    return Request::Run;
}

// The PNG library reports damaged files on stderr by itself, past Qt's
// message handler; while a picture is read, its words go nowhere, so that
// the builder reads one sentence of ours.
class QuietStandardError {
public:
    QuietStandardError()
    {
#ifdef Q_OS_UNIX
        std::fflush(stderr);
        saved_ = ::dup(STDERR_FILENO);
        const int null = ::open("/dev/null", O_WRONLY);
        if (saved_ >= 0 && null >= 0)
            ::dup2(null, STDERR_FILENO);
        if (null >= 0)
            ::close(null);
#endif
    }
    ~QuietStandardError()
    {
#ifdef Q_OS_UNIX
        std::fflush(stderr);
        if (saved_ >= 0) {
            ::dup2(saved_, STDERR_FILENO);
            ::close(saved_);
        }
#endif
    }
    QuietStandardError(const QuietStandardError &) = delete;
    QuietStandardError &operator=(const QuietStandardError &) = delete;

private:
    int saved_ = -1;
};

// The texture or the preview written over the picture it is made from would
// destroy the picture, and one written over the other would lose the first:
// names are compared by the file they lead to, through links of any kind.
std::optional<QString> FileClash(const Options &options)
{
    if (SameFile(options.input, options.output))
        return QStringLiteral("the texture '%1' is the picture '%2' itself; writing it would destroy the picture")
            .arg(options.output, options.input);
    if (options.preview.isNull())
        return std::nullopt;
    if (SameFile(options.input, options.preview))
        return QStringLiteral("the preview '%1' is the picture '%2' itself; writing it would destroy the picture")
            .arg(options.preview, options.input);
    if (SameFile(options.output, options.preview))
        return QStringLiteral("the texture '%1' and the preview '%2' are the same file").arg(options.output, options.preview);
    return std::nullopt;
}

int Run(const Options &options)
{
    if (const std::optional<QString> clash = FileClash(options)) {
        PrintError(*clash);
        return kExitUsage;
    }

    PictureLoad load;
    {
        const QuietStandardError quiet;
        load = LoadPicture(options.input);
    }
    if (!load.ok()) {
        PrintError(load.error);
        return kExitFailure;
    }

    Generation made;
    try {
        ModelState state;
        made = Generate(state, load.picture,
                        {options.preset, options.invert, !options.preview.isNull(), options.yaw, options.pitch});
    } catch (const RuntimeFailure &failure) {
        PrintError(QStringLiteral("cannot make the texture of '%1': %2").arg(options.input, QString::fromUtf8(failure.what())));
        return kExitFailure;
    }

    // Both files or neither: a preview that cannot be written leaves the
    // texture that was there before, too.
    if (const FileResult written =
            WriteTextureAndPreviewFiles(made.texture, options.output, options.format, made.preview, options.preview);
        !written.ok()) {
        PrintError(written.error);
        return kExitFailure;
    }
    return kExitOk;
}

} // namespace

int main(int argc, char *argv[])
{
    try {
        // A core application only: it finds the image plugins and decodes the
        // arguments, and needs no display.
        const QCoreApplication app(argc, argv);
        Options options;
        Request request = Request::Run;
        try {
            request = ParseArguments(QCoreApplication::arguments().mid(1), options);
        } catch (const UsageError &error) {
            PrintError(error.reason);
            std::fputs(kUsage, stderr);
            return kExitUsage;
        }
        switch (request) {
        case Request::Help:
            std::fputs(kUsage, stdout);
            return kExitOk;
        case Request::Version:
            std::printf("veldrake-cli %s\n", kVersion);
            return kExitOk;
        case Request::Run:
            break;
        }
        return Run(options);
    } catch (const std::bad_alloc &) {
        PrintError(QStringLiteral("out of memory"));
    } catch (const std::exception &error) {
        PrintError(QString::fromLocal8Bit(error.what()));
    }
    return kExitFailure;
}
