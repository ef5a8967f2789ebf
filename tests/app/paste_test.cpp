// "Paste image =>": a picture on the clipboard, a copied picture file, and
// everything else the clipboard may hold.

#include "arriving_pictures.h"
#include "support/named_cases.h"
#include "window_fixture.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QList>
#include <QMimeData>
#include <QSize>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

#include <functional>
#include <string>

namespace veldrake::test {
namespace {

using test::PrintTo;

// Each row of the table below puts one kind of content on the clipboard, clicks the paste button
// and checks one of two outcomes: the gradient picture is shown with no message, or a single
// message appears and the shown picture stays. State read before the click is compared with state
// after it, which also proves that a paste leaves the texture and the redraw count alone. The
// separate test at the end generates before and after a paste, to show that the pasted picture
// reaches the texture only at the next Generate.
struct PasteCase {
    const char *Name;
    // Fills the clipboard, given a folder for files.
    std::function<QMimeData *(const QTemporaryDir &)> Clipboard;
    bool PicturePasted;       // else: a message and pictureBox unchanged
    // Read only when PicturePasted is false; a row that succeeds is checked for having no message
    // at all.
    const char *MessageNames; // a text the message must contain, if any
};

class Paste : public WindowTest, public ::testing::WithParamInterface<PasteCase> {
protected:
    // The clipboard belongs to the application and outlives the fixture, so content left here
    // would be met by the next test.
    void TearDown() override { QGuiApplication::clipboard()->clear(); }
    // Each row has a fresh folder, so "gone.png" cannot exist there, and files written by a row
    // last until its checks are done.
    QTemporaryDir dir;
};

TEST_P(Paste, TakesAPictureOrTellsTheBuilderAndKeepsTheShownOne)
{
    const PasteCase &c = GetParam();
    ASSERT_TRUE(dir.isValid());
    // The clipboard takes ownership of the data, which is why the rows allocate with new and
    // nothing here deletes it.
    QGuiApplication::clipboard()->setMimeData(c.Clipboard(dir));
    const QImage sample = form->pictureBox->Image();
    const auto texture = form->textureBox->Image();
    const int redraws = form->RedrawCount();

    form->pasteButton->click();

    if (c.PicturePasted) {
        EXPECT_TRUE(recorder.messages.isEmpty()) << recorder.messages.join('\n').toStdString();
        // QImage's == also compares the pixel format, so the picture is brought to RGB32 before
        // its pixels are compared.
        EXPECT_EQ(form->pictureBox->Image().convertToFormat(QImage::Format_RGB32), GradientPicture());
        // The box follows the picture: 90 x 70 after a paste, against the 400 x 300 it keeps when
        // the paste fails.
        EXPECT_EQ(form->pictureBox->size(), QSize(90, 70));
    } else {
        // An ASSERT, since messages[0] below must not be read from an empty list.
        ASSERT_EQ(recorder.messages.size(), 1);
        EXPECT_TRUE(recorder.messages[0].contains(QString::fromUtf8(c.MessageNames)))
            << recorder.messages[0].toStdString();
        EXPECT_EQ(form->pictureBox->Image(), sample);
        EXPECT_EQ(form->pictureBox->size(), QSize(400, 300));
    }
    // Pasting changes the picture only; the relief waits for a Generate.
    EXPECT_EQ(recorder.endCount, 0);
    EXPECT_EQ(form->textureBox->Image(), texture);
    EXPECT_EQ(form->RedrawCount(), redraws);
    EXPECT_EQ(state.Model.LastIndex, 63);
}

INSTANTIATE_TEST_SUITE_P(
    ClipboardContents, Paste,
    ::testing::Values(
        PasteCase{"Picture",
                  [](const QTemporaryDir &) {
                      auto *data = new QMimeData;
                      data->setImageData(GradientPicture());
                      return data;
                  },
                  true, ""},
        PasteCase{"CopiedPngFile",
                  [](const QTemporaryDir &dir) {
                      const QString path = dir.filePath(QStringLiteral("relief.png"));
                      GradientPicture().save(path, "PNG");
                      return FileUrl(path);
                  },
                  true, ""},
        PasteCase{"CopiedBrokenFile",
                  [](const QTemporaryDir &dir) {
                      const QString path = dir.filePath(QStringLiteral("broken.png"));
                      // The content opens with the PNG signature and goes on as plain text, so it
                      // looks like a PNG but cannot be decoded.
                      QFile file(path);
                      if (file.open(QIODevice::WriteOnly))
                          file.write("\x89PNG\r\n\x1a\n not really a picture");
                      return FileUrl(path);
                  },
                  false, "broken.png"},
        PasteCase{"CopiedFileThatIsGone",
                  [](const QTemporaryDir &dir) { return FileUrl(dir.filePath(QStringLiteral("gone.png"))); }, false,
                  "gone.png"},
        PasteCase{"DamagedPicture", [](const QTemporaryDir &) -> QMimeData * { return new DamagedPictureData; }, false,
                  "picture on the clipboard cannot be read"},
        PasteCase{"Text",
                  [](const QTemporaryDir &) {
                      auto *data = new QMimeData;
                      data->setText(QStringLiteral("a relief"));
                      return data;
                  },
                  false, "no picture"},
        PasteCase{"WebAddress",
                  [](const QTemporaryDir &) {
                      auto *data = new QMimeData;
                      // The address ends in .png, yet the message expected is the one plain text
                      // gets, not one naming the file.
                      data->setUrls({QUrl(QStringLiteral("https://example.org/relief.png"))});
                      return data;
                  },
                  false, "no picture"},
        PasteCase{"Nothing", [](const QTemporaryDir &) { return new QMimeData; }, false, "no picture"}),
    test::CaseName);

using PasteThenGenerate = WindowTest;

TEST_F(PasteThenGenerate, TheNextGenerateSamplesThePastedPicture)
{
    form->generate64Button->click();
    const QImage sampleTexture = form->textureBox->Image();
    auto *data = new QMimeData;
    data->setImageData(GradientPicture());
    QGuiApplication::clipboard()->setMimeData(data);

    // The first Generate has brought the results into view; click() presses an enabled button even
    // when it is covered.
    form->pasteButton->click();
    EXPECT_EQ(form->textureBox->Image(), sampleTexture);

    // The same size as before, because a texture of another size would differ whatever picture it
    // came from.
    form->generate64Button->click();
    EXPECT_NE(form->textureBox->Image(), sampleTexture);
    // Pasted pixel (0, 0) is black: cell (1, 1) samples it.
    EXPECT_EQ(state.Model.HeightGrid(1, 1), 0);
    // This fixture lacks the TearDown of Paste, so the test empties the clipboard itself. A failed
    // EXPECT still reaches this line; a failed ASSERT would return before it.
    QGuiApplication::clipboard()->clear();
}

} // namespace
} // namespace veldrake::test
