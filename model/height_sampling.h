#pragma once
// Sampling a picture into the height grid: one pixel per inner grid cell,
// its grey level becoming the height (light = high, or dark = high when
// inverted), with a ring of zeros around the grid.

#include "model_state.h"

#include <QColor>
#include <QImage>

#include <cstdint>

namespace veldrake {

// Three colour bytes, red first, laid out as the low bytes of a ColorValue.
struct RgbTriple {
    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;
};
static_assert(sizeof(RgbTriple) == 3);

// Splits a colour into its bytes. A value with a non-zero top byte, negative
// ones included, fails with "Overflow": it is no colour a picture can show.
[[nodiscard]] RgbTriple SplitColor(const ColorValue &color);

// Grey level 0..255 of a colour: G x 0.59 + R x 0.30, then + B x 0.11, in
// double precision and in that order, rounded halves to even.
[[nodiscard]] Int16 GreyLevel(const RgbTriple &rgb);

// Reads a picture the way its picture box shows it: a pixel with transparency
// is seen composited over the box's background colour. Reads go straight to
// the picture's scan lines; nothing converts or copies the whole picture, so
// a photograph of tens of megapixels costs nothing to wrap.
class PictureReader {
public:
    // `picture` must outlive the reader and stay unchanged; it is not copied.
    PictureReader(const QImage &picture, QColor background);

    [[nodiscard]] float InnerWidth() const { return static_cast<float>(width_); }
    [[nodiscard]] float InnerHeight() const { return static_cast<float>(height_); }

    // The colour shown at pixel (x, y), or -1 for a point outside the picture.
    [[nodiscard]] ColorValue ReadPixel(float x, float y) const;

private:
    [[nodiscard]] ColorValue Composite(QRgb argb) const;
    [[nodiscard]] ColorValue CompositePremultiplied(QRgb argb) const;

    const QImage &picture_;
    // The layout of the picture's pixels, taken once: a large generation
    // reads 64,516 samples, and asking Qt for each of them costs more than
    // the reading.
    int width_;
    int height_;
    QImage::Format format_;
    const uchar *bits_;
    qsizetype bytesPerLine_;
    int background_[3]; // red, green, blue
};

// Fills HeightGrid at 0..N x 0..N from `picture`; cells beyond N keep what an
// earlier, larger generation left there.
void GenModel(ModelState &state, const PictureReader &picture);

} // namespace veldrake
