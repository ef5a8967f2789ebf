// What the window tells a builder who points at it, and what it tells a
// screen reader: tooltips, the saved file's place, accessible names.

#include "window_fixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace veldrake::test {
namespace {

using Descriptions = WindowTest;

std::vector<std::pair<const char *, QWidget *>> AllNineteen(MainWindow &form)
{
    return {{"Frame1", form.resultsArea},         {"Command7", form.saveButton},
            {"HScroll1", form.yawSlider},         {"VScroll1", form.pitchSlider},
            {"Picture3", form.previewBox},        {"Command4", form.newButton},
            {"Picture2", form.textureBox},        {"Label3", form.resultsCreditLabel},
            {"Label1", form.statusLabel},         {"Command6", form.generate256Button},
            {"Command5", form.generate128Button}, {"Command3", form.generate64Button},
            {"Command2", form.quitButton},        {"Command1", form.pasteButton},
            {"Picture1", form.pictureBox},        {"Check1", form.invertBox},
            {"Picture4", form.legendBox},         {"Label4", form.inputCreditLabel},
            {"Label2", form.descriptionLabel}};
}

TEST_F(Descriptions, EveryControlHasATooltip)
{
    const auto controls = AllNineteen(*form);
    ASSERT_EQ(controls.size(), 19u);
    for (const auto &[name, control] : controls)
        EXPECT_FALSE(control->toolTip().trimmed().isEmpty()) << name << " has no tooltip";
}

// A builder who picks 128 or 256 should learn that the world gains nothing
// from it and loses quality above 128.
TEST_F(Descriptions, TheLargerSizesSayWhatTheWorldDoesWithLargeMaps)
{
    for (const QPushButton *button : {form->generate128Button, form->generate256Button}) {
        const QString tip = button->toolTip();
        for (const char *fact :
             {"over 128 x 128 lossy", "at most 128 x 128", "at most 33 x 33", "64 x 64", "without loss"})
            EXPECT_TRUE(tip.contains(QLatin1String(fact)))
                << button->text().toStdString() << ": expected \"" << fact << "\" but got: " << tip.toStdString();
    }
}

TEST_F(Descriptions, PictureBoxesSlidersAndTheWindowHaveNamesForAScreenReader)
{
    ExpectDistinctAccessibleNames({form.get(), form->pictureBox, form->textureBox, form->previewBox, form->legendBox,
                                   form->yawSlider, form->pitchSlider});
}

// The status line keeps its short "Saved !"; the tooltip tells where the
// file went, until the next Generate clears both.
using SavedTooltip = WorkingFolderTest;

TEST_F(SavedTooltip, NamesTheFullPathOfTheFileWritten)
{
    const QString idle = form->statusLabel->toolTip();
    form->generate64Button->click();
    form->saveButton->click();

    const QString written =
        QFileInfo(dir.filePath(QStringLiteral("MyWork_05-03-2007_21-07-09.bmp"))).absoluteFilePath();
    ASSERT_TRUE(QFileInfo::exists(written));
    EXPECT_EQ(form->statusLabel->text(), QStringLiteral("Saved !"));
    // Written as the system writes paths: C:\Users\... on Windows.
    EXPECT_TRUE(form->statusLabel->toolTip().contains(QDir::toNativeSeparators(written)))
        << "expected the path " << written.toStdString() << " but got: " << form->statusLabel->toolTip().toStdString();

    recorder.now = recorder.now.addSecs(5);
    form->saveButton->click();
    EXPECT_TRUE(form->statusLabel->toolTip().contains(QStringLiteral("MyWork_05-03-2007_21-07-14.bmp")))
        << form->statusLabel->toolTip().toStdString();

    form->generate128Button->click();
    EXPECT_TRUE(form->statusLabel->text().isEmpty());
    EXPECT_EQ(form->statusLabel->toolTip(), idle);
}

TEST_F(SavedTooltip, AFailedSaveLeavesTheTooltipAsItWas)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "Windows keeps a process's working folder from being removed, which is how this save fails";
#endif
    form->generate64Button->click();
    form->saveButton->click();
    const QString first = form->statusLabel->toolTip();
    recorder.now = recorder.now.addSecs(1);
    // The working folder goes away under the window: nothing can be saved.
    ASSERT_TRUE(QDir(dir.path()).removeRecursively());

    form->saveButton->click();

    ASSERT_EQ(recorder.messages.size(), 1);
    EXPECT_EQ(form->statusLabel->toolTip(), first);
}

} // namespace
} // namespace veldrake::test
