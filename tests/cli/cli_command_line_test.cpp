// The batch command's command line, read in this process: what each way of
// asking turns into, and the three lines of a refusal.

#include "cli/cli_command_line.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <string>

namespace veldrake::cli {
namespace {

CliCommand Read(const QStringList &args)
{
    return ReadCliCommandLine(QStringList{"veldrake-cli"} + args);
}

TEST(CliCommandLine, OutputDirMakesABatchWithTheSameOptionsForEveryPicture)
{
    const CliCommand command = Read(
        {"a.png", "--size", "128", "--output-dir", "out", "--invert", "b.jpg", "--format=tga", "--", "-c.gif"});
    ASSERT_EQ(command.kind, CliCommand::Kind::Batch) << command.text.toStdString();
    EXPECT_EQ(command.batch.outputDir, "out");
    EXPECT_EQ(command.batch.inputs, (QStringList{"a.png", "b.jpg", "-c.gif"}));
    EXPECT_EQ(command.batch.preset.LastIndex, 127);
    EXPECT_TRUE(command.batch.invert);
    EXPECT_EQ(command.batch.format, TextureFormat::Tga);

    const CliCommand plain = Read({"--output-dir", "out", "one.png"});
    ASSERT_EQ(plain.kind, CliCommand::Kind::Batch);
    EXPECT_EQ(plain.batch.format, TextureFormat::Bmp);
    EXPECT_EQ(plain.batch.preset.LastIndex, 63);
    EXPECT_FALSE(plain.batch.invert);
}

TEST(CliCommandLine, TwoNamesWithoutOutputDirConvertOnePicture)
{
    const CliCommand command = Read({"--preview", "v.png", "--yaw", "30", "in.png", "OUT.TGA"});
    ASSERT_EQ(command.kind, CliCommand::Kind::Convert) << command.text.toStdString();
    EXPECT_EQ(command.convert.input, "in.png");
    EXPECT_EQ(command.convert.output, "OUT.TGA");
    EXPECT_EQ(command.convert.format, TextureFormat::Tga);
    EXPECT_EQ(command.convert.preview, "v.png");
    EXPECT_EQ(command.convert.yaw, std::optional<Int16>(30));
    EXPECT_FALSE(command.convert.pitch.has_value());
}

TEST(CliCommandLine, HelpAndVersionWinOverMistakes)
{
    EXPECT_EQ(Read({"--frobnicate", "-h"}).kind, CliCommand::Kind::ShowHelp);
    EXPECT_EQ(Read({"--size", "7", "--version"}).kind, CliCommand::Kind::ShowVersion);
    EXPECT_TRUE(Read({"--help"}).text.contains("--output-dir DIR"));
}

struct RefusalCase {
    const char *name;
    QStringList args;
    const char *reason;
};

void PrintTo(const RefusalCase &c, std::ostream *os)
{
    *os << c.name;
}

class CliRefusal : public testing::TestWithParam<RefusalCase> { };

// One line of reason, the usage line, and where to read more: nothing else.
TEST_P(CliRefusal, SaysWhyThenTheUsageThenWhereToLook)
{
    const CliCommand command = Read(GetParam().args);
    ASSERT_EQ(command.kind, CliCommand::Kind::Refuse);
    const QStringList lines = command.text.split('\n');
    ASSERT_EQ(lines.size(), 4) << command.text.toStdString(); // three lines and the empty rest after the last break
    EXPECT_EQ(lines[0].toStdString(), std::string("veldrake-cli: ") + GetParam().reason);
    EXPECT_TRUE(lines[1].startsWith("Usage: veldrake-cli ")) << lines[1].toStdString();
    EXPECT_EQ(lines[2], "Try 'veldrake-cli --help' for more information.");
    EXPECT_TRUE(lines[3].isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Lines, CliRefusal,
    testing::Values(
        RefusalCase{"UnknownOptionAsTyped", {"--frob=3", "a.png", "b.bmp"}, "unknown option '--frob=3'"},
        RefusalCase{"ValueMissingAtTheEnd", {"a.png", "b.bmp", "--yaw"}, "--yaw needs a value"},
        RefusalCase{"ValueGivenToAFlag", {"--invert=yes", "a.png", "b.bmp"}, "unexpected value after '--invert'"},
        RefusalCase{"SizeTwice", {"--size=64", "--size=64", "a.png", "b.bmp"}, "--size is given twice"},
        RefusalCase{"FormatWithoutOutputDir",
                    {"--format", "png", "a.png", "b.bmp"},
                    "--format goes with --output-dir; OUTPUT's ending gives its format"},
        RefusalCase{"FormatUnknown",
                    {"--output-dir", "out", "--format", "jpg", "a.png"},
                    "--format must be bmp, png or tga, not 'jpg'"},
        RefusalCase{"FormatWithItsDot",
                    {"--output-dir", "out", "--format", ".png", "a.png"},
                    "--format must be bmp, png or tga, not '.png'"},
        RefusalCase{"FormatInCapitals",
                    {"--output-dir", "out", "--format", "PNG", "a.png"},
                    "--format must be bmp, png or tga, not 'PNG'"},
        RefusalCase{"OutputDirWithoutPictures", {"--output-dir", "out"}, "--output-dir needs at least one INPUT"},
        RefusalCase{"OutputDirEmpty", {"--output-dir=", "a.png"}, "--output-dir needs a folder's name"},
        RefusalCase{"OutputDirTwice",
                    {"--output-dir", "a", "--output-dir", "b", "a.png"},
                    "--output-dir is given twice"},
        RefusalCase{"OutputDirWithPreview",
                    {"--output-dir", "out", "--preview", "v.png", "a.png"},
                    "--preview names one file and cannot go with --output-dir"},
        RefusalCase{"OutputDirWithTurnedPreview",
                    {"--output-dir", "out", "--yaw", "20", "a.png"},
                    "--yaw and --pitch turn the preview; give --preview FILE.png too"},
        RefusalCase{"OutputDirWithAnEmptyName", {"--output-dir", "out", "a.png", ""}, "an INPUT's name is empty"}),
    [](const testing::TestParamInfo<RefusalCase> &info) { return std::string(info.param.name); });

struct OutputNameCase {
    const char *name;
    const char *dir;
    const char *input;
    TextureFormat format;
    const char *output;
};

void PrintTo(const OutputNameCase &c, std::ostream *os)
{
    *os << c.name;
}

class CliBatchOutputName : public testing::TestWithParam<OutputNameCase> { };

TEST_P(CliBatchOutputName, IsThePicturesNameWithoutItsLastEnding)
{
    const OutputNameCase &c = GetParam();
    EXPECT_EQ(BatchOutputPath(c.dir, c.input, c.format).toStdString(), c.output);
}

INSTANTIATE_TEST_SUITE_P(
    Names, CliBatchOutputName,
    testing::Values(OutputNameCase{"FolderOfThePictureDropped", "out", "photos/2024/face.jpg", TextureFormat::Bmp,
                                   "out/face.bmp"},
                    OutputNameCase{"OnlyTheLastEndingGoes", "out", "face.v2.final.png", TextureFormat::Png,
                                   "out/face.v2.final.png"},
                    OutputNameCase{"NoEnding", "out/", "face", TextureFormat::Tga, "out/face.tga"},
                    OutputNameCase{"NothingBeforeTheDot", "out", "pics/.hidden", TextureFormat::Bmp, "out/.hidden.bmp"},
                    OutputNameCase{"RootFolder", "/", "a.gif", TextureFormat::Bmp, "/a.bmp"}),
    [](const testing::TestParamInfo<OutputNameCase> &info) { return std::string(info.param.name); });

#ifdef Q_OS_WIN
// Names as a Windows builder types them, with backslashes.
INSTANTIATE_TEST_SUITE_P(
    WindowsNames, CliBatchOutputName,
    testing::Values(
        OutputNameCase{"BackslashedPicture", "out", "photos\\2024\\face.jpg", TextureFormat::Bmp, "out/face.bmp"},
        OutputNameCase{"FolderEndingInABackslash", "textures\\", "face.jpg", TextureFormat::Bmp, "textures\\face.bmp"},
        OutputNameCase{"DriveRoot", "D:\\", "face.png", TextureFormat::Tga, "D:\\face.tga"}),
    [](const testing::TestParamInfo<OutputNameCase> &info) { return std::string(info.param.name); });
#endif

// "*" and "?" in the pictures' names, matched as Windows matches them, in a
// folder of a.jpg, b.JPG, c.png, cc.png, [1].png, 1.png, d.jpg/ (a folder)
// and sub/e.jpg.
struct WildcardCase {
    const char *name;
    QStringList names; // relative to the folder
    QStringList expanded;
};

void PrintTo(const WildcardCase &c, std::ostream *os)
{
    *os << c.name;
}

class CliWildcards : public testing::TestWithParam<WildcardCase> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        const QDir dir(dir_.path());
        for (const char *name : {"a.jpg", "b.JPG", "c.png", "cc.png", "[1].png", "1.png", "sub/e.jpg"}) {
            ASSERT_TRUE(dir.mkpath(QFileInfo(dir.filePath(name)).path()));
            QFile file(dir.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name;
        }
        ASSERT_TRUE(dir.mkdir("d.jpg"));
    }

    QTemporaryDir dir_;
};

TEST_P(CliWildcards, StandForTheFilesTheyMatch)
{
    const QString folder = dir_.path() + QLatin1Char('/');
    QStringList names;
    for (const QString &name : GetParam().names)
        names.append(folder + name);
    QStringList expanded = ExpandWildcards(names);
    for (QString &name : expanded) {
        EXPECT_TRUE(name.startsWith(folder)) << name.toStdString();
        name.remove(0, folder.size());
    }
    EXPECT_EQ(expanded, GetParam().expanded);
}

INSTANTIATE_TEST_SUITE_P(Patterns, CliWildcards,
                         testing::Values(WildcardCase{"StarIgnoresCaseAndFolders", {"*.jpg"}, {"a.jpg", "b.JPG"}},
                                         WildcardCase{"QuestionMarkIsOneLetter", {"?.png"}, {"1.png", "c.png"}},
                                         WildcardCase{"InOrderOfTheirNames",
                                                      {"*"},
                                                      {"1.png", "[1].png", "a.jpg", "b.JPG", "c.png", "cc.png"}},
                                         WildcardCase{"ABracketIsALetter", {"[1]*"}, {"[1].png"}},
                                         WildcardCase{"InAFolder", {"sub/*.jpg"}, {"sub/e.jpg"}},
                                         WildcardCase{"NoMatchStaysAsWritten", {"*.gif"}, {"*.gif"}},
                                         WildcardCase{"PlainNamesPass", {"c.png", "gone.png"}, {"c.png", "gone.png"}},
                                         WildcardCase{"EachNameInTurn", {"c*", "a.jpg"}, {"c.png", "cc.png", "a.jpg"}}),
                         [](const testing::TestParamInfo<WildcardCase> &info) { return std::string(info.param.name); });

#ifdef Q_OS_WIN
TEST_F(CliWildcards, AFolderNamedWithABackslashKeepsIt)
{
    EXPECT_EQ(ExpandWildcards({dir_.path() + QStringLiteral("\\sub\\*")}),
              QStringList{dir_.path() + QStringLiteral("\\sub\\e.jpg")});
}
#endif

} // namespace
} // namespace veldrake::cli
