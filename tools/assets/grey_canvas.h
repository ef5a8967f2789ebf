#pragma once

#include <QImage>
#include <QPainterPath>

namespace veldrake::assets {

// A greyscale picture composed by hand: a background set pixel by pixel, then
// shapes laid over it in one grey each, blended by how much of each pixel the
// shape covers. Only the coverage comes from QPainter; the blend is done here
// in integers, so a fully covered pixel takes the shape's grey exactly and the
// result never holds anything but pure greys.
class GreyCanvas {
public:
    GreyCanvas(int width, int height);

    // The background grey of one pixel, clamped to 0..255.
    void Set(int x, int y, int grey);

    // Lays `shape` over what is there, in `grey`.
    void Lay(const QPainterPath &shape, int grey);

    [[nodiscard]] const QImage &Image() const { return image_; }

private:
    QImage image_;
};

} // namespace veldrake::assets
