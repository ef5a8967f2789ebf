// What the window remembers from one run to the next, written and read back
// through the settings store of the test run's own (test_main.cpp): a run is
// a window made and put away, and each test begins as on a first run.

#include "arriving_pictures.h"
#include "window_fixture.h"

#include "app/inworld_window.h"
#include "app/remembered_settings.h"
#include "inworld/shaded_view.h"
#include "support/image_files.h"
#include "support/named_cases.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QRect>
#include <QSettings>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QVariant>

#include <memory>
#include <string>

namespace veldrake::test {
namespace {

using test::PrintTo;

class Remembered : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir::setCurrent(dir.path()));
        for (const char *folder : {"photos", "textures"})
            ASSERT_TRUE(QDir(dir.path()).mkdir(QLatin1String(folder)));
    }
    void TearDown() override
    {
        form.reset();
        QDir::setCurrent(previous);
    }

    // A new run: the window of the last one is put away first.
    void NewRun()
    {
        form.reset();
        recorder = Recorder{};
        form = StartUp(state, recorder.MakeServices());
    }

    [[nodiscard]] QString In(const char *folder, const char *name = nullptr) const
    {
        const QString path = QDir(dir.path()).filePath(QLatin1String(folder));
        return name == nullptr ? path : QDir(path).filePath(QLatin1String(name));
    }

    const QString previous = QDir::currentPath();
    QTemporaryDir dir;
    ModelState state;
    Recorder recorder;
    std::unique_ptr<MainWindow> form;
};

TEST_F(Remembered, TheFoldersOfOpenAndSaveAsComeBackInTheNextRun)
{
    NewRun();
    recorder.pictureToOpen = In("photos", "relief.png");
    ASSERT_TRUE(GradientPicture().save(recorder.pictureToOpen, "PNG"));
    form->OpenPicture();
    form->generate64Button->click();
    recorder.textureToSave = In("textures", "relief.tga");
    form->SaveTextureAs();
    ASSERT_TRUE(recorder.messages.isEmpty()) << recorder.messages.join('\n').toStdString();

    NewRun();
    form->OpenPicture();
    form->generate64Button->click();
    form->SaveTextureAs();
    ASSERT_EQ(recorder.openDialogs.size(), 1u);
    EXPECT_EQ(recorder.openDialogs[0].folder, In("photos"));
    ASSERT_EQ(recorder.saveDialogs.size(), 1u);
    EXPECT_EQ(recorder.saveDialogs[0].folder, In("textures", "MyWork_05-03-2007_21-07-09.bmp"));
    // Written to the test run's own store, never to the builder's.
    EXPECT_FALSE(
        QSettings().fileName().startsWith(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)))
        << QSettings().fileName().toStdString();
}

TEST_F(Remembered, AFolderThatIsGoneIsForgotten)
{
    RememberFolder(FolderOf::OpenPicture, In("photos"));
    RememberFolder(FolderOf::SaveTextureAs, In("textures"));
    ASSERT_TRUE(QDir(In("photos")).removeRecursively());
    ASSERT_TRUE(QDir(In("textures")).removeRecursively());
    NewRun();
    form->OpenPicture();
    form->generate64Button->click();
    form->SaveTextureAs();
    ASSERT_EQ(recorder.openDialogs.size(), 1u);
    EXPECT_EQ(recorder.openDialogs[0].folder, QDir::currentPath());
    ASSERT_EQ(recorder.saveDialogs.size(), 1u);
    EXPECT_EQ(recorder.saveDialogs[0].folder, QDir(QDir::currentPath()).filePath("MyWork_05-03-2007_21-07-09.bmp"));
}

// How the in-world window was left: closed by the builder, or still open
// when the program ended.
enum class LeftBy { Closing, Quitting, ClosingTheMainWindow };

struct LeftCase {
    const char *Name;
    LeftBy Left;
};

class InWorldRemembered : public Remembered, public ::testing::WithParamInterface<LeftCase> { };

TEST_P(InWorldRemembered, ComesBackWhereAndAsItWasLeft)
{
    NewRun();
    form->generate64Button->click();
    form->ShowInWorldShape();
    InWorldWindow *view = form->InWorld();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view));
    view->setGeometry(QRect(310, 220, 640, 600));
    view->levelChoice->setCurrentIndex(view->levelChoice->findData(1));
    view->wireBox->setChecked(true);
    // Turned and zoomed from the keyboard, as a drag and the wheel would.
    view->picture->setFocus();
    QTest::keyClick(view->picture, Qt::Key_Left);
    QTest::keyClick(view->picture, Qt::Key_Up);
    QTest::keyClick(view->picture, Qt::Key_Plus);
    const ShadedView left = view->View();
    ASSERT_NE(left.YawDegrees, ShadedView{}.YawDegrees);
    ASSERT_NE(left.Zoom, ShadedView{}.Zoom);
    const QRect place = view->geometry();

    switch (GetParam().Left) {
    case LeftBy::Closing:
        view->close();
        break;
    case LeftBy::Quitting:
        form->quitButton->click();
        break;
    case LeftBy::ClosingTheMainWindow:
        form->close();
        break;
    }

    NewRun();
    view = form->InWorld();
    EXPECT_EQ(view->Level(), 1);
    EXPECT_TRUE(view->wireBox->isChecked());
    EXPECT_EQ(view->View().YawDegrees, left.YawDegrees);
    EXPECT_EQ(view->View().PitchDegrees, left.PitchDegrees);
    EXPECT_EQ(view->View().Zoom, left.Zoom);
    EXPECT_TRUE(view->View().Wire);
    form->generate64Button->click();
    form->ShowInWorldShape();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view));
    EXPECT_EQ(view->geometry(), place);
    EXPECT_TRUE(view->statusLine->text().startsWith(QStringLiteral("Level 1:")))
        << view->statusLine->text().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Left, InWorldRemembered,
                         ::testing::Values(LeftCase{"Closed", LeftBy::Closing},
                                           LeftCase{"OpenAtQuit", LeftBy::Quitting},
                                           LeftCase{"OpenAsTheMainWindowCloses", LeftBy::ClosingTheMainWindow}),
                         test::CaseName);

// Nothing that changes a texture outlives the run: "invert" starts clear and
// the sample is shown, whatever the last run had; and a run that never
// opened a dialog nor the in-world window writes nothing at all.
TEST_F(Remembered, NothingThatChangesATextureIsKept)
{
    NewRun();
    form->invertBox->click();
    ASSERT_TRUE(state.Model.InvertHeights);
    QImage picture = GradientPicture();
    form->pictureBox->SetPicture(picture);
    form->generate128Button->click();
    form->quitButton->click();
    EXPECT_TRUE(QSettings().allKeys().isEmpty()) << QSettings().allKeys().join(' ').toStdString();

    // With every setting there is written, still nothing of the texture's.
    recorder.pictureToOpen = In("photos", "relief.png");
    ASSERT_TRUE(picture.save(recorder.pictureToOpen, "PNG"));
    form->newButton->click();
    form->OpenPicture();
    form->ShowInWorldShape();
    form->InWorld()->close();
    for (const QString &key : QSettings().allKeys())
        EXPECT_TRUE(key.startsWith(QStringLiteral("folders/")) || key.startsWith(QStringLiteral("inWorld/")))
            << key.toStdString();

    NewRun();
    EXPECT_FALSE(form->invertBox->isChecked());
    EXPECT_FALSE(state.Model.InvertHeights);
    EXPECT_EQ(form->pictureBox->Image().size(), QSize(400, 300)); // the sample
}

// A settings file edited by hand, or left by another version: what cannot be
// read as a choice is passed over, and the window starts as on a first run.
struct DamageCase {
    const char *Name;
    const char *Key;
    QVariant Value;
};

class DamagedSettings : public Remembered, public ::testing::WithParamInterface<DamageCase> { };

TEST_P(DamagedSettings, AreIgnored)
{
    const DamageCase &c = GetParam();
    RememberInWorldChoices(QByteArray(), 2, ShadedView{10.0, 20.0, 2.0, true});
    QSettings().setValue(QLatin1String(c.Key), c.Value);
    NewRun();
    const InWorldWindow *view = form->InWorld();
    if (std::string(c.Key) == "inWorld/levelOfDetail") {
        EXPECT_EQ(view->Level(), 3);
    } else {
        EXPECT_EQ(view->Level(), 2);
        EXPECT_EQ(view->View().YawDegrees, ShadedView{}.YawDegrees);
        EXPECT_EQ(view->View().Zoom, ShadedView{}.Zoom);
        EXPECT_FALSE(view->wireBox->isChecked());
    }
    form->generate64Button->click();
    form->ShowInWorldShape();
    EXPECT_TRUE(view->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Values, DamagedSettings,
                         ::testing::Values(DamageCase{"LevelTooHigh", "inWorld/levelOfDetail", 7},
                                           DamageCase{"LevelNotWhole", "inWorld/levelOfDetail", 1.5},
                                           DamageCase{"LevelAWord", "inWorld/levelOfDetail", QStringLiteral("close")},
                                           DamageCase{"ZoomBeyondTheLimit", "inWorld/zoom", 100.0},
                                           DamageCase{"PitchPastTheTop", "inWorld/pitchDegrees", 120.0},
                                           DamageCase{"YawNotANumber", "inWorld/yawDegrees", QStringLiteral("nan")},
                                           DamageCase{"WireMissing", "inWorld/wire", QVariant()}),
                         test::CaseName);

TEST_F(Remembered, APlaceThatCannotBeReadLeavesTheWindowBesideTheMainOne)
{
    QSettings().setValue(QStringLiteral("inWorld/geometry"), QByteArray("not a place"));
    NewRun();
    form->generate64Button->click();
    form->ShowInWorldShape();
    EXPECT_TRUE(form->InWorld()->isVisible());
    EXPECT_GE(form->InWorld()->width(), 200);
}

} // namespace
} // namespace veldrake::test
