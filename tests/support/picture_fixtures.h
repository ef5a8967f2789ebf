#pragma once
// Writers of the picture files that Qt can read but not write: GIF and
// run-length coded bitmaps. The file tests make whole and cut-short fixtures
// with them, and tools/make_fuzz_corpus.cpp the seeds of the picture fuzzer.
// They write the plainest valid form of each, byte by byte, so that a test
// knows where every part of the file lies.

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRgb>
#include <QtGlobal>

#include <cstdint>
#include <vector>

namespace veldrake::test {

namespace fixture_detail {

inline void PutLe16(QByteArray &out, int v)
{
    out.append(char(v & 0xff));
    out.append(char((v >> 8) & 0xff));
}

inline void PutLe32(QByteArray &out, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.append(char((v >> (8 * i)) & 0xff));
}

// The first `entries` colours of an 8-bit palette picture, filled with
// black where it has fewer.
inline QList<QRgb> PaddedTable(const QImage &indexed, int entries)
{
    QList<QRgb> table = indexed.colorTable().mid(0, entries);
    while (table.size() < entries)
        table.append(qRgb(0, 0, 0));
    return table;
}

} // namespace fixture_detail

// A picture of `width` x `height` with at most `colours` colours (2..256),
// each pixel's index changing across and down so that no two neighbouring
// rows are alike.
inline QImage IndexedPicture(int width, int height, int colours)
{
    QImage picture(width, height, QImage::Format_Indexed8);
    QList<QRgb> table;
    for (int i = 0; i < colours; ++i)
        table.append(qRgb((i * 67) % 256, (i * 29 + 40) % 256, 255 - (i * 13) % 256));
    picture.setColorTable(table);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, uint((x + 3 * y + (x * y) / 5) % colours));
    return picture;
}

// One GIF frame: image descriptor, code size and the pixel data as
// sub-blocks, without the file's header or trailer.
struct GifFrame {
    QByteArray bytes;
};

// The frame of an 8-bit palette picture (at most 256 colours in its table),
// at the top left of the screen, using the screen's colour table. The codes
// are the pixels themselves with a clear code often enough that the code
// width never grows: valid LZW that any decoder reads.
inline GifFrame EncodeGifFrame(const QImage &indexed)
{
    using fixture_detail::PutLe16;
    int bits = 2;
    while ((1 << bits) < indexed.colorCount())
        ++bits;
    const int clear = 1 << bits;
    const int endOfData = clear + 1;
    const int width = bits + 1;
    const int runBeforeClear = clear - 2;

    std::vector<int> codes{clear};
    int sinceClear = 0;
    for (int y = 0; y < indexed.height(); ++y) {
        for (int x = 0; x < indexed.width(); ++x) {
            if (sinceClear == runBeforeClear) {
                codes.push_back(clear);
                sinceClear = 0;
            }
            codes.push_back(indexed.pixelIndex(x, y));
            ++sinceClear;
        }
    }
    codes.push_back(endOfData);

    QByteArray data;
    std::uint32_t acc = 0;
    int filled = 0;
    for (const int code : codes) {
        acc |= std::uint32_t(code) << filled;
        filled += width;
        while (filled >= 8) {
            data.append(char(acc & 0xff));
            acc >>= 8;
            filled -= 8;
        }
    }
    if (filled > 0)
        data.append(char(acc & 0xff));

    GifFrame frame;
    frame.bytes.append(char(0x2c));
    PutLe16(frame.bytes, 0);
    PutLe16(frame.bytes, 0);
    PutLe16(frame.bytes, indexed.width());
    PutLe16(frame.bytes, indexed.height());
    frame.bytes.append(char(0)); // no colour table of its own, not interlaced
    frame.bytes.append(char(bits));
    for (qsizetype at = 0; at < data.size(); at += 255) {
        const QByteArray block = data.mid(at, 255);
        frame.bytes.append(char(block.size()));
        frame.bytes.append(block);
    }
    frame.bytes.append(char(0)); // end of the frame's data
    return frame;
}

// A GIF89a of `frames` (each of the first frame's size, drawn with its
// palette), with a comment before the first frame so that the file has an
// extension block to step over, and the trailer.
inline QByteArray EncodeGif(const QList<QImage> &frames)
{
    using fixture_detail::PutLe16;
    const QImage &first = frames.front();
    int tableBits = 1;
    while ((1 << tableBits) < first.colorCount())
        ++tableBits;
    QByteArray gif("GIF89a");
    PutLe16(gif, first.width());
    PutLe16(gif, first.height());
    gif.append(char(0x80 | 0x70 | (tableBits - 1))); // global table of 2^tableBits colours
    gif.append(char(0));                             // background colour index
    gif.append(char(0));                             // no aspect ratio
    for (const QRgb c : fixture_detail::PaddedTable(first, 1 << tableBits)) {
        gif.append(char(qRed(c)));
        gif.append(char(qGreen(c)));
        gif.append(char(qBlue(c)));
    }
    const QByteArray comment("made for a test");
    gif.append(char(0x21));
    gif.append(char(0xfe));
    gif.append(char(comment.size()));
    gif.append(comment);
    gif.append(char(0));
    for (const QImage &frame : frames)
        gif.append(EncodeGifFrame(frame).bytes);
    gif.append(char(0x3b));
    return gif;
}

inline QByteArray EncodeGif(const QImage &indexed)
{
    return EncodeGif(QList<QImage>{indexed});
}

// How a run-length bitmap stores its rows.
enum class RleDepth { Four = 4, Eight = 8 };

// A run-length coded bitmap of `width` x `height` whose pixel data is `data`
// as given, with the palette of `indexed` (at least two colours, at most 16
// or 256).
inline QByteArray RleBmpWithData(int width, int height, RleDepth depth, const QImage &indexed, const QByteArray &data)
{
    using fixture_detail::PutLe16;
    using fixture_detail::PutLe32;
    const int bpp = int(depth);
    const int entries = qBound(2, int(indexed.colorCount()), 1 << bpp);
    const int headerSize = 14 + 40 + 4 * entries;
    QByteArray bmp("BM");
    PutLe32(bmp, std::uint32_t(headerSize + data.size()));
    PutLe32(bmp, 0);
    PutLe32(bmp, std::uint32_t(headerSize));
    PutLe32(bmp, 40);
    PutLe32(bmp, std::uint32_t(width));
    PutLe32(bmp, std::uint32_t(height));
    PutLe16(bmp, 1);
    PutLe16(bmp, bpp);
    PutLe32(bmp, depth == RleDepth::Eight ? 1u : 2u); // BI_RLE8, BI_RLE4
    PutLe32(bmp, std::uint32_t(data.size()));
    PutLe32(bmp, 2835);
    PutLe32(bmp, 2835);
    PutLe32(bmp, std::uint32_t(entries));
    PutLe32(bmp, 0);
    for (const QRgb c : fixture_detail::PaddedTable(indexed, entries)) {
        bmp.append(char(qBlue(c)));
        bmp.append(char(qGreen(c)));
        bmp.append(char(qRed(c)));
        bmp.append(char(0));
    }
    bmp.append(data);
    return bmp;
}

// A run-length coded bitmap (RLE8, or RLE4 for at most 16 colours) of an
// 8-bit palette picture, rows bottom up. Each row is stored as runs of equal
// pixels, except rows whose index is a multiple of three, which go in
// absolute mode (literal pixels, for rows of at least three pixels), so that
// both forms occur; each row ends in an end-of-line mark and the bitmap in
// the end-of-bitmap mark. `endOfBitmap` false leaves that last mark out.
inline QByteArray EncodeRleBmp(const QImage &indexed, RleDepth depth, bool endOfBitmap = true)
{
    const int entries = 1 << int(depth);
    const int width = indexed.width();
    const int height = indexed.height();

    QByteArray data;
    for (int y = height - 1; y >= 0; --y) {
        const auto index = [&](int x) { return indexed.pixelIndex(x, y) & (entries - 1); };
        if (y % 3 == 0 && width >= 3 && width <= 255) {
            data.append(char(0));
            data.append(char(width));
            QByteArray literal;
            if (depth == RleDepth::Eight) {
                for (int x = 0; x < width; ++x)
                    literal.append(char(index(x)));
            } else {
                for (int x = 0; x < width; x += 2)
                    literal.append(char(index(x) << 4 | (x + 1 < width ? index(x + 1) : 0)));
            }
            if (literal.size() % 2 != 0)
                literal.append(char(0)); // absolute runs end on a 16-bit boundary
            data.append(literal);
        } else {
            for (int x = 0; x < width;) {
                int run = 1;
                while (x + run < width && run < 255 && index(x + run) == index(x))
                    ++run;
                data.append(char(run));
                data.append(char(depth == RleDepth::Eight ? index(x) : (index(x) << 4 | index(x))));
                x += run;
            }
        }
        data.append(char(0));
        data.append(char(0)); // end of line
    }
    if (endOfBitmap) {
        data.append(char(0));
        data.append(char(1));
    }
    return RleBmpWithData(width, height, depth, indexed, data);
}

} // namespace veldrake::test
