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
#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <string>

#if __has_include(<signal.h>) && defined(__linux__)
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
// ignored as in a background job; on one core.
std::function<void()> ChildSetUp(bool interruptIgnored)
{
    const std::function<void()> oneCore = test::OnOneCore();
    return [interruptIgnored, oneCore] {
        ::signal(SIGINT, interruptIgnored ? SIG_IGN : SIG_DFL);
        ::signal(SIGTERM, SIG_DFL);
        ::signal(SIGHUP, SIG_DFL);
        sigset_t none;
        sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        oneCore();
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
        run_.emplace(dir_.path(), args, ChildSetUp(interruptIgnored));
        ASSERT_TRUE(run_->Started());
    }

    [[nodiscard]] bool WaitUntil(const std::function<bool()> &ready) { return run_->WaitUntil(ready); }
    [[nodiscard]] pid_t Pid() const { return pid_t(run_->Pid()); }

    // The process's status, or -1 when a signal ended it.
    [[nodiscard]] int Ended() { return run_->End().exitCode; }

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

    std::optional<test::RunningCli> run_;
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
    ASSERT_EQ(::kill(Pid(), c.Signal), 0);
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
    ASSERT_TRUE(WaitUntil([&] { return Catches(Pid(), SIGTERM); }));
    EXPECT_FALSE(Catches(Pid(), SIGINT));
    ASSERT_EQ(::kill(Pid(), SIGINT), 0);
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
    ASSERT_TRUE(WaitUntil([&] { return Catches(Pid(), c.Signal); }));
    ASSERT_EQ(::kill(Pid(), c.Signal), 0);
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
                    SingleRunCase{"MeshOnTerminate", {"mesh", "big.png", "shape.obj"}, SIGTERM, 143},
                    SingleRunCase{"DaeOnTerminate", {"dae", "big.png", "shape.dae"}, SIGTERM, 143}),
    test::CaseName);

#endif // VELDRAKE_TEST_SIGNALS

} // namespace
} // namespace veldrake
