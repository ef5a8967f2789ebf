#pragma once
// The relief preview: every inner grid point, spread by MeshSpacing and
// centred on the origin, its height scaled about 127, projected and joined
// to its neighbour above and to its left by green lines on black.

#include "model/arith16.h"
#include "model/model_state.h"
#include "preview/line_raster.h"
#include "preview/mesh_drawer.h"
#include "preview/projection.h"

#include <QImage>
#include <QSize>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>

namespace veldrake {

// The preview's drawing area in pixels, inside the box's border: the window and
// the batch command's preview file both draw at this size.
inline constexpr QSize kPreviewSurfaceSize{533, 477};

// The drawing surface of the preview: an image of the surface's inner size
// with a back colour. Only Draw3D draws on it: lines one pixel wide, not
// antialiased, with both ends drawn (LineRaster), and nothing ever written
// outside.
class PreviewCanvas {
public:
    explicit PreviewCanvas(QSize innerSize);
    ~PreviewCanvas();
    PreviewCanvas(const PreviewCanvas &) = delete;
    PreviewCanvas &operator=(const PreviewCanvas &) = delete;

    [[nodiscard]] float InnerWidth() const { return static_cast<float>(image_.width()); }
    [[nodiscard]] float InnerHeight() const { return static_cast<float>(image_.height()); }

    void SetBackColor(ColorValue color) { backColor_ = color; }
    [[nodiscard]] ColorValue BackColor() const { return backColor_; }

    // Fills the whole surface with the back colour.
    void Clear();

    [[nodiscard]] const QImage &Image() const { return image_; }

private:
    friend ScreenPoint Draw3D(const ModelState &state, PreviewCanvas &canvas);

    // Direct access to the pixels, for as long as nothing else touches the
    // image (taking it detaches the image from any copy made of it).
    [[nodiscard]] LineRaster Raster();

    // The redraw's threads, made at the first redraw and kept while the
    // canvas lives.
    [[nodiscard]] MeshDrawer &Drawer();

    QImage image_; // Format_RGB32
    ColorValue backColor_ = 0;
    std::unique_ptr<MeshDrawer> drawer_;
};

inline constexpr ColorValue kPreviewBackground = PackColor(0, 0, 0);
inline constexpr ColorValue kPreviewLines = PackColor(0, 255, 0);

// The centre of a preview surface of this inner size: the floor of half its
// width and of half its height, each halving done on the single-precision
// size and each result a 16-bit pixel (533 gives 266). "Overflow" for a
// surface beyond 16 bits.
[[nodiscard]] inline ScreenPoint PreviewCenter(float innerWidth, float innerHeight)
{
    return {Floor16(static_cast<double>(innerWidth / 2.0f)), Floor16(static_cast<double>(innerHeight / 2.0f))};
}

// Hands every segment of the mesh of `state`, placed around `center`, to
// `segment(from, to)`, both ends absolute pixel positions on the surface, in
// drawing order: for each point the segment along its column, then the one
// across from the previous column. Draws whatever `state` holds, checking
// nothing, and writes nothing into it.
template <typename SegmentFn>
void ForEachPlacedSegment(const ModelState &state, ScreenPoint center, SegmentFn &&segment)
{
    // A redraw nested in a generate button may find the new N with the old
    // spacing and grid, or spacing 0 before the first relief: it draws that
    // as it is, every point the origin in the latter case.
    const Int16 N = state.Model.LastIndex;
    const Int16 s = state.View.MeshSpacing;
    const double k = static_cast<double>(Mul16(N, s)) / 256;
    const double half = (static_cast<double>(N) / 2) * s; // the exact half: 31.5, 63.5, 127.5
    const Projector project(state.View);

    // Each end is the centre plus the projected point, a 16-bit sum. Every
    // segment ends at the current point and starts at one placed before, so
    // each point is placed once, when it is projected.
    const auto place = [](Int16 centre, Int16 offset) {
        const int sum = int{centre} + offset;
        if (sum < INT16_MIN || sum > INT16_MAX)
            Fail(kOverflow);
        return static_cast<Int16>(sum);
    };

    // PrevColumn: slot y - 1 holds the point of row y in the previous column
    // until the current column's point takes its place.
    std::array<ScreenPoint, 261> prevColumn{};
    const auto slot = [&prevColumn](int index) -> ScreenPoint & {
        if (index < 0 || index >= static_cast<int>(prevColumn.size()))
            Fail(kSubscriptOutOfRange);
        return prevColumn[static_cast<std::size_t>(index)];
    };

    // The terms of every row's Y and of every height's Z are taken once;
    // each point only combines three of them. A height outside 0..255,
    // which sampling never stores, has its terms taken where it is met.
    const auto heightZ = [k](Int16 h) { return -static_cast<double>(h) * k + 127 * k; }; // (127 - h) k
    std::array<Projector::Terms, 261> rowTerms{};
    for (int y = 1; y <= std::min(N - 1, 260); ++y) // row 261 fails to be read
        rowTerms[static_cast<std::size_t>(y)] = project.OfY(static_cast<double>(y) * s - half);
    std::array<Projector::Terms, 256> heightTerms{};
    for (int h = 0; h < 256; ++h)
        heightTerms[static_cast<std::size_t>(h)] = project.OfZ(heightZ(static_cast<Int16>(h)));

    // A column is projected in one go before its segments are drawn: the
    // divisions of one point then overlap those of the next instead of
    // waiting behind the drawing. A failure is held back until the segments
    // before the failing point are drawn, so a redraw stops where it always
    // would.
    std::array<ScreenPoint, 261> column{};
    for (int x = 1; x <= N - 1; ++x) {
        int projected = 0;
        std::exception_ptr failure;
        try {
            const Projector::Terms columnTerms = project.OfX(static_cast<double>(x) * s - half);
            for (int y = 1; y <= N - 1; ++y, ++projected) {
                const Int16 h = state.Model.HeightGrid(x, y);
                const Projector::Terms z = h >= 0 && h <= 255 ? heightTerms[static_cast<std::size_t>(h)]
                                                              : project.OfZ(heightZ(h));
                const ScreenPoint point = project.Combine(columnTerms, rowTerms[static_cast<std::size_t>(y)], z);
                column[static_cast<std::size_t>(y - 1)] = {place(center.X, point.X), place(center.Y, point.Y)};
            }
        } catch (...) {
            failure = std::current_exception();
        }

        ScreenPoint previous;
        for (int y = 1; y <= projected; ++y) {
            const ScreenPoint current = column[static_cast<std::size_t>(y - 1)];
            if (y == 1)
                previous = current; // the column starts with a segment of zero length
            segment(previous, current);
            previous = current;
            if (x != 1)
                segment(slot(y - 1), current);
            slot(y - 1) = current;
        }
        if (failure)
            std::rethrow_exception(failure);
    }
}

// Redraws the preview of `state` on `canvas`: black background, green
// lines, nothing left of the previous picture. Returns the centre the mesh
// was placed around, PreviewCenter of the canvas as it is at the call, for
// the caller to keep as ViewCenter; `state` itself is only read.
[[nodiscard]] ScreenPoint Draw3D(const ModelState &state, PreviewCanvas &canvas);

} // namespace veldrake
