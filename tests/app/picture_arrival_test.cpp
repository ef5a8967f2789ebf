// Pictures that arrive other than by the paste button: named on the command
// line, or dropped on the window. Each must arrive exactly as a paste would
// bring it, and the window shows the busy cursor while any picture loads.

#include "arriving_pictures.h"
#include "support/named_cases.h"
#include "window_fixture.h"

#include "files/picture_file.h"
#include "files/tga_file.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QClipboard>
#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDropEvent>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QList>
#include <QMimeData>
#include <QPoint>
#include <QSize>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QVariant>
#include <QWindow>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace veldrake::test {
namespace {

using test::PrintTo;

QString WriteFile(const QTemporaryDir &dir, const char *name, const QByteArray &bytes)
{
    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

QString WritePng(const QTemporaryDir &dir, const char *name)
{
    const QString path = dir.filePath(QString::fromLatin1(name));
    GradientPicture().save(path, "PNG");
    return path;
}

QString WriteBrokenPng(const QTemporaryDir &dir)
{
    return WriteFile(dir, "broken.png", QByteArray("\x89PNG\r\n\x1a\n not really a picture"));
}

// A drop of several local files, in their order.
QMimeData *Files(const QStringList &paths)
{
    auto *data = new QMimeData;
    QList<QUrl> urls;
    for (const QString &path : paths)
        urls.append(QUrl::fromLocalFile(path));
    data->setUrls(urls);
    return data;
}

QMimeData *PictureData(const QImage &picture)
{
    auto *data = new QMimeData;
    data->setImageData(picture);
    return data;
}

// What a paste of `data` tells the builder, in a window of its own.
QStringList MessagesOfAPaste(QMimeData *data)
{
    ModelState state;
    Recorder recorder;
    const auto form = StartUp(state, recorder.MakeServices());
    QGuiApplication::clipboard()->setMimeData(data);
    form->pasteButton->click();
    QGuiApplication::clipboard()->clear();
    return recorder.messages;
}

// --- Named on the command line ---------------------------------------------

struct OpenCase {
    const char *Name;
    QString (*File)(const QTemporaryDir &dir);
    bool Opens;               // else: the sample stays and a message says why
    const char *MessageNames; // a text the message must contain, if any
};

class OpenAtStart : public ::testing::TestWithParam<OpenCase> {
protected:
    QTemporaryDir dir;
    ModelState state;
    Recorder recorder;
};

TEST_P(OpenAtStart, ShowsThePictureInPlaceOfTheSampleOrSaysWhatAPasteWouldSay)
{
    const OpenCase &c = GetParam();
    ASSERT_TRUE(dir.isValid());
    const QString path = c.File(dir);
    const QImage sample = StartUp(state, recorder.MakeServices())->pictureBox->Image();
    ModelState startState;
    Recorder startRecorder;
    MainWindow *shown = nullptr;
    std::vector<bool> inViewWhenRead;
    startRecorder.readPicture = [&](const QString &file) {
        inViewWhenRead.push_back(shown != nullptr && shown->windowHandle()->isExposed());
        return LoadPicture(file);
    };

    const auto form = StartUp(startState, startRecorder.MakeServices(), path);
    shown = form.get();
    // Start-up itself is as without a picture, and the picture waits for
    // the window to be in view, so that the builder sees it load.
    EXPECT_EQ(form->RedrawCount(), 2);
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(inViewWhenRead.empty());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    QCoreApplication::processEvents();
    EXPECT_EQ(inViewWhenRead, std::vector<bool>{true});

    EXPECT_EQ(startRecorder.endCount, 0);
    EXPECT_EQ(form->RedrawCount(), 2);
    EXPECT_TRUE(form->resultsArea->isHidden());
    if (c.Opens) {
        EXPECT_TRUE(startRecorder.messages.isEmpty()) << startRecorder.messages.join('\n').toStdString();
        EXPECT_EQ(form->pictureBox->Image().convertToFormat(QImage::Format_RGB32), GradientPicture());
        EXPECT_EQ(form->pictureBox->size(), QSize(90, 70));
    } else {
        ASSERT_EQ(startRecorder.messages.size(), 1);
        EXPECT_TRUE(startRecorder.messages[0].contains(QString::fromUtf8(c.MessageNames)))
            << startRecorder.messages[0].toStdString();
        EXPECT_EQ(startRecorder.messages, MessagesOfAPaste(FileUrl(path)));
        EXPECT_EQ(form->pictureBox->Image(), sample);
    }

    // The picture is opened once, not at every turn of the event loop.
    QCoreApplication::processEvents();
    EXPECT_EQ(startRecorder.messages.size(), c.Opens ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    CommandLine, OpenAtStart,
    ::testing::Values(
        OpenCase{"PngFile", [](const QTemporaryDir &d) { return WritePng(d, "relief.png"); }, true, ""},
        OpenCase{"PngFileNamedOtherwise", [](const QTemporaryDir &d) { return WritePng(d, "relief.picture"); }, true,
                 ""},
        OpenCase{"BrokenFile", [](const QTemporaryDir &d) { return WriteBrokenPng(d); }, false, "broken.png"},
        OpenCase{"MissingFile", [](const QTemporaryDir &d) { return d.filePath(QStringLiteral("gone.jpg")); }, false,
                 "gone.jpg"},
        OpenCase{"Folder", [](const QTemporaryDir &d) { return d.path(); }, false, "folder"}),
    test::CaseName);

TEST(OpenAtStartThenGenerate, TheFirstGenerateSamplesTheOpenedPicture)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ModelState state;
    Recorder recorder;
    const auto form = StartUp(state, recorder.MakeServices(), WritePng(dir, "relief.png"));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    QCoreApplication::processEvents();
    form->generate64Button->click();
    // Pixel (0, 0) of the picture is black: cell (1, 1) samples it.
    EXPECT_EQ(state.Model.HeightGrid(1, 1), 0);
    EXPECT_GT(state.Model.HeightGrid(60, 60), 0);
}

// --- Dropped on the window -------------------------------------------------

struct DropCase {
    const char *Name;
    std::function<QMimeData *(const QTemporaryDir &)> Data;
    // Where on the window it is dropped: over which control.
    QWidget *(*Over)(MainWindow &form);
    bool ResultsShown;
    bool Accepted;
    bool PicturePasted;       // else: the sample stays
    const char *MessageNames; // a text the one message must contain; none: no message
};

struct DropOutcome {
    bool entered = false;
    bool dropped = false;
};

// A drag that enters the window at `at` and is let go there. Qt hands the
// events to the control under the point, or the nearest container that
// takes drops. A refused drag is dropped all the same, as a careless
// platform might, to show that the drop refuses it too.
DropOutcome DragAndDrop(MainWindow &form, const QMimeData *data, QPoint at)
{
    QWindow *window = form.windowHandle();
    DropOutcome outcome;
    QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &enter);
    outcome.entered = enter.isAccepted();
    QDropEvent drop(QPointF(at), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &drop);
    outcome.dropped = drop.isAccepted();
    return outcome;
}

class Drop : public WindowTest, public ::testing::WithParamInterface<DropCase> {
protected:
    QTemporaryDir dir;
};

TEST_P(Drop, TakesAPictureAsAPasteDoesWhileTheInputAreaIsInView)
{
    const DropCase &c = GetParam();
    ASSERT_TRUE(dir.isValid());
    if (c.ResultsShown)
        form->generate64Button->click();
    const QImage sample = form->pictureBox->Image();
    const QImage texture = form->textureBox->Image();
    const int redraws = form->RedrawCount();
    QWidget *target = c.Over(*form);
    const QPoint at = target->mapTo(form.get(), target->rect().center());
    const std::unique_ptr<QMimeData> data(c.Data(dir));

    const DropOutcome outcome = DragAndDrop(*form, data.get(), at);

    EXPECT_EQ(outcome.entered, c.Accepted);
    EXPECT_EQ(outcome.dropped, c.Accepted);
    // A message waits until the drop is over.
    EXPECT_TRUE(recorder.messages.isEmpty()) << recorder.messages.join('\n').toStdString();
    QCoreApplication::processEvents();

    if (c.PicturePasted) {
        EXPECT_EQ(form->pictureBox->Image().convertToFormat(QImage::Format_RGB32), GradientPicture());
        EXPECT_EQ(form->pictureBox->size(), QSize(90, 70));
    } else {
        EXPECT_EQ(form->pictureBox->Image(), sample);
    }
    if (*c.MessageNames != '\0') {
        ASSERT_EQ(recorder.messages.size(), 1);
        EXPECT_TRUE(recorder.messages[0].contains(QString::fromUtf8(c.MessageNames)))
            << recorder.messages[0].toStdString();
    } else {
        EXPECT_TRUE(recorder.messages.isEmpty()) << recorder.messages.join('\n').toStdString();
    }
    // A drop, like a paste, changes the picture only.
    EXPECT_EQ(form->textureBox->Image(), texture);
    EXPECT_EQ(form->RedrawCount(), redraws);
    EXPECT_EQ(form->resultsArea->isHidden(), !c.ResultsShown);
    EXPECT_EQ(recorder.endCount, 0);
}

template <auto Member>
QWidget *Over(MainWindow &form)
{
    return form.*Member;
}

INSTANTIATE_TEST_SUITE_P(
    WhatIsDropped, Drop,
    ::testing::Values(
        DropCase{"PictureDataOnThePicture", [](const QTemporaryDir &) { return PictureData(GradientPicture()); },
                 &Over<&MainWindow::pictureBox>, false, true, true, ""},
        DropCase{"PngFileOnTheQuitButton", [](const QTemporaryDir &d) { return FileUrl(WritePng(d, "relief.png")); },
                 &Over<&MainWindow::quitButton>, false, true, true, ""},
        DropCase{"PngFileNamedOtherwiseOnTheDescription",
                 [](const QTemporaryDir &d) { return FileUrl(WritePng(d, "relief.dat")); },
                 &Over<&MainWindow::descriptionLabel>, false, true, true, ""},
        // No Qt plugin need read TGA: the project's own decoder does, for a
        // drop as for a paste or the command line.
        DropCase{"TgaFileOnThePicture",
                 [](const QTemporaryDir &d) {
                     return FileUrl(WriteFile(d, "relief.tga", EncodeTga24(GradientPicture())));
                 },
                 &Over<&MainWindow::pictureBox>, false, true, true, ""},
        DropCase{"TgaFileNamedInCapitals",
                 [](const QTemporaryDir &d) {
                     return FileUrl(WriteFile(d, "RELIEF.TGA", EncodeTga24(GradientPicture())));
                 },
                 &Over<&MainWindow::quitButton>, false, true, true, ""},
        DropCase{"FileAmongWebAddresses",
                 [](const QTemporaryDir &d) {
                     auto *data = new QMimeData;
                     data->setUrls({QUrl(QStringLiteral("https://example.org/a.png")),
                                    QUrl::fromLocalFile(WritePng(d, "relief.png"))});
                     return data;
                 },
                 &Over<&MainWindow::legendBox>, false, true, true, ""},
        // The picture among other files is taken, and the others named.
        DropCase{"PictureAfterFilesThatAreNot",
                 [](const QTemporaryDir &d) {
                     return Files({WriteFile(d, "launcher.desktop", "[Desktop Entry]\nName=Relief\n"),
                                   WriteFile(d, "notes.txt", "a relief of a coin"), WritePng(d, "relief.png")});
                 },
                 &Over<&MainWindow::pictureBox>, false, true, true, "left out: launcher.desktop, notes.txt."},
        DropCase{"PictureAfterFortyNineFilesThatAreNot",
                 [](const QTemporaryDir &d) {
                     QStringList files{WriteFile(d, "launcher.desktop", "[Desktop Entry]\n")};
                     for (int i = 0; i < 48; ++i)
                         files.append(WriteFile(d, QStringLiteral("note%1.txt").arg(i).toUtf8().constData(), "text"));
                     files.append(WritePng(d, "relief.png"));
                     return Files(files);
                 },
                 &Over<&MainWindow::pictureBox>, false, true, true,
                 "left out: launcher.desktop, note0.txt, note1.txt, note2.txt, note3.txt and 44 more."},
        DropCase{"BrokenPngFile", [](const QTemporaryDir &d) { return FileUrl(WriteBrokenPng(d)); },
                 &Over<&MainWindow::pictureBox>, false, true, false, "broken.png"},
        DropCase{"DamagedPictureData", [](const QTemporaryDir &) -> QMimeData * { return new DamagedPictureData; },
                 &Over<&MainWindow::pictureBox>, false, true, false, "dropped picture cannot be read"},
        DropCase{"TextFile",
                 [](const QTemporaryDir &d) { return FileUrl(WriteFile(d, "notes.txt", "a relief of a coin")); },
                 &Over<&MainWindow::pictureBox>, false, false, false, ""},
        DropCase{"Folder", [](const QTemporaryDir &d) { return FileUrl(d.path()); }, &Over<&MainWindow::pictureBox>,
                 false, false, false, ""},
        DropCase{"Text",
                 [](const QTemporaryDir &) {
                     auto *data = new QMimeData;
                     data->setText(QStringLiteral("relief.png"));
                     return data;
                 },
                 &Over<&MainWindow::pictureBox>, false, false, false, ""},
        DropCase{"WebAddress",
                 [](const QTemporaryDir &) {
                     auto *data = new QMimeData;
                     data->setUrls({QUrl(QStringLiteral("https://example.org/relief.png"))});
                     return data;
                 },
                 &Over<&MainWindow::pictureBox>, false, false, false, ""},
        DropCase{"PictureDataOnTheResults", [](const QTemporaryDir &) { return PictureData(GradientPicture()); },
                 &Over<&MainWindow::previewBox>, true, false, false, ""},
        DropCase{"PngFileOnTheResultsWhereQuitLiesBeneath",
                 [](const QTemporaryDir &d) { return FileUrl(WritePng(d, "relief.png")); },
                 &Over<&MainWindow::quitButton>, true, false, false, ""}),
    test::CaseName);

TEST(DropAndPaste, ADroppedFileIsToldWhatAPasteOfItIsTold)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = WriteBrokenPng(dir);
    ModelState state;
    Recorder recorder;
    const auto form = StartUp(state, recorder.MakeServices());
    const std::unique_ptr<QMimeData> data(FileUrl(path));

    DragAndDrop(*form, data.get(), form->pictureBox->geometry().center());
    QCoreApplication::processEvents();

    ASSERT_EQ(recorder.messages.size(), 1);
    EXPECT_EQ(recorder.messages, MessagesOfAPaste(FileUrl(path)));
}

// --- The busy cursor -------------------------------------------------------

// Picture data that notes whether the busy cursor is up while it is decoded.
class WatchedPictureData : public QMimeData {
public:
    explicit WatchedPictureData(std::vector<std::optional<Qt::CursorShape>> &seen) : seen_(seen)
    {
        setImageData(GradientPicture());
    }

protected:
    QVariant retrieveData(const QString &format, QMetaType type) const override
    {
        if (format == QLatin1String("application/x-qt-image"))
            seen_.push_back(CurrentOverride());
        return QMimeData::retrieveData(format, type);
    }

private:
    static std::optional<Qt::CursorShape> CurrentOverride()
    {
        const QCursor *cursor = QGuiApplication::overrideCursor();
        return cursor != nullptr ? std::optional(cursor->shape()) : std::nullopt;
    }

    std::vector<std::optional<Qt::CursorShape>> &seen_;
};

struct BusyCase {
    const char *Name;
    bool FileLoads; // for the files: whether the (stand-in) reader succeeds
    // Brings a picture to the window in one of the ways it can arrive.
    void (*Bring)(MainWindow &form, const QString &file, std::vector<std::optional<Qt::CursorShape>> &seen);
};

class BusyCursor : public ::testing::TestWithParam<BusyCase> {
protected:
    void TearDown() override { QGuiApplication::clipboard()->clear(); }
};

TEST_P(BusyCursor, IsUpWhileThePictureLoadsAndGoneBeforeAnyMessage)
{
    const BusyCase &c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = WritePng(dir, "relief.png");
    std::vector<std::optional<Qt::CursorShape>> seen;
    ModelState state;
    Recorder recorder;
    // A stand-in for the file reader that looks at the cursor while a
    // 24-megapixel picture would still be decoding.
    recorder.readPicture = [&](const QString &path) {
        const QCursor *cursor = QGuiApplication::overrideCursor();
        seen.push_back(cursor != nullptr ? std::optional(cursor->shape()) : std::nullopt);
        return c.FileLoads ? LoadPicture(path) : Result<QImage>(ErrorText{QStringLiteral("cannot read picture")});
    };
    const auto form = StartUp(state, recorder.MakeServices());
    ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);

    c.Bring(*form, file, seen);
    QCoreApplication::processEvents();

    ASSERT_EQ(seen.size(), 1u) << "the picture was not read, or read more than once";
    EXPECT_EQ(seen[0], std::optional(Qt::WaitCursor));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    if (c.FileLoads) {
        EXPECT_TRUE(recorder.messages.isEmpty()) << recorder.messages.join('\n').toStdString();
        EXPECT_EQ(form->pictureBox->Image().convertToFormat(QImage::Format_RGB32), GradientPicture());
    } else {
        ASSERT_EQ(recorder.messages.size(), 1);
        EXPECT_EQ(recorder.busyCursorAtMessage, std::vector<bool>{false});
    }
}

void PasteFile(MainWindow &form, const QString &file, std::vector<std::optional<Qt::CursorShape>> &)
{
    QGuiApplication::clipboard()->setMimeData(FileUrl(file));
    form.pasteButton->click();
}

void DropFile(MainWindow &form, const QString &file, std::vector<std::optional<Qt::CursorShape>> &)
{
    const std::unique_ptr<QMimeData> data(FileUrl(file));
    DragAndDrop(form, data.get(), form.pictureBox->geometry().center());
}

void NameAtStart(MainWindow &form, const QString &file, std::vector<std::optional<Qt::CursorShape>> &)
{
    form.OpenPictureFile(file);
}

void PasteData(MainWindow &form, const QString &, std::vector<std::optional<Qt::CursorShape>> &seen)
{
    QGuiApplication::clipboard()->setMimeData(new WatchedPictureData(seen));
    // The system's clipboard may read the picture itself, to offer it to
    // other programs (Windows' does as it is set); only the window's own
    // reading counts.
    QCoreApplication::processEvents();
    seen.clear();
    form.pasteButton->click();
}

void DropData(MainWindow &form, const QString &, std::vector<std::optional<Qt::CursorShape>> &seen)
{
    WatchedPictureData data(seen);
    DragAndDrop(form, &data, form.pictureBox->geometry().center());
}

INSTANTIATE_TEST_SUITE_P(
    EveryWayIn, BusyCursor,
    ::testing::Values(BusyCase{"PastedFile", true, &PasteFile}, BusyCase{"PastedFileUnreadable", false, &PasteFile},
                      BusyCase{"DroppedFile", true, &DropFile}, BusyCase{"DroppedFileUnreadable", false, &DropFile},
                      BusyCase{"NamedAtStart", true, &NameAtStart},
                      BusyCase{"NamedAtStartUnreadable", false, &NameAtStart}, BusyCase{"PastedData", true, &PasteData},
                      BusyCase{"DroppedData", true, &DropData}),
    test::CaseName);

} // namespace
} // namespace veldrake::test
