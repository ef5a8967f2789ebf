#pragma once
// Helpers of the file tests: raw file bytes, a reader of 24-bit TGA files
// that does not go through the code under test, damaged fixture files, and
// the texture and preview the window would make of a picture.

#include "model/model_state.h"
#include "preview/generation.h"
#include "support/image_checks.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QSize>
#include <QString>

#include <cstdint>
#include <optional>
#include <string>

namespace veldrake::test {

inline QByteArray ReadBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

inline bool WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Little-endian fields of a file header.
inline std::uint32_t U16At(const QByteArray &b, int at)
{
    return std::uint32_t(std::uint8_t(b[at])) | std::uint32_t(std::uint8_t(b[at + 1])) << 8;
}
inline std::uint32_t U32At(const QByteArray &b, int at)
{
    return U16At(b, at) | U16At(b, at + 2) << 16;
}

// Decodes an uncompressed 24-bit TGA (type 2, no colour map, no id field)
// with either row order; nothing on any other form.
inline std::optional<QImage> DecodeTga24(const QByteArray &bytes)
{
    if (bytes.size() < 18 || bytes[0] != 0 || bytes[1] != 0 || bytes[2] != 2 || bytes[16] != 24)
        return std::nullopt;
    const int width = int(U16At(bytes, 12));
    const int height = int(U16At(bytes, 14));
    const bool topDown = (std::uint8_t(bytes[17]) & 0x20) != 0;
    if (bytes.size() < 18 + qsizetype{3} * width * height)
        return std::nullopt;
    QImage image(width, height, QImage::Format_RGB32);
    const char *p = bytes.constData() + 18;
    for (int row = 0; row < height; ++row) {
        const int y = topDown ? row : height - 1 - row;
        for (int x = 0; x < width; ++x, p += 3)
            image.setPixel(x, y, qRgb(std::uint8_t(p[2]), std::uint8_t(p[1]), std::uint8_t(p[0])));
    }
    return image;
}

inline std::uint32_t Crc32(const QByteArray &bytes)
{
    std::uint32_t crc = 0xffffffffu;
    for (const char c : bytes) {
        crc ^= std::uint8_t(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A well-formed PNG of one pixel whose header claims width x height: the
// decoder would have to allocate for the claim before it finds out.
inline QByteArray PngClaiming(int width, int height)
{
    QImage one(1, 1, QImage::Format_RGB32);
    one.fill(Qt::gray);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    one.save(&buffer, "PNG");
    buffer.close();
    const auto put = [&png](int at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            png[at + i] = char((v >> (24 - 8 * i)) & 0xff);
    };
    // Signature (8 bytes), IHDR length (4), "IHDR" at 12, width at 16,
    // height at 20, CRC over type and data at 29.
    put(16, std::uint32_t(width));
    put(20, std::uint32_t(height));
    put(29, Crc32(png.mid(12, 17)));
    return png;
}

// The texture the window's generate button for `side` makes with `invert`
// of `picture` pasted into the source box.
inline QImage ExpectedTexture(const QImage &picture, int side, bool invert)
{
    ModelState state;
    return Generate(state, picture, {.Preset = PresetForSide(side).value(), .Invert = invert}).Texture;
}

// The preview after that generation, with the sliders left alone or moved
// to the given positions.
inline QImage ExpectedPreview(const QImage &picture, int side, bool invert, std::optional<int> yaw,
                              std::optional<int> pitch)
{
    GenerationRequest request{.Preset = PresetForSide(side).value(), .Invert = invert, .Preview = true};
    if (yaw)
        request.Yaw = Int16(*yaw);
    if (pitch)
        request.Pitch = Int16(*pitch);
    ModelState state;
    return Generate(state, picture, request).Preview;
}

// A picture with something different in every pixel: grey levels that
// change across and down, and a band of colour.
inline QImage VariedPicture(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, qRgb((x * 5 + y) % 256, (x + y * 3) % 256, (x * y) % 256));
    return picture;
}

} // namespace veldrake::test
