// What the window tells a builder who points at it, and what it tells a
// screen reader: tooltips, the saved file's place, accessible names.

#include "window_fixture.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTranslator>
#include <QWidget>

#include <initializer_list>
#include <memory>

namespace veldrake::test {
namespace {

using Descriptions = WindowTest;

// Every control of the window: the window's own and the results area's.
QList<QWidget *> Controls(MainWindow &form)
{
    QList<QWidget *> controls = form.findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    controls += form.resultsArea->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    return controls;
}

TEST_F(Descriptions, EveryControlHasATooltip)
{
    const QList<QWidget *> controls = Controls(*form);
    ASSERT_EQ(controls.size(), 19);
    for (const QWidget *control : controls)
        EXPECT_FALSE(control->toolTip().trimmed().isEmpty())
            << control->objectName().toStdString() << " has no tooltip";
}

TEST_F(Descriptions, CreditLinesNameTheProgramAndItsVersion)
{
    for (const QLabel *credit : {form->inputCreditLabel, form->resultsCreditLabel}) {
        EXPECT_EQ(credit->text(), QStringLiteral("VELDRAKE 1.0"));
        EXPECT_EQ(credit->toolTip(), QStringLiteral("VELDRAKE, version 1.0"));
    }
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

// Two saves within one second: the second file takes the next free name, and
// each save's tooltip names the file that save wrote, not the name asked for.
TEST_F(SavedTooltip, NamesTheNumberedFileOfASecondSaveInTheSameSecond)
{
    const auto savedAs = [this](const char *name) {
        return QStringLiteral("Saved as %1")
            .arg(QDir::toNativeSeparators(QFileInfo(dir.filePath(QLatin1String(name))).absoluteFilePath()));
    };
    form->generate64Button->click();
    form->saveButton->click();
    const QString first = form->statusLabel->toolTip();
    form->saveButton->click(); // the clock still reads 21:07:09
    const QString second = form->statusLabel->toolTip();

    ASSERT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("MyWork_05-03-2007_21-07-09_2.bmp"))));
    EXPECT_EQ(first.toStdString(), savedAs("MyWork_05-03-2007_21-07-09.bmp").toStdString());
    EXPECT_EQ(second.toStdString(), savedAs("MyWork_05-03-2007_21-07-09_2.bmp").toStdString());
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

// Marks every text it is asked to translate, so that a text the builder
// reads unmarked is one that would stay English in every translation.
class MarkingTranslator : public QTranslator {
public:
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        return QStringLiteral("[") + QString::fromUtf8(sourceText) + QStringLiteral("]");
    }
    bool isEmpty() const override { return false; }
};

[[nodiscard]] ::testing::AssertionResult Translated(const QString &text, const QString &what)
{
    if (text.startsWith(QLatin1Char('[')) && text.endsWith(QLatin1Char(']')))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << what.toStdString() << ": expected a translated text but got \""
                                         << text.toStdString() << "\"";
}

// The window made while a translation is installed.
class TranslatedWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
        form = StartUp(state, recorder.MakeServices());
    }
    void TearDown() override
    {
        form.reset();
        QCoreApplication::removeTranslator(&translator);
    }

    MarkingTranslator translator;
    ModelState state;
    Recorder recorder;
    std::unique_ptr<MainWindow> form;
};

// Captions, the description, tooltips, names for a screen reader, the status
// line and the in-world window's figures all come from the translation; only
// the program's name and version ("VELDRAKE 1.0") stay as they are.
TEST_F(TranslatedWindow, ShowsEveryTextTheBuilderReadsTranslated)
{
    for (QWidget *control : Controls(*form)) {
        const QString name = control->objectName();
        EXPECT_TRUE(Translated(control->toolTip(), name + QStringLiteral(" tooltip")));
        if (const auto *button = qobject_cast<QAbstractButton *>(control)) {
            EXPECT_TRUE(Translated(button->text(), name + QStringLiteral(" caption")));
        }
    }
    EXPECT_TRUE(Translated(form->descriptionLabel->text(), QStringLiteral("description")));
    for (QWidget *named : std::initializer_list<QWidget *>{form->pictureBox, form->textureBox, form->previewBox,
                                                           form->legendBox, form->yawSlider, form->pitchSlider})
        EXPECT_TRUE(Translated(named->accessibleName(), named->objectName() + QStringLiteral(" accessible name")));
    EXPECT_EQ(form->inputCreditLabel->text(), QStringLiteral("VELDRAKE 1.0"));

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    form->generate64Button->click();
    form->saveButton->click();
    QDir::setCurrent(previous);
    EXPECT_TRUE(Translated(form->statusLabel->text(), QStringLiteral("status after a save")));
    EXPECT_TRUE(Translated(form->statusLabel->toolTip(), QStringLiteral("status tooltip after a save")));

    form->ShowInWorldShape();
    const InWorldWindow *inWorld = form->InWorld();
    EXPECT_TRUE(Translated(inWorld->windowTitle(), QStringLiteral("in-world title")));
    // Each sentence of the figures is translated on its own.
    const QString figures = inWorld->statusLine->text();
    EXPECT_TRUE(Translated(figures, QStringLiteral("in-world figures")));
    EXPECT_TRUE(figures.contains(QStringLiteral("] [The world stores this map losslessly"))) << figures.toStdString();
    EXPECT_TRUE(recorder.messages.isEmpty()) << recorder.messages.join(QLatin1Char(' ')).toStdString();

    // A failure of the relief arithmetic, which no preset can cause, is
    // named in the translation too.
    state.View.MeshSpacing = 20000;
    form->yawSlider->setValue(10);
    EXPECT_EQ(recorder.messages, QStringList{QStringLiteral("[Overflow]")});
}

} // namespace
} // namespace veldrake::test
