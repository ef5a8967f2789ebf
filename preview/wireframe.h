#pragma once
// The relief preview: every inner grid point, spread by MeshSpacing and
// centred on the origin, its height scaled about 127, projected and joined
// to its neighbour above and to its left by green lines on black.

#include "model/arith16.h"
#include "model/model_state.h"
#include "preview/line_raster.h"
#include "preview/projection.h"

#include <QImage>
#include <QSize>

#include <array>
#include <cstddef>

namespace veldrake {

// The drawing surface of the preview: an image of the surface's inner size
// with a back and a fore colour. Lines are one pixel wide, not antialiased,
// with both ends drawn; whatever the ends, nothing is written outside.
class PreviewCanvas {
public:
    explicit PreviewCanvas(QSize innerSize);

    [[nodiscard]] float InnerWidth() const { return static_cast<float>(image_.width()); }
    [[nodiscard]] float InnerHeight() const { return static_cast<float>(image_.height()); }

    void SetBackColor(ColorValue color) { backColor_ = color; }
    void SetForeColor(ColorValue color) { foreColor_ = color; }
    [[nodiscard]] ColorValue BackColor() const { return backColor_; }
    [[nodiscard]] ColorValue ForeColor() const { return foreColor_; }

    // Fills the whole surface with the back colour.
    void Clear();

    // A straight line between two absolute pixel positions, in `color`.
    void Line(float x1, float y1, float x2, float y2, ColorValue color);

    [[nodiscard]] const QImage &Image() const { return image_; }

private:
    friend void Draw3D(ModelState &state, PreviewCanvas &canvas);

    // Direct access to the pixels, for as long as nothing else touches the
    // image (taking it detaches the image from any copy made of it).
    [[nodiscard]] LineRaster Raster();

    QImage image_; // Format_RGB32
    ColorValue backColor_ = 0;
    ColorValue foreColor_ = 0;
};

inline constexpr ColorValue kPreviewBackground = PackColor(0, 0, 0);
inline constexpr ColorValue kPreviewLines = PackColor(0, 255, 0);

// Sets ViewCenter from the surface's inner size and hands every segment of
// the mesh to `line(x1, y1, x2, y2)` as absolute pixel positions, in drawing
// order: for each point the segment along its column, then the one across
// from the previous column. Draws whatever `state` holds, checking nothing.
template <typename LineFn>
void ForEachSegment(ModelState &state, float innerWidth, float innerHeight, LineFn &&line)
{
    // The centre is taken from the surface as it is now; the halving is done
    // on the single-precision size, then floored (533 gives 266).
    state.ViewCenter.X = Floor16(static_cast<double>(innerWidth / 2.0f));
    state.ViewCenter.Y = Floor16(static_cast<double>(innerHeight / 2.0f));

    // A redraw nested in a generate button may find the new N with the old
    // spacing and grid, or spacing 0 before the first relief: it draws that
    // as it is, every point the origin in the latter case.
    const Int16 N = state.LastIndex;
    const Int16 s = state.MeshSpacing;
    const double k = static_cast<double>(Mul16(N, s)) / 256;
    const double half = (static_cast<double>(N) / 2) * s; // the exact half: 31.5, 63.5, 127.5
    const Projector project(state);
    const ScreenPoint center = state.ViewCenter;

    // PrevColumn: slot y - 1 holds the projected point of row y in the
    // previous column until the current column's point takes its place.
    std::array<ScreenPoint, 261> prevColumn{};
    const auto slot = [&prevColumn](int index) -> ScreenPoint & {
        if (index < 0 || index >= static_cast<int>(prevColumn.size()))
            Fail(kSubscriptOutOfRange);
        return prevColumn[static_cast<std::size_t>(index)];
    };
    const auto draw = [&](ScreenPoint a, ScreenPoint b) {
        line(static_cast<float>(Add16(center.X, a.X)), static_cast<float>(Add16(center.Y, a.Y)),
             static_cast<float>(Add16(center.X, b.X)), static_cast<float>(Add16(center.Y, b.Y)));
    };

    for (int x = 1; x <= N - 1; ++x) {
        ScreenPoint previous;
        for (int y = 1; y <= N - 1; ++y) {
            const Int16 h = state.HeightGrid(x, y);
            const double X = static_cast<double>(x) * s - half;
            const double Y = static_cast<double>(y) * s - half;
            const double Z = -static_cast<double>(h) * k + 127 * k; // (127 - h) k: 127 lies at Z = 0
            const ScreenPoint current = project(X, Y, Z);
            if (y == 1)
                previous = current; // the column starts with a segment of zero length
            draw(previous, current);
            previous = current;
            if (x != 1)
                draw(slot(y - 1), current);
            slot(y - 1) = current;
        }
    }
}

// Redraws the preview of `state` on `canvas`: black background, green
// lines, nothing left of the previous picture.
void Draw3D(ModelState &state, PreviewCanvas &canvas);

} // namespace veldrake
