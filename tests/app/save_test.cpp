// "Save Texture": the file's name from one reading of the clock, its bytes,
// the green "Saved !", saves within one second that each keep their file,
// and a save that cannot be written.

#include "window_fixture.h"

#include "files/bmp_file.h"
#include "support/image_files.h"
#include "support/named_cases.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QPalette>
#include <QTemporaryDir>
#include <QTime>

#include <csignal>
#include <string>

// A full disk is played with a limit on the size of files the process may
// write, which only POSIX systems offer; elsewhere that case is skipped.
#if __has_include(<sys/resource.h>)
#include <sys/resource.h>
#define VELDRAKE_TEST_FILE_SIZE_LIMIT 1
#endif

namespace veldrake::test {
namespace {

using test::PrintTo;

QColor StatusColour(const MainWindow &form)
{
    return form.statusLabel->palette().color(QPalette::WindowText);
}

// Each test works in a fresh folder of its own and goes back afterwards.
using Save = WorkingFolderTest;

TEST_F(Save, WritesTheTextureUnderTheDateAndTimeAndSaysSavedInGreen)
{
    form->generate64Button->click();
    const QColor before = StatusColour(*form);
    form->saveButton->click();

    const QString path = dir.filePath(QStringLiteral("MyWork_05-03-2007_21-07-09.bmp"));
    ASSERT_TRUE(QFile::exists(path));
    const QByteArray bytes = ReadBytes(path);
    EXPECT_EQ(bytes.size(), 12342);
    EXPECT_EQ(bytes, EncodeBmp24(form->textureBox->Image()));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("MyWork_05-03-2007_21-07-09.bmp")});

    EXPECT_EQ(form->statusLabel->text(), QStringLiteral("Saved !"));
    EXPECT_EQ(StatusColour(*form), QColor(0, 150, 0));
    EXPECT_NE(before, QColor(0, 150, 0));
    EXPECT_TRUE(recorder.messages.isEmpty());
    EXPECT_EQ(recorder.endCount, 0);
}

// A working folder named beyond ASCII, as a builder's own folder may be
// ("C:\Users\Zoë" on Windows): the texture is saved there all the same.
TEST_F(Save, WritesIntoAFolderNamedBeyondAscii)
{
    const QString folder = dir.filePath(QStringLiteral("Zoë Ångström 日本"));
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(QDir::setCurrent(folder));
    form->generate64Button->click();
    form->saveButton->click();

    const QString path = QDir(folder).filePath(QStringLiteral("MyWork_05-03-2007_21-07-09.bmp"));
    EXPECT_TRUE(recorder.messages.isEmpty()) << recorder.messages.join('\n').toStdString();
    EXPECT_EQ(ReadBytes(path), EncodeBmp24(form->textureBox->Image()));
    EXPECT_TRUE(form->statusLabel->toolTip().contains(QDir::toNativeSeparators(path)))
        << form->statusLabel->toolTip().toStdString();
}

TEST_F(Save, DateAndTimeComeFromOneReadingOfTheClock)
{
    int readings = 0;
    const QDateTime midnight(QDate(2007, 3, 6), QTime(0, 0, 0));
    // A clock that ticks past midnight between two readings.
    Services services = recorder.MakeServices();
    ModelState other;
    auto tickingForm = StartUp(other,
                               Services{
                                   [&] {
                                       ++readings;
                                       return readings == 1 ? midnight.addSecs(-1) : midnight;
                                   },
                                   services.EndProgram,
                                   services.TellBuilder,
                                   services.ReadPicture,
                                   services.ChoosePictureFile,
                                   services.ChooseTextureFile,
                                   services.ChooseMeshFile,
                                   services.ChooseFaceTextureFile,
                                   services.Confirm,
                               });
    tickingForm->generate64Button->click();
    tickingForm->saveButton->click();

    EXPECT_EQ(readings, 1);
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("MyWork_05-03-2007_23-59-59.bmp"))));
}

TEST_F(Save, SavingAgainInTheSameSecondTakesTheNextNameAndMovingTheViewChangesNothing)
{
    form->generate256Button->click();
    const QString path = dir.filePath(QStringLiteral("MyWork_05-03-2007_21-07-09.bmp"));
    form->saveButton->click();
    const QByteArray first = ReadBytes(path);
    ASSERT_EQ(first.size(), 196662);

    form->yawSlider->setValue(10);
    form->pitchSlider->setValue(3);
    form->saveButton->click();
    EXPECT_EQ(ReadBytes(path), first);
    EXPECT_EQ(ReadBytes(dir.filePath(QStringLiteral("MyWork_05-03-2007_21-07-09_2.bmp"))), first);

    recorder.now = recorder.now.addSecs(1);
    form->saveButton->click();
    EXPECT_EQ(ReadBytes(dir.filePath(QStringLiteral("MyWork_05-03-2007_21-07-10.bmp"))), first);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"MyWork_05-03-2007_21-07-09.bmp", "MyWork_05-03-2007_21-07-09_2.bmp",
                           "MyWork_05-03-2007_21-07-10.bmp"}));
}

// Generate 64, Save, New, Generate 128, Save, all in one second: both
// textures are kept, each under its own name, and each save says so.
TEST_F(Save, TwoTexturesSavedInOneSecondAreBothKept)
{
    form->generate64Button->click();
    form->saveButton->click();
    const QByteArray small = EncodeBmp24(form->textureBox->Image());
    EXPECT_EQ(form->statusLabel->text(), QStringLiteral("Saved !"));
    form->newButton->click();
    form->generate128Button->click();
    ASSERT_TRUE(form->statusLabel->text().isEmpty());
    form->saveButton->click();
    EXPECT_EQ(form->statusLabel->text(), QStringLiteral("Saved !"));

    const QByteArray first = ReadBytes(dir.filePath(QStringLiteral("MyWork_05-03-2007_21-07-09.bmp")));
    const QByteArray second = ReadBytes(dir.filePath(QStringLiteral("MyWork_05-03-2007_21-07-09_2.bmp")));
    EXPECT_EQ(first.size(), 12342);
    EXPECT_EQ(first, small);
    EXPECT_EQ(second.size(), 49206);
    EXPECT_EQ(second, EncodeBmp24(form->textureBox->Image()));
    EXPECT_TRUE(recorder.messages.isEmpty());
}

// The name of the second is taken by something that is no texture of this
// window: the save goes to the next free name and leaves it alone.
struct TakenCase {
    const char *Name;
    void (*Take)(const QDir &dir);
    const char *ExpectedName;
};

class SaveNameTaken : public Save, public ::testing::WithParamInterface<TakenCase> { };

TEST_P(SaveNameTaken, SavesUnderTheNextFreeNameAndLeavesTheOther)
{
    GetParam().Take(QDir(dir.path()));
    QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    const QByteArray earlier = ReadBytes(dir.filePath(QStringLiteral("MyWork_05-03-2007_21-07-09.bmp")));

    form->generate64Button->click();
    form->saveButton->click();

    EXPECT_TRUE(recorder.messages.isEmpty()) << recorder.messages.join(' ').toStdString();
    EXPECT_EQ(form->statusLabel->text(), QStringLiteral("Saved !"));
    const QString expected = QString::fromLatin1(GetParam().ExpectedName);
    EXPECT_EQ(ReadBytes(dir.filePath(expected)), EncodeBmp24(form->textureBox->Image()));
    EXPECT_TRUE(form->statusLabel->toolTip().endsWith(QDir::separator() + expected))
        << "expected the tooltip to name " << expected.toStdString() << " but got "
        << form->statusLabel->toolTip().toStdString();
    EXPECT_EQ(ReadBytes(dir.filePath(QStringLiteral("MyWork_05-03-2007_21-07-09.bmp"))), earlier);
    before.append(expected);
    before.sort();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
}

INSTANTIATE_TEST_SUITE_P(
    Taken, SaveNameTaken,
    ::testing::Values(
        TakenCase{"ByAnotherWindowsTexture",
                  [](const QDir &dir) {
                      QFile file(dir.filePath(QStringLiteral("MyWork_05-03-2007_21-07-09.bmp")));
                      ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("another window's texture") > 0);
                  },
                  "MyWork_05-03-2007_21-07-09_2.bmp"},
        TakenCase{"ByAFolder",
                  [](const QDir &dir) { ASSERT_TRUE(dir.mkdir(QStringLiteral("MyWork_05-03-2007_21-07-09.bmp"))); },
                  "MyWork_05-03-2007_21-07-09_2.bmp"},
        TakenCase{"FirstTwoNames",
                  [](const QDir &dir) {
                      for (const char *name : {"MyWork_05-03-2007_21-07-09.bmp", "MyWork_05-03-2007_21-07-09_2.bmp"}) {
                          QFile file(dir.filePath(QLatin1String(name)));
                          ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("taken") > 0);
                      }
                  },
                  "MyWork_05-03-2007_21-07-09_3.bmp"}),
    test::CaseName);

TEST_F(Save, GreenStaysThoughGenerateEmptiesTheText)
{
    form->generate64Button->click();
    form->saveButton->click();
    form->newButton->click();
    EXPECT_EQ(form->statusLabel->text(), QStringLiteral("Saved !")); // "New" keeps it

    form->generate128Button->click();
    EXPECT_TRUE(form->statusLabel->text().isEmpty());
    EXPECT_EQ(StatusColour(*form), QColor(0, 150, 0));

    form->saveButton->click();
    EXPECT_EQ(form->statusLabel->text(), QStringLiteral("Saved !"));
}

// A save that cannot be written tells the builder which file and why, and
// the program goes on with its texture.
struct FailureCase {
    const char *Name;
    void (*Block)(const QTemporaryDir &dir);
    // The reason, with %1 for the working folder.
    const char *Reason;
};

class SaveFailure : public Save, public ::testing::WithParamInterface<FailureCase> {
protected:
#ifdef VELDRAKE_TEST_FILE_SIZE_LIMIT
    void SetUp() override
    {
        Save::SetUp();
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &fileSizeLimit), 0);
    }
    void TearDown() override
    {
        ::setrlimit(RLIMIT_FSIZE, &fileSizeLimit);
        Save::TearDown();
    }

    rlimit fileSizeLimit{};
#endif
};

TEST_P(SaveFailure, TellsTheFileAndKeepsRunning)
{
    form->generate64Button->click();
    form->statusLabel->setText(QStringLiteral("before"));
    const QColor colour = StatusColour(*form);
    const QImage texture = form->textureBox->Image();

    GetParam().Block(dir);
    if (IsSkipped() || HasFatalFailure())
        return;
    form->saveButton->click();

    ASSERT_EQ(recorder.messages.size(), 1);
    EXPECT_EQ(recorder.messages[0].toStdString(),
              QStringLiteral("The texture was not saved.\ncannot write texture 'MyWork_05-03-2007_21-07-09.bmp': %1")
                  .arg(QString::fromLatin1(GetParam().Reason).replace(QLatin1String("%1"), dir.path()))
                  .toStdString());
    EXPECT_EQ(recorder.endCount, 0);
    EXPECT_EQ(form->statusLabel->text(), QStringLiteral("before"));
    EXPECT_EQ(StatusColour(*form), colour);
    EXPECT_EQ(form->textureBox->Image(), texture);

    // Still running: the builder can generate again.
    form->generate128Button->click();
    EXPECT_EQ(form->textureBox->Image().width(), 128);
}

// A disk that fills up: the 12342 bytes of the texture do not fit in 4096.
void LimitFileSizeTo4096(const QTemporaryDir &)
{
#ifdef VELDRAKE_TEST_FILE_SIZE_LIMIT
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
    limit.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
#else
    GTEST_SKIP() << "needs a limit on the size of written files";
#endif
}

// The working folder taken away under the window.
void RemoveWorkingFolder(const QTemporaryDir &dir)
{
#ifdef Q_OS_WIN
    (void)dir;
    GTEST_SKIP() << "Windows keeps a process's working folder from being removed";
#else
    ASSERT_TRUE(QDir(dir.path()).removeRecursively());
#endif
}

INSTANTIATE_TEST_SUITE_P(NoPlaceToWrite, SaveFailure,
                         ::testing::Values(FailureCase{"WorkingFolderRemoved", RemoveWorkingFolder,
                                                       "the working folder '%1' no longer exists"},
                                           FailureCase{"DiskFull", LimitFileSizeTo4096, "file too large"}),
                         test::CaseName);

} // namespace
} // namespace veldrake::test
