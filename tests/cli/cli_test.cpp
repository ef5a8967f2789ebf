// The batch command, run as the builder runs it: a fresh process on picture
// files in a temporary folder, judged by its exit code, its words on stderr
// and the files it leaves.

#include "cli_process.h"

#include "files/bmp_file.h"
#include "files/texture_file.h"
#include "fixtures/picture_fixtures.h"
#include "preview/wireframe.h"
#include "support/file_kinds.h"
#include "support/image_files.h"
#include "support/named_cases.h"
#include "support/temporary_folder.h"
#include "veldrake_version.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <string>
#include <vector>

// A full disk is played with a limit on the size of files the command may
// write, which only POSIX systems offer; elsewhere those tests are skipped.
#if __has_include(<sys/resource.h>)
#include <signal.h>
#include <sys/resource.h>
// Run looks at this macro to know whether it can set the limit, and the tests that need one look
// at it to skip themselves. FileSizeLimit names a type on both branches, so Run's signature and
// values such as FileSizeLimit{4096} compile on systems without the limit too.
#define VELDRAKE_TEST_FILE_SIZE_LIMIT 1
using FileSizeLimit = rlim_t;
#else
using FileSizeLimit = unsigned long long;
#endif

namespace veldrake {
namespace {

using test::PrintTo;

using fixtures::EncodeGif;
using fixtures::EncodeRleBmp;
using fixtures::IndexedPicture;
using fixtures::RleDepth;
using test::CliRun;
using test::ExpectedPreview;
using test::ExpectedTexture;
using test::ReadBytes;
using test::SamePixels;
using test::VariedPicture;
using test::WriteBytes;

// Run starts the command with the test's folder as its working directory. That is why the tests
// pass bare names such as "in.png" to the command and find the same names in its messages, while
// their own reads and writes go through Path.
class CliTest : public test::TemporaryFolderTest {
protected:
    // `limitFileBytes` caps every file the command writes, as a full disk
    // would; the command then sees its writes fail instead of being stopped.
    CliRun Run(const QStringList &args, std::optional<FileSizeLimit> limitFileBytes = std::nullopt) const
    {
        // Stays empty when no limit is asked for, so an ordinary run has nothing extra set up in
        // its process.
        std::function<void()> inChild;
#ifdef VELDRAKE_TEST_FILE_SIZE_LIMIT
        if (limitFileBytes) {
            const rlim_t limit = *limitFileBytes;
            // The limit must be set in the child: set in the test's own process it would also cap
            // the files the later tests write. SIGXFSZ has to be ignored because its default
            // action ends the process at the first write past the limit; an ignored signal stays
            // ignored across exec, and the write then fails with an error the command can report.
            inChild = [limit] {
                ::signal(SIGXFSZ, SIG_IGN);
                // Soft and hard limit are the same, so an ordinary user's process cannot raise the
                // soft one again.
                const rlimit size{limit, limit};
                ::setrlimit(RLIMIT_FSIZE, &size);
            };
        }
#else
        // A test that asks for a limit here fails loudly instead of running without one and
        // passing for the wrong reason. Tests that need the limit therefore skip themselves before
        // they call Run with it.
        if (limitFileBytes)
            ADD_FAILURE() << "no file size limit on this system";
#endif
        return test::RunCli(dir_.path(), args, inChild);
    }

    // The usual source picture, saved losslessly.
    QImage WriteSourcePicture(const QString &name = QStringLiteral("in.png"))
    {
        // PNG keeps the pixels exactly, so the returned picture is also what the command decodes,
        // and the tests can compute the expected texture from it without reading the file again.
        const QImage picture = VariedPicture(150, 100);
        // EXPECT and not ASSERT, because an ASSERT returns without a value and so compiles only in
        // functions that return void.
        EXPECT_TRUE(picture.save(Path(name))) << "fixture " << name.toStdString();
        return picture;
    }
};

// ---- the texture -----------------------------------------------------------

struct SizeCase {
    const char *Name;
    // Placed before the file names on the command line; empty leaves the size to the command's
    // default.
    QStringList SizeArgs;
    int Side;
};

// A texture the world stores losslessly runs in silence; for a 256 x 256
// one the builder is told once that the world stores it lossy.
void ExpectWarningsForSide(const CliRun &run, int side)
{
    if (side <= 128) {
        EXPECT_TRUE(run.err.isEmpty()) << run;
        return;
    }
    EXPECT_TRUE(run.err.startsWith("veldrake-cli: warning: the world stores a sculpt map over 128 x 128 pixels lossy"))
        << run;
    EXPECT_TRUE(run.err.contains("64 x 64")) << run;
    // A single line end means the warning is one line and nothing else was printed after it.
    EXPECT_EQ(run.err.count('\n'), 1) << run;
}

class CliBmpTest : public CliTest, public testing::WithParamInterface<SizeCase> { };

// The header fields and the two corner pixels are checked by hand first, so the layout is pinned
// down without the project's own encoder. Only then is the file compared with EncodeBmp24 byte for
// byte and decoded once more by Qt.
TEST_P(CliBmpTest, WritesTheBitmapTheWindowSaves)
{
    const int side = GetParam().Side;
    const QImage picture = WriteSourcePicture();
    const CliRun run = Run(GetParam().SizeArgs + QStringList{"in.png", "out.bmp"});
    ASSERT_EQ(run.exitCode, 0) << run;
    ExpectWarningsForSide(run, side);

    const QImage texture = ExpectedTexture(picture, side, false);
    const QByteArray bmp = ReadBytes(Path("out.bmp"));
    // 14 bytes of file header and 40 of picture header, then three bytes a pixel. A bitmap's rows
    // are padded to a multiple of four bytes, but 3 * 64 = 192 already is one, as are the rows of
    // 128 and 256, so no padding is counted. Side 64 gives 54 + 12288 = 12342 bytes.
    ASSERT_EQ(bmp.size(), 54 + 3 * side * side);
    EXPECT_EQ(test::U32At(bmp, 2), std::uint32_t(bmp.size())) << "file size field";
    EXPECT_EQ(test::U32At(bmp, 10), 54u) << "pixel offset";
    EXPECT_EQ(test::U32At(bmp, 18), std::uint32_t(side)) << "width";
    // A positive height in this field means that the rows run from the bottom up, which the two
    // corner checks below rely on.
    EXPECT_EQ(test::U32At(bmp, 22), std::uint32_t(side)) << "height";
    EXPECT_EQ(test::U16At(bmp, 28), 24u) << "bits per pixel";
    // A 24-bit bitmap stores blue, green, red, so red is the third byte from `at`. For side 64 the
    // first pixel starts at byte 54 and the last at 12342 - 3 = 12339.
    const auto stored = [&bmp](qsizetype at) {
        return qRgb(std::uint8_t(bmp[at + 2]), std::uint8_t(bmp[at + 1]), std::uint8_t(bmp[at]));
    };
    EXPECT_EQ(stored(54), texture.pixel(0, side - 1)) << "first stored pixel is the bottom left";
    EXPECT_EQ(stored(bmp.size() - 3), texture.pixel(side - 1, 0)) << "last stored pixel is the top right";
    EXPECT_EQ(bmp, EncodeBmp24(texture)) << "not byte for byte the window's file";
    EXPECT_TRUE(SamePixels(texture, QImage::fromData(bmp)));
}

INSTANTIATE_TEST_SUITE_P(Sizes, CliBmpTest,
                         testing::Values(SizeCase{"Default64", {}, 64}, SizeCase{"Size64", {"--size", "64"}, 64},
                                         SizeCase{"Size128", {"--size", "128"}, 128},
                                         SizeCase{"Size256Joined", {"--size=256"}, 256}),
                         test::CaseName);

struct OutputCase {
    const char *Name;
    const char *Output;
};

class CliOutputFormatTest : public CliTest, public testing::WithParamInterface<OutputCase> { };

// Pixels are compared and not bytes, since the same picture can be compressed into different PNG
// files. The case "OUT.PNG" shows that the ending is understood whatever its case, so the test has
// to pick its decoder without regard to case as well.
TEST_P(CliOutputFormatTest, OtherFormatsHoldTheSamePixels)
{
    const QImage picture = WriteSourcePicture();
    const QString output = QString::fromLatin1(GetParam().Output);
    const CliRun run = Run({"--size", "128", "in.png", output});
    ASSERT_EQ(run.exitCode, 0) << run;
    const QByteArray bytes = ReadBytes(Path(output));
    // A TGA that does not decode becomes a null image here, so the test goes on to the comparison
    // instead of reading an empty optional.
    const QImage decoded = output.endsWith(".tga", Qt::CaseInsensitive) ? test::DecodeTga24(bytes).value_or(QImage())
                                                                        : QImage::fromData(bytes, "PNG");
    EXPECT_TRUE(SamePixels(ExpectedTexture(picture, 128, false), decoded));
}

INSTANTIATE_TEST_SUITE_P(Formats, CliOutputFormatTest,
                         testing::Values(OutputCase{"Png", "out.png"}, OutputCase{"Tga", "out.tga"},
                                         OutputCase{"UpperCaseEnding", "OUT.PNG"}),
                         test::CaseName);

// Names beyond ASCII, in the picture, the folders and the outputs, as a
// builder's own folder may be named ("Zoë", "日本"): read and written all
// the same, also on Windows, where the system's narrow names could not
// hold them.
TEST_F(CliTest, NamesBeyondAsciiAreReadAndWritten)
{
    const QString folder = QStringLiteral("Zoë Ångström 日本");
    ASSERT_TRUE(QDir(dir_.path()).mkdir(folder));
    const QImage picture = WriteSourcePicture(folder + QStringLiteral("/Bild ü.png"));
    // The names reach the command both as an option's value and as plain arguments, and they are
    // used for reading as well as for writing.
    const CliRun run = Run({"--preview", folder + QStringLiteral("/Ansicht ß.png"),
                            folder + QStringLiteral("/Bild ü.png"), folder + QStringLiteral("/Textur é.bmp")});
    ASSERT_EQ(run.exitCode, 0) << run;
    EXPECT_EQ(ReadBytes(Path(folder + QStringLiteral("/Textur é.bmp"))),
              EncodeBmp24(ExpectedTexture(picture, 64, false)));
    EXPECT_FALSE(QImage(Path(folder + QStringLiteral("/Ansicht ß.png"))).isNull());

    // With --output-dir the command makes up the output's name itself: the folder, the picture's
    // name and the ending .bmp. "Bild ü.png" must come out as "Bild ü.bmp" with its letters
    // intact.
    const CliRun batch = Run({"--output-dir", folder, folder + QStringLiteral("/Bild ü.png")});
    ASSERT_EQ(batch.exitCode, 0) << batch;
    EXPECT_EQ(ReadBytes(Path(folder + QStringLiteral("/Bild ü.bmp"))),
              EncodeBmp24(ExpectedTexture(picture, 64, false)));
}

TEST_F(CliTest, InvertMakesDarkPartsHigh)
{
    const QImage picture = WriteSourcePicture();
    // The option stands between the two file names on purpose: options need not come first.
    const CliRun run = Run({"in.png", "--invert", "out.png"});
    ASSERT_EQ(run.exitCode, 0) << run;
    const QImage inverted = ExpectedTexture(picture, 64, true);
    // Guards the test itself. If the inverted texture were equal to the plain one, the comparison
    // below would pass even with --invert ignored.
    ASSERT_NE(inverted, ExpectedTexture(picture, 64, false));
    EXPECT_TRUE(SamePixels(inverted, QImage(Path("out.png"))));
}

// Pictures as they come: a photograph, transparency over the box's white,
// a palette, a single pixel. Each is sampled as the window samples the
// decoded picture.
struct SourceCase {
    const char *Name;
    const char *File;
    const char *Format;
    // A function, so that the picture is made when its case runs and not while the list of cases
    // is built.
    std::function<QImage()> Picture;
};

class CliSourceTest : public CliTest, public testing::WithParamInterface<SourceCase> { };

TEST_P(CliSourceTest, SamplesTheDecodedPicture)
{
    const SourceCase &c = GetParam();
    ASSERT_TRUE(c.Picture().save(Path(c.File), c.Format));
    // The expected texture comes from the saved file and not from the picture that was made: JPEG
    // changes pixels on saving, and the command sees just what the file holds.
    const QImage decoded(Path(c.File)); // what a viewer would put on the clipboard
    ASSERT_FALSE(decoded.isNull());
    const CliRun run = Run({"--size", "128", c.File, "out.bmp"});
    ASSERT_EQ(run.exitCode, 0) << run;
    EXPECT_TRUE(SamePixels(ExpectedTexture(decoded, 128, false), QImage::fromData(ReadBytes(Path("out.bmp")))));
}

// Red reaches 79 * 3 = 237 and blue 59 * 4 = 236, so both fit a byte. The alpha would reach 79 * 7
// + 59 = 612, hence the remainder by 256, which takes it through clear, half clear and solid
// several times across the picture.
QImage Translucent()
{
    QImage picture(80, 60, QImage::Format_ARGB32);
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 80; ++x)
            picture.setPixel(x, y, qRgba(x * 3, 40, y * 4, (x * 7 + y) % 256));
    return picture;
}

// An indexed image, so the PNG is saved with a palette and the command has to look its colours up.
// ThresholdDither takes the nearest colour for each pixel, without spreading the error to its
// neighbours.
QImage Palette()
{
    return VariedPicture(64, 64).convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
}

INSTANTIATE_TEST_SUITE_P(Pictures, CliSourceTest,
                         testing::Values(SourceCase{"Jpeg", "photo.jpg", "JPG", [] { return VariedPicture(300, 200); }},
                                         SourceCase{"TranslucentPng", "clear.png", "PNG", Translucent},
                                         SourceCase{"PalettePng", "palette.png", "PNG", Palette},
                                         SourceCase{"Bitmap", "in.bmp", "BMP", [] { return VariedPicture(93, 40); }},
                                         SourceCase{"OnePixel", "dot.png", "PNG",
                                                    [] {
                                                        QImage dot(1, 1, QImage::Format_RGB32);
                                                        // A new QImage has undefined pixels until it is
                                                        // filled, so without this the case would sample
                                                        // whatever was in memory.
                                                        dot.fill(QColor(120, 130, 140));
                                                        return dot;
                                                    }}),
                         test::CaseName);

// GIF and run-length bitmaps, which Qt reads but does not write: whole
// files are sampled like any other picture.
struct EncodedSourceCase {
    const char *Name;
    const char *File;
    std::function<QByteArray()> Bytes;
};

class CliEncodedSourceTest : public CliTest, public testing::WithParamInterface<EncodedSourceCase> { };

TEST_P(CliEncodedSourceTest, SamplesTheDecodedPicture)
{
    const EncodedSourceCase &c = GetParam();
    ASSERT_TRUE(WriteBytes(Path(c.File), c.Bytes()));
    const QImage decoded(Path(c.File));
    // Qt has to accept the encoded bytes first. A broken fixture then stops the test here and is
    // not mistaken for a failure of the command.
    ASSERT_FALSE(decoded.isNull());
    const CliRun run = Run({"--size", "128", c.File, "out.bmp"});
    ASSERT_EQ(run.exitCode, 0) << run;
    // The counterpart of the cut files in CliBadFileTest: a whole GIF or run-length bitmap must
    // not be taken for one that is cut short, nor draw a warning.
    EXPECT_TRUE(run.err.isEmpty()) << run;
    EXPECT_TRUE(SamePixels(ExpectedTexture(decoded, 128, false), QImage::fromData(ReadBytes(Path("out.bmp")))));
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, CliEncodedSourceTest,
    testing::Values(EncodedSourceCase{"Gif", "in.gif", [] { return EncodeGif(IndexedPicture(90, 60, 32)); }},
                    EncodedSourceCase{"Rle8Bmp", "in8.bmp",
                                      [] { return EncodeRleBmp(IndexedPicture(90, 60, 200), RleDepth::Eight); }},
                    EncodedSourceCase{"Rle4Bmp", "in4.bmp",
                                      [] { return EncodeRleBmp(IndexedPicture(90, 60, 16), RleDepth::Four); }}),
    test::CaseName);

// ---- the preview -----------------------------------------------------------

struct PreviewCase {
    const char *Name;
    QStringList Args;
    int Side;
    bool Invert;
    // Empty means the slider was not touched, which differs from being moved to some angle. EdgeOn
    // passes 0 for both, and that zero has to count as a given angle and not as a missing one.
    std::optional<int> Yaw, Pitch;
};

class CliPreviewTest : public CliTest, public testing::WithParamInterface<PreviewCase> { };

TEST_P(CliPreviewTest, WritesTheWireframeTheWindowShows)
{
    const PreviewCase &c = GetParam();
    const QImage picture = WriteSourcePicture();
    const CliRun run = Run(c.Args + QStringList{"--preview", "view.png", "in.png", "out.bmp"});
    ASSERT_EQ(run.exitCode, 0) << run;
    ExpectWarningsForSide(run, c.Side);
    const QImage preview(Path("view.png"));
    // Asserted before the pixels are compared, so a preview that is missing or of the wrong size
    // is reported as just that.
    ASSERT_EQ(preview.size(), kPreviewSurfaceSize);
    EXPECT_TRUE(SamePixels(ExpectedPreview(picture, c.Side, c.Invert, c.Yaw, c.Pitch), preview));
    // The angles turn the view alone. ExpectedTexture is given the side and the inversion but no
    // yaw or pitch, so a view option that leaked into the texture would fail here.
    EXPECT_TRUE(SamePixels(ExpectedTexture(picture, c.Side, c.Invert), QImage::fromData(ReadBytes(Path("out.bmp")))));
}

INSTANTIATE_TEST_SUITE_P(
    Views, CliPreviewTest,
    testing::Values(
        PreviewCase{"RightAfterGenerate", {}, 64, false, {}, {}},
        PreviewCase{"Size256Inverted", {"--size", "256", "--invert"}, 256, true, {}, {}},
        PreviewCase{"BothSlidersMoved", {"--size", "128", "--yaw", "30", "--pitch", "10"}, 128, false, 30, 10},
        PreviewCase{"OnlyYawMoved", {"--yaw", "180"}, 64, false, 180, {}},
        // Back to the slider's own position: the angle is then the
        // slider's 86 degrees, not the start angle.
        PreviewCase{"PitchMovedTo86", {"--pitch", "86"}, 64, false, {}, 86},
        PreviewCase{"EdgeOn", {"--yaw", "0", "--pitch", "0"}, 64, false, 0, 0},
        PreviewCase{"FarEnds", {"--yaw=360", "--pitch=90"}, 64, false, 360, 90}),
    test::CaseName);

// ---- arguments -------------------------------------------------------------

TEST_F(CliTest, HelpAndVersionGoToStandardOutput)
{
    const CliRun help = Run({"--help"});
    EXPECT_EQ(help.exitCode, 0) << help;
    // Just the start of the help is checked, so its text can grow without a change here, while the
    // version line below is compared whole, with its line end.
    EXPECT_TRUE(help.out.startsWith("Usage: veldrake-cli")) << help;
    EXPECT_TRUE(help.err.isEmpty()) << help;

    const CliRun version = Run({"--version"});
    EXPECT_EQ(version.exitCode, 0) << version;
    EXPECT_EQ(version.out, QStringLiteral("veldrake-cli %1\n").arg(QLatin1String(kVersion))) << version;
    EXPECT_TRUE(version.err.isEmpty()) << version;
}

// Every refusal's exact words are read in-process (cli_command_line_test);
// here the real program prints one, on standard error only, and ends with 2
// before it reads or writes any file.
TEST_F(CliTest, ARefusedLineIsAnsweredWithTwoAndWritesNothing)
{
    // The picture is there and readable, so the refusal can come from nothing but the size 100.
    WriteSourcePicture();
    const CliRun run = Run({"--size", "100", "in.png", "out.bmp"});
    EXPECT_EQ(run.exitCode, 2) << run;
    EXPECT_FALSE(run.crashed) << run;
    EXPECT_EQ(run.err.toStdString(),
              "veldrake-cli: --size must be 64, 128 or 256, not '100'\n"
              "Usage: veldrake-cli [options] INPUT OUTPUT | [options] --output-dir DIR INPUT... | mesh [options] "
              "MAP OUTPUT.obj | dae [options] PICTURE NAME.dae\n"
              "Try 'veldrake-cli --help' for more information.\n");
    EXPECT_TRUE(run.out.isEmpty()) << run;
    EXPECT_EQ(Entries(), QStringList{"in.png"}) << "nothing may be written";
}

// ---- bad files -------------------------------------------------------------

struct BadFileCase {
    const char *Name;
    const char *File;
    std::function<void(const QString &path)> Make; // nothing made: the file is missing
    // A part of the message, looked for anywhere after the fixed start "cannot read picture '...':
    // ", so the rest of the sentence may be worded freely.
    const char *Reason;
};

class CliBadFileTest : public CliTest, public testing::WithParamInterface<BadFileCase> { };

// A picture that cannot be used ends the run with 1, where a refused command line ends it with 2.
// The preview is asked for too, so the comparison of the folder covers both outputs.
TEST_P(CliBadFileTest, SaysWhyInOneSentenceAndWritesNothing)
{
    const BadFileCase &c = GetParam();
    if (c.Make)
        c.Make(Path(c.File));
    // Listed after Make, so the bad file itself is part of what must be found again at the end.
    const QStringList before = Entries();

    // ASSERT and GTEST_SKIP inside Make return from that lambda and not from the test. Without
    // this check the test would run the command on a file that was never made.
    if (IsSkipped() || HasFatalFailure())
        return;
    const CliRun run = Run({"--preview", "view.png", c.File, "out.bmp"});
    EXPECT_EQ(run.exitCode, 1) << run;
    EXPECT_FALSE(run.crashed) << run;
    const QString expectedStart = QStringLiteral("veldrake-cli: cannot read picture '%1': ").arg(c.File);
    EXPECT_TRUE(run.err.startsWith(expectedStart)) << run;
    EXPECT_TRUE(run.err.contains(QLatin1String(c.Reason))) << "reason \"" << c.Reason << "\" missing: " << run;
    EXPECT_EQ(run.err.count('\n'), 1) << "one line only: " << run;
    EXPECT_TRUE(run.out.isEmpty()) << run;
    EXPECT_EQ(Entries(), before) << "no texture or preview may be written";
}

// Encodes in memory with Qt's writer for `format`. The buffer writes straight into `bytes`, so
// they are ready to return once save is done.
QByteArray SavedAs(const QImage &picture, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, format);
    return bytes;
}

// The length is rounded down, so a fraction below 1 takes at least one byte off a file that is not
// empty.
QByteArray Cut(const QByteArray &bytes, double fraction)
{
    return bytes.left(qsizetype(bytes.size() * fraction));
}

// Makes a BadFileCase's Make out of finished bytes. The lambda keeps its own copy because it runs
// long after the argument, often a temporary in the list of cases, is gone.
std::function<void(const QString &)> Bytes(const QByteArray &bytes)
{
    return [bytes](const QString &path) { ASSERT_TRUE(WriteBytes(path, bytes)); };
}

// The first `fraction` of a valid file of `format`.
std::function<void(const QString &)> CutShort(const char *format, double fraction)
{
    // The picture is encoded when the case runs. `format` is kept as a bare pointer, which is fine
    // for string literals, as the cases pass, but not for text that goes away. The fraction 0.0005
    // cuts inside the headers: a 24-bit bitmap of 200 x 150 has 54 + 90000 = 90054 bytes, which
    // leaves 45 of the 54 header bytes.
    return [format, fraction](const QString &path) {
        const QByteArray whole = SavedAs(VariedPicture(200, 150), format);
        ASSERT_TRUE(WriteBytes(path, whole.left(qsizetype(whole.size() * fraction))));
    };
}

// Some cases look harmless but are not. GifWithoutItsTrailer lacks one byte, the end mark, after
// complete picture data, and still counts as cut short. LinkLoop's link has its own name as its
// target, and a relative target is looked up in the link's own folder, so it leads back to itself.
// /dev/zero never ends, so a command that read it to the end would never finish. EnormousPng
// claims 100000 x 100000 pixels, 40 GB at four bytes each, in a small file.
INSTANTIATE_TEST_SUITE_P(
    Files, CliBadFileTest,
    testing::Values(
        BadFileCase{"Missing", "missing.png", {}, "no such file"},
        BadFileCase{"Folder", "folder.png", [](const QString &p) { ASSERT_TRUE(QDir().mkdir(p)); }, "folder"},
        BadFileCase{"Empty", "empty.png", [](const QString &p) { ASSERT_TRUE(WriteBytes(p, {})); }, "empty"},
        BadFileCase{"NotAPicture", "notes.png",
                    [](const QString &p) { ASSERT_TRUE(WriteBytes(p, "These are not pixels.\n")); }, "not a picture"},
        BadFileCase{"TruncatedPng", "cut.png", CutShort("PNG", 0.6), "cut short"},
        BadFileCase{"TruncatedBmp", "cut.bmp", CutShort("BMP", 0.6), "cut short"},
        BadFileCase{"TruncatedJpeg", "cut.jpg", CutShort("JPG", 0.6), "cut short"},
        BadFileCase{"HeaderOnlyBmp", "head.bmp", CutShort("BMP", 0.0005), "cut short"},
        BadFileCase{"TruncatedGif", "cut.gif", Bytes(Cut(EncodeGif(IndexedPicture(90, 60, 32)), 0.6)), "cut short"},
        BadFileCase{"GifWithoutItsTrailer", "end.gif", Bytes(EncodeGif(IndexedPicture(90, 60, 32)).chopped(1)),
                    "cut short"},
        BadFileCase{"TruncatedRle8Bmp", "cut8.bmp",
                    Bytes(Cut(EncodeRleBmp(IndexedPicture(90, 60, 200), RleDepth::Eight), 0.6)), "cut short"},
        BadFileCase{"TruncatedRle4Bmp", "cut4.bmp",
                    Bytes(Cut(EncodeRleBmp(IndexedPicture(90, 60, 16), RleDepth::Four), 0.6)), "cut short"},
        BadFileCase{"LinkLoop", "loop.png", [](const QString &p) { test::LinkOrSkip(QFileInfo(p).fileName(), p); },
                    "too many levels of symbolic links"},
        BadFileCase{"LinkToNothing", "gone.png", [](const QString &p) { test::LinkOrSkip("nowhere.png", p); },
                    "it is a symbolic link to 'nowhere.png', which does not exist"},
        BadFileCase{"NamedPipe", "pipe.png",
                    [](const QString &p) {
                        // Opening a pipe for reading normally waits until someone opens it for
                        // writing, and nobody does here. The command has to find out what the file
                        // is before it opens it, or the run would hang.
                        if (!test::kSpecialFiles)
                            GTEST_SKIP() << "this system has no named pipes";
                        ASSERT_TRUE(test::MakeNamedPipe(p));
                    },
                    "it is not a regular file but a named pipe"},
        BadFileCase{"CharacterDevice", "zero.png", [](const QString &p) { test::LinkOrSkip("/dev/zero", p); },
                    "it is not a regular file but a character device"},
        BadFileCase{"EnormousPng", "huge.png",
                    [](const QString &p) { ASSERT_TRUE(WriteBytes(p, test::PngClaiming(100000, 100000))); },
                    "too large"}),
    test::CaseName);

// ---- writing ---------------------------------------------------------------

TEST_F(CliTest, FailedRunLeavesAnExistingOutputAsItWas)
{
    // Plain text that no encoder would write, so even an output replaced by a valid texture would
    // be noticed.
    ASSERT_TRUE(WriteBytes(Path("out.bmp"), "the builder's earlier texture"));
    ASSERT_TRUE(WriteBytes(Path("broken.png"), "not a picture"));
    const CliRun run = Run({"broken.png", "out.bmp"});
    EXPECT_EQ(run.exitCode, 1) << run;
    EXPECT_EQ(ReadBytes(Path("out.bmp")), QByteArray("the builder's earlier texture"));
}

// A write that fails part-way, as on a full disk: the earlier file stays
// whole and no temporary file is left beside it.
TEST_F(CliTest, WriteFailingPartWayLeavesNoPartialFile)
{
#ifndef VELDRAKE_TEST_FILE_SIZE_LIMIT
    GTEST_SKIP() << "needs a limit on the size of written files";
#endif
    WriteSourcePicture();
    ASSERT_TRUE(WriteBytes(Path("out.bmp"), "the builder's earlier texture"));
    const QStringList before = Entries();

    const CliRun run = Run({"in.png", "out.bmp"}, FileSizeLimit{4096}); // the bitmap needs 12342 bytes
    EXPECT_EQ(run.exitCode, 1) << run;
    EXPECT_TRUE(run.err.startsWith(QStringLiteral("veldrake-cli: cannot write texture 'out.bmp': "))) << run;
    // Writing in place would have replaced this text with the first 4096 bytes of the bitmap.
    // Finding it unchanged shows that the new bytes went elsewhere first.
    EXPECT_EQ(ReadBytes(Path("out.bmp")), QByteArray("the builder's earlier texture"));
    EXPECT_EQ(Entries(), before);

    // No earlier file has this name, so the failed run must leave neither new.tga nor a temporary
    // file, and the folder still matches the listing taken before the first run.
    const CliRun fresh = Run({"in.png", "new.tga"}, FileSizeLimit{4096});
    EXPECT_EQ(fresh.exitCode, 1) << fresh;
    EXPECT_EQ(Entries(), before) << "a new file may not appear half written";
}

TEST_F(CliTest, OutputThatCannotBeWrittenIsNamed)
{
    WriteSourcePicture();
    ASSERT_TRUE(QDir(dir_.path()).mkdir("taken.bmp"));
    const QStringList before = Entries();
    // Two ways for an output to be impossible: its name is taken by a folder, or the folder it
    // should go into does not exist.
    for (const QString &output : {QStringLiteral("taken.bmp"), QStringLiteral("no/such/folder/out.bmp")}) {
        const CliRun run = Run({"in.png", output});
        EXPECT_EQ(run.exitCode, 1) << run;
        EXPECT_TRUE(run.err.startsWith(QStringLiteral("veldrake-cli: cannot write texture '%1': ").arg(output))) << run;
        EXPECT_EQ(run.err.count('\n'), 1) << run;
    }
    EXPECT_EQ(Entries(), before);
    // The texture may not land inside the folder that bears its name either.
    EXPECT_TRUE(QDir(Path("taken.bmp")).isEmpty());
}

// ---- files that must not be written over ----------------------------------

// The texture or the preview would land on the picture itself, or on each
// other, by whatever name: refused before anything is read or written.
struct ClashCase {
    const char *Name;
    std::function<void(const QDir &dir)> Make; // beside in.png
    QStringList Args;
    // Without the leading "veldrake-cli: " and the line end, which the test adds. The names in it
    // stand as they were typed, such as './in.png', and not as resolved paths.
    const char *Message;
};

class CliClashTest : public CliTest, public testing::WithParamInterface<ClashCase> { };

TEST_P(CliClashTest, RefusesInOneSentenceAndTouchesNothing)
{
    const ClashCase &c = GetParam();
    WriteSourcePicture();
    if (c.Make)
        c.Make(QDir(dir_.path()));
    if (IsSkipped() || HasFatalFailure())
        return;
    const std::string before = Snapshot();

    const CliRun run = Run(c.Args);
    // 2 as for a bad command line, not 1 as for a file that fails: the clash is a mistake in the
    // arguments, found before the work starts.
    EXPECT_EQ(run.exitCode, 2) << run;
    EXPECT_EQ(run.err.toStdString(), "veldrake-cli: " + std::string(c.Message) + "\n");
    EXPECT_TRUE(run.out.isEmpty()) << run;
    EXPECT_EQ(Snapshot(), before);
}

// The cases go from equal text to names that differ in everything but the file they reach, so
// comparing strings is not enough. In InputThroughALinkedFolder "pics" links to ".", which makes
// pics/in.png and in.png one file.
INSTANTIATE_TEST_SUITE_P(
    Names, CliClashTest,
    testing::Values(
        ClashCase{"OutputIsTheInput",
                  {},
                  {"in.png", "in.png"},
                  "the texture 'in.png' is the picture 'in.png' itself; writing it would destroy the picture"},
        ClashCase{"OutputNamesTheInputAnotherWay",
                  {},
                  {"in.png", "./in.png"},
                  "the texture './in.png' is the picture 'in.png' itself; writing it would destroy the picture"},
        ClashCase{"OutputIsTheInputInAnotherCase",
                  [](const QDir &) {
                      // Where case matters, IN.PNG is a second file beside in.png, and writing it
                      // would be no clash at all.
                      if (!test::kNamesIgnoreCase)
                          GTEST_SKIP() << "this file system tells names apart by case";
                  },
                  {"in.png", "IN.PNG"},
                  "the texture 'IN.PNG' is the picture 'in.png' itself; writing it would destroy the picture"},
        ClashCase{"OutputLinksToTheInput",
                  [](const QDir &d) { test::LinkOrSkip("in.png", d.filePath("out.png")); },
                  {"in.png", "out.png"},
                  "the texture 'out.png' is the picture 'in.png' itself; writing it would destroy the picture"},
        ClashCase{"OutputIsAHardLinkOfTheInput",
                  [](const QDir &d) {
                      if (!test::kSpecialFiles)
                          GTEST_SKIP() << "this system has no hard links";
                      // Neither name of a hard link points to the other, so following links or
                      // cleaning up paths does not show that they are the same. The command has to
                      // ask the system which file each name stands for.
                      ASSERT_TRUE(test::MakeHardLink(d.filePath("in.png"), d.filePath("copy.png")));
                  },
                  {"in.png", "copy.png"},
                  "the texture 'copy.png' is the picture 'in.png' itself; writing it would destroy the picture"},
        ClashCase{"InputThroughALinkedFolder",
                  [](const QDir &d) { test::LinkOrSkip(".", d.filePath("pics")); },
                  {"pics/in.png", "in.png"},
                  "the texture 'in.png' is the picture 'pics/in.png' itself; writing it would destroy the picture"},
        ClashCase{"PreviewIsTheInput",
                  {},
                  {"--preview", "in.png", "in.png", "out.bmp"},
                  "the preview 'in.png' is the picture 'in.png' itself; writing it would destroy the picture"},
        ClashCase{"PreviewLinksToTheInput",
                  [](const QDir &d) { test::LinkOrSkip("in.png", d.filePath("view.png")); },
                  {"--preview", "view.png", "in.png", "out.bmp"},
                  "the preview 'view.png' is the picture 'in.png' itself; writing it would destroy the picture"},
        // Neither exists yet: the link leads the preview onto the texture.
        ClashCase{"PreviewLinksToTheOutputToBe",
                  [](const QDir &d) { test::LinkOrSkip("out.png", d.filePath("view.png")); },
                  {"--preview", "view.png", "in.png", "out.png"},
                  "the texture 'out.png' and the preview 'view.png' are the same file"}),
    test::CaseName);

// An output that exists and is no regular file stays what it is.
struct SpecialOutputCase {
    const char *Name;
    // Returns whether the file could be made, since a system may refuse it, as it commonly refuses
    // device files to ordinary users. The test then skips instead of failing.
    std::function<bool(const QDir &dir)> Make; // makes out.bmp
    const char *Reason;
};

class CliSpecialOutputTest : public CliTest, public testing::WithParamInterface<SpecialOutputCase> { };

TEST_P(CliSpecialOutputTest, IsRefusedAndLeftAsItWas)
{
    WriteSourcePicture();
    if (!GetParam().Make(QDir(dir_.path())))
        GTEST_SKIP() << "this system does not let the test make one";
    const std::string before = Snapshot();
    const CliRun run = Run({"--preview", "view.png", "in.png", "out.bmp"});
    EXPECT_EQ(run.exitCode, 1) << run;
    EXPECT_EQ(run.err.toStdString(),
              "veldrake-cli: cannot write texture 'out.bmp': " + std::string(GetParam().Reason) + "\n");
    // The preview by itself could be written without trouble, so this shows that the texture's
    // target is checked before the preview takes its name.
    EXPECT_EQ(Snapshot(), before) << "the preview may not be written either";
}

INSTANTIATE_TEST_SUITE_P(
    Outputs, CliSpecialOutputTest,
    testing::Values(SpecialOutputCase{"NamedPipe",
                                      [](const QDir &d) { return test::MakeNamedPipe(d.filePath("out.bmp")); },
                                      "it is not a regular file but a named pipe"},
                    SpecialOutputCase{"CharacterDevice",
                                      [](const QDir &d) { return test::MakeNullDevice(d.filePath("out.bmp")); },
                                      "it is not a regular file but a character device"}),
    test::CaseName);

TEST_F(CliTest, ReplacedOutputKeepsItsMode)
{
    const QImage picture = WriteSourcePicture();
    ASSERT_TRUE(WriteBytes(Path("out.bmp"), "the builder's earlier texture"));
    if (!test::kSpecialFiles)
        GTEST_SKIP() << "this system has no permission bits to keep";
    // Read-only for everyone, its owner included, and unlikely to be the mode of a newly made
    // file. A command that puts a new file in place of the old one has to carry the mode over.
    ASSERT_TRUE(test::SetPermissionBits(Path("out.bmp"), 0444));
    // Decides which outcome is right. A rename over the file needs rights on the folder alone, so
    // the command could replace a file its user may not write; for such a user the run has to be
    // refused, while the superuser's run succeeds.
    const bool mayReplace = test::MayWrite(Path("out.bmp")); // the superuser may

    const CliRun run = Run({"in.png", "out.bmp"});
    const std::optional<unsigned> after = test::PermissionBits(Path("out.bmp"));
    ASSERT_TRUE(after.has_value());
    EXPECT_EQ(*after, 0444u) << "expected mode 444 but got " << std::oct << *after;
    if (mayReplace) {
        EXPECT_EQ(run.exitCode, 0) << run;
        EXPECT_EQ(ReadBytes(Path("out.bmp")), EncodeBmp24(ExpectedTexture(picture, 64, false)));
    } else {
        EXPECT_EQ(run.exitCode, 1) << run;
        EXPECT_EQ(ReadBytes(Path("out.bmp")), QByteArray("the builder's earlier texture"));
    }
    // The extra parentheses keep the comma between the names from being read as a separator of the
    // macro's arguments.
    EXPECT_EQ(Entries(), (QStringList{"in.png", "out.bmp"}));
}

// One of the two files cannot be written: neither changes, whichever fails
// and however late.
struct PairFailureCase {
    const char *Name;
    std::function<void(const QDir &dir)> Make;
    QStringList Args;
    bool LimitToTheTexture; // writes limited to the texture's size, as a disk that fills up after it
    const char *Error;
};

class CliPairFailureTest : public CliTest, public testing::WithParamInterface<PairFailureCase> { };

// Both outputs have an earlier version before the run, so the snapshot shows if either was
// replaced while the other failed.
TEST_P(CliPairFailureTest, LeavesBothFilesAsTheyWere)
{
    const PairFailureCase &c = GetParam();
    const QImage picture = WriteSourcePicture();
    ASSERT_TRUE(WriteBytes(Path("out.bmp"), "the builder's earlier texture"));
    ASSERT_TRUE(WriteBytes(Path("view.png"), "the builder's earlier preview"));
    if (c.Make)
        c.Make(QDir(dir_.path()));
    if (IsSkipped() || HasFatalFailure())
        return;
    const std::string before = Snapshot();

    std::optional<FileSizeLimit> limit;
    if (c.LimitToTheTexture) {
#ifndef VELDRAKE_TEST_FILE_SIZE_LIMIT
        GTEST_SKIP() << "needs a limit on the size of written files";
#endif
        // The texture in the format its name asks for, the preview as the
        // command writes it.
        const qsizetype texture =
            EncodeImage(ExpectedTexture(picture, 64, false), TextureFormatForPath(c.Args.last()).value()).size();
        const qsizetype preview = EncodePreviewPng(ExpectedPreview(picture, 64, false, {}, {})).size();
        // With the limit at exactly the texture's size the texture still fits and the larger
        // preview does not. Were the preview the smaller one, both would fit and the run would
        // succeed.
        ASSERT_LT(texture, preview) << "the limit must fall between the two files";
        limit = FileSizeLimit(texture);
    }
    const CliRun run = Run(c.Args, limit);
    EXPECT_EQ(run.exitCode, 1) << run;
    EXPECT_EQ(run.err.toStdString(), "veldrake-cli: " + std::string(c.Error) + "\n");
    EXPECT_EQ(Snapshot(), before);
}

// In DiskFullForThePreview the texture can be written in full before the preview fails, so it may
// not take its name until the preview is complete too. "file too large" is the system's text for a
// write past the file size limit.
INSTANTIATE_TEST_SUITE_P(
    Failures, CliPairFailureTest,
    testing::Values(PairFailureCase{"PreviewFolderMissing",
                                    {},
                                    {"--preview", "nowhere/view.png", "in.png", "out.bmp"},
                                    false,
                                    "cannot write preview 'nowhere/view.png': the folder 'nowhere' does not exist"},
                    PairFailureCase{"PreviewIsAFolder",
                                    [](const QDir &d) {
                                        // The fixture has already made view.png a file, and a
                                        // folder cannot be made under a name that is in use, so
                                        // the file goes first.
                                        ASSERT_TRUE(QFile::remove(d.filePath("view.png")) && d.mkdir("view.png"));
                                    },
                                    {"--preview", "view.png", "in.png", "out.bmp"},
                                    false,
                                    "cannot write preview 'view.png': it is a folder"},
                    PairFailureCase{"PreviewIsANamedPipe",
                                    [](const QDir &d) {
                                        if (!test::kSpecialFiles)
                                            GTEST_SKIP() << "this system has no named pipes";
                                        ASSERT_TRUE(test::MakeNamedPipe(d.filePath("pipe.png")));
                                    },
                                    {"--preview", "pipe.png", "in.png", "out.bmp"},
                                    false,
                                    "cannot write preview 'pipe.png': it is not a regular file but a named pipe"},
                    // A PNG texture, smaller than the preview's two colours.
                    PairFailureCase{"DiskFullForThePreview",
                                    [](const QDir &d) {
                                        // The test itself prepares out.bmp, but this case writes
                                        // out.png, which needs an earlier version of its own to be
                                        // kept.
                                        ASSERT_TRUE(WriteBytes(d.filePath("out.png"), "the builder's earlier texture"));
                                    },
                                    {"--preview", "view.png", "in.png", "out.png"},
                                    true,
                                    "cannot write preview 'view.png': file too large"},
                    PairFailureCase{"TextureFolderMissing",
                                    {},
                                    {"--preview", "view.png", "in.png", "nowhere/out.bmp"},
                                    false,
                                    "cannot write texture 'nowhere/out.bmp': the folder 'nowhere' does not exist"}),
    test::CaseName);

// Starts the process by hand, since Run offers no way to change the environment. The preview is
// asked for because drawing it is the step most likely to want a window system.
TEST_F(CliTest, RunsWithoutADisplay)
{
    WriteSourcePicture();
    QProcess process;
    process.setWorkingDirectory(dir_.path());
    // A copy of the test's own environment with a few changes, so whatever else the command needs
    // from it, such as library paths, is still there.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    // A Qt program that opened its windows through this plugin would be ended at start without a
    // display, so a run that succeeds did not rely on one.
    env.insert("QT_QPA_PLATFORM", "xcb"); // a window system that is not there
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(VELDRAKE_CLI_PATH), {"--preview", "v.png", "in.png", "out.bmp"});
    ASSERT_TRUE(process.waitForFinished(60000));
    // Checked before the exit code, which means nothing when the process crashed.
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    EXPECT_TRUE(QFile::exists(Path("out.bmp")));
    EXPECT_TRUE(QFile::exists(Path("v.png")));
}

} // namespace
} // namespace veldrake
