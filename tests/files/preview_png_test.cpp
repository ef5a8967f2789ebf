// The preview file: a 1-bit palette PNG of exactly the preview's two
// colours that reads back pixel for pixel, and any other picture still
// written losslessly.

#include "files/texture_file.h"
#include "model/model_state.h"
#include "preview/wireframe.h"

#include "support/image_checks.h"
#include "support/image_files.h"
#include "support/named_cases.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>
#include <QRgb>
#include <QSize>

#include <cstdint>
#include <functional>
#include <vector>

namespace veldrake::test {
namespace {

using test::PrintTo;

// What the PNG says of its pixels: bit depth, colour type (3: palette,
// 2: RGB) and the palette's colours, read from its chunks.
struct PngLayout {
    int BitDepth = 0;
    int ColourType = 0;
    std::vector<QRgb> Palette;
};

PngLayout LayoutOf(const QByteArray &png)
{
    PngLayout layout;
    const auto byte = [&png](qsizetype at) { return static_cast<std::uint8_t>(png[at]); };
    for (qsizetype at = 8; at + 8 <= png.size();) {
        const qsizetype length = (qsizetype{byte(at)} << 24) | (byte(at + 1) << 16) | (byte(at + 2) << 8)
            | byte(at + 3);
        const QByteArray kind = png.mid(at + 4, 4);
        const qsizetype data = at + 8;
        if (kind == "IHDR") {
            layout.BitDepth = byte(data + 8);
            layout.ColourType = byte(data + 9);
        } else if (kind == "PLTE") {
            for (qsizetype i = 0; i + 3 <= length; i += 3)
                layout.Palette.push_back(qRgb(byte(data + i), byte(data + i + 1), byte(data + i + 2)));
        }
        at = data + length + 4; // past the data and the check sum
    }
    return layout;
}

QImage Decoded(const QByteArray &png)
{
    QImage image;
    EXPECT_TRUE(image.loadFromData(png, "PNG")) << "the file does not read as a PNG";
    return image;
}

const QRgb kGround = ToQRgb(kPreviewBackground), kLines = ToQRgb(kPreviewLines);

// Pictures of the preview's two colours: real previews at the size of the
// window's, and small ones whose rows end inside a byte of bits.
struct PreviewCase {
    const char *Name;
    std::function<QImage()> Make;
};

QImage Checkered(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, (x * 3 + y) % 5 < 2 ? kLines : kGround);
    return image;
}

class PreviewPngTest : public testing::TestWithParam<PreviewCase> { };

TEST_P(PreviewPngTest, IsAOneBitPaletteOfTheTwoColoursThatReadsBackTheSame)
{
    const QImage preview = GetParam().Make();
    const QByteArray png = EncodePreviewPng(preview);
    const PngLayout layout = LayoutOf(png);
    EXPECT_EQ(layout.BitDepth, 1);
    EXPECT_EQ(layout.ColourType, 3);
    EXPECT_EQ(layout.Palette, (std::vector<QRgb>{kGround, kLines}));
    EXPECT_TRUE(SamePixels(preview, Decoded(png)));
}

INSTANTIATE_TEST_SUITE_P(
    Previews, PreviewPngTest,
    testing::Values(PreviewCase{"Preset64", [] { return ExpectedPreview(VariedPicture(150, 100), 64, false, {}, {}); }},
                    PreviewCase{"Preset256TurnedLow",
                                [] { return ExpectedPreview(VariedPicture(150, 100), 256, true, 45, 10); }},
                    PreviewCase{"NineByThree", [] { return Checkered(QSize(9, 3)); }},
                    PreviewCase{"OnePixelOfLine", [] { return Checkered(QSize(1, 1)); }},
                    PreviewCase{"AllGround",
                                [] {
                                    QImage image(QSize(17, 2), QImage::Format_RGB32);
                                    image.fill(kGround);
                                    return image;
                                }}),
    test::CaseName);

// A picture with another colour than the preview's two, or of another
// format, still reads back pixel for pixel.
TEST(PreviewPng, AnyOtherPictureIsWrittenLosslesslyAsWell)
{
    QImage thirdColour = Checkered(QSize(12, 5));
    thirdColour.setPixel(11, 4, qRgb(0, 254, 0));
    const QByteArray png = EncodePreviewPng(thirdColour);
    EXPECT_EQ(LayoutOf(png).ColourType, 2) << "8-bit RGB";
    EXPECT_TRUE(SamePixels(thirdColour, Decoded(png)));

    const QImage indexed = Checkered(QSize(10, 4)).convertToFormat(QImage::Format_Indexed8);
    EXPECT_TRUE(SamePixels(indexed, Decoded(EncodePreviewPng(indexed))));

    EXPECT_TRUE(EncodePreviewPng(QImage()).isEmpty());
}

} // namespace
} // namespace veldrake::test
