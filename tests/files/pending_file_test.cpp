// Writing files whole or not at all: a texture saved under a name already
// taken goes to the next free name, a replaced file keeps its mode, names
// that are no regular file are refused, files committed together are
// committed together, and a removed working folder is named.

#include "files/bmp_file.h"
#include "files/pending_file.h"
#include "files/texture_file.h"
#include "support/file_kinds.h"
#include "support/folder_state.h"
#include "support/image_files.h"
#include "support/named_cases.h"
#include "support/shared_folder.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace veldrake {
namespace {

using test::PrintTo;
using test::ReadBytes;
using test::WriteBytes;

// The expected content of a saved texture: the tests encode the same image again and compare it
// with the file byte for byte, so a file cut short or mixed with another save fails.
QByteArray Encoded(const QImage &texture)
{
    return EncodeBmp24(texture);
}

// A new QImage holds uninitialised pixels, so the fill is what makes two calls with the same
// arguments encode alike. Different colours give different files, which lets a test tell which
// save a file came from.
QImage Filled(int side, QRgb colour)
{
    QImage texture(side, side, QImage::Format_RGB32);
    texture.fill(colour);
    return texture;
}

// Snapshots hold the name, kind, file number and device of every entry,
// links not followed: a special file replaced by a regular one shows there.
class FolderTest : public test::TemporaryFolderTest {
protected:
    // Entries are recorded without their contents because some tests put named pipes in the
    // folder: opening a pipe to read it blocks until something opens it for writing.
    FolderTest() : TemporaryFolderTest(test::SnapshotContents::EntriesOnly) { }
};

// ---- the next free name ----------------------------------------------------

TEST(NumberedNameTest, NumberGoesBeforeTheEndingOfTheFileName)
{
    // Number 1 means the name as asked, so numbered names start at _2. The ending begins at the
    // last dot of the file name alone: the dot in the folder "a.b" does not count, "pack.tar.gz"
    // is split before ".gz", and the leading dot of ".hidden" starts a name, not an ending.
    EXPECT_EQ(NumberedName("MyWork_05-03-2007_21-07-09.bmp", 1), "MyWork_05-03-2007_21-07-09.bmp");
    EXPECT_EQ(NumberedName("MyWork_05-03-2007_21-07-09.bmp", 2), "MyWork_05-03-2007_21-07-09_2.bmp");
    EXPECT_EQ(NumberedName("/tmp/a.b/MyWork.bmp", 13), "/tmp/a.b/MyWork_13.bmp");
    EXPECT_EQ(NumberedName("a.b/texture", 3), "a.b/texture_3");
    EXPECT_EQ(NumberedName("pack.tar.gz", 2), "pack.tar_2.gz");
    EXPECT_EQ(NumberedName(".hidden", 2), ".hidden_2");
}

// One way for "MyWork.bmp" to be in use before the save. Take returns false when it could not make
// its entry, and the test then decides between a skip and a failure.
struct TakenCase {
    const char *Name;
    // Takes `name` in `dir` with something other than the texture.
    std::function<bool(const QDir &dir, const QString &name)> Take;
};

// FolderTest is already a gtest fixture, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second testing::Test base.
class NameTakenTest : public FolderTest, public testing::WithParamInterface<TakenCase> { };

TEST_P(NameTakenTest, TextureGoesToTheNextNumberAndWhatTookTheNameStays)
{
    const QString first = Path("MyWork.bmp");
    // Failing to take the name is excused only where the system has no special files at all.
    // Elsewhere it is a broken fixture and must fail, or the case would silently stop testing
    // anything.
    if (!GetParam().Take(QDir(dir_.path()), "MyWork.bmp")) {
        if (!test::kSpecialFiles)
            GTEST_SKIP() << "this system cannot take a name that way";
        FAIL() << "fixture";
    }
    const QFileInfo before(first);
    // isFile() follows links, so for the link to a file these are the bytes of "secret.txt", and
    // the later comparison shows that the save did not write through the link. A folder, a pipe
    // and a link to nothing are not read.
    const QByteArray beforeBytes = before.isFile() ? ReadBytes(first) : QByteArray();
    const QStringList entriesBefore = Entries();

    const QImage texture = Filled(64, qRgb(1, 2, 3));
    // The path asked for is only a wish: the result carries the name really used, and callers must
    // go on with that one.
    const Result<QString> written = WriteNewTextureFile(texture, first, TextureFormat::Bmp);
    ASSERT_TRUE(written.ok()) << written.error().toStdString();
    EXPECT_EQ(written.value(), Path("MyWork_2.bmp"));
    EXPECT_EQ(ReadBytes(written.value()), Encoded(texture));

    const QFileInfo after(first);
    EXPECT_EQ(after.isSymLink(), before.isSymLink());
    EXPECT_EQ(after.isDir(), before.isDir());
    EXPECT_EQ(after.symLinkTarget(), before.symLinkTarget());
    if (before.isFile()) {
        EXPECT_EQ(ReadBytes(first), beforeBytes);
    }
    // The new name is appended last but may belong earlier: "MyWork.bmp", "secret.txt" and then
    // "MyWork_2.bmp" must become "MyWork.bmp", "MyWork_2.bmp", "secret.txt" before the lists can
    // be compared.
    QStringList expected = entriesBefore + QStringList{"MyWork_2.bmp"};
    expected.sort();
    EXPECT_EQ(Entries(), expected) << "nothing else may be left";
}

INSTANTIATE_TEST_SUITE_P(
    Taken, NameTakenTest,
    testing::Values(TakenCase{"ByAnEarlierTexture",
                              [](const QDir &d, const QString &n) { return WriteBytes(d.filePath(n), "earlier"); }},
                    TakenCase{"ByAFolder", [](const QDir &d, const QString &n) { return d.mkdir(n); }},
                    // A link to nothing: writing through it would make a file elsewhere.
                    TakenCase{"ByALinkToNothing",
                              [](const QDir &d, const QString &n) {
                                  // An existence check that follows links reports this name as
                                  // free, since "elsewhere.bmp" is missing. The save has to look
                                  // at the link itself to see that the name is taken.
                                  return test::MakeSymbolicLink("elsewhere.bmp", d.filePath(n));
                              }},
                    // A link planted where the window saves: the file it leads to stays.
                    TakenCase{"ByALinkToAFile",
                              [](const QDir &d, const QString &n) {
                                  // Two entries are made here, so the folder holds "secret.txt" as
                                  // well; the test lists the entries after this step and expects
                                  // exactly one more.
                                  return WriteBytes(d.filePath("secret.txt"), "the builder's notes")
                                      && test::MakeSymbolicLink("secret.txt", d.filePath(n));
                              }},
                    TakenCase{"ByANamedPipe",
                              [](const QDir &d, const QString &n) { return test::MakeNamedPipe(d.filePath(n)); }}),
    test::CaseName);

// Saves made one after another must take the numbers in order without a gap. The red value follows
// the loop counter, so each file is checked against the texture of its own save.
TEST_F(FolderTest, SavesInTheSameSecondTakeOneNumberEach)
{
    QStringList names;
    for (int i = 0; i < 4; ++i) {
        const Result<QString> written = WriteNewTextureFile(Filled(64, qRgb(i, 0, 0)), Path("t.bmp"),
                                                            TextureFormat::Bmp);
        ASSERT_TRUE(written.ok()) << written.error().toStdString();
        names.append(QFileInfo(written.value()).fileName());
        EXPECT_EQ(ReadBytes(written.value()), Encoded(Filled(64, qRgb(i, 0, 0)))) << "save " << i;
    }
    EXPECT_EQ(names, (QStringList{"t.bmp", "t_2.bmp", "t_3.bmp", "t_4.bmp"}));
    EXPECT_EQ(Entries(), (QStringList{"t.bmp", "t_2.bmp", "t_3.bmp", "t_4.bmp"}));
}

// Two programs saving in one folder within the same second: each save must
// end in a file of its own, none replacing another.
TEST_F(FolderTest, SavesRacingForOneNameEachGetTheirOwnFile)
{
    // Twelve savers keep the red value 10 * i between 0 and 110, within a colour byte, so no two
    // threads write the same texture and a swapped or overwritten file is noticed.
    constexpr int kSavers = 12;
    // The vector has its full size before a thread starts, and each thread assigns only the
    // element of its own index. No element moves and none is shared, so no lock is needed. The
    // error it is filled with makes a slot that was never assigned fail the test.
    std::vector<Result<QString>> results(kSavers, ErrorText{QStringLiteral("the save did not run")});
    std::vector<std::thread> savers;
    for (int i = 0; i < kSavers; ++i) {
        savers.emplace_back([this, i, &results] {
            results[std::size_t(i)] = WriteNewTextureFile(Filled(64, qRgb(10 * i, 5, 7)), Path("MyWork.bmp"),
                                                          TextureFormat::Bmp);
        });
    }
    // The results may be read only after every thread has been joined, and a std::thread destroyed
    // while still joinable would end the program.
    for (std::thread &saver : savers)
        saver.join();

    QSet<QString> paths;
    for (int i = 0; i < kSavers; ++i) {
        const Result<QString> &written = results[std::size_t(i)];
        ASSERT_TRUE(written.ok()) << "save " << i << ": " << written.error().toStdString();
        // A set drops duplicates, so its size equals the number of savers only if every save
        // reported a different path.
        paths.insert(written.value());
        EXPECT_EQ(ReadBytes(written.value()), Encoded(Filled(64, qRgb(10 * i, 5, 7))))
            << "save " << i << " found another texture in " << written.value().toStdString();
    }
    EXPECT_EQ(paths.size(), kSavers) << "two saves took one name";
    EXPECT_EQ(Entries().size(), kSavers) << Entries().join(' ').toStdString();
}

// Both ways of taking a name only if it is free, the hard link and the
// exclusive creation used where a file system has no hard links.
struct ClaimCase {
    const char *Name;
    // A name already in use is an ordinary result, Taken, and not an error. That lets a caller
    // tell "try the next number" from a failure that should end the save.
    Result<detail::Claim> (*Claim)(const QString &temporary, const QString &name);
};

class ClaimTest : public FolderTest, public testing::WithParamInterface<ClaimCase> { };

TEST_P(ClaimTest, TakesAFreeNameWithTheWholeFile)
{
    ASSERT_TRUE(WriteBytes(Path(".t.part"), "the texture"));
    const Result<detail::Claim> result = GetParam().Claim(Path(".t.part"), Path("t.bmp"));
    ASSERT_TRUE(result.ok()) << result.error().toStdString();
    EXPECT_EQ(result.value(), detail::Claim::Claimed);
    EXPECT_EQ(ReadBytes(Path("t.bmp")), QByteArray("the texture"));
    // A successful claim uses up the temporary file: its bytes are now under the new name, and
    // ".t.part" must not be left beside it.
    EXPECT_EQ(Entries(), QStringList{"t.bmp"});
}

TEST_P(ClaimTest, LeavesATakenNameAsItIs)
{
    ASSERT_TRUE(WriteBytes(Path(".t.part"), "the texture"));
    ASSERT_TRUE(WriteBytes(Path("file.bmp"), "earlier"));
    QStringList taken{"file.bmp"};
    if (test::kSymbolicLinks) {
        // The link leads to nothing, yet the name is in use. A claim that followed it would create
        // "nowhere.bmp" and report success.
        ASSERT_TRUE(QFile::link("nowhere.bmp", Path("link.bmp")));
        taken.append("link.bmp");
    }
    // Both names are tried with the same temporary file, as when a save moves on to the next
    // number. If the first refusal consumed the file, the second claim would have nothing to
    // place.
    for (const QString &name : taken) {
        const Result<detail::Claim> result = GetParam().Claim(Path(".t.part"), Path(name));
        ASSERT_TRUE(result.ok()) << name.toStdString() << ": " << result.error().toStdString();
        EXPECT_EQ(result.value(), detail::Claim::Taken) << name.toStdString();
    }
    EXPECT_EQ(ReadBytes(Path("file.bmp")), QByteArray("earlier"));
    if (test::kSymbolicLinks) {
        EXPECT_EQ(QFileInfo(Path("link.bmp")).symLinkTarget(), Path("nowhere.bmp"));
        EXPECT_FALSE(QFileInfo::exists(Path("nowhere.bmp")));
    }
    EXPECT_EQ(ReadBytes(Path(".t.part")), QByteArray("the texture")) << "the file must stay for the next name";
}

INSTANTIATE_TEST_SUITE_P(Ways, ClaimTest,
                         testing::Values(ClaimCase{"HardLink", detail::ClaimByLink},
                                         ClaimCase{"Reservation", detail::ClaimByReservation}),
                         test::CaseName);

// ---- replacing a file ------------------------------------------------------

// Modes, the umask and owners are POSIX's; elsewhere there is nothing of
// them to keep.
#ifdef VELDRAKE_TEST_POSIX_FILES

class ModeTest : public FolderTest, public testing::WithParamInterface<mode_t> { };

TEST_P(ModeTest, ReplacedFileKeepsItsMode)
{
    const mode_t mode = GetParam();
    const QByteArray path = QFile::encodeName(Path("t.bmp"));
    ASSERT_TRUE(WriteBytes(Path("t.bmp"), "earlier"));
    ASSERT_EQ(::chmod(path.constData(), mode), 0);
    // Asked before the write, because the answer selects the expected outcome. With mode 0444 an
    // ordinary user gets false and expects a refusal; the superuser gets true and expects a
    // replacement that is still 0444.
    const bool mayReplace = ::access(path.constData(), W_OK) == 0; // the superuser may replace a read-only file

    const QImage texture = Filled(64, qRgb(9, 8, 7));
    const Result<void> written = WriteTextureFile(texture, Path("t.bmp"), TextureFormat::Bmp);
    struct stat after { };
    ASSERT_EQ(::stat(path.constData(), &after), 0);
    // Checked whether or not the write was allowed. The mask 07777 keeps the permission, set-id
    // and sticky bits and drops the file type that st_mode also carries.
    EXPECT_EQ(after.st_mode & 07777, mode)
        << "expected mode " << std::oct << mode << " but got " << (after.st_mode & 07777);
    if (mayReplace) {
        ASSERT_TRUE(written.ok()) << written.error().toStdString();
        EXPECT_EQ(ReadBytes(Path("t.bmp")), Encoded(texture));
    } else {
        // Moving a new file over an old one needs write permission on the folder, not on the file,
        // so the system alone would let a read-only file be replaced. The refusal has to come from
        // the writer.
        EXPECT_EQ(written.error(),
                  QStringLiteral("cannot write texture '%1': the file is read-only").arg(Path("t.bmp")));
        EXPECT_EQ(ReadBytes(Path("t.bmp")), QByteArray("earlier"));
    }
    EXPECT_EQ(Entries(), QStringList{"t.bmp"});
}

INSTANTIATE_TEST_SUITE_P(Modes, ModeTest,
                         testing::Values(mode_t{0644}, mode_t{0600}, mode_t{0660}, mode_t{0444}, mode_t{0755}),
                         [](const testing::TestParamInfo<mode_t> &info) {
                             // Base 8 gives names such as "Mode644"; decimal would show the same
                             // mode as "Mode420".
                             return "Mode" + QString::number(info.param, 8).toStdString();
                         });

TEST_F(FolderTest, NewFileGetsTheModeOfAnyNewFile)
{
    // A fixed umask makes the expected mode independent of the shell that runs the tests: 0666
    // without 022 is 0644. The umask belongs to the whole process, so it is put back before the
    // first assertion that could leave the test early.
    const mode_t mask = ::umask(022);
    const Result<void> written = WriteTextureFile(Filled(64, 0), Path("t.bmp"), TextureFormat::Bmp);
    ::umask(mask);
    ASSERT_TRUE(written.ok()) << written.error().toStdString();
    struct stat after { };
    ASSERT_EQ(::stat(QFile::encodeName(Path("t.bmp")).constData(), &after), 0);
    EXPECT_EQ(after.st_mode & 07777, mode_t{0644});
}

TEST_F(FolderTest, SuperuserReplacingAnotherUsersFileLeavesItTheirs)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only the superuser can make a file of another user";
    const QByteArray path = QFile::encodeName(Path("t.bmp"));
    ASSERT_TRUE(WriteBytes(Path("t.bmp"), "earlier"));
    // User and group are both set to something other than the superuser's 0. A replacement is a
    // new file made by the superuser, so it would belong to user 0 unless the owner is carried
    // over.
    ASSERT_EQ(::chown(path.constData(), 65534, 65534), 0);
    ASSERT_TRUE(WriteTextureFile(Filled(64, 0), Path("t.bmp"), TextureFormat::Bmp).ok());
    struct stat after { };
    ASSERT_EQ(::stat(path.constData(), &after), 0);
    EXPECT_EQ(after.st_uid, uid_t{65534});
    EXPECT_EQ(after.st_gid, gid_t{65534});
}

#endif // VELDRAKE_TEST_POSIX_FILES

TEST_F(FolderTest, LinkIsWrittenThroughAndStays)
{
    if (!test::kSymbolicLinks)
        GTEST_SKIP() << "this system has no symbolic links for QFile::link to make";
    ASSERT_TRUE(WriteBytes(Path("real.bmp"), "earlier"));
    // The target is relative, so it is looked up in the link's own folder. Moving the new file
    // onto "link.bmp" would replace the link and leave "real.bmp" with its earlier bytes, which
    // the checks below rule out.
    ASSERT_TRUE(QFile::link("real.bmp", Path("link.bmp")));
    const QImage texture = Filled(64, qRgb(4, 5, 6));
    ASSERT_TRUE(WriteTextureFile(texture, Path("link.bmp"), TextureFormat::Bmp).ok());
    EXPECT_EQ(QFileInfo(Path("link.bmp")).symLinkTarget(), Path("real.bmp"));
    EXPECT_EQ(ReadBytes(Path("real.bmp")), Encoded(texture));
    EXPECT_EQ(Entries(), (QStringList{"link.bmp", "real.bmp"}));
}

#ifdef VELDRAKE_TEST_SHARED_FOLDERS

// In a folder every user may write to, such as /tmp, another user can plant
// "photo.bmp -> the builder's own file". A write follows a link there only
// where the system's ordinary open would.
struct SharedLinkCase {
    const char *Name;
    // Two bits matter: 01000, sticky, and 0002, writable by everyone. 01777 has both, 0777 lacks
    // the first and 01775 the second.
    mode_t FolderMode;
    bool FolderIsTheOtherUsers;
    bool LinkIsTheOtherUsers;
    bool BehindALinkOfOurs; // "photo.bmp" is our own link to the planted one
    // The cases expect a refusal only if the folder is both sticky and writable by all, and the
    // planted link belongs neither to the saving user nor to the folder's owner. Change any one of
    // these and the link is followed.
    bool Followed;
};

class SharedFolderLinkTest : public FolderTest, public testing::WithParamInterface<SharedLinkCase> { };

TEST_P(SharedFolderLinkTest, FollowsOnlyWhereAnOrdinaryOpenWould)
{
    if (!test::CanGiveEntriesAway())
        GTEST_SKIP() << "only the superuser can plant a link of another user";
    const SharedLinkCase &c = GetParam();
    const uid_t self = ::geteuid();
    ASSERT_TRUE(QDir(dir_.path()).mkdir("victim"));
    ASSERT_TRUE(WriteBytes(Path("victim/secret.txt"), "the builder's notes"));
    ASSERT_TRUE(
        test::MakeSharedFolder(Path("shared"), c.FolderMode, c.FolderIsTheOtherUsers ? test::kOtherUser : self));
    const QString planted = c.BehindALinkOfOurs ? Path("shared/planted.bmp") : Path("shared/photo.bmp");
    ASSERT_TRUE(test::PlantLink(Path("victim/secret.txt"), planted, c.LinkIsTheOtherUsers ? test::kOtherUser : self));
    if (c.BehindALinkOfOurs) {
        // The name being saved is then a link of our own, which would pass if looked at alone. The
        // refusal is due to the second link in the chain, so each step has to be checked.
        ASSERT_TRUE(QFile::link(planted, Path("shared/photo.bmp")));
    }
    const QStringList sharedBefore = test::EntriesOf(Path("shared"));

    const QImage texture = Filled(64, qRgb(3, 2, 1));
    const Result<void> written = WriteTextureFile(texture, Path("shared/photo.bmp"), TextureFormat::Bmp);
    if (c.Followed) {
        ASSERT_TRUE(written.ok()) << written.error().toStdString();
        EXPECT_EQ(ReadBytes(Path("victim/secret.txt")), Encoded(texture));
    } else {
        // The message names the path the caller asked for, even where the refused link is
        // "planted.bmp" further along the chain.
        EXPECT_EQ(written.error(),
                  QStringLiteral("cannot write texture '%1': it is a symbolic link that another user made in the "
                                 "shared folder '%2', and such a link is not followed")
                      .arg(Path("shared/photo.bmp"), Path("shared")));
        EXPECT_EQ(ReadBytes(Path("victim/secret.txt")), QByteArray("the builder's notes"));
    }
    EXPECT_EQ(test::EntriesOf(Path("victim")), QStringList{"secret.txt"}) << "no temporary file beside the victim";
    EXPECT_EQ(test::EntriesOf(Path("shared")), sharedBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Links, SharedFolderLinkTest,
    testing::Values(SharedLinkCase{"AnotherUsersLink", 01777, false, true, false, false},
                    SharedLinkCase{"AnotherUsersLinkBehindOurOwn", 01777, false, true, true, false},
                    SharedLinkCase{"OurOwnLink", 01777, false, false, false, true},
                    SharedLinkCase{"TheFolderOwnersLink", 01777, true, true, false, true},
                    SharedLinkCase{"AnotherUsersLinkInAFolderThatIsNotSticky", 0777, false, true, false, true},
                    SharedLinkCase{"AnotherUsersLinkInAFolderNotWritableByAll", 01775, false, true, false, true}),
    test::CaseName);

#endif // VELDRAKE_TEST_SHARED_FOLDERS

struct SpecialCase {
    const char *Name;
    std::function<bool(const QDir &dir)> Make; // makes "out.bmp"
    // The end of the expected message, after the path; for a link it describes what the link leads
    // to.
    const char *Reason;
};

class SpecialOutputTest : public FolderTest, public testing::WithParamInterface<SpecialCase> { };

TEST_P(SpecialOutputTest, IsRefusedAndStaysWhatItWas)
{
    // Making a device may need rights the test does not have, so a failure here skips the case.
    if (!GetParam().Make(QDir(dir_.path())))
        GTEST_SKIP() << "this system does not let the test make one";
    const std::string before = Snapshot();

    const Result<void> written = WriteTextureFile(Filled(64, 0), Path("out.bmp"), TextureFormat::Bmp);
    EXPECT_EQ(written.error().toStdString(),
              QStringLiteral("cannot write texture '%1': %2")
                  .arg(Path("out.bmp"), QLatin1String(GetParam().Reason))
                  .toStdString());
    EXPECT_EQ(Snapshot(), before);
}

// A link to a pipe must give the same reason as the pipe itself, so the kind is judged at the end
// of the link. The loop is a link to its own name, which has no end to judge and needs a reason of
// its own.
INSTANTIATE_TEST_SUITE_P(
    Outputs, SpecialOutputTest,
    testing::Values(SpecialCase{"NamedPipe", [](const QDir &d) { return test::MakeNamedPipe(d.filePath("out.bmp")); },
                                "it is not a regular file but a named pipe"},
                    SpecialCase{"LinkToANamedPipe",
                                [](const QDir &d) {
                                    return test::MakeNamedPipe(d.filePath("pipe"))
                                        && test::MakeSymbolicLink("pipe", d.filePath("out.bmp"));
                                },
                                "it is not a regular file but a named pipe"},
                    SpecialCase{"CharacterDevice",
                                [](const QDir &d) { return test::MakeNullDevice(d.filePath("out.bmp")); },
                                "it is not a regular file but a character device"},
                    SpecialCase{"LinkLoop",
                                [](const QDir &d) { return test::MakeSymbolicLink("out.bmp", d.filePath("out.bmp")); },
                                "too many levels of symbolic links"}),
    test::CaseName);

// ---- two files as one ------------------------------------------------------

struct TogetherCase {
    const char *Name;
    // Decides what undoing means: with an earlier texture its bytes must be back, without one
    // "out.bmp" must not exist.
    bool TextureExisted;
};

class CommitTogetherTest : public FolderTest, public testing::WithParamInterface<TogetherCase> { };

// The preview's name is taken by a folder after both files were written:
// the last look before the first move finds it, and nothing moves.
TEST_P(CommitTogetherTest, NameTakenMeanwhileMovesNothing)
{
    if (GetParam().TextureExisted) {
        ASSERT_TRUE(WriteBytes(Path("out.bmp"), "earlier texture"));
    }
    const QStringList entriesBefore = Entries();

    // The second argument is the word for the file in error messages, which is how a failure of
    // the pair tells which of the two was at fault.
    PendingFile texture(Path("out.bmp"), "texture", Placement::Replace);
    PendingFile preview(Path("view.png"), "preview", Placement::Replace);
    ASSERT_TRUE(texture.Write("new texture").ok());
    ASSERT_TRUE(preview.Write("new preview").ok());
    // Possible only because Write leaves the final name alone: the bytes wait in a temporary file
    // until the commit, and "view.png" is still free.
    ASSERT_TRUE(QDir(dir_.path()).mkdir("view.png"));

    PendingFile *const both[] = {&texture, &preview};
    const Result<void> result = CommitTogether(both);
    EXPECT_EQ(result.error(), QStringLiteral("cannot write preview '%1': it is a folder").arg(Path("view.png")));
    if (GetParam().TextureExisted) {
        EXPECT_EQ(ReadBytes(Path("out.bmp")), QByteArray("earlier texture"));
    } else {
        EXPECT_FALSE(QFileInfo::exists(Path("out.bmp")));
    }
    QStringList expected = entriesBefore + QStringList{"view.png"};
    expected.sort();
    // Both PendingFile objects are still alive here, so the temporary files must already have been
    // removed by the failed commit and not by the destructors.
    EXPECT_EQ(Entries(), expected);
}

// The preview's move fails after the texture's has been made (its written
// file has gone): the texture must get back what it replaced.
TEST_P(CommitTogetherTest, FailureOfTheSecondMovePutsTheFirstBack)
{
    if (GetParam().TextureExisted) {
        ASSERT_TRUE(WriteBytes(Path("out.bmp"), "earlier texture"));
    }
    const QStringList entriesBefore = Entries();

    PendingFile texture(Path("out.bmp"), "texture", Placement::Replace);
    ASSERT_TRUE(texture.Write("new texture").ok());
    // Listed between the two writes so that the preview's temporary file can be found without
    // knowing how it is named. With "out.bmp" and the texture's part in this list, the only name
    // left over from the next listing is the preview's part. The preview must not be written any
    // earlier.
    const QStringList withTexture = Entries();
    PendingFile preview(Path("view.png"), "preview", Placement::Replace);
    ASSERT_TRUE(preview.Write("new preview").ok());
    QStringList previewParts = Entries();
    for (const QString &name : withTexture)
        previewParts.removeAll(name);
    ASSERT_EQ(previewParts.size(), 1) << previewParts.join(' ').toStdString();
    ASSERT_TRUE(QFile::remove(Path(previewParts[0])));

    PendingFile *const both[] = {&texture, &preview};
    const Result<void> result = CommitTogether(both);
    EXPECT_EQ(result.error(), QStringLiteral("cannot write preview '%1': no such file").arg(Path("view.png")));
    if (GetParam().TextureExisted) {
        EXPECT_EQ(ReadBytes(Path("out.bmp")), QByteArray("earlier texture"));
    } else {
        EXPECT_FALSE(QFileInfo::exists(Path("out.bmp")));
    }
    // The folder must look as it did before the writes, so neither a temporary file nor a kept
    // copy of the earlier texture may remain.
    EXPECT_EQ(Entries(), entriesBefore);
}

TEST_P(CommitTogetherTest, BothTakeTheirNames)
{
    if (GetParam().TextureExisted) {
        ASSERT_TRUE(WriteBytes(Path("out.bmp"), "earlier texture"));
    }
    PendingFile texture(Path("out.bmp"), "texture", Placement::Replace);
    PendingFile preview(Path("view.png"), "preview", Placement::Replace);
    ASSERT_TRUE(texture.Write("new texture").ok());
    ASSERT_TRUE(preview.Write("new preview").ok());
    PendingFile *const both[] = {&texture, &preview};
    ASSERT_TRUE(CommitTogether(both).ok());
    EXPECT_EQ(ReadBytes(Path("out.bmp")), QByteArray("new texture"));
    EXPECT_EQ(ReadBytes(Path("view.png")), QByteArray("new preview"));
    // Success must also leave nothing behind, including whatever was kept of the earlier texture
    // in case it had to be put back.
    EXPECT_EQ(Entries(), (QStringList{"out.bmp", "view.png"}));
}

INSTANTIATE_TEST_SUITE_P(Textures, CommitTogetherTest,
                         testing::Values(TogetherCase{"OverAnEarlierTexture", true}, TogetherCase{"AsANewFile", false}),
                         test::CaseName);

TEST_F(FolderTest, UncommittedFileLeavesNothing)
{
    {
        // The inner block ends the object's life without a commit, and its destructor has to
        // remove the temporary file. The single entry seen before that shows there was something
        // to remove.
        PendingFile file(Path("out.bmp"), "texture", Placement::Replace);
        ASSERT_TRUE(file.Write("bytes").ok());
        EXPECT_EQ(Entries().size(), 1) << "the temporary file";
    }
    EXPECT_TRUE(Entries().isEmpty());
}

// ---- the working folder removed under the program -------------------------

class RemovedWorkingFolderTest : public testing::Test {
protected:
    // The order matters: the process enters the folder first and removes it afterwards, which
    // POSIX systems allow for an empty folder. A skip or a failed assertion here keeps the test
    // body from running.
    void SetUp() override
    {
#ifdef Q_OS_WIN
        GTEST_SKIP() << "Windows keeps a process's working folder from being removed";
#endif
        ASSERT_TRUE(parent_.isValid());
        folder_ = QDir(parent_.path()).filePath("work");
        ASSERT_TRUE(QDir().mkdir(folder_));
        ASSERT_TRUE(QDir::setCurrent(folder_));
        ASSERT_TRUE(QDir().rmdir(folder_));
    }
    void TearDown() override
    {
        // The working folder belongs to the whole process, so without this step later tests would
        // start in a folder that is gone. It also runs before parent_ is destroyed and its folder
        // deleted.
        QDir::setCurrent(previous_);
    }

    // Read while the fixture is constructed, before SetUp changes folders; once the folder has
    // been removed, the system can no longer report a current path.
    const QString previous_ = QDir::currentPath();
    QTemporaryDir parent_;
    QString folder_;
};

TEST_F(RemovedWorkingFolderTest, SavesNameTheFolder)
{
    const QString reason = QStringLiteral("the working folder '%1' no longer exists").arg(folder_);
    const Result<QString> fresh = WriteNewTextureFile(Filled(64, 0), "MyWork.bmp", TextureFormat::Bmp);
    EXPECT_EQ(fresh.error(), QStringLiteral("cannot write texture 'MyWork.bmp': ") + reason);
    EXPECT_FALSE(fresh.ok());
    // The folder "sub" does not exist either, but the reason must be the missing working folder,
    // the cause that explains both. The first save went through the function that picks a free
    // name, this one through the function that replaces.
    const Result<void> replacing = WriteTextureFile(Filled(64, 0), "sub/out.bmp", TextureFormat::Bmp);
    EXPECT_EQ(replacing.error(), QStringLiteral("cannot write texture 'sub/out.bmp': ") + reason);
    // A name that does not depend on the working folder is unaffected.
    EXPECT_TRUE(WriteTextureFile(Filled(64, 0), QDir(parent_.path()).filePath("out.bmp"), TextureFormat::Bmp).ok());
}

} // namespace
} // namespace veldrake
