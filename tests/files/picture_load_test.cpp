// Reading a picture file: whole GIF and run-length bitmaps are read pixel
// for pixel, every shortened one is refused, a name that is not a regular
// picture file gets its true reason, a TGA picture is read as any other, and
// a fault is told in the same words whatever the format.

#include "files/bmp_file.h"
#include "files/little_endian.h"
#include "files/picture_checks.h"
#include "files/picture_file.h"
#include "files/tga_file.h"
#include "fixtures/picture_fixtures.h"
#include "support/file_kinds.h"
#include "support/image_files.h"
#include "support/named_cases.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <functional>
#include <string>

namespace veldrake {
namespace {

using test::PrintTo;

using fixtures::EncodeGif;
using fixtures::EncodeRleBmp;
using fixtures::IndexedPicture;
using fixtures::RleBmpWithData;
using fixtures::RleDepth;
using test::SamePixels;

// Reads straight from memory, so the loops over hundreds of prefixes touch no disk. The name given
// is fixed; tests that call this look only for a part of the error text.
Result<QImage> ReadBytes(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return ReadPicture(buffer, QStringLiteral("picture"));
}

// ---- whole and cut-short files ---------------------------------------------

struct FileCase {
    const char *Name;
    const char *File;
    // A function rather than bytes, so the file is encoded when its own test runs and not when the
    // table is built.
    std::function<QByteArray()> Bytes;
    QImage Expected;    // null: the file is to be refused
    // Null in the rows that are to be read, as only the refusal branch looks at it. A refusal row
    // has to give a text: an empty one is contained in every error and would check nothing.
    const char *Reason; // part of the refusal
};

class PictureFileTest : public testing::TestWithParam<FileCase> { };

TEST_P(PictureFileTest, WholeFilesAreReadAndShortenedOnesRefused)
{
    const FileCase &c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QLatin1String(c.File));
    ASSERT_TRUE(test::WriteBytes(path, c.Bytes()));

    const Result<QImage> load = LoadPicture(path);
    if (c.Expected.isNull()) {
        EXPECT_FALSE(load.ok()) << "expected a refusal but the picture was read";
        // The opening words are compared with the full path, while the reason below may stand
        // anywhere in the rest of the message.
        EXPECT_TRUE(load.error().startsWith(QStringLiteral("cannot read picture '%1': ").arg(path)))
            << load.error().toStdString();
        EXPECT_TRUE(load.error().contains(QLatin1String(c.Reason)))
            << "expected \"" << c.Reason << "\" but got \"" << load.error().toStdString() << "\"";
    } else {
        ASSERT_TRUE(load.ok()) << load.error().toStdString();
        EXPECT_TRUE(SamePixels(c.Expected, load.value()));
    }
}

// Sixteen colours are the most that four-bit indices can tell apart (0 to 15), so this picture
// serves for RLE4 as well as for GIF.
const QImage kSixteen = IndexedPicture(40, 30, 16);
// More than sixteen colours need eight-bit indices, so this one goes with RLE8 only. Its odd width
// of 37 is no multiple of four, the unit to which bitmap rows are padded.
const QImage kTwoHundred = IndexedPicture(37, 21, 200);

QByteArray Cut(const QByteArray &bytes, double fraction)
{
    // The conversion drops the fraction of a byte: 0.6 of 1001 bytes is 600.6, which keeps the
    // first 600.
    return bytes.left(qsizetype(bytes.size() * fraction));
}

// Four by four, two colours, with the given pixel data.
QByteArray Rle4x4(const char *data, int size)
{
    // The size is passed because run-length data is full of zero bytes; built from the pointer
    // alone, the array would end at the first of them. kFourFullRows would shrink from 18 bytes to
    // 2.
    return RleBmpWithData(4, 4, RleDepth::Eight, IndexedPicture(4, 4, 2), QByteArray(data, size));
}

// Pixel data of four rows of four pixels of colour 1, each with its end of
// line, then the end of the bitmap.
const char kFourFullRows[] = "\x04\x01\x00\x00\x04\x01\x00\x00\x04\x01\x00\x00\x04\x01\x00\x00\x00\x01";

QImage FourFullRowsPicture()
{
    QImage expected(4, 4, QImage::Format_RGB32);
    // Entry 1 of the same two-colour picture whose palette Rle4x4 hands to the encoder; if the two
    // calls differ, the colours no longer match. With one colour throughout, the order of the rows
    // does not matter.
    expected.fill(IndexedPicture(4, 4, 2).color(1));
    return expected;
}

// The 54-byte header of an uncompressed bitmap of `width` x `height` at
// `bitsPerPixel`, and no pixels.
QByteArray BitmapHeader(std::int32_t width, std::int32_t height, int bitsPerPixel)
{
    // Fields not set below stay zero, among them the compression, where zero means uncompressed.
    QByteArray bmp(54, '\0');
    // Writes the lowest byte first, as bitmap headers need: 54 in four bytes becomes 36 00 00 00
    // in hexadecimal.
    const auto put = [&bmp](int at, std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            bmp[at + i] = char((v >> (8 * i)) & 0xff);
    };
    bmp[0] = 'B';
    bmp[1] = 'M';
    put(2, 54, 4);
    // The pixels are said to start at byte 54, which is also where the file ends, so any claimed
    // row is missing.
    put(10, 54, 4);
    put(14, 40, 4);
    put(18, std::uint32_t(width), 4);
    // A negative height means rows stored from the top down. The cast keeps its two's complement
    // bits: -0x7fffffff becomes 0x80000001, stored as 01 00 00 80.
    put(22, std::uint32_t(height), 4);
    put(26, 1, 2);
    put(28, std::uint32_t(bitsPerPixel), 2);
    return bmp;
}

// Takes its own copy, so the caller's bytes stay as they are. There must be at least one byte to
// replace.
QByteArray WithLastByte(QByteArray bytes, char last)
{
    bytes[bytes.size() - 1] = last;
    return bytes;
}

// A GIF lacking only its trailer is refused though its pixels are all there, while a run-length
// bitmap lacking its end mark is accepted. The first claimed bitmap needs 0x7fffffff x 4 bytes a
// row times 0x7fffffff rows, just under 2^64 and so beyond a signed 64-bit number. In the
// hand-made data a pair is a count and a colour; after a zero, 0 ends the line, 1 ends the bitmap
// and 2 moves by the next two bytes. RleThatMovesAcross also stops after one row, yet the unset
// pixels are the reason expected.
INSTANTIATE_TEST_SUITE_P(
    Files, PictureFileTest,
    testing::Values(
        FileCase{"Gif", "p.gif", [] { return EncodeGif(kSixteen); }, kSixteen, nullptr},
        FileCase{"GifOf200Colours", "p.gif", [] { return EncodeGif(kTwoHundred); }, kTwoHundred, nullptr},
        FileCase{"AnimatedGif", "p.gif",
                 [] {
                     // The second frame is the first turned upside down, so a reader that returned
                     // the wrong frame would fail the comparison.
                     return EncodeGif({kSixteen, kSixteen.mirrored()});
                 },
                 kSixteen, nullptr},
        FileCase{"GifCutInItsPixels", "p.gif", [] { return Cut(EncodeGif(kSixteen), 0.6); }, QImage(), "cut short"},
        FileCase{"GifWithoutItsTrailer", "p.gif", [] { return EncodeGif(kSixteen).chopped(1); }, QImage(), "cut short"},
        FileCase{"AnimatedGifCutInItsSecondFrame", "p.gif",
                 [] {
                     // The cut is taken from the end, where the second frame lies. Reading gives
                     // the first frame only, but the file must still be refused, so the check has
                     // to go on past that frame.
                     return EncodeGif({kSixteen, kSixteen.mirrored()}).chopped(100);
                 },
                 QImage(), "cut short"},
        FileCase{"GifWithAnUnknownBlockForItsTrailer", "p.gif", [] { return WithLastByte(EncodeGif(kSixteen), 'x'); },
                 QImage(), "damaged"},
        FileCase{"GifNamedPng", "p.png", [] { return Cut(EncodeGif(kSixteen), 0.6); }, QImage(), "cut short"},
        // Found by the fuzzer: the rows' bytes once overflowed in the check.
        FileCase{"BitmapClaimingTwoBillionRowsOfTwoBillionPixels", "p.bmp",
                 [] { return BitmapHeader(0x7fffffff, 0x7fffffff, 32); }, QImage(), "cut short"},
        FileCase{"BitmapClaimingTwoBillionRowsTopDown", "p.bmp", [] { return BitmapHeader(3, -0x7fffffff, 24); },
                 QImage(), "cut short"},
        FileCase{"Rle8", "p.bmp", [] { return EncodeRleBmp(kTwoHundred, RleDepth::Eight); }, kTwoHundred, nullptr},
        FileCase{"Rle4", "p.bmp", [] { return EncodeRleBmp(kSixteen, RleDepth::Four); }, kSixteen, nullptr},
        FileCase{"Rle8CutInItsRows", "p.bmp", [] { return Cut(EncodeRleBmp(kTwoHundred, RleDepth::Eight), 0.6); },
                 QImage(), "cut short"},
        FileCase{"Rle4CutInItsRows", "p.bmp", [] { return Cut(EncodeRleBmp(kSixteen, RleDepth::Four), 0.6); }, QImage(),
                 "cut short"},
        FileCase{"Rle8CutInItsPalette", "p.bmp", [] { return EncodeRleBmp(kTwoHundred, RleDepth::Eight).left(300); },
                 QImage(), "cut short"},
        // Every row filled: the end-of-bitmap mark adds nothing.
        FileCase{"Rle8WithoutItsEndMark", "p.bmp", [] { return EncodeRleBmp(kTwoHundred, RleDepth::Eight, false); },
                 kTwoHundred, nullptr},
        FileCase{"Rle4WithoutItsEndMark", "p.bmp", [] { return EncodeRleBmp(kSixteen, RleDepth::Four, false); },
                 kSixteen, nullptr},
        FileCase{"RleOfFullRows", "p.bmp", [] { return Rle4x4(kFourFullRows, 18); }, FourFullRowsPicture(), nullptr},
        FileCase{"RleOfFullRowsCutInItsLastRun", "p.bmp", [] { return Rle4x4(kFourFullRows, 13); }, QImage(),
                 "cut short"},
        // A file may leave pixels to the reader; Qt leaves them undefined.
        FileCase{"RleThatMovesOverTwoRows", "p.bmp",
                 [] { return Rle4x4("\x04\x01\x00\x00\x00\x02\x00\x02\x04\x01\x00\x01", 12); }, QImage(),
                 "leave some pixels unset"},
        FileCase{"RleThatMovesAcross", "p.bmp", [] { return Rle4x4("\x00\x02\x02\x00\x02\x01\x00\x00", 8); }, QImage(),
                 "leave some pixels unset"},
        FileCase{"RleThatEndsItsLinesEarly", "p.bmp",
                 [] { return Rle4x4("\x02\x01\x00\x00\x02\x01\x00\x00\x02\x01\x00\x00\x02\x01\x00\x01", 16); },
                 QImage(), "leave some pixels unset"},
        FileCase{"RleThatEndsAfterOneRow", "p.bmp", [] { return Rle4x4("\x04\x01\x00\x00\x00\x01", 6); }, QImage(),
                 "leave some pixels unset"}),
    test::CaseName);

// Wherever a file is cut, it is refused: no prefix of a whole GIF is a
// picture of its own.
TEST(CutShortGif, EveryPrefixIsRefused)
{
    // One file with a single frame and one with two, so that cuts also fall between frames and
    // inside the second.
    for (const QByteArray &gif : {EncodeGif(kSixteen), EncodeGif({kTwoHundred, kTwoHundred})}) {
        for (qsizetype length = 1; length < gif.size(); ++length) {
            const Result<QImage> load = ReadBytes(gif.left(length));
            ASSERT_FALSE(load.ok()) << "expected a refusal of the first " << length << " of " << gif.size()
                                    << " bytes but the picture was read";
            // The GIF signature takes six bytes. A shorter piece cannot be known for a GIF, so it
            // only has to be refused, in whatever words.
            if (length >= 6) {
                ASSERT_TRUE(load.error().contains(QLatin1String("cut short")))
                    << length << " bytes: " << load.error().toStdString();
            }
        }
        // Shows that the refusals above came from the cutting and not from a file that could never
        // be read.
        EXPECT_TRUE(ReadBytes(gif).ok());
    }
}

// A run-length bitmap cut anywhere before its last row is complete is
// refused; cut in the end-of-line mark of its last row or in its
// end-of-bitmap mark, it still holds every row.
TEST(CutShortRunLengthBitmap, EveryPrefixShortOfTheLastRowIsRefused)
{
    for (const RleDepth depth : {RleDepth::Eight, RleDepth::Four}) {
        // RLE4 can index only sixteen colours, so the picture has to follow the depth.
        const QImage picture = depth == RleDepth::Eight ? kTwoHundred : kSixteen;
        const QByteArray bmp = EncodeRleBmp(picture, depth);
        // The last four bytes are 00 00 00 01, two marks of two bytes. For a file of 1000 bytes
        // this is 996: lengths 54 to 995 must be refused, and 996 to 1000 must be read.
        const qsizetype lastPixel = bmp.size() - 4; // then end of line, end of bitmap
        // Starts once the 54 bytes of headers are whole, so what is missing is palette or pixel
        // data and "cut short" is the reason at every length.
        for (qsizetype length = 54; length < lastPixel; ++length) {
            const Result<QImage> load = ReadBytes(bmp.left(length));
            ASSERT_FALSE(load.ok()) << "RLE" << int(depth) << ": expected a refusal of the first " << length << " of "
                                    << bmp.size() << " bytes but the picture was read";
            ASSERT_TRUE(load.error().contains(QLatin1String("cut short")))
                << length << " bytes: " << load.error().toStdString();
        }
        for (qsizetype length = lastPixel; length <= bmp.size(); ++length) {
            const Result<QImage> load = ReadBytes(bmp.left(length));
            ASSERT_TRUE(load.ok()) << length << " bytes: " << load.error().toStdString();
            // Being read is not enough: a file without its end marks must also give every pixel of
            // the whole one.
            EXPECT_TRUE(SamePixels(picture, load.value()));
        }
    }
}

TEST(PictureCheckTest, LeavesTheDevicePositionAsFound)
{
    for (const QByteArray &bytes : {EncodeGif(kSixteen), EncodeRleBmp(kSixteen, RleDepth::Four)}) {
        QBuffer buffer;
        buffer.setData(bytes);
        ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
        // Any place other than the start or the end would do. The check must judge the file from
        // its first byte although the device stands at 17, and then go back there; rewinding to 0
        // would fail as well.
        ASSERT_TRUE(buffer.seek(17));
        EXPECT_TRUE(CheckPictureComplete(buffer).ok());
        EXPECT_EQ(buffer.pos(), 17);
    }
}

// ---- names that are no picture file ----------------------------------------

struct NameCase {
    const char *Name;
    // Makes what the name stands for in `dir` and returns the name to load.
    std::function<QString(const QDir &dir)> Make;
    // The whole text after the path, compared for equality and not just searched for as in
    // FileCase.
    const char *Reason;
};

class PictureNameTest : public testing::TestWithParam<NameCase> { };

TEST_P(PictureNameTest, TellsWhatTheNameIsInstead)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = GetParam().Make(QDir(dir.path()));
    // An empty path means that the fixture could not be made. Where special files are not
    // supported the test is skipped; elsewhere the next line makes it a failure, so a broken
    // fixture cannot pass unseen.
    if (path.isEmpty() && !test::kSpecialFiles)
        GTEST_SKIP() << "this system cannot make such a name";
    ASSERT_FALSE(path.isEmpty()) << "fixture";
    const Result<QImage> load = LoadPicture(path);
    EXPECT_EQ(load.error().toStdString(),
              QStringLiteral("cannot read picture '%1': %2").arg(path, QLatin1String(GetParam().Reason)).toStdString());
}

// Turns the success of a fixture step into the convention of NameCase::Make: the path if it
// worked, an empty string if not.
QString Made(bool ok, const QString &path)
{
    return ok ? path : QString();
}

INSTANTIATE_TEST_SUITE_P(
    Names, PictureNameTest,
    testing::Values(
        NameCase{"Missing", [](const QDir &d) { return d.filePath("missing.png"); }, "no such file"},
        NameCase{"LinkToNothing",
                 [](const QDir &d) {
                     // The target is relative to the folder of the link, and the expected message
                     // quotes it as stored in the link, without the folder.
                     return Made(test::MakeSymbolicLink("nowhere.png", d.filePath("gone.png")), d.filePath("gone.png"));
                 },
                 "it is a symbolic link to 'nowhere.png', which does not exist"},
        NameCase{"LinkLoop",
                 [](const QDir &d) {
                     // Each link points to the other, so following either never reaches a file.
                     return Made(test::MakeSymbolicLink("b.png", d.filePath("a.png"))
                                     && test::MakeSymbolicLink("a.png", d.filePath("b.png")),
                                 d.filePath("a.png"));
                 },
                 "too many levels of symbolic links"},
        NameCase{"NamedPipe",
                 [](const QDir &d) {
                     // Opening a pipe for reading normally waits for a writer, and none comes
                     // here. The kind of file has to be found out before it is opened, or the test
                     // would hang.
                     return Made(test::MakeNamedPipe(d.filePath("pipe.png")), d.filePath("pipe.png"));
                 },
                 "it is not a regular file but a named pipe"},
        NameCase{"LinkToACharacterDevice",
                 [](const QDir &d) {
                     // The reason names what the link leads to, not the link itself. Reading this
                     // device never comes to an end, so it too must be refused by its kind.
                     return Made(test::MakeSymbolicLink("/dev/zero", d.filePath("zero.png")), d.filePath("zero.png"));
                 },
                 "it is not a regular file but a character device"},
        NameCase{"Folder", [](const QDir &d) { return Made(d.mkdir("folder.png"), d.filePath("folder.png")); },
                 "it is a folder, not a picture file"},
        NameCase{"FileTakenForAFolder",
                 [](const QDir &d) {
                     // A regular file stands where the path needs a folder. This is told apart
                     // from a file that is merely missing.
                     return Made(test::WriteBytes(d.filePath("file"), "x"), d.filePath("file/in.png"));
                 },
                 "a part of the path is not a folder"},
        NameCase{"Empty",
                 [](const QDir &d) {
                     return Made(test::WriteBytes(d.filePath("empty.png"), {}), d.filePath("empty.png"));
                 },
                 "the file is empty"}),
    test::CaseName);

// ---- TGA among the other formats ------------------------------------------

// A photograph saved as TGA makes the texture it makes saved as PNG.
TEST(TgaPicture, GivesTheTextureOfTheSamePictureInPng)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QImage picture = test::VariedPicture(97, 61);
    const QString png = dir.filePath("photo.png");
    // The extension is in capitals on purpose: such a name must be read as well as one in small
    // letters.
    const QString tga = dir.filePath("photo.TGA");
    ASSERT_TRUE(picture.save(png, "PNG"));
    ASSERT_TRUE(test::WriteBytes(tga, EncodeTga24(picture)));

    const Result<QImage> fromPng = LoadPicture(png);
    const Result<QImage> fromTga = LoadPicture(tga);
    ASSERT_TRUE(fromPng.ok()) << fromPng.error().toStdString();
    ASSERT_TRUE(fromTga.ok()) << fromTga.error().toStdString();
    // PNG and TGA could both be read wrongly in the same way, so the TGA is first held against the
    // picture itself.
    EXPECT_TRUE(SamePixels(picture, fromTga.value()));
    // The picture is 97 x 61, so 64 lies between its height and its width, while 128 and 256
    // exceed both.
    for (const int side : {64, 128, 256}) {
        const QImage expected = test::ExpectedTexture(fromPng.value(), side, false);
        EXPECT_TRUE(SamePixels(expected, test::ExpectedTexture(fromTga.value(), side, false))) << side;
    }
}

// A one-pixel file whose header claims `width` x `height` pixels.
QByteArray TgaClaiming(int width, int height)
{
    QByteArray tga = EncodeTga24(IndexedPicture(1, 1, 2));
    // A TGA header holds the width at byte 12 and the height at byte 14, two bytes each, so a
    // claim can be at most 65535. The pixel data stays that of one pixel.
    StoreLe16(tga, 12, std::uint16_t(width));
    StoreLe16(tga, 14, std::uint16_t(height));
    return tga;
}

// A GIF whose logical screen and first frame claim `width` x `height`.
QByteArray GifClaiming(int width, int height)
{
    QByteArray gif = EncodeGif(kSixteen);
    // The search starts after the signature of 6 bytes and the screen description of 7; 0x2c is
    // the byte that opens a frame.
    const qsizetype frame = gif.indexOf(char(0x2c), 13);
    // The screen size is at byte 6. In a frame the opening byte and two offsets of two bytes come
    // first, so its width is 5 bytes in and its height 7. Both places are changed so that the file
    // makes the same claim wherever a reader looks.
    for (const qsizetype at : {qsizetype{6}, frame + 5}) {
        StoreLe16(gif, at, std::uint16_t(width));
        StoreLe16(gif, at + 2, std::uint16_t(height));
    }
    return gif;
}

// Makes the file of the given name, faulty; false if it cannot.
using MakeFaulty = std::function<bool(const QString &path)>;

// Wraps a maker of bytes as a maker of a file. The bytes are made only when the returned function
// is called with a path.
MakeFaulty Holding(std::function<QByteArray()> bytes)
{
    return [bytes = std::move(bytes)](const QString &path) { return test::WriteBytes(path, bytes()); };
}

// Has the signature of MakeFaulty, so it can stand in the table by its name beside the results of
// Holding.
bool MakeFolder(const QString &path)
{
    return QDir().mkdir(path);
}

// The same fault in a TGA file, which our own decoder reads, and in a file
// of a format Qt reads.
struct SameFaultCase {
    const char *Name;
    MakeFaulty Tga;
    const char *Other; // the other file's name
    MakeFaulty OtherFile;
    // One text for both files, which is what holds the two readers to the same words.
    const char *Reason;
};

class SameFaultTest : public testing::TestWithParam<SameFaultCase> { };

TEST_P(SameFaultTest, IsToldInTheSameWordsForTgaAsForOtherFormats)
{
    const SameFaultCase &c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString tga = dir.filePath("map.tga");
    const QString other = dir.filePath(QLatin1String(c.Other));
    ASSERT_TRUE(c.Tga(tga) && c.OtherFile(other)) << "fixture";

    // Only the path differs between the two messages; comparing the whole text also catches a
    // detail that one format adds and the other does not.
    const auto expected = [&c](const QString &path) {
        return QStringLiteral("cannot read picture '%1': %2").arg(path, QLatin1String(c.Reason)).toStdString();
    };
    EXPECT_EQ(LoadPicture(tga).error().toStdString(), expected(tga));
    EXPECT_EQ(LoadPicture(other).error().toStdString(), expected(other));
}

const QImage kPhotograph = test::VariedPicture(40, 30);

// 30000 x 30000 is 900 million pixels, about 3433 MB at four bytes each against the 1024 MB
// allowed. That TGA is also far too short for its claim, so the size has to be judged before the
// length. The cut at 200 bytes falls in the pixels of both formats, which need 3600 bytes. The 40
// bytes of 'x' are more than the 18 of a TGA header, so that file is refused for what it holds and
// not for being short.
INSTANTIATE_TEST_SUITE_P(
    Faults, SameFaultTest,
    testing::Values(
        SameFaultCase{"Empty", Holding([] { return QByteArray(); }), "p.png", Holding([] { return QByteArray(); }),
                      "the file is empty"},
        SameFaultCase{"CutShort", Holding([] { return EncodeTga24(kPhotograph).left(200); }), "p.bmp",
                      Holding([] { return EncodeBmp24(kPhotograph).left(200); }), "the file is cut short"},
        SameFaultCase{"ClaimingTooManyPixels", Holding([] { return TgaClaiming(30000, 30000); }), "p.gif",
                      Holding([] { return GifClaiming(30000, 30000); }),
                      "the picture is too large (30000 x 30000 pixels; at most 1024 MB of pixels are accepted)"},
        SameFaultCase{"ClaimingNoPixels", Holding([] { return TgaClaiming(0, 1); }), "p.gif",
                      Holding([] { return GifClaiming(0, 1); }), "the picture has no pixels"},
        SameFaultCase{"NotAPicture", Holding([] { return QByteArray(40, 'x'); }), "p.png",
                      Holding([] { return QByteArray(40, 'x'); }), "not a picture in a format this tool reads"},
        SameFaultCase{"Folder", MakeFolder, "p.png", MakeFolder, "it is a folder, not a picture file"}),
    test::CaseName);

} // namespace
} // namespace veldrake
