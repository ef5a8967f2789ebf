// The mesh to upload, from the batch command: `dae` run in this process for
// what it writes and prints and for every way it refuses or fails leaving
// the folder as it was, and the real program once for each exit status.

#include "cli/cli_run.h"
#include "cli_process.h"

#include "support/file_kinds.h"
#include "support/image_files.h"
#include "support/named_cases.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>

namespace veldrake::cli {
namespace {

using test::CliRun;
using test::PrintTo;
using test::ReadBytes;
using test::VariedPicture;

// What a run said on standard error and on standard output.
struct DaeRun {
    // Holds -1 until RunDae has returned a status of its own.
    int Status = -1;
    QString Messages;
    QString Report;
};

// Returns everything written to `file` so far as text. The rewind is needed twice over: the writer
// left the position at the end, and C allows a read after a write on the same stream only once it
// has been repositioned or flushed.
QString ReadBack(std::FILE *file)
{
    std::rewind(file);
    QByteArray bytes;
    char chunk[4096];
    // A short read still appends just the `n` bytes it got, and the loop ends when fread returns
    // 0, so an empty stream gives an empty string.
    for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, file)) > 0;)
        bytes.append(chunk, static_cast<qsizetype>(n));
    // Decoded only once all bytes are together, since a UTF-8 character may straddle two chunks.
    return QString::fromUtf8(bytes);
}

// Runs the command without starting a process: RunDae writes to two temporary streams, one for
// messages and one for the report, which are read back after it returns.
DaeRun RunInProcess(const DaeOptions &options)
{
    // A file from tmpfile is deleted when it is closed, so the fclose deleter also removes it,
    // even when the function is left early.
    const std::unique_ptr<std::FILE, int (*)(std::FILE *)> messages(std::tmpfile(), &std::fclose);
    const std::unique_ptr<std::FILE, int (*)(std::FILE *)> report(std::tmpfile(), &std::fclose);
    DaeRun run;
    run.Status = RunDae(options, messages.get(), report.get());
    run.Messages = ReadBack(messages.get());
    run.Report = ReadBack(report.get());
    return run;
}

class CliDaeTest : public test::TemporaryFolderTest {
protected:
    // A small picture with relief everywhere, as PNG under `name`.
    void WritePicture(const QString &name) { ASSERT_TRUE(VariedPicture(48, 32).save(Path(name), "PNG")); }

    // The smallest set of options for a run: both names are resolved into the test folder, so
    // reports and messages carry full paths. No height field is asked for unless a test sets its
    // path.
    DaeOptions Options(const QString &picture, const QString &mesh)
    {
        DaeOptions options;
        options.Picture = Path(picture);
        options.Output = Path(mesh);
        // The JSON test checks the high level against this same limit of 400, so change the two
        // together.
        options.Upload.Triangles = 400;
        return options;
    }

    // Starts the real program on the test folder with "dae" put before `args`. The tests pass bare
    // names here, and the program's output repeats them as given, unlike the full paths of the
    // in-process runs.
    CliRun Run(const QStringList &args) { return test::RunCli(dir_.path(), QStringList{"dae"} + args); }
};

// ---- what it writes and says ------------------------------------------------

TEST_F(CliDaeTest, WritesTheFiveDocumentsTheFaceTextureAndTheFieldAndPrintsOneLinePerLevel)
{
    WritePicture("photo.png");
    DaeOptions options = Options("photo.png", "relief.dae");
    options.Upload.HeightFieldPath = Path("relief.pgm");
    const DaeRun run = RunInProcess(options);
    ASSERT_EQ(run.Status, kExitOk) << run.Messages.toStdString();
    EXPECT_TRUE(run.Messages.isEmpty()) << run.Messages.toStdString();
    // The whole listing is compared, so a missing file and a stray leftover both fail.
    EXPECT_EQ(Entries(),
              (QStringList{"photo.png", "relief.dae", "relief.pgm", "relief.png", "relief_LOD0.dae", "relief_LOD1.dae",
                           "relief_LOD2.dae", "relief_PHYS.dae"}));

    // Each document's node carries the name the uploader pairs it by, and
    // every one names the face texture beside it.
    for (const char *node : {"relief", "relief_LOD2", "relief_LOD1", "relief_LOD0", "relief_PHYS"}) {
        const QByteArray text = ReadBytes(Path(QString::fromLatin1(node) + ".dae"));
        // Both %1 are filled by the one arg call, so the id and the name must each equal the
        // file's name without its extension.
        EXPECT_TRUE(text.contains(QStringLiteral("<node id=\"%1\" name=\"%1\"").arg(node).toUtf8())) << node;
        EXPECT_TRUE(text.contains("<init_from>relief.png</init_from>")) << node;
    }
    QImage face;
    ASSERT_TRUE(face.load(Path("relief.png"), "PNG"));
    // The 48 x 32 picture gives a 64 x 32 texture: the width grows to a power of two, and the
    // height is one already.
    EXPECT_EQ(face.size(), QSize(64, 32));
    // The height field keeps the picture's own 48 x 32, and the maximum of 65535 makes it a 16-bit
    // PGM.
    EXPECT_TRUE(ReadBytes(Path("relief.pgm")).startsWith("P5\n48 32\n65535\n"));

    const QStringList lines = run.Report.split('\n');
    // Fatal on a mismatch, because the checks below index `lines` up to 6.
    ASSERT_EQ(lines.size(), 7) << run.Report.toStdString(); // six lines and the empty rest after the last break
    const char *const levels[] = {"high level '%1': ", "medium level '%1': ", "low level '%1': ",
                                  "lowest level '%1': "};
    // Runs in step with `levels`. The high level has the bare mesh name, and the LOD number falls
    // as the level gets coarser: medium is LOD2, lowest is LOD0.
    const char *const files[] = {"relief.dae", "relief_LOD2.dae", "relief_LOD1.dae", "relief_LOD0.dae"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(lines[i].startsWith(QString::fromLatin1(levels[i]).arg(Path(files[i])))) << lines[i].toStdString();
        EXPECT_TRUE(lines[i].contains(" triangles, ") && lines[i].contains(" vertices, largest error "))
            << lines[i].toStdString();
    }
    // This line is compared whole, while the level lines above are checked only for their start
    // and their wording, leaving the figures open.
    EXPECT_EQ(lines[4], QStringLiteral("physics '%1': 12 triangles").arg(Path("relief_PHYS.dae")));
    EXPECT_TRUE(lines[5].startsWith("estimated download weight ")) << lines[5].toStdString();
    EXPECT_TRUE(lines[6].isEmpty());
}

TEST_F(CliDaeTest, JsonIsOneObjectOnOneLineWithEveryLevel)
{
    WritePicture("photo.png");
    DaeOptions options = Options("photo.png", "relief.dae");
    options.Json = true;
    const DaeRun run = RunInProcess(options);
    ASSERT_EQ(run.Status, kExitOk) << run.Messages.toStdString();
    ASSERT_TRUE(run.Report.endsWith('\n'));
    // Together with the check for a final line break, a count of one proves that no break falls
    // inside the object.
    EXPECT_EQ(run.Report.count('\n'), 1) << run.Report.toStdString();
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(run.Report.toUtf8(), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << run.Report.toStdString();
    const QJsonObject figures = document.object();
    const QJsonArray lods = figures["lods"].toArray();
    ASSERT_EQ(lods.size(), 4);
    const char *const names[] = {"high", "medium", "low", "lowest"};
    for (int i = 0; i < 4; ++i) {
        const QJsonObject lod = lods[i].toObject();
        EXPECT_EQ(lod["name"].toString(), names[i]);
        // The path can be tested as it stands because the run was given full paths.
        EXPECT_TRUE(QFile::exists(lod["file"].toString())) << lod["file"].toString().toStdString();
        EXPECT_GT(lod["triangles"].toInt(), 0);
        EXPECT_GT(lod["bytes"].toInt(), 0);
        // A missing or non-numeric error reads as -1 and fails here. With the usual default of 0
        // it would pass for a perfect level.
        EXPECT_GE(lod["max_error"].toDouble(-1), 0.0);
    }
    EXPECT_LE(lods[0].toObject()["triangles"].toInt(), 400);
    EXPECT_EQ(figures["physics"].toObject()["file"].toString(), Path("relief_PHYS.dae"));
    EXPECT_EQ(figures["physics"].toObject()["triangles"].toInt(), 12);
    EXPECT_GT(figures["download_weight"].toDouble(), 0.0);
    EXPECT_GT(figures["radius"].toDouble(), 0.5); // half the diagonal of a 1 m relief
}

// ---- refusals and failures: the folder stays as it was -------------------

struct DaeRefusalCase {
    const char *Name;
    const char *Picture;
    // The other outputs take their names from this one: "sign.dae" also leads to "sign_LOD1.dae",
    // and "photo.dae" to the texture "photo.png".
    const char *Mesh;
    // Must not be null, as the test reads its first character.
    const char *HeightField;                      // empty: none
    // May be left empty. It may also skip the test or fail an assertion, and the test body checks
    // for both after the call.
    std::function<void(const QString &)> Prepare; // given the folder, after the picture is written
    int Status;
    // Every %1 is replaced by the same folder, so a message can name two files. The whole text is
    // compared, not just a part.
    const char *Says; // the message after "veldrake-cli: ", with %1 for the folder and a slash
};

class CliDaeRefusalTest : public CliDaeTest, public testing::WithParamInterface<DaeRefusalCase> { };

// Sets up the folder, takes a snapshot, runs the command and expects the exact message, an empty
// report and an unchanged snapshot.
TEST_P(CliDaeRefusalTest, SaysWhyAndChangesNothing)
{
    const DaeRefusalCase &c = GetParam();
    // The content is PNG whatever the name says, so a case can have a picture called
    // "sign_LOD1.dae" or "photo.pgm".
    WritePicture(c.Picture);
    if (c.Prepare)
        c.Prepare(dir_.path());
    // GTEST_SKIP and the ASSERT macros return only from the function they stand in. Without this
    // check a skip or a failure in WritePicture or Prepare would not stop the test here.
    if (IsSkipped() || HasFatalFailure())
        return;
    // Taken after Prepare, so that its links, folders and damaged files count as the state to be
    // kept.
    const std::string before = Snapshot();
    DaeOptions options = Options(c.Picture, c.Mesh);
    if (*c.HeightField != '\0')
        options.Upload.HeightFieldPath = Path(c.HeightField);
    const DaeRun run = RunInProcess(options);
    EXPECT_EQ(run.Status, c.Status);
    EXPECT_EQ(run.Messages.toStdString(),
              ("veldrake-cli: " + QString::fromUtf8(c.Says).arg(dir_.path() + '/') + '\n').toStdString());
    EXPECT_TRUE(run.Report.isEmpty()) << run.Report.toStdString();
    EXPECT_EQ(Snapshot(), before) << "nothing may be written";
}

// Makes `name` a link to `target`, both inside `folder`. The target need not exist: in
// HeightFieldALinkToALevel the link points at a level that has not been written yet. If the test
// is skipped here, the check after Prepare ends it.
void Link(const QString &folder, const char *target, const char *name)
{
    test::LinkOrSkip(QDir(folder).filePath(target), QDir(folder).filePath(name));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CliDaeRefusalTest,
    testing::Values(
        // An output that would land on the picture: status 2 before it is read.
        DaeRefusalCase{"FaceTextureOverThePicture",
                       "photo.png",
                       "photo.dae",
                       "",
                       {},
                       kExitUsage,
                       "the face texture '%1photo.png' is the picture '%1photo.png' itself; writing it would "
                       "destroy the picture"},
        DaeRefusalCase{"LevelOverThePicture",
                       "sign_LOD1.dae",
                       "sign.dae",
                       "",
                       {},
                       kExitUsage,
                       "the mesh '%1sign_LOD1.dae' is the picture '%1sign_LOD1.dae' itself; writing it would "
                       "destroy the picture"},
        DaeRefusalCase{"HeightFieldOverThePicture",
                       "photo.pgm",
                       "relief.dae",
                       "photo.pgm",
                       {},
                       kExitUsage,
                       "the height field '%1photo.pgm' is the picture '%1photo.pgm' itself; writing it would "
                       "destroy the picture"},
        DaeRefusalCase{"FaceTextureThePictureInAnotherCase", "Photo.PNG", "photo.dae", "",
                       [](const QString &) {
                           // Where case matters, "photo.png" and "Photo.PNG" are two files and
                           // nothing collides, so the case has no refusal to expect.
                           if (!test::kNamesIgnoreCase)
                               GTEST_SKIP() << "this file system tells names apart by case";
                       },
                       kExitUsage,
                       "the face texture '%1photo.png' is the picture '%1Photo.PNG' itself; writing it would "
                       "destroy the picture"},
        DaeRefusalCase{"FaceTextureALinkToThePicture", "photo.png", "relief.dae", "",
                       [](const QString &folder) { Link(folder, "photo.png", "relief.png"); }, kExitUsage,
                       "the face texture '%1relief.png' is the picture '%1photo.png' itself; writing it would "
                       "destroy the picture"},
        DaeRefusalCase{"HeightFieldALinkToALevel", "photo.png", "relief.dae", "field.pgm",
                       [](const QString &folder) { Link(folder, "relief_LOD2.dae", "field.pgm"); }, kExitUsage,
                       "the mesh '%1relief_LOD2.dae' and the height field '%1field.pgm' are the same file"},
        // A picture that cannot be read, or a file that cannot be put in
        // place: status 1, and the files there before stay.
        DaeRefusalCase{
            "PictureDamaged", "photo.png", "relief.dae", "",
            [](const QString &folder) {
                // The PNG signature and size header take 33 bytes, so 40 leaves the header whole
                // and cuts off the image data, which is the failure the message names.
                QFile file(QDir(folder).filePath("photo.png"));
                ASSERT_TRUE(file.resize(40));
            },
            kExitFailure,
            "cannot read picture '%1photo.png': the file is damaged or cut short (unable to read image data)"},
        DaeRefusalCase{"ALevelsNameTakenByAFolder", "photo.png", "relief.dae", "",
                       [](const QString &folder) {
                           // The folder blocks one of the later names, while "relief.dae" itself
                           // could be replaced. The snapshot then shows that the older mesh
                           // survives even though only another level cannot be written.
                           ASSERT_TRUE(QDir(folder).mkdir("relief_LOD1.dae"));
                           ASSERT_TRUE(test::WriteBytes(QDir(folder).filePath("relief.dae"), "an older mesh"));
                       },
                       kExitFailure, "cannot write mesh '%1relief_LOD1.dae': it is a folder"}),
    test::CaseName);

// ---- the real program, once for each exit status -----------------------------

TEST_F(CliDaeTest, TheProgramEndsWithZeroOnceEveryFileIsWritten)
{
    WritePicture("photo.png");
    const CliRun run = Run({"--triangles", "300", "photo.png", "relief.dae"});
    EXPECT_EQ(run.exitCode, kExitOk) << run;
    EXPECT_TRUE(run.err.isEmpty()) << run;
    // Four levels, the physics line and the download weight.
    EXPECT_EQ(run.out.count('\n'), 6) << run;
    EXPECT_TRUE(run.out.startsWith("high level 'relief.dae': ")) << run;
    EXPECT_EQ(Entries(),
              (QStringList{"photo.png", "relief.dae", "relief.png", "relief_LOD0.dae", "relief_LOD1.dae",
                           "relief_LOD2.dae", "relief_PHYS.dae"}));
}

TEST_F(CliDaeTest, TheProgramEndsWithOneForAPictureItCannotRead)
{
    // No picture is made first, so the folder is empty before the run and must still be empty
    // after it.
    const CliRun run = Run({"missing.png", "relief.dae"});
    EXPECT_EQ(run.exitCode, kExitFailure) << run;
    EXPECT_EQ(run.err, "veldrake-cli: cannot read picture 'missing.png': no such file\n") << run;
    EXPECT_TRUE(run.out.isEmpty()) << run;
    EXPECT_TRUE(Entries().isEmpty());
}

TEST_F(CliDaeTest, TheProgramEndsWithTwoBeforeItWritesOverThePicture)
{
    WritePicture("photo.png");
    // Kept for the comparison at the end: the list of names alone would not show a picture that
    // had been overwritten in place.
    const QByteArray picture = ReadBytes(Path("photo.png"));
    const CliRun run = Run({"photo.png", "photo.dae"});
    EXPECT_EQ(run.exitCode, kExitUsage) << run;
    EXPECT_EQ(run.err,
              "veldrake-cli: the face texture 'photo.png' is the picture 'photo.png' itself; writing it "
              "would destroy the picture\n")
        << run;
    EXPECT_EQ(Entries(), QStringList{"photo.png"});
    EXPECT_EQ(ReadBytes(Path("photo.png")), picture);
}

} // namespace
} // namespace veldrake::cli
