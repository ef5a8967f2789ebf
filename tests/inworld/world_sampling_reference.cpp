/*
 * Turns a picture into a grid of 3D points, one for each sampled pixel. The picture is first
 * halved until it holds at most 128 x 128 pixels; what is left of it and the detail level then fix
 * the cell counts S and T. A walk over (S + 1) x (T + 1) places picks a pixel for each, the
 * stitching deciding which one the borders read, and its red, green and blue become x, y and z.
 */
#include "world_sampling_reference.h"

#include <gtest/gtest.h>

#include <QRgb>

#include <cmath>

namespace veldrake::test {

namespace {

// 2 x 2 averages, every channel rounded halves up.
QImage HalveEvenMap(const QImage &map)
{
    // A failed check is reported but does not stop the halving; with an odd side the integer
    // division below drops the last column or row.
    EXPECT_EQ(map.width() % 2, 0) << "the reference halves only even sides";
    EXPECT_EQ(map.height() % 2, 0) << "the reference halves only even sides";
    QImage half(map.width() / 2, map.height() / 2, QImage::Format_RGB32);
    for (int y = 0; y < half.height(); ++y)
        for (int x = 0; x < half.width(); ++x) {
            const QRgb a = map.pixel(2 * x, 2 * y), b = map.pixel(2 * x + 1, 2 * y);
            const QRgb c = map.pixel(2 * x, 2 * y + 1), d = map.pixel(2 * x + 1, 2 * y + 1);
            // Adding 2 before the integer division rounds halves up: a channel sum of 2 gives 1, a
            // sum of 1 gives 0.
            half.setPixel(x, y,
                          qRgb((qRed(a) + qRed(b) + qRed(c) + qRed(d) + 2) / 4,
                               (qGreen(a) + qGreen(b) + qGreen(c) + qGreen(d) + 2) / 4,
                               (qBlue(a) + qBlue(b) + qBlue(c) + qBlue(d) + 2) / 4));
        }
    return half;
}

} // namespace

std::optional<ReferenceGrid> ReferenceSample(const QImage &map, int level, Stitching stitching, bool mirror,
                                             bool insideOut)
{
    ReferenceGrid grid;
    QImage read = map.convertToFormat(QImage::Format_RGB32);
    // Must be set before the loop shrinks the picture: 256 x 256 is lossy, 128 x 128 is not.
    grid.Lossy = read.width() * read.height() > 128 * 128;
    while (read.width() * read.height() > 128 * 128)
        read = HalveEvenMap(read);
    const int width = read.width(), height = read.height();
    grid.Read = read.size();

    const int sidesPerLevel[] = {6, 8, 16, 32};
    const int sides = sidesPerLevel[level];
    int vertices = sides * sides;
    if (width * height / 4 < vertices)
        vertices = width * height / 4;
    const float ratio = static_cast<float>(width) / static_cast<float>(height);
    int S = static_cast<int>(sqrtf(static_cast<float>(vertices) / ratio));
    if (S < 4)
        S = 4;
    int T = vertices / S;
    if (T < 4)
        T = 4;
    // S is taken again because T may have been raised to 4: 36 vertices at ratio 1/4 give S = 12
    // and T = 3, which end as T = 4 and S = 9.
    S = vertices / T;
    if (S == 0)
        return std::nullopt;
    grid.S = S;
    grid.T = T;

    // Mirror and inside-out together cancel the reversal, yet x is still negated for the mirror
    // alone.
    const bool reversed = mirror != insideOut;
    for (int s = 0; s <= S; ++s)
        for (int t = 0; t <= T; ++t) {
            const int profile = reversed ? T - t : t;
            const float across = static_cast<float>(profile) / static_cast<float>(T);
            const float up = static_cast<float>(s) / static_cast<float>(S);
            int x = static_cast<int>(across * static_cast<float>(width));
            int y = static_cast<int>(up * static_cast<float>(height));
            switch (stitching) {
            case Stitching::Plane:
                if (x == width)
                    x = width - 1;
                if (y == height)
                    y = height - 1;
                break;
            case Stitching::Cylinder:
                if (x == width)
                    x = 0;
                if (y == height)
                    y = height - 1;
                break;
            case Stitching::Torus:
                if (x == width)
                    x = 0;
                if (y == height)
                    y = 0;
                break;
            case Stitching::Sphere:
                // This must come before y is pulled back to height - 1, or the top pole would no
                // longer be recognised.
                if (y == 0 || y == height)
                    x = width / 2;
                if (x == width)
                    x = 0;
                if (y == height)
                    y = height - 1; // the top pole is the top row
                break;
            }
            // Row 0 of the world is the picture's bottom row.
            const QRgb colour = read.pixel(x, height - 1 - y);
            float px = static_cast<float>(qRed(colour)) / 255.0f - 0.5f;
            const float py = static_cast<float>(qGreen(colour)) / 255.0f - 0.5f;
            const float pz = static_cast<float>(qBlue(colour)) / 255.0f - 0.5f;
            if (mirror)
                px = -px;
            grid.Points.push_back({px, py, pz});
        }
    return grid;
}

} // namespace veldrake::test
