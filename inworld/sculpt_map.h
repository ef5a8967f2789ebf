#pragma once
// A sculpt map's pixels as the world reads them: the three colour channels of
// every pixel, and the map halved the way a lossy upload reduces it.

#include <QImage>
#include <QRgb>
#include <QSize>

#include <cstdint>

namespace veldrake {

// Only a map of at most this many pixels is stored lossless by the world; a
// larger one is compressed lossily and read at a reduced size.
inline constexpr std::int64_t kLosslessMapArea = 128 * 128;

// Whether the world stores a map of this size lossy, so that the shape it
// builds can only be approximated here.
[[nodiscard]] constexpr bool IsStoredLossy(QSize mapSize)
{
    return std::int64_t{mapSize.width()} * mapSize.height() > kLosslessMapArea;
}

// The colours of a map, row 0 at the top as in the picture. Alpha plays no
// part in the shape: a pixel's red, green and blue are taken as stored,
// unpremultiplied.
class SculptMapPixels {
public:
    SculptMapPixels() = default;
    explicit SculptMapPixels(const QImage &map);

    [[nodiscard]] int Width() const { return width_; }
    [[nodiscard]] int Height() const { return height_; }
    [[nodiscard]] QSize Size() const { return {width_, height_}; }
    [[nodiscard]] bool IsEmpty() const { return width_ == 0 || height_ == 0; }

    // Pixel (x, row), row counted from the top; both must lie on the map.
    [[nodiscard]] QRgb At(int x, int row) const
    {
        return pixels_[static_cast<std::size_t>(row) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
    }

    // The map at half the size in both directions, each pixel the average of
    // a 2 x 2 block, every channel rounded halves up. An odd side keeps its
    // last pixel (the block at the right or bottom edge is one pixel wide or
    // high and averages only what it covers), so the map's edges, which
    // carry the outermost positions, are never dropped. A side of 1 stays 1.
    [[nodiscard]] SculptMapPixels Halved() const;

    // The map as the world reads it: halved until it fits kLosslessMapArea,
    // or unchanged when it already does.
    [[nodiscard]] SculptMapPixels AsReadByTheWorld() const;

private:
    int width_ = 0;
    int height_ = 0;
    // Takes `image`, 32 bits a pixel, as the map's pixels.
    void Hold(QImage image);

    QImage image_;                 // the pixels, shared with the map given where it has their layout
    const QRgb *pixels_ = nullptr; // image_'s rows, one after the other, top row first
};

} // namespace veldrake
