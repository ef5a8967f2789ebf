// A run that dies of a fatal fault while standard error is set aside: the
// last words of the C library, Qt or the C++ runtime still reach the real
// standard error, and the process ends by its signal as it would have.

#include "cli_process.h"

#include "support/image_files.h"
#include "support/named_cases.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <csignal>

namespace veldrake {
namespace {

using test::PrintTo;

#ifdef VELDRAKE_ABORT_IN_FSYNC_PATH

struct FatalCase {
    const char *Name;
    QStringList Args; // on in.png, in a folder with out/
};

class CliFatalMessageTest : public test::TemporaryFolderTest, public testing::WithParamInterface<FatalCase> { };

TEST_P(CliFatalMessageTest, ReachesTheRealStandardError)
{
    ASSERT_TRUE(QDir(dir_.path()).mkdir("out"));
    ASSERT_TRUE(test::VariedPicture(60, 40).save(Path("in.png")));
    QProcess process;
    process.setWorkingDirectory(dir_.path());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LD_PRELOAD", QStringLiteral(VELDRAKE_ABORT_IN_FSYNC_PATH));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(VELDRAKE_CLI_PATH), GetParam().Args);
    ASSERT_TRUE(process.waitForFinished(60000));
    const QString err = QString::fromLocal8Bit(process.readAllStandardError());
    EXPECT_EQ(process.exitStatus(), QProcess::CrashExit) << "exit " << process.exitCode();
    EXPECT_TRUE(err.contains("the last words before the abort\n")) << "stderr: \"" << err.toStdString() << "\"";
}

INSTANTIATE_TEST_SUITE_P(Commands, CliFatalMessageTest,
                         testing::Values(FatalCase{"Batch", {"--output-dir", "out", "in.png"}},
                                         FatalCase{"Texture", {"in.png", "out/in.bmp"}},
                                         FatalCase{"Mesh", {"mesh", "in.png", "out/in.obj"}}),
                         test::CaseName);

#endif

} // namespace
} // namespace veldrake
