// "Save Texture": the file's name from one reading of the clock, its bytes,
// the green "Saved !", and a save that cannot be written.

#include "window_fixture.h"

#include "files/texture_file.h"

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

#include <string>

namespace veldrake::test {
namespace {

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QColor StatusColour(const MainWindow &form) { return form.statusLabel->palette().color(QPalette::WindowText); }

// Each test works in a fresh folder of its own and goes back afterwards.
class Save : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir::setCurrent(dir.path()));
    }
    void TearDown() override { QDir::setCurrent(previous); }

    const QString previous = QDir::currentPath();
    QTemporaryDir dir;
};

TEST_F(Save, WritesTheTextureUnderTheDateAndTimeAndSaysSavedInGreen)
{
    form->generate64Button->click();
    const QColor before = StatusColour(*form);
    form->saveButton->click();

    const QString path = dir.filePath(QStringLiteral("MyWork_05-03-2007_21-07-09.bmp"));
    ASSERT_TRUE(QFile::exists(path));
    const QByteArray bytes = ReadAll(path);
    EXPECT_EQ(bytes.size(), 12342);
    EXPECT_EQ(bytes, EncodeBmp24(form->textureBox->Image()));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("MyWork_05-03-2007_21-07-09.bmp")});

    EXPECT_EQ(form->statusLabel->text(), QStringLiteral("Saved !"));
    EXPECT_EQ(StatusColour(*form), QColor(0, 150, 0));
    EXPECT_NE(before, QColor(0, 150, 0));
    EXPECT_TRUE(recorder.messages.isEmpty());
    EXPECT_EQ(recorder.endCount, 0);
}

TEST_F(Save, DateAndTimeComeFromOneReadingOfTheClock)
{
    int readings = 0;
    const QDateTime midnight(QDate(2007, 3, 6), QTime(0, 0, 0));
    // A clock that ticks past midnight between two readings.
    Services services = recorder.MakeServices();
    ModelState other;
    auto tickingForm = StartUp(other, Services{
                                          [&] {
                                              ++readings;
                                              return readings == 1 ? midnight.addSecs(-1) : midnight;
                                          },
                                          services.endProgram,
                                          services.tellBuilder,
                                          services.readPicture,
                                      });
    tickingForm->generate64Button->click();
    tickingForm->saveButton->click();

    EXPECT_EQ(readings, 1);
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("MyWork_05-03-2007_23-59-59.bmp"))));
}

TEST_F(Save, SavingAgainReplacesTheFileAndMovingTheViewChangesNothing)
{
    form->generate256Button->click();
    const QString path = dir.filePath(QStringLiteral("MyWork_05-03-2007_21-07-09.bmp"));
    form->saveButton->click();
    const QByteArray first = ReadAll(path);
    ASSERT_EQ(first.size(), 196662);

    form->yawSlider->setValue(10);
    form->pitchSlider->setValue(3);
    form->saveButton->click();
    EXPECT_EQ(ReadAll(path), first);

    recorder.now = recorder.now.addSecs(1);
    form->saveButton->click();
    EXPECT_EQ(ReadAll(dir.filePath(QStringLiteral("MyWork_05-03-2007_21-07-10.bmp"))), first);
}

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
    const char *name;
    void (*block)(const QTemporaryDir &dir);
};

void PrintTo(const FailureCase &c, std::ostream *os) { *os << c.name; }

class SaveFailure : public Save, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(SaveFailure, TellsTheFileAndKeepsRunning)
{
    form->generate64Button->click();
    form->statusLabel->setText(QStringLiteral("before"));
    const QColor colour = StatusColour(*form);
    const QImage texture = form->textureBox->Image();

    GetParam().block(dir);
    form->saveButton->click();

    ASSERT_EQ(recorder.messages.size(), 1);
    EXPECT_TRUE(recorder.messages[0].contains(QStringLiteral("MyWork_05-03-2007_21-07-09.bmp")))
        << recorder.messages[0].toStdString();
    EXPECT_EQ(recorder.endCount, 0);
    EXPECT_EQ(form->statusLabel->text(), QStringLiteral("before"));
    EXPECT_EQ(StatusColour(*form), colour);
    EXPECT_EQ(form->textureBox->Image(), texture);

    // Still running: the builder can generate again.
    form->generate128Button->click();
    EXPECT_EQ(form->textureBox->Image().width(), 128);
}

INSTANTIATE_TEST_SUITE_P(
    NoPlaceToWrite, SaveFailure,
    ::testing::Values(FailureCase{"FolderOfThatName",
                                  [](const QTemporaryDir &dir) {
                                      ASSERT_TRUE(QDir(dir.path()).mkdir(
                                          QStringLiteral("MyWork_05-03-2007_21-07-09.bmp")));
                                  }},
                      FailureCase{"WorkingFolderRemoved",
                                  [](const QTemporaryDir &dir) { ASSERT_TRUE(QDir(dir.path()).removeRecursively()); }}),
    [](const ::testing::TestParamInfo<FailureCase> &info) { return std::string(info.param.name); });

} // namespace
} // namespace veldrake::test
