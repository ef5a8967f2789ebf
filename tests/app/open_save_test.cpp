// "Open picture...", "Save Texture As..." and "Copy Texture", driven through
// the dialog service as a builder drives the dialogs: where each dialog
// starts, what it offers, what the window does with the answer, and the keys
// and menu entries that reach them only where their area is in view.

#include "arriving_pictures.h"
#include "window_fixture.h"

#include "files/bmp_file.h"
#include "files/picture_file.h"
#include "files/texture_file.h"
#include "files/tga_file.h"
#include "preview/generation.h"
#include "support/image_files.h"
#include "support/named_cases.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QKeySequence>
#include <QList>
#include <QMenu>
#include <QShortcut>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <functional>
#include <memory>
#include <string>

namespace veldrake::test {
namespace {

using test::PrintTo;

// An active window working in a folder of its own, with a sub-folder of
// pictures beside it.
class Dialogs : public WorkingFolderTest {
protected:
    void SetUp() override
    {
        WorkingFolderTest::SetUp();
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("pictures")));
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    void TearDown() override
    {
        QGuiApplication::clipboard()->clear();
        WorkingFolderTest::TearDown();
    }

    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(form->windowHandle(), key, modifiers);
    }

    [[nodiscard]] QString Pictures(const char *name = nullptr) const
    {
        const QString folder = QDir(dir.path()).filePath(QStringLiteral("pictures"));
        return name == nullptr ? folder : QDir(folder).filePath(QString::fromLatin1(name));
    }

    // The entry called `text` in the context menu of `box`, triggered; false
    // when the menu has no such entry. The key it shows goes to `shownKey`.
    bool ChooseFromMenu(QWidget *box, const QString &text, QKeySequence *shownKey = nullptr)
    {
        const QPoint at = box->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, box->mapToGlobal(at));
        QCoreApplication::sendEvent(box, &event);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (menu == nullptr)
            return false;
        QAction *chosen = nullptr;
        for (QAction *entry : menu->actions())
            if (entry->text() == text)
                chosen = entry;
        if (chosen != nullptr) {
            if (shownKey != nullptr && chosen->isShortcutVisibleInContextMenu())
                *shownKey = chosen->shortcut();
            chosen->trigger();
        }
        menu->close();
        // The keyboard comes back to the window, as when a menu closes.
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        return chosen != nullptr;
    }
};

// ---- Open picture... -----------------------------------------------------------

enum class Asking { CtrlO, Menu };

struct OpenCase {
    const char *Name;
    test::Asking Asking;
    // Writes the file the builder picks into the pictures folder; empty
    // when the builder cancels.
    std::function<QString(const QString &pictures)> Pick;
    bool Opened;         // else the picture shown stays
    const char *Message; // what the builder is told, if anything
};

class OpenPicture : public Dialogs, public testing::WithParamInterface<OpenCase> { };

TEST_P(OpenPicture, ArrivesAsAPasteOfTheFileDoes)
{
    const OpenCase &c = GetParam();
    recorder.pictureToOpen = c.Pick(Pictures());
    const QImage sample = form->pictureBox->Image();
    const int redraws = form->RedrawCount();

    if (c.Asking == Asking::CtrlO) {
        Press(Qt::Key_O, Qt::ControlModifier);
    } else {
        QKeySequence shown;
        ASSERT_TRUE(ChooseFromMenu(form->pictureBox, QStringLiteral("Open picture..."), &shown));
        EXPECT_EQ(shown, QKeySequence(QKeySequence::Open));
    }

    // The dialog starts where "Save Texture" writes and offers what this
    // build reads, TGA by the project's own decoder among them.
    ASSERT_EQ(recorder.openDialogs.size(), 1u);
    EXPECT_EQ(recorder.openDialogs[0].folder, QDir::currentPath());
    const QString filter = recorder.openDialogs[0].filter;
    for (const char *pattern : {"*.bmp", "*.png", "*.gif", "*.tga", "All files (*)"})
        EXPECT_TRUE(filter.contains(QLatin1String(pattern)))
            << "expected " << pattern << " in " << filter.toStdString();

    if (c.Opened) {
        EXPECT_EQ(form->pictureBox->Image().convertToFormat(QImage::Format_RGB32), GradientPicture());
    } else {
        EXPECT_EQ(form->pictureBox->Image(), sample);
    }
    if (*c.Message == '\0') {
        EXPECT_TRUE(recorder.messages.isEmpty()) << recorder.messages.join('\n').toStdString();
    } else {
        ASSERT_EQ(recorder.messages.size(), 1);
        EXPECT_TRUE(recorder.messages[0].contains(QString::fromUtf8(c.Message))) << recorder.messages[0].toStdString();
        // What a paste of the same file would be told.
        EXPECT_EQ(recorder.messages[0], LoadPicture(recorder.pictureToOpen).error());
    }
    // Like a paste, opening changes the picture alone.
    EXPECT_TRUE(form->resultsArea->isHidden());
    EXPECT_EQ(form->RedrawCount(), redraws);
    EXPECT_EQ(recorder.endCount, 0);

    // The next Open starts in the folder picked from, had a file been picked.
    Press(Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(recorder.openDialogs.size(), 2u);
    EXPECT_EQ(recorder.openDialogs[1].folder, recorder.pictureToOpen.isEmpty() ? QDir::currentPath() : Pictures());
}

QString WritePng(const QString &pictures)
{
    const QString path = QDir(pictures).filePath(QStringLiteral("relief.png"));
    EXPECT_TRUE(GradientPicture().save(path, "PNG"));
    return path;
}

QString WriteTga(const QString &pictures)
{
    const QString path = QDir(pictures).filePath(QStringLiteral("relief.tga"));
    EXPECT_TRUE(WriteBytes(path, EncodeTga24(GradientPicture())));
    return path;
}

INSTANTIATE_TEST_SUITE_P(
    Picked, OpenPicture,
    testing::Values(OpenCase{"PngByCtrlO", Asking::CtrlO, WritePng, true, ""},
                    OpenCase{"TgaFromTheMenu", Asking::Menu, WriteTga, true, ""},
                    OpenCase{"Cancelled", Asking::CtrlO, [](const QString &) { return QString(); }, false, ""},
                    OpenCase{"NotAPicture", Asking::Menu,
                             [](const QString &pictures) {
                                 const QString path = QDir(pictures).filePath(QStringLiteral("notes.png"));
                                 EXPECT_TRUE(WriteBytes(path, "a relief of a coin"));
                                 return path;
                             },
                             false, "notes.png"}),
    test::CaseName);

TEST_F(Dialogs, OpenIsNotAskedOverTheResults)
{
    recorder.pictureToOpen = WritePng(Pictures());
    form->generate64Button->click();
    const QImage sample = form->pictureBox->Image();
    Press(Qt::Key_O, Qt::ControlModifier);
    EXPECT_TRUE(recorder.openDialogs.empty());
    EXPECT_EQ(form->pictureBox->Image(), sample);
    EXPECT_EQ(form->openKey->key(), QKeySequence(QKeySequence::Open));
}

// ---- Save Texture As... --------------------------------------------------------

struct SaveAsCase {
    const char *Name;
    const char *File; // in the pictures folder
    TextureFormat Format;
};

class SaveAs : public Dialogs, public testing::WithParamInterface<SaveAsCase> { };

TEST_P(SaveAs, WritesTheTextureWhereTheBuilderChoseInTheFormatOfItsEnding)
{
    const SaveAsCase &c = GetParam();
    recorder.textureToSave = Pictures(c.File);
    form->generate64Button->click();

    Press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);

    // Today's name, as "Save Texture" gives it, in the working folder; the
    // 24-bit bitmap offered first, each format with its one ending.
    ASSERT_EQ(recorder.saveDialogs.size(), 1u);
    EXPECT_EQ(recorder.saveDialogs[0].folder, QDir(QDir::currentPath()).filePath("MyWork_05-03-2007_21-07-09.bmp"));
    EXPECT_EQ(recorder.saveDialogs[0].filter.split(QStringLiteral(";;")),
              (QStringList{"24-bit bitmap (*.bmp)", "PNG picture (*.png)", "TGA picture (*.tga)"}));

    ASSERT_TRUE(recorder.messages.isEmpty()) << recorder.messages.join('\n').toStdString();
    const QByteArray bytes = ReadBytes(recorder.textureToSave);
    EXPECT_EQ(bytes, EncodeImage(form->textureBox->Image(), c.Format));
    // Read back, every pixel is the texture's.
    const Result<QImage> back = LoadPicture(recorder.textureToSave);
    ASSERT_TRUE(back.ok()) << back.error().toStdString();
    EXPECT_EQ(back.value().convertToFormat(QImage::Format_RGB32), form->textureBox->Image());
    EXPECT_EQ(form->statusLabel->text(), QStringLiteral("Saved !"));
    EXPECT_EQ(form->statusLabel->toolTip(),
              QStringLiteral("Saved as %1")
                  .arg(QDir::toNativeSeparators(QFileInfo(recorder.textureToSave).absoluteFilePath())));
    // Nothing lands in the working folder.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());

    // The next Save As proposes the folder chosen, "Save Texture" still
    // writes into the working folder under today's name.
    recorder.textureToSave.clear();
    Press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(recorder.saveDialogs.size(), 2u);
    EXPECT_EQ(recorder.saveDialogs[1].folder, Pictures("MyWork_05-03-2007_21-07-09.bmp"));
    form->saveButton->click();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"MyWork_05-03-2007_21-07-09.bmp"});
}

INSTANTIATE_TEST_SUITE_P(Endings, SaveAs,
                         testing::Values(SaveAsCase{"Bitmap", "hill.bmp", TextureFormat::Bmp},
                                         SaveAsCase{"Png", "hill.png", TextureFormat::Png},
                                         SaveAsCase{"TgaInCapitals", "HILL.TGA", TextureFormat::Tga},
                                         SaveAsCase{"TodaysName", "MyWork_05-03-2007_21-07-09.bmp",
                                                    TextureFormat::Bmp}),
                         test::CaseName);

// The dialog has asked the builder already: the file is replaced, whole.
TEST_F(Dialogs, SaveAsReplacesTheFileTheBuilderConfirmed)
{
    recorder.textureToSave = Pictures("hill.png");
    ASSERT_TRUE(WriteBytes(recorder.textureToSave, "an older texture"));
    form->generate128Button->click();
    QKeySequence shown;
    ASSERT_TRUE(ChooseFromMenu(form->textureBox, QStringLiteral("Save Texture As..."), &shown));
    EXPECT_EQ(shown, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    EXPECT_EQ(ReadBytes(recorder.textureToSave), EncodeImage(form->textureBox->Image(), TextureFormat::Png));
    EXPECT_EQ(form->statusLabel->text(), QStringLiteral("Saved !"));
}

struct RefusedCase {
    const char *Name;
    std::function<QString(const QString &pictures)> Choose;
    const char *Message; // empty: nothing is said
};

class SaveAsRefused : public Dialogs, public testing::WithParamInterface<RefusedCase> { };

// A cancelled dialog, a name that ends in no texture format and a folder
// that cannot be written: nothing is written, "Saved !" is not said, and
// the texture stays to be saved again.
TEST_P(SaveAsRefused, WritesNothingAndSaysWhy)
{
    const RefusedCase &c = GetParam();
    recorder.textureToSave = c.Choose(Pictures());
    form->generate64Button->click();
    const QString idleTip = form->statusLabel->toolTip();

    Press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);

    ASSERT_EQ(recorder.saveDialogs.size(), 1u);
    if (*c.Message == '\0') {
        EXPECT_TRUE(recorder.messages.isEmpty()) << recorder.messages.join('\n').toStdString();
    } else {
        ASSERT_EQ(recorder.messages.size(), 1);
        EXPECT_TRUE(recorder.messages[0].startsWith(QStringLiteral("The texture was not saved")))
            << recorder.messages[0].toStdString();
        EXPECT_TRUE(recorder.messages[0].contains(QString::fromUtf8(c.Message))) << recorder.messages[0].toStdString();
    }
    EXPECT_TRUE(form->statusLabel->text().isEmpty());
    EXPECT_EQ(form->statusLabel->toolTip(), idleTip);
    EXPECT_TRUE(QDir(Pictures()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(recorder.endCount, 0);
    EXPECT_FALSE(form->resultsArea->isHidden());
}

INSTANTIATE_TEST_SUITE_P(
    Answers, SaveAsRefused,
    testing::Values(RefusedCase{"Cancelled", [](const QString &) { return QString(); }, ""},
                    RefusedCase{"JpegEnding",
                                [](const QString &p) { return QDir(p).filePath(QStringLiteral("hill.jpg")); },
                                "\"hill.jpg\""},
                    RefusedCase{"FolderGone",
                                [](const QString &p) { return QDir(p).filePath(QStringLiteral("gone/hill.bmp")); },
                                "hill.bmp"}),
    test::CaseName);

TEST_F(Dialogs, SaveAsAndCopyAreNotAskedOverTheInputArea)
{
    recorder.textureToSave = Pictures("hill.bmp");
    QGuiApplication::clipboard()->setText(QStringLiteral("the builder's own words"));
    Press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    Press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(recorder.saveDialogs.empty());
    EXPECT_FALSE(QFile::exists(recorder.textureToSave));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("the builder's own words"));
}

// ---- Copy Texture ----------------------------------------------------------------

TEST_F(Dialogs, CopyPutsTheTextureOnTheClipboardPixelForPixel)
{
    form->generate256Button->click();
    Press(Qt::Key_C, Qt::ControlModifier);
    const QImage copied = QGuiApplication::clipboard()->image();
    ASSERT_EQ(copied.size(), QSize(256, 256));
    EXPECT_EQ(copied.convertToFormat(QImage::Format_RGB32), form->textureBox->Image());

    // From the preview's menu too, with the key it shows.
    QGuiApplication::clipboard()->clear();
    form->newButton->click();
    form->generate64Button->click();
    QKeySequence shown;
    ASSERT_TRUE(ChooseFromMenu(form->previewBox, QStringLiteral("Copy Texture"), &shown));
    EXPECT_EQ(shown, QKeySequence(Qt::CTRL | Qt::Key_C));
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), form->textureBox->Image());
    EXPECT_TRUE(recorder.messages.isEmpty());
}

// ---- The whole picture -----------------------------------------------------------

// A photograph larger than the window is shown whole; the texture is made
// from every pixel of it, exactly as the batch command makes it.
TEST_F(Dialogs, ALargeOpenedPictureIsShownWholeAndSampledWhole)
{
    QImage photo(1600, 1200, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y)
        for (int x = 0; x < photo.width(); ++x)
            photo.setPixel(x, y, qRgb((x * 7) % 256, (y * 3) % 256, (x ^ y) % 256));
    recorder.pictureToOpen = Pictures("photo.png");
    ASSERT_TRUE(photo.save(recorder.pictureToOpen, "PNG"));

    Press(Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(form->pictureBox->size(), QSize(684, 513));
    EXPECT_EQ(form->pictureBox->Image().convertToFormat(QImage::Format_RGB32), photo);
    const QString tip = form->pictureBox->toolTip();
    EXPECT_TRUE(tip.contains(QStringLiteral("1600 x 1200 pixels, shown at 42% to fit"))) << tip.toStdString();

    for (QPushButton *button : {form->generate64Button, form->generate128Button, form->generate256Button}) {
        form->newButton->click();
        button->click();
        auto fresh = std::make_unique<ModelState>();
        GenerationRequest request;
        request.Preset = *PresetForSide(form->textureBox->Image().width());
        EXPECT_EQ(form->textureBox->Image(), Generate(*fresh, photo, request).Texture) << button->text().toStdString();
    }

    // A picture that fits is shown as it is, and says so.
    recorder.pictureToOpen = WritePng(Pictures());
    form->newButton->click();
    Press(Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(form->pictureBox->size(), QSize(90, 70));
    EXPECT_TRUE(form->pictureBox->toolTip().contains(QStringLiteral("90 x 70 pixels, shown at its own size")))
        << form->pictureBox->toolTip().toStdString();
}

} // namespace
} // namespace veldrake::test
