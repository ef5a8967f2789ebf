// Files written together: all of them take their names, or, when two of
// them lead to one file, none is written at all.

#include "files/written_together.h"
#include "support/file_kinds.h"
#include "support/image_files.h"
#include "support/named_cases.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QString>
#include <QStringList>

#include <functional>
#include <string>

namespace veldrake {
namespace {

using test::PrintTo;
using test::ReadBytes;

// Runs WriteTogether on real files in a temporary folder, once where both names are free to be
// taken and then over a table of name pairs that lead to one file. Each refused pair goes through
// the same path: prepare the folder, record it, attempt the write, then compare the error and the
// folder with what was recorded. The preparation has to come before the record, or the links and
// folders it makes would count as changes.
class WrittenTogetherTest : public test::TemporaryFolderTest { };

TEST_F(WrittenTogetherTest, EveryFileTakesItsName)
{
    ASSERT_TRUE(test::WriteBytes(Path("mesh.dae"), "an older mesh"));
    const Result<void> written = WriteTogether(
        {{Path("mesh.dae"), "mesh", "new mesh"}, {Path("mesh.png"), "face texture", "picture"}});
    ASSERT_TRUE(written.ok()) << written.error().toStdString();
    // The exact listing also shows that no helper file is left beside the two; mesh.dae existed
    // before and mesh.png did not, so replacing and creating are both covered.
    EXPECT_EQ(Entries(), (QStringList{"mesh.dae", "mesh.png"}));
    EXPECT_EQ(ReadBytes(Path("mesh.dae")), "new mesh");
    EXPECT_EQ(ReadBytes(Path("mesh.png")), "picture");
}

// Two names for one file: the second write would silently take the first's
// place, so neither is written.
struct OneFileCase {
    const char *Name;
    const char *First;
    const char *Second;
    std::function<void(const QString &folder)> Prepare;
};

class WrittenTogetherOneFileTest : public WrittenTogetherTest, public testing::WithParamInterface<OneFileCase> { };

TEST_P(WrittenTogetherOneFileTest, IsRefusedBeforeAnythingIsWritten)
{
    const OneFileCase &c = GetParam();
    // An empty function, as in SameName, must not be called: std::function would throw.
    if (c.Prepare)
        c.Prepare(dir_.path());
    // A skip or a failed assertion inside Prepare ends only that function, so the test has to stop
    // itself here.
    if (IsSkipped() || HasFatalFailure())
        return;
    const std::string before = Snapshot();
    const Result<void> written = WriteTogether(
        {{Path(c.First), "mesh", "one"}, {Path(c.Second), "height field", "two"}});
    ASSERT_FALSE(written.ok());
    // The second file is the one refused, so its path fills %1 and the first file's path fills %2.
    EXPECT_EQ(written.error(),
              QStringLiteral("cannot write height field '%1': the mesh '%2' written with it is that "
                             "file too")
                  .arg(Path(c.Second), Path(c.First)));
    EXPECT_EQ(Snapshot(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Names, WrittenTogetherOneFileTest,
    testing::Values(OneFileCase{"SameName", "a.dae", "a.dae", {}},
                    OneFileCase{"ALinkToTheOther", "a.dae", "b.pgm",
                                [](const QString &folder) {
                                    test::LinkOrSkip(QDir(folder).filePath("a.dae"), QDir(folder).filePath("b.pgm"));
                                }},
                    OneFileCase{"ThroughAnotherFolderName", "a.dae", "sub/../a.dae",
                                [](const QString &folder) { ASSERT_TRUE(QDir(folder).mkdir("sub")); }}),
    test::CaseName);

} // namespace
} // namespace veldrake
