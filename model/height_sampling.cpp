#include "height_sampling.h"

#include <array>
#include <cmath>

namespace veldrake {

namespace {

// The bodies of SplitColor and GreyLevel, visible to the sampling loop below
// so that the compiler can fold them into it: a large generation calls them
// 64,516 times.

inline RgbTriple Split(std::int32_t c)
{
    // Splitting a colour the long way goes by cases (below 256, below 65536,
    // above), taking quotients and remainders of 32-bit division and
    // range-checking each byte. For 0 <= c < 2^24 every case gives the three
    // low bytes, and every other value, negative ones included, fails one of
    // the range checks; so one test and three shifts give the same result
    // without branches that a photograph's colours would keep mispredicting.
    if (static_cast<std::uint32_t>(c) > 0xffffffu)
        Fail(kOverflow);
    return {static_cast<std::uint8_t>(c & 0xff), static_cast<std::uint8_t>((c >> 8) & 0xff),
            static_cast<std::uint8_t>(c >> 16)};
}

inline Int16 Grey(std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    double s = static_cast<double>(g) * 0.59 + static_cast<double>(r) * 0.30;
    s = s + static_cast<double>(b) * 0.11;
    // s lies in 0..255, so its whole part fits an int and truncation is the
    // floor; an exact half goes to the even neighbour, as in Round16.
    const int down = static_cast<int>(s);
    const double diff = s - down;
    const int nearest = down + static_cast<int>(diff > 0.5) + (static_cast<int>(diff == 0.5) & down & 1);
    return static_cast<Int16>(nearest);
}

} // namespace

RgbTriple SplitColor(const ColorValue &color)
{
    return Split(color);
}

Int16 GreyLevel(const RgbTriple &rgb)
{
    return Grey(rgb.R, rgb.G, rgb.B);
}

PictureReader::PictureReader(const QImage &picture, QColor background)
    : picture_(picture), width_(picture.width()), height_(picture.height()), format_(picture.format()),
      bits_(picture.constBits()),
      bytesPerLine_(picture.bytesPerLine()), background_{background.red(), background.green(), background.blue()}
{ }

ColorValue PictureReader::Composite(QRgb argb) const
{
    const int a = qAlpha(argb);
    if (a == 255)
        return qRed(argb) + 256 * qGreen(argb) + 65536 * qBlue(argb);
    const auto mix = [a](int c, int bg) { return (c * a + bg * (255 - a) + 127) / 255; };
    return mix(qRed(argb), background_[0]) + 256 * mix(qGreen(argb), background_[1])
        + 65536 * mix(qBlue(argb), background_[2]);
}

ColorValue PictureReader::CompositePremultiplied(QRgb argb) const
{
    const int a = qAlpha(argb);
    if (a == 255)
        return qRed(argb) + 256 * qGreen(argb) + 65536 * qBlue(argb);
    // The channels already carry their alpha; only the background is weighed.
    const auto mix = [a](int c, int bg) { return c + (bg * (255 - a) + 127) / 255; };
    return mix(qRed(argb), background_[0]) + 256 * mix(qGreen(argb), background_[1])
        + 65536 * mix(qBlue(argb), background_[2]);
}

ColorValue PictureReader::ReadPixel(float x, float y) const
{
    // Compared as floats before any conversion: a point far outside the
    // picture has no int to stand for it.
    if (!(x >= 0.0f) || !(y >= 0.0f) || !(x < static_cast<float>(width_)) || !(y < static_cast<float>(height_)))
        return -1;
    // Both are at least 0 here, where truncation is the floor.
    const int px = static_cast<int>(x);
    const int py = static_cast<int>(y);
    if (px >= width_ || py >= height_)
        return -1;

    const uchar *line = bits_ + py * bytesPerLine_;
    switch (format_) {
    case QImage::Format_RGB32: {
        const QRgb p = reinterpret_cast<const QRgb *>(line)[px];
        return qRed(p) + 256 * qGreen(p) + 65536 * qBlue(p);
    }
    case QImage::Format_ARGB32:
        return Composite(reinterpret_cast<const QRgb *>(line)[px]);
    case QImage::Format_ARGB32_Premultiplied:
        return CompositePremultiplied(reinterpret_cast<const QRgb *>(line)[px]);
    case QImage::Format_Grayscale8: {
        const int v = line[px];
        return v + 256 * v + 65536 * v;
    }
    case QImage::Format_Indexed8: {
        // A broken file may point past its colour table: read that as nothing
        // painted, the way the box shows it.
        const int index = line[px];
        return Composite(index < picture_.colorCount() ? picture_.color(index) : QRgb{0});
    }
    case QImage::Format_RGB888: {
        const uchar *p = line + 3 * px;
        return p[0] + 256 * p[1] + 65536 * p[2];
    }
    default:
        // Rarer formats: one pixel converted on its own, still no copy.
        return Composite(picture_.pixelColor(px, py).rgba());
    }
}

void GenModel(ModelState &state, const PictureReader &picture)
{
    const float W = picture.InnerWidth();
    const float H = picture.InnerHeight();
    const Int16 N = state.Model.LastIndex;
    const Int16 last = Sub16(N, 1);
    // Every index from 0 to N must lie in the grid.
    if (N >= HeightArray::kSide)
        Fail(kSubscriptOutOfRange);

    // The ring: the picture is not read for it.
    for (int i = 0; i <= N; ++i) {
        state.Model.HeightGrid(i, 0) = 0;
        state.Model.HeightGrid(i, N) = 0;
        state.Model.HeightGrid(0, i) = 0;
        state.Model.HeightGrid(N, i) = 0;
    }

    // A cell's sample column depends on x alone and its row on y alone, so
    // each is worked out once. The quotient is formed first; that order
    // decides which pixel a cell lands on where the exact ratio sits on a
    // pixel boundary.
    std::array<float, HeightArray::kSide> sampleColumn{};
    std::array<float, HeightArray::kSide> sampleRow{};
    for (int i = 1; i <= N - 1; ++i) {
        const double q = static_cast<double>(Sub16(Int16(i), 1)) / last;
        sampleColumn[i] = static_cast<float>(std::floor(static_cast<double>(W) * q));
        sampleRow[i] = static_cast<float>(std::floor(static_cast<double>(H) * q));
    }

    // Visited row by row, so that the samples of one row come from one scan
    // line of the picture: a photograph is far larger than any cache, and
    // walking it column by column costs a trip to memory (and a page walk)
    // for every sample. Each cell gets the same value in either order; the
    // picture is only read.
    for (int y = 1; y <= N - 1; ++y) {
        for (int x = 1; x <= N - 1; ++x) {
            const RgbTriple rgb = Split(picture.ReadPixel(sampleColumn[x], sampleRow[y]));
            const Int16 g = Grey(rgb.R, rgb.G, rgb.B);
            // g lies in 0..255, so the 16-bit difference cannot overflow.
            state.Model.HeightGrid(x, y) = state.Model.InvertHeights ? static_cast<Int16>(255 - g) : g;
        }
    }
}

} // namespace veldrake
