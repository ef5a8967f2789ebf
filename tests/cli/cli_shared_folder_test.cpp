// Every file the batch command writes, in a folder shared by all users
// (sticky and writable by everyone, as /tmp is) where another user has
// planted a link to one of the runner's own files: the run refuses in one
// sentence and writes nothing, neither through the link nor beside the file
// it leads to.

#include "cli_process.h"

#include "support/image_files.h"
#include "support/named_cases.h"
#include "support/shared_folder.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QStringList>

#include <string>

namespace veldrake {
namespace {

using test::EntriesOf;
using test::PrintTo;
using test::ReadBytes;

struct PlantedCase {
    const char *Name;
    QStringList Args; // run in a folder with photo.png, shared/ and victim/
    const char *Link; // the link planted in shared/
    const char *What; // the file it stands for, as the sentence names it
};

class CliSharedFolderTest : public test::TemporaryFolderTest, public testing::WithParamInterface<PlantedCase> { };

TEST_P(CliSharedFolderTest, AnotherUsersLinkIsRefusedAndNothingIsWritten)
{
#ifndef VELDRAKE_TEST_SHARED_FOLDERS
    GTEST_SKIP() << "needs POSIX owners";
#else
    if (!test::CanGiveEntriesAway())
        GTEST_SKIP() << "only the superuser can plant a link of another user";
    const PlantedCase &c = GetParam();
    ASSERT_TRUE(test::VariedPicture(96, 80).save(Path("photo.png")));
    ASSERT_TRUE(QDir(dir_.path()).mkdir("victim"));
    ASSERT_TRUE(test::WriteBytes(Path("victim/secret.txt"), "the builder's notes"));
    ASSERT_TRUE(test::MakeSharedFolder(Path("shared"), 01777, ::geteuid()));
    const QString link = QStringLiteral("shared/") + QLatin1String(c.Link);
    ASSERT_TRUE(test::PlantLink(Path("victim/secret.txt"), Path(link), test::kOtherUser));
    const QStringList before = EntriesOf(dir_.path());
    const QStringList sharedBefore = EntriesOf(Path("shared"));

    const test::CliRun run = test::RunCli(dir_.path(), c.Args);
    EXPECT_EQ(run.exitCode, 1) << run;
    EXPECT_EQ(run.err.toStdString(),
              "veldrake-cli: cannot write " + std::string(c.What) + " '" + link.toStdString()
                  + "': it is a symbolic link that another user made in the shared folder 'shared', and such a "
                    "link is not followed\n");
    EXPECT_EQ(ReadBytes(Path("victim/secret.txt")), QByteArray("the builder's notes"));
    EXPECT_EQ(EntriesOf(Path("victim")), QStringList{"secret.txt"}) << "no temporary file beside the victim";
    EXPECT_EQ(EntriesOf(Path("shared")), sharedBefore);
    EXPECT_EQ(EntriesOf(dir_.path()), before) << "the other files of the run are not written either";
#endif
}

INSTANTIATE_TEST_SUITE_P(
    Commands, CliSharedFolderTest,
    testing::Values(
        PlantedCase{"Batch", {"--output-dir", "shared", "photo.png"}, "photo.bmp", "texture"},
        PlantedCase{"Texture", {"photo.png", "shared/photo.bmp"}, "photo.bmp", "texture"},
        PlantedCase{"Preview", {"--preview", "shared/view.png", "photo.png", "out.bmp"}, "view.png", "preview"},
        PlantedCase{"MeshBesideTheTexture", {"--obj", "shared/shape.obj", "photo.png", "out.bmp"}, "shape.obj", "mesh"},
        PlantedCase{"MeshOfAMap", {"mesh", "photo.png", "shared/shape.obj"}, "shape.obj", "mesh"}),
    test::CaseName);

} // namespace
} // namespace veldrake
