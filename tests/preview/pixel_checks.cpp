/*
 * Draws lines into a plain pixel vector by exact integer arithmetic, as a yardstick for faster
 * drawing, and carries pixels between that vector and QImage. The float line rounds its ends and
 * hands over to the integer one, which does all the plotting. The green-on-black check first
 * copies its image into a plain surface and stops at the first pixel of another colour.
 */
#include "pixel_checks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace veldrake::test {

namespace {

std::string Hex(QRgb value)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%08x", static_cast<unsigned>(value));
    return text;
}

} // namespace

void ReferenceLine(PlainSurface &surface, std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                   QRgb color)
{
    const std::int64_t dx = std::llabs(x2 - x1), dy = std::llabs(y2 - y1);
    const std::int64_t sx = x2 >= x1 ? 1 : -1, sy = y2 >= y1 ? 1 : -1;
    const std::int64_t major = std::max(dx, dy);
    for (std::int64_t i = 0; i <= major; ++i) {
        std::int64_t px, py;
        // Equal extents take this branch, so a single point has dx 0 and needs the guard against
        // dividing by zero; below, dy exceeds dx and cannot be 0. Adding half the divisor rounds
        // the quotient: with dx 4, dy 2 and i 1, (4 + 4) / 8 gives 1, the half moved away from the
        // first end.
        if (dx >= dy) {
            px = x1 + sx * i;
            py = y1 + sy * (major == 0 ? 0 : (2 * i * dy + dx) / (2 * dx));
        } else {
            py = y1 + sy * i;
            px = x1 + sx * ((2 * i * dx + dy) / (2 * dy));
        }
        // Clipping each pixel after its position is computed keeps the visible part of a line
        // unchanged when its ends lie outside.
        if (px >= 0 && px < surface.width && py >= 0 && py < surface.height)
            surface.pixels[static_cast<std::size_t>(py * surface.width + px)] = color;
    }
}

void ReferenceLine(PlainSurface &surface, float x1, float y1, float x2, float y2, QRgb color)
{
    ReferenceLine(surface, std::int64_t{std::lround(x1)}, std::int64_t{std::lround(y1)}, std::int64_t{std::lround(x2)},
                  std::int64_t{std::lround(y2)}, color);
}

PlainSurface FromImage(const QImage &image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    PlainSurface surface(rgb.width(), rgb.height(), 0);
    for (int y = 0; y < rgb.height(); ++y) {
        // Going through the scan line respects the image's own row stride, while the vector has no
        // padding.
        const auto *row = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        std::copy(row, row + rgb.width(), surface.pixels.begin() + static_cast<std::ptrdiff_t>(y) * rgb.width());
    }
    return surface;
}

QImage ToImage(const PlainSurface &surface)
{
    QImage image(surface.width, surface.height, QImage::Format_RGB32);
    for (int y = 0; y < surface.height; ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        std::copy_n(surface.pixels.begin() + static_cast<std::ptrdiff_t>(y) * surface.width, surface.width, row);
    }
    return image;
}

::testing::AssertionResult GreenOnBlack(const QImage &image)
{
    const PlainSurface surface = FromImage(image);
    int green = 0;
    for (int y = 0; y < surface.height; ++y)
        for (int x = 0; x < surface.width; ++x) {
            const QRgb pixel = surface.At(x, y);
            if (pixel == kGreen)
                ++green;
            else if (pixel != kBlack)
                return ::testing::AssertionFailure() << "at pixel (" << x << ", " << y << ") expected " << Hex(kBlack)
                                                     << " or " << Hex(kGreen) << " but got " << Hex(pixel);
        }
    // Without this an image where nothing was drawn, or one of no area, would pass.
    if (green == 0)
        return ::testing::AssertionFailure() << "expected green lines but got a black surface";
    return ::testing::AssertionSuccess();
}

} // namespace veldrake::test
