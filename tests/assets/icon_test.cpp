// The application icon: the icon file the window shows, written image by
// image in the old 16- and 2-colour depths that Qt's writer does not produce
// and in 32-bit images with alpha, and the PNG copies for the desktop.

#include "support/named_cases.h"
#include "tools/assets/asset_catalogue.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSize>
#include <QString>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#ifndef VELDRAKE_ASSETS_DIR
#error "VELDRAKE_ASSETS_DIR must name the source tree's assets folder"
#endif

namespace {

using veldrake::assets::IconStorage;
using veldrake::assets::kIconFileImages;
using veldrake::assets::kSixteenColours;
using veldrake::assets::kTwoColours;
using veldrake::test::PrintTo;

constexpr const char *kIconPath = ":/assets/veldrake.ico";
constexpr int kImageCount = static_cast<int>(kIconFileImages.size());

constexpr QRgb kCyan = kSixteenColours[veldrake::assets::kCyanIndex];
constexpr QRgb kGrey = kSixteenColours[veldrake::assets::kGreyIndex];
constexpr QRgb kWhite = kSixteenColours[veldrake::assets::kWhiteIndex];
constexpr QRgb kBlack = kSixteenColours[veldrake::assets::kBlackIndex];

[[nodiscard]] QByteArray IconBytes()
{
    QFile file(QString::fromLatin1(kIconPath));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << kIconPath << " is missing from the resources";
    return file.readAll();
}

[[nodiscard]] unsigned U8(const QByteArray &bytes, qsizetype at)
{
    return static_cast<unsigned char>(bytes.at(at));
}
[[nodiscard]] unsigned U16(const QByteArray &bytes, qsizetype at)
{
    return U8(bytes, at) | U8(bytes, at + 1) << 8;
}
[[nodiscard]] std::uint32_t U32(const QByteArray &bytes, qsizetype at)
{
    return U16(bytes, at) | static_cast<std::uint32_t>(U16(bytes, at + 2)) << 16;
}

[[nodiscard]] int RowBytes(int width, int bitsPerPixel)
{
    return (width * bitsPerPixel + 31) / 32 * 4;
}

struct IconCase {
    const char *Name;
    int Index; // place in the icon file
    int Size;
    int BitsPerPixel;
};

// The pixel images, kept in the file's first three places for readers that
// take the first image that fits.
constexpr std::array<IconCase, 3> kIconImages{{
    {"SixteenColours32", 0, 32, 4},
    {"SixteenColours16", 1, 16, 4},
    {"TwoColours32", 2, 32, 1},
}};

[[nodiscard]] QImage ReadIconImage(int index)
{
    QImageReader reader(QString::fromLatin1(kIconPath), "ico");
    EXPECT_EQ(reader.imageCount(), kImageCount) << reader.errorString().toStdString();
    EXPECT_TRUE(reader.jumpToImage(index));
    QImage image = reader.read();
    EXPECT_FALSE(image.isNull()) << reader.errorString().toStdString();
    return image.convertToFormat(QImage::Format_ARGB32);
}

TEST(IconFile, IsAnIconDirectoryOfItsImagesStoredAfterItWithoutOverlap)
{
    const QByteArray bytes = IconBytes();
    ASSERT_GE(bytes.size(), 6 + kImageCount * 16);
    EXPECT_EQ(U16(bytes, 0), 0u);
    EXPECT_EQ(U16(bytes, 2), 1u) << "type 1 is an icon, 2 a cursor";
    ASSERT_EQ(U16(bytes, 4), static_cast<unsigned>(kImageCount));
    std::uint32_t end = 6 + kImageCount * 16;
    for (int i = 0; i < kImageCount; ++i) {
        const qsizetype entry = 6 + 16 * i;
        const std::uint32_t length = U32(bytes, entry + 8);
        const std::uint32_t offset = U32(bytes, entry + 12);
        EXPECT_GE(offset, end) << "image " << i;
        end = offset + length;
    }
    EXPECT_LE(end, static_cast<std::uint32_t>(bytes.size()));
}

class IconImage : public ::testing::TestWithParam<IconCase> { };

TEST_P(IconImage, DirectoryEntryAndBitmapHeaderGiveItsSizeAndDepth)
{
    const IconCase c = GetParam();
    const QByteArray bytes = IconBytes();
    ASSERT_GE(bytes.size(), 6 + kImageCount * 16);
    const qsizetype entry = 6 + 16 * c.Index;
    const unsigned colours = 1u << c.BitsPerPixel;
    EXPECT_EQ(U8(bytes, entry), static_cast<unsigned>(c.Size));
    EXPECT_EQ(U8(bytes, entry + 1), static_cast<unsigned>(c.Size));
    EXPECT_EQ(U8(bytes, entry + 2), colours);
    EXPECT_EQ(U8(bytes, entry + 3), 0u);
    EXPECT_EQ(U16(bytes, entry + 4), 1u);
    EXPECT_EQ(U16(bytes, entry + 6), static_cast<unsigned>(c.BitsPerPixel));
    const std::uint32_t length = U32(bytes, entry + 8);
    const std::uint32_t at = U32(bytes, entry + 12);
    ASSERT_LE(static_cast<qsizetype>(at) + length, bytes.size());

    // The bitmap: header, palette, colour rows, then the AND mask; the
    // header's height counts both bitmaps.
    EXPECT_EQ(U32(bytes, at), 40u);
    EXPECT_EQ(U32(bytes, at + 4), static_cast<std::uint32_t>(c.Size));
    EXPECT_EQ(U32(bytes, at + 8), static_cast<std::uint32_t>(2 * c.Size));
    EXPECT_EQ(U16(bytes, at + 12), 1u);
    EXPECT_EQ(U16(bytes, at + 14), static_cast<unsigned>(c.BitsPerPixel));
    EXPECT_EQ(U32(bytes, at + 16), 0u) << "uncompressed";
    const std::uint32_t used = U32(bytes, at + 32);
    EXPECT_TRUE(used == 0 || used == colours) << used << " palette entries";
    const std::uint32_t expected = 40 + 4 * colours
        + static_cast<std::uint32_t>((RowBytes(c.Size, c.BitsPerPixel) + RowBytes(c.Size, 1)) * c.Size);
    EXPECT_EQ(length, expected);

    for (unsigned i = 0; i < colours; ++i) {
        const qsizetype quad = at + 40 + 4 * i;
        const QRgb colour = qRgb(static_cast<int>(U8(bytes, quad + 2)), static_cast<int>(U8(bytes, quad + 1)),
                                 static_cast<int>(U8(bytes, quad)));
        const QRgb want = c.BitsPerPixel == 4 ? kSixteenColours[i] : kTwoColours[i];
        EXPECT_EQ(colour, want) << "palette entry " << i;
    }
}

// Qt's reader finds the image, sees through it where the mask says so, and
// shows only palette colours elsewhere.
TEST_P(IconImage, LoadsInQtWithClearCornersAndOnlyItsPaletteColours)
{
    const IconCase c = GetParam();
    const QImage image = ReadIconImage(c.Index);
    ASSERT_EQ(image.size(), QSize(c.Size, c.Size));
    int clear = 0;
    int opaque = 0;
    for (int y = 0; y < c.Size; ++y) {
        for (int x = 0; x < c.Size; ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qAlpha(pixel) == 0) {
                ++clear;
                continue;
            }
            ++opaque;
            ASSERT_EQ(qAlpha(pixel), 255) << "at (" << x << ", " << y << ")";
            if (c.BitsPerPixel == 1) {
                ASSERT_TRUE(pixel == kBlack || pixel == kWhite) << "at (" << x << ", " << y << ")";
            } else {
                ASSERT_NE(std::find(kSixteenColours.begin(), kSixteenColours.end(), pixel), kSixteenColours.end())
                    << "at (" << x << ", " << y << ")";
            }
        }
    }
    for (const auto &[x, y] :
         {std::pair{0, 0}, std::pair{c.Size - 1, 0}, std::pair{0, c.Size - 1}, std::pair{c.Size - 1, c.Size - 1}}) {
        EXPECT_EQ(qAlpha(image.pixel(x, y)), 0) << "corner (" << x << ", " << y << ")";
    }
    // A window, not a speck: it covers a good part of the square.
    EXPECT_GT(opaque, c.Size * c.Size / 3);
    EXPECT_GT(clear, 0);
}

INSTANTIATE_TEST_SUITE_P(Images, IconImage, ::testing::ValuesIn(kIconImages), veldrake::test::CaseName);

struct Centroid {
    double x = 0;
    double y = 0;
    int count = 0;
};

[[nodiscard]] Centroid CentroidOf(const QImage &image, QRgb colour)
{
    Centroid c;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == colour) {
                c.x += x;
                c.y += y;
                ++c.count;
            }
        }
    }
    if (c.count > 0) {
        c.x /= c.count;
        c.y /= c.count;
    }
    return c;
}

// The picture the right way up: the cyan title bar above the window's white
// body, the grey shadow cast to its lower right. Only pixels of exactly those
// colours count, so the smoothed edges of the large images do not blur it.
void ExpectUprightWindowWithShadow(const QImage &image)
{
    const Centroid title = CentroidOf(image, kCyan);
    const Centroid body = CentroidOf(image, kWhite);
    const Centroid shadow = CentroidOf(image, kGrey);
    ASSERT_GT(title.count, 0);
    ASSERT_GT(body.count, title.count);
    ASSERT_GT(shadow.count, 0);
    EXPECT_LT(title.y, body.y);
    EXPECT_GT(shadow.x, body.x);
    EXPECT_GT(shadow.y, body.y);
}

class ColourIconImage : public ::testing::TestWithParam<IconCase> { };

TEST_P(ColourIconImage, ShowsTheTitleBarOnTopAndTheShadowToTheLowerRight)
{
    const IconCase c = GetParam();
    const QImage image = ReadIconImage(c.Index);
    ASSERT_EQ(image.size(), QSize(c.Size, c.Size));
    ExpectUprightWindowWithShadow(image);
}

INSTANTIATE_TEST_SUITE_P(Images, ColourIconImage, ::testing::Values(kIconImages[0], kIconImages[1]),
                         veldrake::test::CaseName);

// The desktop's PNG copies show the same pixels as the window's icon.
struct DesktopCopy {
    const char *Name;
    const char *Path;
    int IcoIndex;
};

class DesktopIcon : public ::testing::TestWithParam<DesktopCopy> { };

TEST_P(DesktopIcon, MatchesTheIconFileImagePixelForPixel)
{
    const DesktopCopy c = GetParam();
    const QImage ico = ReadIconImage(c.IcoIndex);
    const QImage png = QImage(QString::fromLatin1(c.Path)).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(png.isNull()) << c.Path << " is missing from the resources";
    ASSERT_EQ(png.size(), ico.size());
    for (int y = 0; y < png.height(); ++y) {
        for (int x = 0; x < png.width(); ++x) {
            const QRgb a = png.pixel(x, y);
            const QRgb b = ico.pixel(x, y);
            if (qAlpha(a) == 0 && qAlpha(b) == 0) {
                continue;
            }
            ASSERT_EQ(a, b) << "at (" << x << ", " << y << ")";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Copies, DesktopIcon,
                         ::testing::Values(DesktopCopy{"Png32", ":/assets/icon-32.png", 0},
                                           DesktopCopy{"Png16", ":/assets/icon-16.png", 1}),
                         veldrake::test::CaseName);

// ---------------------------------------------------------------------------
// Smooth images: the 32-bit images of the icon file and the desktop's icons
// at the theme sizes that have no pixel image.

// Where the window ends on the 32-pixel grid: its top right corner lies at
// column 29, its foot at row 25, its left edge runs from (3, 25) up to
// (10, 5). The 16-pixel grid's window ends at column 14 and row 13.
[[nodiscard]] double FrameRightOnGrid(int size)
{
    return size <= 16 ? 14.0 : 29.0 * size / 32;
}
[[nodiscard]] double FrameFootOnGrid(int size)
{
    return size <= 16 ? 13.0 : 25.0 * size / 32;
}

// Right of the window and below it nothing but the shadow lies over the
// desktop, so every pixel there that is not clear shows exactly the shadow's
// grey, however little of it the shadow covers: a colour taken back from
// premultiplied alpha with rounding errors shows here first. One pixel is
// left beside the window for the rounding of its measures to whole pixels.
void ExpectOnlyTheShadowBeyondTheWindow(const QImage &image)
{
    const int size = image.width();
    const int right = static_cast<int>(std::ceil(FrameRightOnGrid(size))) + 1;
    const int foot = static_cast<int>(std::ceil(FrameFootOnGrid(size))) + 1;
    int shadowed = 0;
    int partly = 0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const QRgb pixel = image.pixel(x, y);
            if ((x < right && y < foot) || qAlpha(pixel) == 0) {
                continue;
            }
            ++shadowed;
            partly += qAlpha(pixel) < 255 ? 1 : 0;
            ASSERT_EQ(qRgb(qRed(pixel), qGreen(pixel), qBlue(pixel)), kGrey)
                << "expected the shadow's grey but got #" << std::hex << pixel << std::dec << " at (" << x << ", " << y
                << ")";
        }
    }
    EXPECT_GT(shadowed, 0) << "no shadow right of or below the window";
    EXPECT_GT(partly, 0) << "the shadow's edges are not smoothed";
}

// Along the window's slanted left edge, below the title bar, a smooth drawing
// blends from clear to the outline within the one or two pixels the edge
// crosses in a row, in the greys between the outline's black and the body's
// white, and the edge moves left in every row down the slant. A picture
// blown up from a smaller one blurs it over more pixels, or repeats rows.
void ExpectSharpSmoothedLeftEdge(const QImage &image)
{
    const int size = image.width();
    const double scale = size / 32.0;
    int smoothedRows = 0;
    double clearAbove = size;
    for (int y = static_cast<int>(std::ceil(12 * scale)); y < static_cast<int>(22 * scale); ++y) {
        int x = 0;
        while (x < size && qAlpha(image.pixel(x, y)) == 0) {
            ++x;
        }
        double clear = x;
        int blended = 0;
        while (x < size && qAlpha(image.pixel(x, y)) < 255) {
            const QRgb pixel = image.pixel(x, y);
            ASSERT_TRUE(qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel))
                << "expected a grey but got #" << std::hex << pixel << std::dec << " at (" << x << ", " << y << ")";
            clear += 1 - qAlpha(pixel) / 255.0;
            ++blended;
            ++x;
        }
        ASSERT_LT(x, size) << "row " << y << " never reaches the window";
        EXPECT_LE(blended, 2) << "row " << y;
        EXPECT_LT(clear, clearAbove) << "the edge stands still from row " << y - 1 << " to row " << y;
        clearAbove = clear;
        smoothedRows += blended > 0 ? 1 : 0;
    }
    EXPECT_GT(smoothedRows, 0) << "the slanted edge is not smoothed at all";
}

[[nodiscard]] QByteArray Slice(const QByteArray &bytes, std::uint32_t at, std::uint32_t length)
{
    return bytes.mid(static_cast<qsizetype>(at), static_cast<qsizetype>(length));
}

// The colours a 32-bit icon bitmap stores, straight from its bytes, with the
// AND mask checked against them: set exactly where the picture is clear.
[[nodiscard]] QImage DecodeTrueColourBitmap(const QByteArray &bitmap, int size)
{
    const int maskRow = RowBytes(size, 1);
    const qsizetype maskAt = 40 + qsizetype{4} * size * size;
    QImage picture(size, size, QImage::Format_ARGB32);
    if (bitmap.size() < maskAt + qsizetype{maskRow} * size) {
        ADD_FAILURE() << "the bitmap holds " << bitmap.size() << " bytes";
        return {};
    }
    for (int y = 0; y < size; ++y) {
        const qsizetype rowAt = 40 + qsizetype{4} * size * (size - 1 - y);
        const qsizetype maskRowAt = maskAt + qsizetype{maskRow} * (size - 1 - y);
        for (int x = 0; x < size; ++x) {
            const qsizetype at = rowAt + 4 * x;
            const QRgb pixel = qRgba(static_cast<int>(U8(bitmap, at + 2)), static_cast<int>(U8(bitmap, at + 1)),
                                     static_cast<int>(U8(bitmap, at)), static_cast<int>(U8(bitmap, at + 3)));
            picture.setPixel(x, y, pixel);
            const bool masked = (U8(bitmap, maskRowAt + x / 8) & (0x80u >> (x % 8))) != 0;
            EXPECT_EQ(masked, qAlpha(pixel) == 0) << "mask bit at (" << x << ", " << y << ")";
        }
    }
    return picture;
}

struct TrueColourCase {
    const char *Name;
    int Index; // place in the icon file
    int Size;
    bool Png; // stored as a whole PNG file
};

constexpr std::array<TrueColourCase, 4> kTrueColourImages{{
    {"Smooth16", 3, 16, false},
    {"Smooth32", 4, 32, false},
    {"Smooth48", 5, 48, false},
    {"Smooth256AsPng", 6, 256, true},
}};

class TrueColourIconImage : public ::testing::TestWithParam<TrueColourCase> {
protected:
    // The image as stored, its colours read from the file's own bytes.
    [[nodiscard]] static QImage StoredPicture(const TrueColourCase &c)
    {
        const QByteArray bytes = IconBytes();
        if (bytes.size() < 6 + kImageCount * 16) {
            ADD_FAILURE() << "the icon file holds " << bytes.size() << " bytes";
            return {};
        }
        const qsizetype entry = 6 + 16 * c.Index;
        const QByteArray data = Slice(bytes, U32(bytes, entry + 12), U32(bytes, entry + 8));
        if (c.Png) {
            return QImage::fromData(data, "PNG").convertToFormat(QImage::Format_ARGB32);
        }
        return DecodeTrueColourBitmap(data, c.Size);
    }
};

TEST_P(TrueColourIconImage, DirectoryEntryAndHeaderGiveItsSizeAndThirtyTwoBits)
{
    const TrueColourCase c = GetParam();
    const QByteArray bytes = IconBytes();
    ASSERT_GE(bytes.size(), 6 + kImageCount * 16);
    const qsizetype entry = 6 + 16 * c.Index;
    // A side of 256 does not fit the entry's byte and is written as 0.
    EXPECT_EQ(U8(bytes, entry), static_cast<unsigned>(c.Size % 256));
    EXPECT_EQ(U8(bytes, entry + 1), static_cast<unsigned>(c.Size % 256));
    EXPECT_EQ(U8(bytes, entry + 2), 0u) << "no palette";
    EXPECT_EQ(U16(bytes, entry + 4), 1u);
    EXPECT_EQ(U16(bytes, entry + 6), 32u);
    const std::uint32_t length = U32(bytes, entry + 8);
    const std::uint32_t at = U32(bytes, entry + 12);
    ASSERT_LE(static_cast<qsizetype>(at) + length, bytes.size());
    const QByteArray data = Slice(bytes, at, length);
    if (c.Png) {
        EXPECT_TRUE(data.startsWith("\x89PNG\r\n\x1a\n")) << "a PNG file's signature";
        return;
    }
    EXPECT_EQ(U32(data, 0), 40u);
    EXPECT_EQ(U32(data, 4), static_cast<std::uint32_t>(c.Size));
    EXPECT_EQ(U32(data, 8), static_cast<std::uint32_t>(2 * c.Size)) << "colours and mask together";
    EXPECT_EQ(U16(data, 12), 1u);
    EXPECT_EQ(U16(data, 14), 32u);
    EXPECT_EQ(U32(data, 16), 0u) << "uncompressed";
    EXPECT_EQ(length, static_cast<std::uint32_t>(40 + (4 * c.Size + RowBytes(c.Size, 1)) * c.Size));
}

TEST_P(TrueColourIconImage, StoresASmoothPictureOfTheWindowAtItsSize)
{
    const TrueColourCase c = GetParam();
    const QImage picture = StoredPicture(c);
    ASSERT_EQ(picture.size(), QSize(c.Size, c.Size));
    ExpectUprightWindowWithShadow(picture);
    ExpectOnlyTheShadowBeyondTheWindow(picture);
    ExpectSharpSmoothedLeftEdge(picture);
}

// Qt's reader finds the same picture; it hands it over premultiplied, so
// both are compared that way.
TEST_P(TrueColourIconImage, LoadsInQtAsTheStoredPicture)
{
    const TrueColourCase c = GetParam();
    const QImage stored = StoredPicture(c).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage loaded = ReadIconImage(c.Index).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    ASSERT_EQ(loaded.size(), QSize(c.Size, c.Size));
    ASSERT_EQ(stored.size(), loaded.size());
    for (int y = 0; y < c.Size; ++y) {
        for (int x = 0; x < c.Size; ++x) {
            ASSERT_EQ(loaded.pixel(x, y), stored.pixel(x, y)) << "at (" << x << ", " << y << ")";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Images, TrueColourIconImage, ::testing::ValuesIn(kTrueColourImages), veldrake::test::CaseName);

// ---------------------------------------------------------------------------
// The desktop's icons, one PNG per size of the icon theme, as installed.

[[nodiscard]] QImage DesktopIconAt(int size)
{
    const QString path = QStringLiteral(VELDRAKE_ASSETS_DIR "/")
        + QString::fromStdString(veldrake::assets::DesktopIconName(size));
    const QImage icon(path);
    EXPECT_FALSE(icon.isNull()) << path.toStdString() << " is missing or unreadable";
    return icon.convertToFormat(QImage::Format_ARGB32);
}

[[nodiscard]] std::string SizeName(const ::testing::TestParamInfo<int> &info)
{
    return "Size" + std::to_string(info.param);
}

class DesktopIconSize : public ::testing::TestWithParam<int> { };

TEST_P(DesktopIconSize, ShowsTheWindowOnAClearSquareOfItsSize)
{
    const int size = GetParam();
    const QImage icon = DesktopIconAt(size);
    ASSERT_EQ(icon.size(), QSize(size, size));
    for (const auto &[x, y] :
         {std::pair{0, 0}, std::pair{size - 1, 0}, std::pair{0, size - 1}, std::pair{size - 1, size - 1}}) {
        EXPECT_EQ(qAlpha(icon.pixel(x, y)), 0) << "corner (" << x << ", " << y << ")";
    }
    int opaque = 0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            opaque += qAlpha(icon.pixel(x, y)) == 255 ? 1 : 0;
        }
    }
    EXPECT_GT(opaque, size * size / 3);
    ExpectUprightWindowWithShadow(icon);
}

INSTANTIATE_TEST_SUITE_P(ThemeSizes, DesktopIconSize, ::testing::Values(16, 22, 24, 32, 48, 64, 128, 256), SizeName);

// The sizes without a pixel image are drawn smooth at their own size.
class SmoothDesktopIcon : public ::testing::TestWithParam<int> { };

TEST_P(SmoothDesktopIcon, IsDrawnAtItsSizeWithOnlyTheShadowBeyondTheWindow)
{
    const int size = GetParam();
    const QImage icon = DesktopIconAt(size);
    ASSERT_EQ(icon.size(), QSize(size, size));
    ExpectOnlyTheShadowBeyondTheWindow(icon);
    ExpectSharpSmoothedLeftEdge(icon);
}

INSTANTIATE_TEST_SUITE_P(ThemeSizes, SmoothDesktopIcon, ::testing::Values(22, 24, 48, 64, 128, 256), SizeName);

// At multiples of the 32-pixel grid no measure is rounded, so the left edge
// lies where the geometry puts it: in every row, the clear area before the
// outline's first solid pixel is the distance of the edge from the picture's
// left side at the row's middle, to within what 8-bit coverage can show.
// Blown up from a smaller picture, the edge would step by whole pixels.
class GridMultipleDesktopIcon : public ::testing::TestWithParam<int> { };

TEST_P(GridMultipleDesktopIcon, LeftEdgeLiesOnTheWindowsSlant)
{
    const int size = GetParam();
    const QImage icon = DesktopIconAt(size);
    ASSERT_EQ(icon.size(), QSize(size, size));
    const double scale = size / 32.0;
    const auto edgeAt = [scale](double y) { return scale * (3 + 7 * (25 - y / scale) / 20); };
    for (int y = static_cast<int>(6 * scale); y < static_cast<int>(24 * scale); ++y) {
        double clear = 0;
        int x = 0;
        while (x < size && qAlpha(icon.pixel(x, y)) < 255) {
            clear += 1 - qAlpha(icon.pixel(x, y)) / 255.0;
            ++x;
        }
        EXPECT_NEAR(clear, edgeAt(y + 0.5), 0.1) << "row " << y;
    }
}

INSTANTIATE_TEST_SUITE_P(ThemeSizes, GridMultipleDesktopIcon, ::testing::Values(64, 128, 256), SizeName);

// Drawn smooth, the larger icons match the 32-pixel image only away from
// edges: wherever a 32-pixel pixel and all its neighbours share a colour,
// the middle of its block in the larger icon has that colour too.
class LargeDesktopIcon : public ::testing::TestWithParam<int> { };

TEST_P(LargeDesktopIcon, IsTheSamePictureAsTheIconFileAtAMultipleOfItsSize)
{
    const int size = GetParam();
    const int factor = size / 32;
    const QImage small = ReadIconImage(0);
    const QImage large = DesktopIconAt(size);
    ASSERT_EQ(large.size(), QSize(size, size));
    ASSERT_EQ(small.size(), QSize(32, 32));
    int compared = 0;
    for (int y = 1; y < 31; ++y) {
        for (int x = 1; x < 31; ++x) {
            const QRgb colour = small.pixel(x, y);
            bool uniform = true;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    uniform = uniform && small.pixel(x + dx, y + dy) == colour;
                }
            }
            if (!uniform) {
                continue;
            }
            ++compared;
            const QRgb big = large.pixel(factor * x + factor / 2, factor * y + factor / 2);
            if (qAlpha(colour) == 0) {
                EXPECT_EQ(qAlpha(big), 0) << "at (" << x << ", " << y << ")";
            } else {
                EXPECT_EQ(big, colour) << "at (" << x << ", " << y << ")";
            }
        }
    }
    EXPECT_GT(compared, 300);
}

INSTANTIATE_TEST_SUITE_P(ThemeSizes, LargeDesktopIcon, ::testing::Values(64, 128, 256), SizeName);

} // namespace
