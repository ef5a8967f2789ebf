// Writes the seed pictures of the picture fuzzer into the folder given on
// the command line (fuzz/corpus/picture): one small whole file of every
// format the loader reads, and broken ones next to them, cut short, without
// their end, claiming a huge size, or skipping pixels. Every seed is drawn
// from geometry here, so the output is the same byte for byte on every run.
//   veldrake-make-fuzz-corpus <source dir>/fuzz/corpus/picture

#include "fixtures/picture_fixtures.h"

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QList>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

using veldrake::fixtures::EncodeGif;
using veldrake::fixtures::EncodeRleBmp;
using veldrake::fixtures::IndexedPicture;
using veldrake::fixtures::RleBmpWithData;
using veldrake::fixtures::RleDepth;

[[noreturn]] void Fail(const QString &what)
{
    std::fprintf(stderr, "veldrake-make-fuzz-corpus: %s\n", qPrintable(what));
    std::exit(1);
}

QImage Colours(int width, int height)
{
    QImage picture(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, qRgba((x * 37) % 256, (y * 53) % 256, (x * y * 11) % 256, 255 - x * 9));
    return picture;
}

QByteArray Saved(const QImage &picture, const char *format, int quality = -1)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, format, quality))
        Fail(QStringLiteral("Qt cannot write %1 here").arg(QLatin1String(format)));
    return bytes;
}

QByteArray Cut(const QByteArray &bytes, double fraction)
{
    return bytes.left(qsizetype(bytes.size() * fraction));
}

// The logical screen and the first frame of a GIF made to claim
// `width` x `height`.
QByteArray GifClaiming(QByteArray gif, int width, int height)
{
    const auto put16 = [&gif](qsizetype at, int v) {
        gif[at] = char(v & 0xff);
        gif[at + 1] = char((v >> 8) & 0xff);
    };
    put16(6, width);
    put16(8, height);
    const qsizetype frame = gif.indexOf(char(0x2c), 13);
    put16(frame + 5, width);
    put16(frame + 7, height);
    return gif;
}

// An icon of 16 x 16 pixels as Qt writes it, with the filling of its mask
// rows (the last 16 rows of 4 bytes, 2 of them pixels) set to zero: Qt
// leaves those bytes as its memory held them.
QByteArray Icon16(const QImage &picture)
{
    QByteArray ico = Saved(picture, "ICO");
    const qsizetype mask = ico.size() - 16 * 4;
    for (qsizetype at = mask; at < ico.size(); at += 4) {
        ico[at + 2] = 0;
        ico[at + 3] = 0;
    }
    return ico;
}

} // namespace

int main(int argc, char *argv[])
{
    const QGuiApplication app(argc, argv);
    if (argc != 2)
        Fail(QStringLiteral("usage: veldrake-make-fuzz-corpus FOLDER"));
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.exists())
        Fail(QStringLiteral("the folder '%1' does not exist").arg(folder.path()));

    const QImage colours = Colours(12, 9);
    const QImage sixteen = IndexedPicture(11, 7, 16);
    const QImage four = IndexedPicture(9, 6, 4);

    const QByteArray png = Saved(colours, "PNG");
    const QByteArray jpeg = Saved(colours.convertToFormat(QImage::Format_RGB32), "JPEG", 60);
    const QByteArray bmp = Saved(colours.convertToFormat(QImage::Format_RGB32), "BMP");
    const QByteArray gif = EncodeGif(sixteen);
    const QByteArray rle8 = EncodeRleBmp(sixteen, RleDepth::Eight);
    const QByteArray rle4 = EncodeRleBmp(four, RleDepth::Four);

    const QList<std::pair<const char *, QByteArray>> seeds = {
        // whole
        {"whole.png", png},
        {"whole-palette.png", Saved(sixteen, "PNG")},
        {"whole.jpg", jpeg},
        {"whole.bmp", bmp},
        {"whole-palette.bmp", Saved(sixteen, "BMP")},
        {"whole-rle8.bmp", rle8},
        {"whole-rle4.bmp", rle4},
        {"whole.gif", gif},
        {"whole-animated.gif", EncodeGif({four, four.mirrored()})},
        {"whole.ppm", Saved(colours.convertToFormat(QImage::Format_RGB32), "PPM")},
        {"whole.pgm", Saved(colours.convertToFormat(QImage::Format_Grayscale8), "PGM")},
        {"whole.xpm", Saved(four, "XPM")},
        {"whole.ico", Icon16(IndexedPicture(16, 16, 4))},
        // cut short
        {"cut.png", Cut(png, 0.6)},
        {"cut.jpg", Cut(jpeg, 0.6)},
        {"cut.bmp", Cut(bmp, 0.6)},
        {"cut-head.bmp", bmp.left(30)},
        {"cut-rle8.bmp", Cut(rle8, 0.7)},
        {"cut-rle4.bmp", Cut(rle4, 0.7)},
        {"cut.gif", Cut(gif, 0.7)},
        {"cut-trailer.gif", gif.chopped(1)},
        // damaged or odd
        {"unknown-block.gif", gif.chopped(1) + QByteArray("x")},
        {"claims-huge.gif", GifClaiming(gif, 30000, 30000)},
        {"skips-rows-rle8.bmp",
         RleBmpWithData(4, 4, RleDepth::Eight, four,
                        QByteArray("\x04\x01\x00\x00\x00\x02\x00\x02\x04\x01\x00\x01", 12))},
        {"ends-early-rle8.bmp", RleBmpWithData(4, 4, RleDepth::Eight, four, QByteArray("\x04\x01\x00\x00\x00\x01", 6))},
    };
    for (const auto &[name, bytes] : seeds) {
        QFile file(folder.filePath(QLatin1String(name)));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            Fail(QStringLiteral("cannot write '%1': %2").arg(file.fileName(), file.errorString()));
    }
    return 0;
}
