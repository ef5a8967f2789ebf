#include "face_texture.h"

#include <QPainter>
#include <QThread>

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <thread>
#include <vector>

namespace veldrake {

namespace {

int PowerOfTwoHolding(int side)
{
    int power = 1;
    while (power < side && power < kMaxFaceTextureSide)
        power *= 2;
    return power;
}

void PutU32(QByteArray &out, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.append(static_cast<char>((value >> shift) & 0xff));
}

// A chunk: its length, its type, its data and the CRC of type and data.
void PutChunk(QByteArray &out, const char type[4], const QByteArray &data)
{
    PutU32(out, static_cast<std::uint32_t>(data.size()));
    const qsizetype start = out.size();
    out.append(type, 4);
    out.append(data);
    const auto *bytes = reinterpret_cast<const Bytef *>(out.constData() + start);
    PutU32(out, static_cast<std::uint32_t>(crc32(0, bytes, static_cast<uInt>(out.size() - start))));
}

// Rows first..end - 1 of `texture`, each a filter byte (1: the difference
// from the pixel on the left) and its red, green and blue bytes.
std::vector<Bytef> FilteredRows(const QImage &texture, int first, int end)
{
    const int width = texture.width();
    std::vector<Bytef> rows(static_cast<std::size_t>(end - first) * (1 + 3 * static_cast<std::size_t>(width)));
    Bytef *out = rows.data();
    for (int y = first; y < end; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(texture.constScanLine(y));
        *out++ = 1;
        int r = 0, g = 0, b = 0;
        for (int x = 0; x < width; ++x) {
            const QRgb p = line[x];
            *out++ = static_cast<Bytef>(qRed(p) - r);
            *out++ = static_cast<Bytef>(qGreen(p) - g);
            *out++ = static_cast<Bytef>(qBlue(p) - b);
            r = qRed(p);
            g = qGreen(p);
            b = qBlue(p);
        }
    }
    return rows;
}

// A band of rows as raw deflate data, ending on a byte boundary unless it is
// the last, so that the bands joined make one stream; and its Adler-32.
struct Band {
    std::vector<Bytef> Deflated;
    uLong Adler = 1;
    uLong Length = 0;
    bool Ok = false;
};

Band DeflateBand(const QImage &texture, int first, int end, bool last)
{
    Band band;
    std::vector<Bytef> rows = FilteredRows(texture, first, end);
    band.Length = static_cast<uLong>(rows.size());
    band.Adler = adler32(1, rows.data(), static_cast<uInt>(rows.size()));
    // Runs of one byte, which the filter makes of flat colour, and no
    // search for longer matches, which a photograph's grain rarely has.
    z_stream stream{};
    if (deflateInit2(&stream, 1, Z_DEFLATED, -15, 8, Z_RLE) != Z_OK)
        return band;
    band.Deflated.resize(deflateBound(&stream, static_cast<uLong>(rows.size())) + 16);
    stream.next_in = rows.data();
    stream.avail_in = static_cast<uInt>(rows.size());
    stream.next_out = band.Deflated.data();
    stream.avail_out = static_cast<uInt>(band.Deflated.size());
    const int result = deflate(&stream, last ? Z_FINISH : Z_SYNC_FLUSH);
    band.Ok = last ? result == Z_STREAM_END : result == Z_OK && stream.avail_in == 0;
    band.Deflated.resize(band.Deflated.size() - stream.avail_out);
    deflateEnd(&stream);
    return band;
}

} // namespace

QSize FaceTextureSize(QSize picture)
{
    return {PowerOfTwoHolding(picture.width()), PowerOfTwoHolding(picture.height())};
}

QImage FaceTexture(const QImage &picture, QColor background)
{
    const QSize size = FaceTextureSize(picture.size());
    const QImage scaled = picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (!scaled.hasAlphaChannel())
        return scaled.convertToFormat(QImage::Format_RGB32);
    QImage face(size, QImage::Format_RGB32);
    face.fill(background);
    QPainter painter(&face);
    painter.drawImage(0, 0, scaled);
    painter.end();
    return face;
}

QImage SculptFaceTexture(const QImage &picture, QColor background, int textureSide)
{
    const int longer = std::max(picture.width(), picture.height());
    int side = textureSide;
    while (side < kMaxFaceTextureSide
           && static_cast<std::int64_t>(side) * (textureSide - 2) < static_cast<std::int64_t>(longer) * textureSide)
        side *= 2;
    const int frame = side / textureSide;
    const int inner = side - 2 * frame;
    QImage face(side, side, QImage::Format_RGB32);
    face.fill(background);
    if (picture.isNull())
        return face;
    {
        QPainter painter(&face);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRect(frame, frame, inner, inner),
                          picture.scaled(inner, inner, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    // The frame: each row's edge pixels carried out to the sides, then the
    // top and bottom inner rows carried up and down.
    for (int y = frame; y < frame + inner; ++y) {
        auto *line = reinterpret_cast<QRgb *>(face.scanLine(y));
        std::fill(line, line + frame, line[frame]);
        std::fill(line + frame + inner, line + side, line[frame + inner - 1]);
    }
    for (int y = 0; y < frame; ++y) {
        std::copy_n(face.constScanLine(frame), face.bytesPerLine(), face.scanLine(y));
        std::copy_n(face.constScanLine(frame + inner - 1), face.bytesPerLine(), face.scanLine(side - 1 - y));
    }
    return face;
}

QByteArray EncodeFaceTexture(const QImage &texture)
{
    if (texture.isNull())
        return {};
    const QImage rgb = texture.format() == QImage::Format_RGB32 || texture.format() == QImage::Format_ARGB32
        ? texture
        : texture.convertToFormat(QImage::Format_RGB32);
    const int height = rgb.height();
    // One band for each processor the process may use (taskset and a
    // container's limit count), at most eight.
    const int bands = std::clamp(QThread::idealThreadCount(), 1, std::min(8, height));
    std::vector<Band> made(static_cast<std::size_t>(bands));
    {
        std::vector<std::thread> workers;
        const auto make = [&](int i) {
            made[static_cast<std::size_t>(i)] = DeflateBand(rgb, height * i / bands, height * (i + 1) / bands,
                                                            i == bands - 1);
        };
        for (int i = 1; i < bands; ++i)
            workers.emplace_back(make, i);
        make(0);
        for (std::thread &worker : workers)
            worker.join();
    }

    QByteArray stream("\x78\x01", 2); // deflate, 32 KB window, the fastest level
    uLong adler = 1;
    for (const Band &band : made) {
        if (!band.Ok)
            return {};
        stream.append(reinterpret_cast<const char *>(band.Deflated.data()),
                      static_cast<qsizetype>(band.Deflated.size()));
        adler = adler32_combine(adler, band.Adler, static_cast<z_off_t>(band.Length));
    }
    PutU32(stream, static_cast<std::uint32_t>(adler));

    QByteArray header;
    PutU32(header, static_cast<std::uint32_t>(rgb.width()));
    PutU32(header, static_cast<std::uint32_t>(height));
    header.append("\x08\x02\x00\x00\x00", 5); // 8 bits, RGB, deflate, adaptive filters, no interlace
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", stream);
    PutChunk(png, "IEND", {});
    return png;
}

} // namespace veldrake
