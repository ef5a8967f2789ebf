// The batch command ended by a signal while it works, as a builder's Ctrl-C,
// a session's logout or a service manager's stop end it: the status the
// shell expects, no temporary file left, and every texture that took its
// name whole. Each run is a real process; the test resets the signals to
// their defaults in the child first, since a test started in the background
// of a script inherits SIGINT ignored.

#include "cli_process.h"

#include "files/bmp_file.h"
#include "support/image_files.h"
#include "support/named_cases.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <functional>
#include <string>

#if __has_include(<sched.h>) && __has_include(<signal.h>) && defined(__linux__)
#include <sched.h>
#include <signal.h>
#define VELDRAKE_TEST_SIGNALS 1
#endif

namespace veldrake {
namespace {

using test::EntriesOf;
using test::PrintTo;
using test::ReadBytes;

#ifdef VELDRAKE_TEST_SIGNALS

// How the child starts: the ending signals at their defaults, or SIGINT
// ignored as in a background job; on one core, so that a batch of a few
// hundred pictures runs long enough to be stopped in the middle.
std::function<void()> ChildSetUp(bool interruptIgnored)
{
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    int first = 0;
    if (::sched_getaffinity(0, sizeof allowed, &allowed) == 0) {
        while (first < CPU_SETSIZE && !CPU_ISSET(first, &allowed))
            ++first;
    }
    return [interruptIgnored, first] {
        ::signal(SIGINT, interruptIgnored ? SIG_IGN : SIG_DFL);
        ::signal(SIGTERM, SIG_DFL);
        ::signal(SIGHUP, SIG_DFL);
        sigset_t none;
        sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(first, &one);
        ::sched_setaffinity(0, sizeof one, &one);
    };
}

// Whether the process has a handler of its own for `signal`, as the system
// tells it in /proc.
bool Catches(qint64 pid, int signal)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("SigCgt:"))
            return ((line.mid(7).trimmed().toULongLong(nullptr, 16) >> (signal - 1)) & 1) != 0;
    }
    return false;
}

class CliSignalTest : public test::TemporaryFolderTest {
protected:
    // Starts the command in the test's folder.
    void Start(const QStringList &args, bool interruptIgnored = false)
    {
        process_.setWorkingDirectory(dir_.path());
        process_.setChildProcessModifier(ChildSetUp(interruptIgnored));
        process_.start(QStringLiteral(VELDRAKE_CLI_PATH), args);
        ASSERT_TRUE(process_.waitForStarted(10000));
    }

    // Waits, at most a minute, until `ready` holds while the process runs.
    [[nodiscard]] bool WaitUntil(const std::function<bool()> &ready)
    {
        const QDeadlineTimer deadline(60000);
        while (!deadline.hasExpired()) {
            if (ready())
                return true;
            if (process_.waitForFinished(1))
                return false;
        }
        return false;
    }

    // The process's end: its status, or -1 when a signal ended it.
    [[nodiscard]] int Ended()
    {
        if (!process_.waitForFinished(60000)) {
            process_.kill();
            process_.waitForFinished();
            return -2;
        }
        return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
    }

    // Copies of one small picture, so that each takes as long as the next
    // and most of the time goes to writing its large texture: a signal finds
    // a texture on its way to the disk as often as not.
    QStringList Pictures(int count)
    {
        picture_ = test::VariedPicture(80, 60);
        EXPECT_TRUE(picture_.save(Path("p0.png")));
        QStringList names{"p0.png"};
        for (int i = 1; i < count; ++i) {
            names.append(QStringLiteral("p%1.png").arg(i));
            EXPECT_TRUE(QFile::copy(Path("p0.png"), Path(names.back())));
        }
        return names;
    }

    // Every texture in out/ whole, and nothing else there.
    void ExpectWholeTextures()
    {
        const QByteArray texture = EncodeBmp24(test::ExpectedTexture(picture_, 256, false));
        for (const QString &name : EntriesOf(Path("out"))) {
            EXPECT_FALSE(name.startsWith('.')) << "a temporary file is left: " << name.toStdString();
            EXPECT_EQ(ReadBytes(Path("out/" + name)), texture) << name.toStdString() << " is not whole";
        }
    }

    QProcess process_;
    QImage picture_;
};

struct SignalCase {
    const char *Name;
    int Signal;
    int Status;
};

class CliBatchSignalTest : public CliSignalTest, public testing::WithParamInterface<SignalCase> { };

TEST_P(CliBatchSignalTest, StopsTakingPicturesAndLeavesNoTemporaryFile)
{
    const SignalCase &c = GetParam();
    ASSERT_TRUE(QDir(dir_.path()).mkdir("out"));
    const QStringList pictures = Pictures(300);
    Start(QStringList{"--size", "256", "--output-dir", "out"} + pictures);
    ASSERT_TRUE(WaitUntil([&] { return !QDir(Path("out")).entryList({"*.bmp"}, QDir::Files).isEmpty(); }))
        << "no texture came";
    ASSERT_EQ(::kill(pid_t(process_.processId()), c.Signal), 0);
    EXPECT_EQ(Ended(), c.Status);
    ExpectWholeTextures();
    EXPECT_LT(EntriesOf(Path("out")).size(), pictures.size()) << "the batch went on to the end";
}

INSTANTIATE_TEST_SUITE_P(Signals, CliBatchSignalTest,
                         testing::Values(SignalCase{"Interrupt", SIGINT, 130}, SignalCase{"Terminate", SIGTERM, 143},
                                         SignalCase{"HangUp", SIGHUP, 129}),
                         test::CaseName);

// A background job of a script is not meant to end with the foreground's
// Ctrl-C: an interrupt ignored from the start stays ignored.
TEST_F(CliSignalTest, AnInterruptIgnoredFromTheStartStaysIgnored)
{
    ASSERT_TRUE(QDir(dir_.path()).mkdir("out"));
    const QStringList pictures = Pictures(60);
    Start(QStringList{"--size", "256", "--output-dir", "out"} + pictures, true);
    ASSERT_TRUE(WaitUntil([&] { return Catches(process_.processId(), SIGTERM); }));
    EXPECT_FALSE(Catches(process_.processId(), SIGINT));
    ASSERT_EQ(::kill(pid_t(process_.processId()), SIGINT), 0);
    EXPECT_EQ(Ended(), 0);
    ExpectWholeTextures();
    EXPECT_EQ(EntriesOf(Path("out")).size(), pictures.size());
}

struct SingleRunCase {
    const char *Name;
    QStringList Args; // on big.png, a large picture
    int Signal;
    int Status;
};

class CliSingleRunSignalTest : public CliSignalTest, public testing::WithParamInterface<SingleRunCase> { };

// The signal comes while the large picture is read: the status tells it, and
// nothing is written.
TEST_P(CliSingleRunSignalTest, EndsWithTheSignalsStatusAndWritesNothing)
{
    const SingleRunCase &c = GetParam();
    QImage big(6000, 6000, QImage::Format_RGB32);
    big.fill(qRgb(90, 140, 200));
    ASSERT_TRUE(big.save(Path("big.png"), "PNG", 100)); // stored, not compressed: quick to write
    const QStringList before = EntriesOf(dir_.path());
    Start(c.Args);
    ASSERT_TRUE(WaitUntil([&] { return Catches(process_.processId(), c.Signal); }));
    ASSERT_EQ(::kill(pid_t(process_.processId()), c.Signal), 0);
    EXPECT_EQ(Ended(), c.Status);
    EXPECT_EQ(EntriesOf(dir_.path()), before);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, CliSingleRunSignalTest,
    testing::Values(SingleRunCase{"TextureOnInterrupt", {"big.png", "out.bmp"}, SIGINT, 130},
                    SingleRunCase{"TexturePreviewAndMeshOnHangUp",
                                  {"--preview", "view.png", "--obj", "shape.obj", "big.png", "out.bmp"},
                                  SIGHUP,
                                  129},
                    SingleRunCase{"MeshOnTerminate", {"mesh", "big.png", "shape.obj"}, SIGTERM, 143}),
    test::CaseName);

#endif // VELDRAKE_TEST_SIGNALS

} // namespace
} // namespace veldrake
