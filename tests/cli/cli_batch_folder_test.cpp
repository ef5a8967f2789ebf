// A batch whose output folder fails while it runs: removed, made read-only,
// its disk remounted read-only or full. The fault is the folder's, not one
// picture's, and every further texture would meet it: the batch stops at the
// first, says so in one sentence, ends with status 1, and every texture
// that took its name is whole.

#include "cli_process.h"

#include "files/bmp_file.h"
#include "support/image_files.h"
#include "support/named_cases.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <string>

#if defined(__linux__) && __has_include(<sys/mount.h>) && __has_include(<linux/fs.h>)
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>
#define VELDRAKE_TEST_FOLDER_FAULTS 1
#endif

namespace veldrake {
namespace {

using test::EntriesOf;
using test::PrintTo;
using test::ReadBytes;

#ifdef VELDRAKE_TEST_FOLDER_FAULTS

// Makes `folder` take no new entry: its mode for an ordinary user, its
// immutable attribute for the superuser, whom the mode does not stop.
bool SetReadOnly(const QString &folder, bool readOnly)
{
    const QByteArray native = QFile::encodeName(folder);
    if (::geteuid() != 0)
        return ::chmod(native.constData(), readOnly ? 0555 : 0755) == 0;
    const int fd = ::open(native.constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = readOnly ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
}

bool MountSmallDisk(const QString &folder, const char *size)
{
    return ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0,
                   (QByteArrayLiteral("size=") + size).constData())
        == 0;
}

// A remount fails while a file there is open for writing: tried until a
// moment between two textures.
bool RemountReadOnly(const QString &folder)
{
    const QByteArray native = QFile::encodeName(folder);
    for (int attempt = 0; attempt < 100000; ++attempt) {
        if (::mount(nullptr, native.constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0)
            return true;
        if (errno != EBUSY)
            return false;
    }
    return false;
}

struct FolderFaultCase {
    const char *Name;
    int Pictures;
    // Before the run, on out/; false where this system cannot (the test skips).
    std::function<bool(const QString &out)> Prepare;
    // Once the first texture is there; none for a fault that comes by itself.
    std::function<bool(const QString &out)> Break;
    std::function<void(const QString &out)> Restore;
    const char *Reason;
    bool TemporariesRemovable; // false where the folder no longer lets them go
};

class CliBatchFolderFaultTest : public test::TemporaryFolderTest, public testing::WithParamInterface<FolderFaultCase> {
protected:
    void TearDown() override
    {
        if (GetParam().Restore)
            GetParam().Restore(Path("out"));
    }
};

TEST_P(CliBatchFolderFaultTest, StopsAtTheFirstFaultOfTheFolderInOneSentence)
{
    const FolderFaultCase &c = GetParam();
    ASSERT_TRUE(QDir(dir_.path()).mkdir("out"));
    if (c.Prepare && !c.Prepare(Path("out")))
        GTEST_SKIP() << "this system does not let the test do that to a folder (mounting needs root in a system "
                        "that allows it)";
    const QImage picture = test::VariedPicture(80, 60);
    ASSERT_TRUE(picture.save(Path("p0.png")));
    QStringList args{"--output-dir", "out", "p0.png"};
    for (int i = 1; i < c.Pictures; ++i) {
        args.append(QStringLiteral("p%1.png").arg(i));
        ASSERT_TRUE(QFile::copy(Path("p0.png"), Path(args.back())));
    }

    test::RunningCli running(dir_.path(), args, test::OnOneCore());
    ASSERT_TRUE(running.Started());
    if (c.Break) {
        ASSERT_TRUE(running.WaitUntil([&] { return !QDir(Path("out")).entryList({"*.bmp"}, QDir::Files).isEmpty(); }))
            << "no texture came";
        ASSERT_TRUE(c.Break(Path("out")));
    }
    const test::CliRun run = running.End();
    EXPECT_EQ(run.exitCode, 1) << run;
    const QRegularExpression sentence(
        QStringLiteral("^veldrake-cli: cannot write into 'out': %1; the batch stops with (\\d+) of %2 textures "
                       "written\\n$")
            .arg(QRegularExpression::escape(QLatin1String(c.Reason)))
            .arg(c.Pictures));
    const QRegularExpressionMatch match = sentence.match(run.err);
    ASSERT_TRUE(match.hasMatch()) << run;
    EXPECT_LT(match.captured(1).toInt(), c.Pictures) << "the batch went on to the end";

    const QByteArray texture = EncodeBmp24(test::ExpectedTexture(picture, 64, false));
    int named = 0;
    for (const QString &name : EntriesOf(Path("out"))) {
        if (name.startsWith('.')) {
            EXPECT_FALSE(c.TemporariesRemovable) << "a temporary file is left: " << name.toStdString();
            continue;
        }
        ++named;
        EXPECT_EQ(ReadBytes(Path("out/" + name)), texture) << name.toStdString() << " is not whole";
    }
    if (QDir(Path("out")).exists()) {
        EXPECT_EQ(named, match.captured(1).toInt()) << "the sentence counts the textures written";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, CliBatchFolderFaultTest,
    testing::Values(
        FolderFaultCase{"Removed",
                        300,
                        {},
                        // Moved away first, so that no new file can appear in it
                        // while it is emptied.
                        [](const QString &out) {
                            const QString gone = out + QStringLiteral(".gone");
                            return QDir().rename(out, gone) && QDir(gone).removeRecursively();
                        },
                        {},
                        "the folder does not exist",
                        true},
        FolderFaultCase{"MadeReadOnly",
                        300,
                        {},
                        [](const QString &out) { return SetReadOnly(out, true); },
                        [](const QString &out) { SetReadOnly(out, false); },
                        "the folder is read-only",
                        false},
        FolderFaultCase{"DiskRemountedReadOnly", 300, [](const QString &out) { return MountSmallDisk(out, "64m"); },
                        [](const QString &out) { return RemountReadOnly(out); },
                        [](const QString &out) { ::umount2(QFile::encodeName(out).constData(), MNT_DETACH); },
                        "the folder is read-only", false},
        // Room for some sixteen textures of 12342 bytes.
        FolderFaultCase{"DiskFull",
                        60,
                        [](const QString &out) { return MountSmallDisk(out, "256k"); },
                        {},
                        [](const QString &out) { ::umount2(QFile::encodeName(out).constData(), MNT_DETACH); },
                        "the disk is full",
                        true}),
    test::CaseName);

#endif // VELDRAKE_TEST_FOLDER_FAULTS

} // namespace
} // namespace veldrake
