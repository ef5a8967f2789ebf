// The application icon: the icon file the window shows, written image by
// image in the old 16- and 2-colour depths that Qt's writer does not produce,
// and the PNG copies for the desktop.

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
#include <cstdint>
#include <ostream>
#include <string>
#include <utility>

namespace {

constexpr const char *kIconPath = ":/assets/veldrake.ico";

// The classic desktop palette the 16-colour images are drawn in.
constexpr std::array<QRgb, 16> kSixteenColours{
    0xff000000, 0xff800000, 0xff008000, 0xff808000, 0xff000080, 0xff800080, 0xff008080, 0xffc0c0c0,
    0xff808080, 0xffff0000, 0xff00ff00, 0xffffff00, 0xff0000ff, 0xffff00ff, 0xff00ffff, 0xffffffff,
};
constexpr QRgb kCyan = 0xff00ffff;
constexpr QRgb kGrey = 0xff808080;
constexpr QRgb kWhite = 0xffffffff;
constexpr QRgb kBlack = 0xff000000;

[[nodiscard]] QByteArray IconBytes() {
    QFile file(QString::fromLatin1(kIconPath));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << kIconPath << " is missing from the resources";
    return file.readAll();
}

[[nodiscard]] unsigned U8(const QByteArray &bytes, qsizetype at) { return static_cast<unsigned char>(bytes.at(at)); }
[[nodiscard]] unsigned U16(const QByteArray &bytes, qsizetype at) { return U8(bytes, at) | U8(bytes, at + 1) << 8; }
[[nodiscard]] std::uint32_t U32(const QByteArray &bytes, qsizetype at) {
    return U16(bytes, at) | static_cast<std::uint32_t>(U16(bytes, at + 2)) << 16;
}

[[nodiscard]] int RowBytes(int width, int bitsPerPixel) { return (width * bitsPerPixel + 31) / 32 * 4; }

struct IconCase {
    const char *name;
    int index; // place in the icon file
    int size;
    int bitsPerPixel;
};

std::ostream &operator<<(std::ostream &out, const IconCase &c) { return out << c.name; }

constexpr std::array<IconCase, 3> kIconImages{{
    {"SixteenColours32", 0, 32, 4},
    {"SixteenColours16", 1, 16, 4},
    {"TwoColours32", 2, 32, 1},
}};

[[nodiscard]] std::string CaseName(const ::testing::TestParamInfo<IconCase> &info) { return info.param.name; }

[[nodiscard]] QImage ReadIconImage(int index) {
    QImageReader reader(QString::fromLatin1(kIconPath), "ico");
    EXPECT_EQ(reader.imageCount(), 3) << reader.errorString().toStdString();
    EXPECT_TRUE(reader.jumpToImage(index));
    QImage image = reader.read();
    EXPECT_FALSE(image.isNull()) << reader.errorString().toStdString();
    return image.convertToFormat(QImage::Format_ARGB32);
}

TEST(IconFile, IsAnIconDirectoryOfThreeImagesStoredAfterItWithoutOverlap) {
    const QByteArray bytes = IconBytes();
    ASSERT_GE(bytes.size(), 6 + 3 * 16);
    EXPECT_EQ(U16(bytes, 0), 0u);
    EXPECT_EQ(U16(bytes, 2), 1u) << "type 1 is an icon, 2 a cursor";
    ASSERT_EQ(U16(bytes, 4), 3u);
    std::uint32_t end = 6 + 3 * 16;
    for (int i = 0; i < 3; ++i) {
        const qsizetype entry = 6 + 16 * i;
        const std::uint32_t length = U32(bytes, entry + 8);
        const std::uint32_t offset = U32(bytes, entry + 12);
        EXPECT_GE(offset, end) << "image " << i;
        end = offset + length;
    }
    EXPECT_LE(end, static_cast<std::uint32_t>(bytes.size()));
}

class IconImage : public ::testing::TestWithParam<IconCase> {};

TEST_P(IconImage, DirectoryEntryAndBitmapHeaderGiveItsSizeAndDepth) {
    const IconCase c = GetParam();
    const QByteArray bytes = IconBytes();
    ASSERT_GE(bytes.size(), 6 + 3 * 16);
    const qsizetype entry = 6 + 16 * c.index;
    const unsigned colours = 1u << c.bitsPerPixel;
    EXPECT_EQ(U8(bytes, entry), static_cast<unsigned>(c.size));
    EXPECT_EQ(U8(bytes, entry + 1), static_cast<unsigned>(c.size));
    EXPECT_EQ(U8(bytes, entry + 2), colours);
    EXPECT_EQ(U8(bytes, entry + 3), 0u);
    EXPECT_EQ(U16(bytes, entry + 4), 1u);
    EXPECT_EQ(U16(bytes, entry + 6), static_cast<unsigned>(c.bitsPerPixel));
    const std::uint32_t length = U32(bytes, entry + 8);
    const std::uint32_t at = U32(bytes, entry + 12);
    ASSERT_LE(static_cast<qsizetype>(at) + length, bytes.size());

    // The bitmap: header, palette, colour rows, then the AND mask; the
    // header's height counts both bitmaps.
    EXPECT_EQ(U32(bytes, at), 40u);
    EXPECT_EQ(U32(bytes, at + 4), static_cast<std::uint32_t>(c.size));
    EXPECT_EQ(U32(bytes, at + 8), static_cast<std::uint32_t>(2 * c.size));
    EXPECT_EQ(U16(bytes, at + 12), 1u);
    EXPECT_EQ(U16(bytes, at + 14), static_cast<unsigned>(c.bitsPerPixel));
    EXPECT_EQ(U32(bytes, at + 16), 0u) << "uncompressed";
    const std::uint32_t used = U32(bytes, at + 32);
    EXPECT_TRUE(used == 0 || used == colours) << used << " palette entries";
    const std::uint32_t expected =
        40 + 4 * colours + static_cast<std::uint32_t>((RowBytes(c.size, c.bitsPerPixel) + RowBytes(c.size, 1)) * c.size);
    EXPECT_EQ(length, expected);

    for (unsigned i = 0; i < colours; ++i) {
        const qsizetype quad = at + 40 + 4 * i;
        const QRgb colour = qRgb(static_cast<int>(U8(bytes, quad + 2)), static_cast<int>(U8(bytes, quad + 1)),
                                 static_cast<int>(U8(bytes, quad)));
        const QRgb want = c.bitsPerPixel == 4 ? kSixteenColours[i] : (i == 0 ? kBlack : kWhite);
        EXPECT_EQ(colour, want) << "palette entry " << i;
    }
}

// Qt's reader finds the image, sees through it where the mask says so, and
// shows only palette colours elsewhere.
TEST_P(IconImage, LoadsInQtWithClearCornersAndOnlyItsPaletteColours) {
    const IconCase c = GetParam();
    const QImage image = ReadIconImage(c.index);
    ASSERT_EQ(image.size(), QSize(c.size, c.size));
    int clear = 0;
    int opaque = 0;
    for (int y = 0; y < c.size; ++y) {
        for (int x = 0; x < c.size; ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qAlpha(pixel) == 0) {
                ++clear;
                continue;
            }
            ++opaque;
            ASSERT_EQ(qAlpha(pixel), 255) << "at (" << x << ", " << y << ")";
            if (c.bitsPerPixel == 1) {
                ASSERT_TRUE(pixel == kBlack || pixel == kWhite) << "at (" << x << ", " << y << ")";
            } else {
                ASSERT_NE(std::find(kSixteenColours.begin(), kSixteenColours.end(), pixel), kSixteenColours.end())
                    << "at (" << x << ", " << y << ")";
            }
        }
    }
    for (const auto &[x, y] : {std::pair{0, 0}, std::pair{c.size - 1, 0}, std::pair{0, c.size - 1},
                               std::pair{c.size - 1, c.size - 1}}) {
        EXPECT_EQ(qAlpha(image.pixel(x, y)), 0) << "corner (" << x << ", " << y << ")";
    }
    // A window, not a speck: it covers a good part of the square.
    EXPECT_GT(opaque, c.size * c.size / 3);
    EXPECT_GT(clear, 0);
}

INSTANTIATE_TEST_SUITE_P(Images, IconImage, ::testing::ValuesIn(kIconImages), CaseName);

struct Centroid {
    double x = 0;
    double y = 0;
    int count = 0;
};

[[nodiscard]] Centroid CentroidOf(const QImage &image, QRgb colour) {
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
// body, the grey shadow cast to its lower right.
class ColourIconImage : public ::testing::TestWithParam<IconCase> {};

TEST_P(ColourIconImage, ShowsTheTitleBarOnTopAndTheShadowToTheLowerRight) {
    const IconCase c = GetParam();
    const QImage image = ReadIconImage(c.index);
    ASSERT_EQ(image.size(), QSize(c.size, c.size));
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

INSTANTIATE_TEST_SUITE_P(Images, ColourIconImage, ::testing::Values(kIconImages[0], kIconImages[1]), CaseName);

// The desktop's PNG copies show the same pixels as the window's icon.
struct DesktopCopy {
    const char *name;
    const char *path;
    int icoIndex;
};

std::ostream &operator<<(std::ostream &out, const DesktopCopy &c) { return out << c.name; }

class DesktopIcon : public ::testing::TestWithParam<DesktopCopy> {};

TEST_P(DesktopIcon, MatchesTheIconFileImagePixelForPixel) {
    const DesktopCopy c = GetParam();
    const QImage ico = ReadIconImage(c.icoIndex);
    const QImage png = QImage(QString::fromLatin1(c.path)).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(png.isNull()) << c.path << " is missing from the resources";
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
                         [](const ::testing::TestParamInfo<DesktopCopy> &info) {
                             return std::string(info.param.name);
                         });

// The large copy is drawn smooth, so it matches the 32-pixel image only away
// from edges: wherever a 32-pixel pixel and all its neighbours share a
// colour, the middle of its 2 x 2 block in the large copy has that colour too.
TEST(LargeDesktopIcon, IsTheSamePictureAsTheIconFileAtTwiceTheSize) {
    const QImage small = ReadIconImage(0);
    const QImage large = QImage(QStringLiteral(":/assets/icon-64.png")).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(large.size(), QSize(64, 64));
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
            const QRgb big = large.pixel(2 * x + 1, 2 * y + 1);
            if (qAlpha(colour) == 0) {
                EXPECT_EQ(qAlpha(big), 0) << "at (" << x << ", " << y << ")";
            } else {
                EXPECT_EQ(big, colour) << "at (" << x << ", " << y << ")";
            }
        }
    }
    EXPECT_GT(compared, 300);
}

} // namespace
