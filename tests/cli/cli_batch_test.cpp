// Many pictures at once: `veldrake-cli [options] --output-dir DIR INPUT...`,
// run as a process on picture files in a temporary folder.

#include "cli_process.h"

#include "files/bmp_file.h"
#include "files/tga_file.h"
#include "support/file_kinds.h"
#include "support/image_files.h"
#include "support/named_cases.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <string>

#if __has_include(<sys/resource.h>)
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <unistd.h>
// The two tests that need a pseudo-terminal or a limit on file sizes look for this macro and skip
// themselves where it is not defined. Finding <sys/resource.h> stands for the whole group of
// headers above.
#define VELDRAKE_TEST_POSIX 1
#endif

namespace veldrake {
namespace {

using test::PrintTo;

using test::CliRun;
using test::EntriesOf;
using test::ExpectedTexture;
using test::ReadBytes;
using test::SamePixels;
using test::VariedPicture;
using test::WriteBytes;

// The command runs with the test's temporary folder as its working folder, so arguments and
// messages use short names such as 'out/p0.bmp', while the test's own file calls must go through
// Path() to reach the same files.
class CliBatchTest : public test::TemporaryFolderTest {
protected:
    void SetUp() override
    {
        // An ASSERT that fails inside the base's SetUp() would return from that function alone, so
        // a fatal failure is asked for before dir_ is used to make out/.
        TemporaryFolderTest::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(QDir(dir_.path()).mkdir("out"));
    }

    // A picture unlike the others, saved losslessly.
    QImage WritePicture(const QString &name, int variant = 0)
    {
        // The variant changes the size: 0 gives 120 x 90, 1 gives 127 x 93, 11 gives 197 x 123.
        // The name's ending picks the file format, so for a .jpg the returned picture is not what
        // the file decodes to, and a test that compares textures must load the file again.
        const QImage picture = VariedPicture(120 + variant * 7, 90 + variant * 3);
        EXPECT_TRUE(picture.save(Path(name))) << name.toStdString();
        return picture;
    }

    // `inChild` lets a test change what the command inherits, such as its standard error or its
    // limit on file sizes, without changing the test process itself.
    [[nodiscard]] CliRun Run(const QStringList &args, const std::function<void()> &inChild = {}) const
    {
        return test::RunCli(dir_.path(), args, inChild);
    }
};

// Splitting "a\nb\n" gives "a", "b" and an empty rest; dropping the rest makes the list's size the
// number of lines. An empty text gives an empty list, and a last line without its break is kept.
QStringList Lines(const QString &text)
{
    QStringList lines = text.split('\n');
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

TEST_F(CliBatchTest, ConvertsTheGoodPicturesAndNamesEachBadOneOnce)
{
    QStringList inputs;
    QList<QImage> pictures;
    for (int i = 0; i < 12; ++i) {
        const QString name = QStringLiteral("good%1.png").arg(i);
        pictures.append(WritePicture(name, i));
        inputs.append(name);
    }
    ASSERT_TRUE(WriteBytes(Path("notes.png"), "These are not pixels.\n"));
    const QByteArray png = ReadBytes(Path("good0.png"));
    // Half of the file still starts with the PNG signature, so it is known as a PNG and fails
    // later, in its data. That is another path than notes.png, which has no picture's beginning at
    // all.
    ASSERT_TRUE(WriteBytes(Path("cut.png"), png.left(png.size() / 2)));
    // The bad ones stand among the good, so that the others must go on after them.
    inputs.insert(3, "notes.png");
    // Positions count the names already inserted. The final order is good0 to good2, notes, good3
    // to good5, missing, good6 and good7, cut, good8 to good11. No file named missing.jpg is ever
    // made.
    inputs.insert(7, "missing.jpg");
    inputs.insert(10, "cut.png");

    const CliRun run = Run(QStringList{"--size", "128", "--output-dir", "out"} + inputs);
    EXPECT_EQ(run.exitCode, 1) << run;
    EXPECT_FALSE(run.crashed) << run;
    EXPECT_TRUE(run.out.isEmpty()) << run;

    // Workers finish in any order; each bad picture has its one line.
    QStringList lines = Lines(run.err);
    // The lines share their beginning up to the quoted name, so sorting puts cut.png, missing.jpg
    // and notes.png at 0, 1 and 2 whichever worker spoke first.
    lines.sort();
    ASSERT_EQ(lines.size(), 3) << run;
    EXPECT_TRUE(lines[0].startsWith("veldrake-cli: cannot read picture 'cut.png': ")) << run;
    EXPECT_TRUE(lines[0].contains("cut short")) << run;
    EXPECT_EQ(lines[1], "veldrake-cli: cannot read picture 'missing.jpg': no such file") << run;
    EXPECT_TRUE(lines[2].startsWith("veldrake-cli: cannot read picture 'notes.png': ")) << run;

    QStringList expected;
    for (int i = 0; i < 12; ++i) {
        const QString name = QStringLiteral("good%1.bmp").arg(i);
        expected.append(name);
        EXPECT_EQ(ReadBytes(Path("out/" + name)), EncodeBmp24(ExpectedTexture(pictures[i], 128, false)))
            << name.toStdString() << " is not the texture of its own picture";
    }
    // The loop appends by number, but in order of names good10.bmp and good11.bmp come before
    // good2.bmp. Comparing the whole list also catches a file too many.
    expected.sort();
    EXPECT_EQ(EntriesOf(Path("out")), expected) << "nothing for the bad pictures, and no temporary file";
}

// A folder given among the pictures, with or without its slash, has no
// texture name of its own ("in/" would give "out/.bmp"): it is named for
// what it is, and the pictures beside it are converted.
TEST_F(CliBatchTest, AFolderAmongThePicturesIsNamedAsNoPicture)
{
    ASSERT_TRUE(QDir(dir_.path()).mkdir("in"));
    ASSERT_TRUE(QDir(dir_.path()).mkdir("b"));
    const QImage picture = WritePicture("good.png");
    const CliRun run = Run({"--output-dir", "out", "in/", "good.png", "b/", "b"});
    EXPECT_EQ(run.exitCode, 1) << run;
    QStringList lines = Lines(run.err);
    // After the sort 'b' stands before 'b/', because the closing quote has a lower code than the
    // slash. The two spell one folder, yet each gets its own line and status 1, not the refusal
    // for two pictures of one name.
    lines.sort();
    EXPECT_EQ(lines,
              (QStringList{"veldrake-cli: cannot read picture 'b': it is a folder, not a picture file",
                           "veldrake-cli: cannot read picture 'b/': it is a folder, not a picture file",
                           "veldrake-cli: cannot read picture 'in/': it is a folder, not a picture file"}))
        << run;
    EXPECT_EQ(EntriesOf(Path("out")), QStringList{"good.bmp"});
    EXPECT_EQ(ReadBytes(Path("out/good.bmp")), EncodeBmp24(ExpectedTexture(picture, 64, false)));
}

TEST_F(CliBatchTest, AllGoodEndsWithZeroAndSaysNothingOffATerminal)
{
    QStringList inputs;
    for (int i = 0; i < 20; ++i) {
        inputs.append(QStringLiteral("p%1.png").arg(i));
        WritePicture(inputs.back(), i);
    }
    // No size is asked for, so the textures are 64 x 64 and the warning about lossy storage, which
    // would also go to standard error, does not come.
    const CliRun run = Run(QStringList{"--output-dir", "out"} + inputs);
    EXPECT_EQ(run.exitCode, 0) << run;
    EXPECT_TRUE(run.err.isEmpty()) << "no progress line into a pipe: " << run;
    EXPECT_TRUE(run.out.isEmpty()) << run;
    EXPECT_EQ(EntriesOf(Path("out")).size(), 20);
}

// A batch of 256 x 256 textures is told once, not once a picture, that the
// world stores them lossy.
TEST_F(CliBatchTest, LossyTexturesAreWarnedOfOnceForTheWholeBatch)
{
    QStringList inputs;
    for (int i = 0; i < 6; ++i) {
        inputs.append(QStringLiteral("p%1.png").arg(i));
        WritePicture(inputs.back(), i);
    }
    const CliRun run = Run(QStringList{"--size", "256", "--output-dir", "out"} + inputs);
    // A warning is no failure: the status stays 0 and all six textures are written.
    EXPECT_EQ(run.exitCode, 0) << run;
    const QStringList lines = Lines(run.err);
    ASSERT_EQ(lines.size(), 1) << run;
    EXPECT_TRUE(lines[0].startsWith("veldrake-cli: warning: the world stores a sculpt map over 128 x 128 pixels lossy"))
        << run;
    EXPECT_EQ(EntriesOf(Path("out")).size(), 6);
}

// On a terminal the count is redrawn in place and the last one stays.
TEST_F(CliBatchTest, ShowsDoneOverTotalOnATerminal)
{
#ifndef VELDRAKE_TEST_POSIX
    GTEST_SKIP() << "needs a pseudo-terminal";
#else
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(::grantpt(master), 0);
    ASSERT_EQ(::unlockpt(master), 0);
    // ptsname() may return a buffer that a later call overwrites; the QByteArray keeps a copy, and
    // the lambda below takes its own.
    const QByteArray terminal = ::ptsname(master);
    QStringList inputs;
    for (int i = 0; i < 6; ++i) {
        inputs.append(QStringLiteral("p%1.png").arg(i));
        WritePicture(inputs.back(), i);
    }
    ASSERT_TRUE(WriteBytes(Path("bad.png"), "not a picture"));
    inputs.append("bad.png");

    // O_NOCTTY keeps the terminal from becoming the child's controlling terminal. If it cannot be
    // opened, standard error stays the pipe, and the check that run.err is empty tells of it.
    const CliRun run = Run(QStringList{"--output-dir", "out"} + inputs, [terminal] {
        const int slave = ::open(terminal.constData(), O_RDWR | O_NOCTTY);
        if (slave >= 0)
            ::dup2(slave, STDERR_FILENO);
    });
    EXPECT_EQ(run.exitCode, 1) << run;
    EXPECT_TRUE(run.err.isEmpty()) << "everything went to the terminal: " << run;

    QByteArray shown;
    ::fcntl(master, F_SETFL, O_NONBLOCK);
    // The terminal is read after the command has ended, without blocking, so the loop stops once
    // nothing is left instead of waiting for more. The output has to fit in the terminal's buffer
    // until then, so keep the number of pictures small.
    char buffer[4096];
    for (ssize_t got; (got = ::read(master, buffer, sizeof buffer)) > 0;)
        shown.append(buffer, got);
    ::close(master);
    // The count includes the picture that failed: six good and one bad make 7 / 7. The first \r is
    // the redraw in place; the one before \n is added by the terminal, which turns a line break
    // into \r\n.
    EXPECT_TRUE(shown.contains("\rveldrake-cli: 7 / 7\r\n")) << shown.toStdString();
    EXPECT_TRUE(shown.contains("veldrake-cli: cannot read picture 'bad.png': ")) << shown.toStdString();
    EXPECT_EQ(shown.count("cannot read picture"), 1) << shown.toStdString();
#endif
}

struct FormatCase {
    const char *Name;
    QStringList Args;
    const char *Ending;
    int Side;
    bool Invert;
};

class CliBatchFormatTest : public CliBatchTest, public testing::WithParamInterface<FormatCase> { };

TEST_P(CliBatchFormatTest, WritesEveryTextureInTheFormatAsked)
{
    const FormatCase &c = GetParam();
    const QImage a = WritePicture("a.png", 1);
    const QImage b = WritePicture("b.jpg", 2);
    // JPEG loses detail on saving, so the expected texture must come from the decoded file; one
    // made from `b` would differ in its pixels.
    const QImage bDecoded(Path("b.jpg"));
    const CliRun run = Run(c.Args + QStringList{"--output-dir", "out", "a.png", "b.jpg"});
    ASSERT_EQ(run.exitCode, 0) << run;
    const QString ending = QString::fromLatin1(c.Ending);
    ASSERT_EQ(EntriesOf(Path("out")), (QStringList{"a" + ending, "b" + ending}));
    // Bitmaps and TGA files are compared byte for byte with this program's encoders. A PNG is
    // decoded first, so that only its pixels count and not how they were compressed.
    for (const auto &[name, picture] : {std::pair{QStringLiteral("a"), a}, std::pair{QStringLiteral("b"), bDecoded}}) {
        const QByteArray bytes = ReadBytes(Path("out/" + name + ending));
        const QImage texture = ExpectedTexture(picture, c.Side, c.Invert);
        if (ending == ".bmp")
            EXPECT_EQ(bytes, EncodeBmp24(texture)) << name.toStdString();
        else if (ending == ".tga")
            EXPECT_EQ(bytes, EncodeTga24(texture)) << name.toStdString();
        else
            EXPECT_TRUE(SamePixels(texture, QImage::fromData(bytes, "PNG"))) << name.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Formats, CliBatchFormatTest,
    testing::Values(FormatCase{"BitmapByDefault", {}, ".bmp", 64, false},
                    FormatCase{"BitmapAsked", {"--format", "bmp", "--size", "256"}, ".bmp", 256, false},
                    FormatCase{"Png", {"--format=png", "--invert"}, ".png", 64, true},
                    FormatCase{"Tga", {"--format", "tga", "--size", "128"}, ".tga", 128, false}),
    test::CaseName);

// A texture that would land on a picture, or two on one file: the whole
// batch is refused before anything is read, in one sentence.
struct ClashCase {
    const char *Name;
    std::function<void(const QDir &dir)> Make; // beside in.png and out/
    QStringList Args;
    const char *Message;
};

class CliBatchClashTest : public CliBatchTest, public testing::WithParamInterface<ClashCase> { };

TEST_P(CliBatchClashTest, RefusesTheWholeBatchAndWritesNothing)
{
    const ClashCase &c = GetParam();
    WritePicture("in.png");
    WritePicture("other.png", 1);
    if (c.Make)
        c.Make(QDir(dir_.path()));
    // A skip or a failed ASSERT inside Make() leaves the lambda alone, so the test must stop here
    // itself, or it would go on without the file or link the case is about.
    if (IsSkipped() || HasFatalFailure())
        return;
    // Taken after Make(), so that the files and links the case itself adds count as already there.
    const QStringList before = EntriesOf(dir_.path());
    const QStringList outBefore = EntriesOf(Path("out"));
    const QByteArray picture = ReadBytes(Path("in.png"));

    const CliRun run = Run(c.Args);
    // Status 2 is the refusal of the batch as a whole; status 1 is kept for a batch that was
    // accepted and then failed on a picture or its folder.
    EXPECT_EQ(run.exitCode, 2) << run;
    EXPECT_EQ(run.err.toStdString(), "veldrake-cli: " + std::string(c.Message) + "\n");
    EXPECT_EQ(EntriesOf(dir_.path()), before);
    EXPECT_EQ(EntriesOf(Path("out")), outBefore);
    EXPECT_EQ(ReadBytes(Path("in.png")), picture);
}

// The links test that files are compared by what they lead to, not by name. A link's target is
// relative to out/, so '../in.png' is the picture. In the last case out/in.bmp points to
// out/other.bmp, which does not exist yet, and the clash must be found all the same.
INSTANTIATE_TEST_SUITE_P(
    Names, CliBatchClashTest,
    testing::Values(
        ClashCase{"TextureIsItsOwnPicture",
                  [](const QDir &d) { ASSERT_TRUE(QFile::copy(d.filePath("in.png"), d.filePath("x.bmp"))); },
                  {"--output-dir", ".", "other.png", "x.bmp"},
                  "the texture './x.bmp' is the picture 'x.bmp' itself; writing it would destroy the picture"},
        ClashCase{"TextureIsAnotherPicture",
                  [](const QDir &d) { ASSERT_TRUE(QFile::copy(d.filePath("in.png"), d.filePath("other.tga"))); },
                  {"--output-dir", ".", "--format", "tga", "other.png", "other.tga"},
                  "the texture './other.tga' is the picture 'other.tga' itself; writing it would destroy the picture"},
        ClashCase{"TextureLinksToAPicture",
                  [](const QDir &d) { test::LinkOrSkip("../in.png", d.filePath("out/other.bmp")); },
                  {"--output-dir", "out", "in.png", "other.png"},
                  "the texture 'out/other.bmp' is the picture 'in.png' itself; writing it would destroy the picture"},
        ClashCase{"TwoPicturesOfOneName",
                  [](const QDir &d) {
                      // The copy keeps its PNG content under a .jpg name, which does not matter:
                      // the refusal comes from the names, before any picture is read.
                      ASSERT_TRUE(d.mkdir("more"));
                      ASSERT_TRUE(QFile::copy(d.filePath("in.png"), d.filePath("more/in.jpg")));
                  },
                  {"--output-dir", "out", "other.png", "in.png", "more/in.jpg"},
                  "the pictures 'in.png' and 'more/in.jpg' would both be written to 'out/in.bmp'; convert them apart"},
        ClashCase{"OnePictureTwice",
                  {},
                  {"--output-dir", "out", "in.png", "other.png", "./in.png"},
                  "the pictures 'in.png' and './in.png' would both be written to 'out/in.bmp'; convert them apart"},
        ClashCase{
            "TwoTexturesLinkedTogether",
            [](const QDir &d) { test::LinkOrSkip("other.bmp", d.filePath("out/in.bmp")); },
            {"--output-dir", "out", "in.png", "other.png"},
            "the pictures 'in.png' and 'other.png' would both be written to 'out/other.bmp'; convert them apart"}),
    test::CaseName);

// "a.png" and "A.jpg" would both write a texture named a.bmp: one file
// where the file system ignores case (Windows', and macOS's by default),
// so the batch is refused there as for any two pictures of one name; two
// files elsewhere.
TEST_F(CliBatchTest, NamesThatDifferOnlyInCaseAreOneTextureWhereCaseIsIgnored)
{
    WritePicture("a.png");
    WritePicture("A.jpg", 1);
    const CliRun run = Run({"--output-dir", "out", "a.png", "A.jpg"});
#if defined(Q_OS_WIN) || defined(Q_OS_DARWIN)
    EXPECT_EQ(run.exitCode, 2) << run;
    EXPECT_EQ(
        run.err.toStdString(),
        "veldrake-cli: the pictures 'a.png' and 'A.jpg' would both be written to 'out/A.bmp'; convert them apart\n");
    EXPECT_TRUE(EntriesOf(Path("out")).isEmpty());
#else
    EXPECT_EQ(run.exitCode, 0) << run;
    EXPECT_EQ(EntriesOf(Path("out")), (QStringList{"A.bmp", "a.bmp"}));
#endif
}

struct FolderCase {
    const char *Name;
    std::function<void(const QDir &dir)> Make;
    const char *Folder;
    const char *Message;
};

class CliBatchFolderTest : public CliBatchTest, public testing::WithParamInterface<FolderCase> { };

// Two pictures are given, so a message told once per picture would show as two lines. The status
// is 1 and not 2, since the command line itself is in order.
TEST_P(CliBatchFolderTest, AFolderThatCannotTakeTheTexturesIsNamedOnce)
{
    const FolderCase &c = GetParam();
    WritePicture("a.png");
    WritePicture("b.png", 1);
    if (c.Make)
        c.Make(QDir(dir_.path()));
    if (IsSkipped() || HasFatalFailure())
        return;
    // The whole test folder is compared, so a command that made the missing folder, or the target
    // of the dangling link, would be caught too.
    const QStringList before = EntriesOf(dir_.path());
    const CliRun run = Run({"--output-dir", c.Folder, "a.png", "b.png"});
    EXPECT_EQ(run.exitCode, 1) << run;
    EXPECT_EQ(run.err.toStdString(), "veldrake-cli: " + std::string(c.Message) + "\n");
    EXPECT_EQ(EntriesOf(dir_.path()), before);
}

INSTANTIATE_TEST_SUITE_P(
    Folders, CliBatchFolderTest,
    testing::Values(FolderCase{"Missing", {}, "nowhere", "cannot write into 'nowhere': the folder does not exist"},
                    FolderCase{"AFile", [](const QDir &d) { ASSERT_TRUE(WriteBytes(d.filePath("file"), "x")); }, "file",
                               "cannot write into 'file': it is a file, not a folder"},
                    FolderCase{"LinkToNothing", [](const QDir &d) { test::LinkOrSkip("gone", d.filePath("link")); },
                               "link", "cannot write into 'link': the folder does not exist"}),
    test::CaseName);

// Each texture reaches its name whole or not at all: a disk that fills up
// leaves every earlier texture as it was and no temporary file behind.
TEST_F(CliBatchTest, WritesThatFailLeaveEarlierTexturesWholeAndNoTemporaryFile)
{
#ifndef VELDRAKE_TEST_POSIX
    GTEST_SKIP() << "needs a limit on the size of written files";
#else
    QStringList inputs;
    for (int i = 0; i < 5; ++i) {
        inputs.append(QStringLiteral("p%1.png").arg(i));
        WritePicture(inputs.back(), i);
        ASSERT_TRUE(WriteBytes(Path(QStringLiteral("out/p%1.bmp").arg(i)), "the builder's earlier texture"));
    }
    const QStringList before = EntriesOf(Path("out"));
    // Past the limit the system sends SIGXFSZ, which would end the process. Ignored, it lets the
    // write fail with an error the command can report. Both the ignored signal and the limit are
    // kept when the child starts the program.
    const CliRun run = Run(QStringList{"--output-dir", "out"} + inputs, [] {
        ::signal(SIGXFSZ, SIG_IGN);
        // A 64 x 64 bitmap takes 54 bytes of headers and 64 * 64 * 3 = 12288 bytes of pixels,
        // 12342 in all, so 4096 stops each one partway through.
        const rlimit size{4096, 4096}; // each bitmap needs 12342 bytes
        ::setrlimit(RLIMIT_FSIZE, &size);
    });
    EXPECT_EQ(run.exitCode, 1) << run;
    const QStringList lines = Lines(run.err);
    EXPECT_EQ(lines.size(), 5) << run;
    QSet<QString> named;
    for (const QString &line : lines) {
        EXPECT_TRUE(line.startsWith("veldrake-cli: cannot write texture 'out/p")) << line.toStdString();
        // Takes the text between the first two quotes, the texture's path. Five different paths
        // show that each texture was tried: unlike a full disk, this limit does not end the batch
        // at the first failure.
        named.insert(line.section('\'', 1, 1));
    }
    EXPECT_EQ(named.size(), 5) << run;
    EXPECT_EQ(EntriesOf(Path("out")), before);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(ReadBytes(Path(QStringLiteral("out/p%1.bmp").arg(i))), QByteArray("the builder's earlier texture"));
#endif
}

} // namespace
} // namespace veldrake
