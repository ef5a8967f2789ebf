#include "sculpt_map.h"

#include <algorithm>
#include <new>
#include <utility>

namespace veldrake {

SculptMapPixels::SculptMapPixels(const QImage &map)
{
    if (map.isNull())
        return;
    // Both 32-bit layouts without premultiplication hold the channels as
    // stored, and are shared rather than copied: a map of a gigabyte stays
    // one gigabyte. Any other format is widened to one of them first.
    const bool direct = map.format() == QImage::Format_RGB32 || map.format() == QImage::Format_ARGB32;
    Hold(direct ? map : map.convertToFormat(QImage::Format_ARGB32));
}

void SculptMapPixels::Hold(QImage image)
{
    if (image.isNull())
        throw std::bad_alloc();
    image_ = std::move(image);
    width_ = image_.width();
    height_ = image_.height();
    // A 32-bit row is never padded, so the rows follow one another.
    pixels_ = reinterpret_cast<const QRgb *>(std::as_const(image_).constBits());
}

SculptMapPixels SculptMapPixels::Halved() const
{
    SculptMapPixels half;
    half.width_ = (width_ + 1) / 2;
    half.height_ = (height_ + 1) / 2;
    QImage image(half.width_, half.height_, QImage::Format_RGB32);
    if (image.isNull())
        throw std::bad_alloc();
    QRgb *const halfPixels = reinterpret_cast<QRgb *>(image.bits());
    // Whole 2 x 2 blocks, the usual case, summed directly; only the last
    // column or row of an odd side takes the general way below.
    const int wholeColumns = width_ / 2, wholeRows = height_ / 2;
    for (int row = 0; row < wholeRows; ++row) {
        const QRgb *upper = pixels_ + static_cast<std::size_t>(2 * row) * static_cast<std::size_t>(width_);
        const QRgb *lower = upper + width_;
        QRgb *out = halfPixels + static_cast<std::size_t>(row) * static_cast<std::size_t>(half.width_);
        for (int x = 0; x < wholeColumns; ++x) {
            const QRgb a = upper[2 * x], b = upper[2 * x + 1], c = lower[2 * x], d = lower[2 * x + 1];
            out[x] = qRgb((qRed(a) + qRed(b) + qRed(c) + qRed(d) + 2) / 4,
                          (qGreen(a) + qGreen(b) + qGreen(c) + qGreen(d) + 2) / 4,
                          (qBlue(a) + qBlue(b) + qBlue(c) + qBlue(d) + 2) / 4);
        }
    }
    for (int row = 0; row < half.height_; ++row) {
        if (row < wholeRows && wholeColumns == half.width_)
            continue;
        const int top = 2 * row;
        const int bottom = std::min(top + 1, height_ - 1);
        for (int x = row < wholeRows ? wholeColumns : 0; x < half.width_; ++x) {
            const int left = 2 * x;
            const int right = std::min(left + 1, width_ - 1);
            int r = 0, g = 0, b = 0, n = 0;
            for (int y = top; y <= bottom; ++y)
                for (int u = left; u <= right; ++u) {
                    const QRgb p = At(u, y);
                    r += qRed(p);
                    g += qGreen(p);
                    b += qBlue(p);
                    ++n;
                }
            halfPixels[static_cast<std::size_t>(row) * static_cast<std::size_t>(half.width_)
                       + static_cast<std::size_t>(x)] = qRgb((r + n / 2) / n, (g + n / 2) / n, (b + n / 2) / n);
        }
    }
    half.Hold(std::move(image));
    return half;
}

SculptMapPixels SculptMapPixels::AsReadByTheWorld() const
{
    if (!IsStoredLossy(Size()))
        return *this;
    SculptMapPixels read = Halved();
    while (IsStoredLossy(read.Size()))
        read = read.Halved();
    return read;
}

} // namespace veldrake
