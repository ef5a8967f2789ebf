#include "shaded_view.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define VELDRAKE_SHADED_SSE2 1
#endif

namespace veldrake {

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Vec3 {
    double X, Y, Z;
};

[[nodiscard]] Vec3 Minus(const Vec3 &a, const Vec3 &b)
{
    return {a.X - b.X, a.Y - b.Y, a.Z - b.Z};
}
[[nodiscard]] double Dot(const Vec3 &a, const Vec3 &b)
{
    return a.X * b.X + a.Y * b.Y + a.Z * b.Z;
}
[[nodiscard]] Vec3 Cross(const Vec3 &a, const Vec3 &b)
{
    return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
}
[[nodiscard]] Vec3 Of(const MeshPoint &p)
{
    return {p.X, p.Y, p.Z};
}

[[nodiscard]] QRgb Lit(QRgb base, double light)
{
    const auto channel = [light](int value) {
        return std::clamp(static_cast<int>(std::lround(value * light)), 0, 255);
    };
    return qRgb(channel(qRed(base)), channel(qGreen(base)), channel(qBlue(base)));
}

// The light in the viewer's frame: from the left, from above and from in
// front, so that a face turned squarely to the eye is well lit and the
// slopes of a relief read by their shade.
constexpr double kLightRight = -0.35, kLightUp = 0.45, kLightToEye = 0.82;

// A corner of a face on the screen, in pixels, with its distance towards the
// eye in prim units: larger is nearer.
struct ScreenCorner {
    double X, Y, Depth;
};

// A face's depth anywhere on the screen. The projection is orthographic, so
// the depth changes linearly across the face and is worked out per pixel
// from one corner and its rates across and down. A face seen almost edge on
// has huge, badly rounded rates; as a pixel's centre always lies inside the
// face, its depth is kept within the corners' range, which it can only leave
// by rounding.
struct DepthPlane {
    double X0 = 0, Y0 = 0, Depth0 = 0;
    double PerX = 0, PerY = 0;
    double Farthest = 0, Nearest = 0;

    DepthPlane() = default;
    DepthPlane(const ScreenCorner &p, const ScreenCorner &q, const ScreenCorner &r)
        : X0(p.X), Y0(p.Y), Depth0(p.Depth), Farthest(std::min({p.Depth, q.Depth, r.Depth})),
          Nearest(std::max({p.Depth, q.Depth, r.Depth}))
    {
        const double qx = q.X - p.X, qy = q.Y - p.Y, qd = q.Depth - p.Depth;
        const double rx = r.X - p.X, ry = r.Y - p.Y, rd = r.Depth - p.Depth;
        const double area = qx * ry - rx * qy;
        if (area != 0.0 && std::isfinite(area)) {
            PerX = (qd * ry - rd * qy) / area;
            PerY = (qx * rd - rx * qd) / area;
        }
    }
};

// The picture laid on one face: where on the picture each pixel of the face
// lies, u and v changing linearly across the screen as the depth does, and
// the light the face receives, in 256ths.
struct FacePicture {
    DepthPlane U;
    DepthPlane V;
    int Light;
};

// The picture's pixels as the faces read them.
struct PicturePixels {
    const QRgb *Bits = nullptr;
    qsizetype PerLine = 0;
    int Width = 0;
    int Height = 0;
};

// Flat triangles and one-pixel lines written straight into the scan lines
// of a 32-bit image, each pixel kept only where it is nearer than what the
// pixel shows already. The image is drawn one band of rows at a time, each
// band's depths in a small buffer that stays in the processor's cache: a
// depth per pixel of the whole image would double the memory a picture
// touches, and newly taken memory costs more to touch than the drawing
// itself. The bands share nothing but the faces and edges made ready for
// them, so that a few threads can draw them side by side, each band in a
// room of its own. A general painter would spend close to a microsecond on
// each small triangle, twice that with its outline, and knows no depth: an
// order of whole faces by their distance cannot be right everywhere on steep
// relief, where a long wall face reaches both in front of and behind its
// neighbours, so the test is made pixel by pixel.
//
// A pixel belongs to a triangle when its centre lies inside, or on a left
// or top edge. Every edge's crossing of a row is worked out from its two
// ends taken in one fixed order, whichever triangle it belongs to, so
// triangles that share an edge leave neither a gap nor a doubled pixel
// between them.

constexpr std::uint32_t kNoFace = 0xffffffffu;
constexpr float kNothing = -std::numeric_limits<float>::infinity(); // the depth of the background

// What a band's room keeps of one pixel: its depth alone, or with the wire
// its depth and the face it shows side by side, so that the wire finds
// both in one look.
struct WireCell {
    float Depth;
    std::uint32_t Face; // meaningless while Depth is kNothing
};

[[nodiscard]] float DepthOf(float cell)
{
    return cell;
}
[[nodiscard]] float DepthOf(const WireCell &cell)
{
    return cell.Depth;
}
void Show(float &cell, float depth, std::uint32_t)
{
    cell = depth;
}
void Show(WireCell &cell, float depth, std::uint32_t face)
{
    cell = {depth, face};
}

// `count` pixels from `at` in `colour`, four at a time where the processor
// can: a view of a 4K screen has eight million of them.
void FillPixels(QRgb *at, std::size_t count, QRgb colour)
{
    std::size_t i = 0;
#if defined(VELDRAKE_SHADED_SSE2)
    const __m128i four = _mm_set1_epi32(static_cast<int>(colour));
    for (; i + 4 <= count; i += 4)
        _mm_storeu_si128(reinterpret_cast<__m128i *>(at + i), four);
#endif
    for (; i < count; ++i)
        at[i] = colour;
}

// `count` cells from `cells` on, showing nothing.
void ShowNothing(float *cells, std::size_t count)
{
    std::size_t i = 0;
#if defined(VELDRAKE_SHADED_SSE2)
    const __m128 four = _mm_set1_ps(kNothing);
    for (; i + 4 <= count; i += 4)
        _mm_storeu_ps(cells + i, four);
#endif
    for (; i < count; ++i)
        cells[i] = kNothing;
}
void ShowNothing(WireCell *cells, std::size_t count)
{
    std::size_t i = 0;
#if defined(VELDRAKE_SHADED_SSE2)
    const __m128i two = _mm_castps_si128(_mm_setr_ps(kNothing, 0.0f, kNothing, 0.0f));
    const __m128i twoFaces = _mm_setr_epi32(0, static_cast<int>(kNoFace), 0, static_cast<int>(kNoFace));
    const __m128i both = _mm_or_si128(two, twoFaces);
    for (; i + 2 <= count; i += 2)
        _mm_storeu_si128(reinterpret_cast<__m128i *>(cells + i), both);
#endif
    for (; i < count; ++i)
        cells[i] = {kNothing, kNoFace};
}

// ceil(value) for 0 <= value < 2^31.
[[nodiscard]] int CeilOfPositive(double value)
{
    const int whole = static_cast<int>(value); // the floor, as value >= 0
    return whole + (whole < value ? 1 : 0);
}

// ceil(value) kept within [low, high], low >= 0, with no overflow for
// values far off the image.
[[nodiscard]] int CeilToInt(double value, int low, int high)
{
    if (!(value > low))
        return low;
    if (!(value < high))
        return high;
    return CeilOfPositive(value);
}

// How far the edge from a to b (a above b) runs across per row; an edge
// with no height is never asked for a crossing.
[[nodiscard]] double Slope(const ScreenCorner &a, const ScreenCorner &b)
{
    return b.Y > a.Y ? (b.X - a.X) / (b.Y - a.Y) : 0.0;
}

// A face made ready to fill: its corners top to bottom, its edges' slopes,
// its depth plane, the rows it covers and the columns it may touch, all
// worked out once however many bands it reaches.
struct PreparedFace {
    ScreenCorner P, Q;
    double SlopeLong, SlopeUpper, SlopeLower;
    DepthPlane Plane;
    double AtColumnZero; // the depth plane's term for the centre of column 0: (0.5 - X0) x PerX
    bool MiddleLeft;
    bool Inside; // wholly on the image across, so its spans need no clamping
    int FirstRow, MiddleRow, EndRow;
    int FirstColumn, EndColumn; // no pixel of the face or its outline lies outside
    QRgb Colour;
    std::uint32_t Face;
    const FacePicture *Picture; // the picture laid on the face, or none
};

// One edge of a face's outline made ready to walk: a one-pixel line from
// the pixel of its first end to that of its second, one pixel at every
// step along its longer axis, which it takes at every step, its depth
// moving on with each. A line that leaves the image is first cut to it, so
// nothing is written outside and a line far off costs nothing.
struct WireEdge {
    int X, Y, EndX, EndY; // the pixels of its two ends
    int Dx, Dy;           // |EndX - X| and -|EndY - Y|
    int StepX, StepY;
    int Steps; // max(Dx, -Dy): the pixels after the first
    bool AcrossLonger;
    bool OnImage; // false: no part of it lies on the image, and it is not drawn
    double Depth, DepthPerStep;
    std::uint32_t Face, From, To; // the face it outlines, and its ends among the mesh's points
    // Another face with both ends among its corners, known beforehand so
    // that the pixels that show it need no look at its corners; kNoFace
    // for none.
    std::uint32_t Twin;
    // Whether still other faces have both ends among their corners, which
    // only a look at the corners of the face a pixel shows can tell apart.
    bool Crowded;
    int FirstBand, LastBand; // the bands it is drawn in: its face's and its own rows'
    // For an edge that leads a pair, drawing its twin's own edge between the
    // same two ends the other way round with it: that edge's depths, from
    // its start.
    double BackDepth, BackDepthPerStep;
};

// The part of one line of the wire that one band of rows holds, made
// ready in one walk of the whole line: where the line's walk stands at the
// part's first pixel, and where the part ends.
struct WireSegment {
    std::uint32_t Edge; // which of the faces' edges
    int Band;
    int X, Y, Error;  // the walk at the first pixel
    int Step, Last;   // the steps of the first and the last pixel along the line
    bool Halfway;     // the step to the first pixel stood halfway
    bool Pair;        // the edge leads a pair, drawing its twin's edge back
    bool BackOneMore; // the back line lights one more pixel here, after the last
    double Depth;     // the line's depth at the first pixel
    double BackDepth; // the back line's depth where its walk of the part starts
};

class FaceRaster {
public:
    // `picture`: the picture the faces prepared with one read their pixels
    // from.
    explicit FaceRaster(QImage &image, const PicturePixels &picture = {})
        : pixels_(reinterpret_cast<QRgb *>(image.bits())),
          pixelsPerLine_(image.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb))), width_(image.width()),
          height_(image.height()), picture_(picture)
    { }

    [[nodiscard]] PreparedFace Prepare(ScreenCorner p, ScreenCorner q, ScreenCorner r, QRgb colour, std::uint32_t face,
                                       const FacePicture *picture = nullptr) const
    {
        const DepthPlane plane(p, q, r);
        // Top to bottom, ties left to right: the same order for an edge in
        // both of its triangles.
        const auto before = [](const ScreenCorner &a, const ScreenCorner &b) {
            return a.Y < b.Y || (a.Y == b.Y && a.X < b.X);
        };
        if (before(q, p))
            std::swap(p, q);
        if (before(r, q))
            std::swap(q, r);
        if (before(q, p))
            std::swap(p, q);
        const double lowest = std::min({p.X, q.X, r.X}), highest = std::max({p.X, q.X, r.X});
        // A column or two to spare, for the rounding of a crossing and for
        // the outline's pixels, which hold the corners.
        const auto column = [this](double x) {
            return static_cast<int>(std::clamp(std::floor(x), -2.0, width_ + 2.0));
        };
        const bool finite = std::isfinite(lowest) && std::isfinite(highest);
        PreparedFace prepared{p, q,
                              // Each edge's slope is taken once, from its ends in the order above.
                              Slope(p, r), Slope(p, q), Slope(q, r), plane, (0.5 - plane.X0) * plane.PerX, false,
                              lowest >= 0.5 && highest <= width_ - 0.5, 0, 0, 0,
                              finite ? std::max(0, column(lowest) - 1) : 0,
                              finite ? std::min(width_, column(highest) + 2) : width_, colour, face, picture};
        if (!(p.Y < r.Y))
            return prepared; // no height, or no number at all: no rows
        // Whether the middle corner lies left of the long edge, which then
        // bounds the rows on the right all the way down.
        prepared.MiddleLeft = q.X < p.X + (q.Y - p.Y) * prepared.SlopeLong;
        prepared.FirstRow = CeilToInt(p.Y - 0.5, 0, height_);
        prepared.MiddleRow = CeilToInt(q.Y - 0.5, 0, height_);
        prepared.EndRow = CeilToInt(r.Y - 0.5, 0, height_);
        return prepared;
    }

    [[nodiscard]] bool OnImage(const ScreenCorner &p) const { return OnImage(p.X, p.Y); }

    // The edge from p to q made ready to walk.
    [[nodiscard]] WireEdge PrepareEdge(const ScreenCorner &p, const ScreenCorner &q, std::uint32_t face,
                                       std::uint32_t from, std::uint32_t to, std::uint32_t twin, bool crowded) const
    {
        double x0 = p.X, y0 = p.Y, x1 = q.X, y1 = q.Y;
        double enter = 0.0, leave = 1.0;
        if (!(OnImage(x0, y0) && OnImage(x1, y1)) && !ClipToImage(x0, y0, x1, y1, enter, leave))
            return WireEdge{0,   0,   0,    0,    0,  0,    0,       0, 0,  false, false,
                            0.0, 0.0, face, from, to, twin, crowded, 0, -1, 0.0,   0.0};
        const double depth0 = p.Depth + enter * (q.Depth - p.Depth);
        const double depth1 = p.Depth + leave * (q.Depth - p.Depth);
        // On the image every coordinate is at least 0, so truncating floors.
        const int x = static_cast<int>(x0), y = static_cast<int>(y0);
        const int endX = static_cast<int>(x1), endY = static_cast<int>(y1);
        const int dx = std::abs(endX - x), dy = -std::abs(endY - y);
        const int steps = std::max(dx, -dy);
        return WireEdge{x,
                        y,
                        endX,
                        endY,
                        dx,
                        dy,
                        x < endX ? 1 : -1,
                        y < endY ? 1 : -1,
                        steps,
                        dx >= -dy,
                        true,
                        depth0,
                        steps > 0 ? (depth1 - depth0) / steps : 0.0,
                        face,
                        from,
                        to,
                        twin,
                        crowded,
                        0,
                        -1,
                        0.0,
                        0.0};
    }

    // A band of rows being drawn, in one share's room: what each of its
    // pixels shows.
    template <typename Cell>
    struct Band {
        int Top, End;
        Cell *Cells; // row by row, a row as wide as the image
    };

    // Paints the band's rows in `colour` and makes its columns first..end - 1,
    // the only ones its faces reach, show nothing yet: Fill and Walk read
    // and write nothing outside them.
    template <typename Cell>
    void StartBand(const Band<Cell> &band, int first, int end, QRgb colour) const
    {
        for (int row = band.Top; row < band.End; ++row)
            FillPixels(pixels_ + static_cast<qsizetype>(row) * pixelsPerLine_, static_cast<std::size_t>(width_),
                       colour);
        if (first >= end)
            return;
        for (int row = 0; row < band.End - band.Top; ++row)
            ShowNothing(band.Cells + static_cast<std::size_t>(row) * static_cast<std::size_t>(width_)
                            + static_cast<std::size_t>(first),
                        static_cast<std::size_t>(end - first));
    }

    // Fills the band's rows of the face in its colour wherever it is nearer
    // than what each pixel shows; of two faces at the same depth the one
    // filled first stays.
    template <typename Cell>
    void Fill(const PreparedFace &f, const Band<Cell> &band) const
    {
        const int firstRow = std::clamp(f.FirstRow, band.Top, band.End);
        const int middleRow = std::clamp(f.MiddleRow, band.Top, band.End);
        const int endRow = std::clamp(f.EndRow, band.Top, band.End);
        const ScreenCorner &p = f.P, &q = f.Q;
        const auto span = [&](int row, double a, double b) {
            const double left = f.MiddleLeft ? b : a, right = f.MiddleLeft ? a : b;
            const int first = f.Inside ? CeilOfPositive(left - 0.5) : CeilToInt(left - 0.5, 0, width_);
            const int end = f.Inside ? CeilOfPositive(right - 0.5) : CeilToInt(right - 0.5, 0, width_);
            // The depth at the centre of the row's pixel x is atRow + x * perX.
            const double atRow = f.Plane.Depth0 + (row + 0.5 - f.Plane.Y0) * f.Plane.PerY + f.AtColumnZero;
            QRgb *const line = pixels_ + static_cast<qsizetype>(row) * pixelsPerLine_;
            Cell *const cells = band.Cells
                + static_cast<std::size_t>(row - band.Top) * static_cast<std::size_t>(width_);
            if (f.Picture == nullptr) {
                SpanWithDepth(line, cells, first, end, atRow, f);
                return;
            }
            // Where the centre of the row's pixel x lies on the picture, as
            // for the depth.
            const auto at = [row](const DepthPlane &plane) {
                return plane.Depth0 + (row + 0.5 - plane.Y0) * plane.PerY + (0.5 - plane.X0) * plane.PerX;
            };
            SpanWithPicture(line, cells, first, end, atRow, f, at(f.Picture->U), at(f.Picture->V));
        };
        for (int row = firstRow; row < middleRow; ++row) {
            const double centre = row + 0.5;
            span(row, p.X + (centre - p.Y) * f.SlopeLong, p.X + (centre - p.Y) * f.SlopeUpper);
        }
        for (int row = middleRow; row < endRow; ++row) {
            const double centre = row + 0.5;
            span(row, p.X + (centre - p.Y) * f.SlopeLong, q.X + (centre - q.Y) * f.SlopeLower);
        }
    }

    // Cuts the line of `edge` (the edge `index`, leading a pair when
    // `pair`) into the parts the bands of `bandRows` rows hold, in its bands
    // FirstBand to LastBand, and appends them to `out`: one walk of the
    // whole line, so that each band's walk starts where its part does.
    static void Cut(const WireEdge &edge, std::uint32_t index, bool pair, int bandRows, std::vector<WireSegment> &out)
    {
        // Most lines lie in one band: the whole line is its part.
        if (std::min(edge.Y, edge.EndY) / bandRows == std::max(edge.Y, edge.EndY) / bandRows) {
            if (const int band = edge.Y / bandRows; band >= edge.FirstBand && band <= edge.LastBand)
                out.push_back({index, band, edge.X, edge.Y, edge.Dx + edge.Dy, 0, edge.Steps, false, pair, false,
                               edge.Depth, edge.BackDepth});
            return;
        }
        if (edge.AcrossLonger)
            CutAlong<true>(edge, index, pair, bandRows, out);
        else
            CutAlong<false>(edge, index, pair, bandRows, out);
    }

    // The band's part of an edge of the wire, drawn in `colour` where it can
    // be seen: over the background, over a face that has both of the edge's
    // ends among its corners (the edge is that face's border, give or take
    // half a pixel of the line's steps, seen from either side), or where it
    // is no farther than the face the pixel shows. Hidden edges stay hidden,
    // as on the shape in the world. An edge that leads a pair draws its
    // twin's edge the other way round with it, as the two would be drawn one
    // after the other: `depths` is room for one depth per pixel of the part.
    void Walk(const WireEdge &edge, const WireSegment &part, const Band<WireCell> &band,
              const std::vector<MeshTriangle> &triangles, QRgb colour, double *depths) const
    {
        if (edge.AcrossLonger) {
            if (part.Pair)
                WalkAlong<true, true>(edge, part, band, triangles, colour, depths);
            else
                WalkAlong<true, false>(edge, part, band, triangles, colour, depths);
        } else {
            if (part.Pair)
                WalkAlong<false, true>(edge, part, band, triangles, colour, depths);
            else
                WalkAlong<false, false>(edge, part, band, triangles, colour, depths);
        }
    }

private:
    static constexpr double kDepthSlack = 1e-6; // well above a depth's rounding to single precision

    // Whether `edge` can be seen at a pixel that shows `shown`, where the
    // edge's own depth is `depth`: over the background (no face), over its
    // own face or its twin, where it is no farther than what the pixel
    // shows, or over another face that borders it.
    [[nodiscard]] static bool Sees(const WireEdge &edge, WireCell shown, double depth,
                                   const std::vector<MeshTriangle> &triangles)
    {
        return Sees(edge.Face, edge.Twin, edge, shown, depth, triangles);
    }
    // The same for an edge of `face` with the twin `twin` between the ends
    // of `edge`, in either order.
    [[nodiscard]] static bool Sees(std::uint32_t face, std::uint32_t twin, const WireEdge &edge, WireCell shown,
                                   double depth, const std::vector<MeshTriangle> &triangles)
    {
        const bool seen = (shown.Face == kNoFace) | (shown.Face == face) | (shown.Face == twin)
            | (depth >= shown.Depth - kDepthSlack);
        return seen || (edge.Crowded && Borders(triangles[shown.Face], edge.From, edge.To));
    }

    // One step of a line's walk along its longer axis, across (x) or down
    // (y): a step along it at every pixel, a step along the other where the
    // error says so, the error moving on exactly as a step by step line
    // moves it. The step along the shorter axis goes by a mask, not a
    // branch: it comes and goes in no order a processor could foresee.
    // Returns whether the error stood exactly halfway: there the same line
    // walked from its other end lights the pixel one step back along the
    // shorter axis instead, in a row and a column this walk has lit.
    template <bool AcrossLonger>
    static bool Step(int &error, int &x, int &y, int dx, int dy, int stepX, int stepY)
    {
        const int twice = 2 * error;
        if constexpr (AcrossLonger) {
            const int down = -static_cast<int>(twice <= dx);
            error += dy + (dx & down);
            x += stepX;
            y += stepY & down;
            return twice == dx;
        } else {
            const int across = -static_cast<int>(twice >= dy);
            error += dx + (dy & across);
            y += stepY;
            x += stepX & across;
            return twice == dy;
        }
    }

    template <bool AcrossLonger>
    static void CutAlong(const WireEdge &edge, std::uint32_t index, bool pair, int bandRows,
                         std::vector<WireSegment> &out)
    {
        const int dx = edge.Dx, dy = edge.Dy, stepX = edge.StepX, stepY = edge.StepY, steps = edge.Steps;
        int x = edge.X, y = edge.Y, error = dx + dy;
        double depth = edge.Depth;
        bool halfway = false;
        const std::size_t firstPart = out.size();
        int band = -1;
        bool open = false; // the last part appended is still being walked
        for (int step = 0;; ++step) {
            if (const int here = y / bandRows; here != band) {
                if (open)
                    out.back().Last = step - 1;
                band = here;
                open = band >= edge.FirstBand && band <= edge.LastBand;
                if (open)
                    out.push_back({index, band, x, y, error, step, step, halfway, pair, false, depth, 0.0});
            }
            if (step == steps)
                break;
            halfway = Step<AcrossLonger>(error, x, y, dx, dy, stepX, stepY);
            // A line longer across that steps down halfway out of a band
            // leaves its back line's pixel behind in that band.
            if (AcrossLonger && pair && halfway && open && y / bandRows != band)
                out.back().BackOneMore = true;
            depth += edge.DepthPerStep;
        }
        if (open)
            out.back().Last = steps;
        if (!pair)
            return;
        // The back line's depth where each part's walk of it ends, the part's
        // last pixel (or the one after, left behind), reached from the back
        // line's own start.
        double backDepth = edge.BackDepth;
        int backStep = 0;
        for (std::size_t at = out.size(); at-- > firstPart;) {
            WireSegment &part = out[at];
            for (const int until = steps - part.Last - (part.BackOneMore ? 1 : 0); backStep < until; ++backStep)
                backDepth += edge.BackDepthPerStep;
            part.BackDepth = backDepth;
        }
    }

    // The walk of one part of a line, and with `Pair` its back line's.
    template <bool AcrossLonger, bool Pair>
    [[gnu::noinline]] void WalkAlong(const WireEdge &edge, const WireSegment &part, const Band<WireCell> &band,
                                     const std::vector<MeshTriangle> &triangles, const QRgb colour,
                                     double *depths) const
    {
        // Copies, so that no write to a pixel can change them in the
        // compiler's eyes.
        const int top = band.Top, end = band.End;
        const auto width = static_cast<qsizetype>(width_);
        const qsizetype pixelsPerLine = pixelsPerLine_;
        const int dx = edge.Dx, dy = edge.Dy, stepX = edge.StepX, stepY = edge.StepY;
        const int first = part.Step, last = part.Last + (part.BackOneMore ? 1 : 0);
        // The faces over which the line shows whatever the depths say; the
        // back line is the twin's edge, whose own twin is this face.
        const std::uint32_t face = edge.Face, twin = edge.Twin;
        // The back line's depths, needed only where a pixel shows another
        // face, worked out the first time they are: the back line's walk
        // runs from `last` down to `first`.
        bool depthsKnown = false;
        const auto backDepth = [&](int step) {
            if (!depthsKnown) {
                double depth = part.BackDepth;
                const double backPerStep = edge.BackDepthPerStep;
                for (int s = 0; s <= last - first; ++s, depth += backPerStep)
                    depths[s] = depth;
                depthsKnown = true;
            }
            return depths[last - step];
        };
        const int backX = AcrossLonger ? 0 : -stepX, backY = AcrossLonger ? -stepY : 0;
        const qsizetype backCell = backY * width + backX, backPixel = backY * pixelsPerLine + backX;
        // Where the row starts among the band's cells and among the pixels,
        // moved along with the row.
        const WireCell *const cells = band.Cells;
        qsizetype cellRow = (part.Y - top) * width;
        QRgb *pixelRow = pixels_ + part.Y * pixelsPerLine;
        const double depthPerStep = edge.DepthPerStep;
        int x = part.X, y = part.Y, error = part.Error;
        double depth = part.Depth;
        bool halfway = part.Halfway;
        for (int step = first;; ++step) {
            // The pixel after the part's last, which only the back line
            // lights here.
            const bool backOnly = step > part.Last;
            if (!Pair || !halfway) [[likely]] {
                if (!backOnly) {
                    // Over one of the two faces or the background, as on
                    // most of the line, no depth is looked at.
                    const WireCell shown = cells[cellRow + x];
                    const std::uint32_t f = shown.Face;
                    if (((f == face) | (f == twin) | (f == kNoFace)) || depth >= shown.Depth - kDepthSlack
                        || (Pair && backDepth(step) >= shown.Depth - kDepthSlack)
                        || (edge.Crowded && Borders(triangles[f], edge.From, edge.To)))
                        pixelRow[x] = colour;
                }
            } else {
                if (!backOnly && Sees(edge, cells[cellRow + x], depth, triangles))
                    pixelRow[x] = colour;
                const int backRow = y + backY;
                if (backRow >= top && backRow < end
                    && Sees(twin, face, edge, cells[cellRow + x + backCell], backDepth(step), triangles))
                    pixelRow[x + backPixel] = colour;
            }
            if (step == last)
                return;
            const int rowBefore = y;
            halfway = Step<AcrossLonger>(error, x, y, dx, dy, stepX, stepY);
            cellRow += (y - rowBefore) * width;
            pixelRow += (y - rowBefore) * pixelsPerLine;
            depth += depthPerStep;
        }
    }

    // Whether `t` has both ends of an edge among its corners.
    [[nodiscard]] static bool Borders(const MeshTriangle &t, std::uint32_t from, std::uint32_t to)
    {
        const auto corner = [&t](std::uint32_t point) { return t.A == point || t.B == point || t.C == point; };
        return corner(from) && corner(to);
    }

    // The pixels first..end - 1 of one row, each painted in the face's
    // colour where the face is nearer than what it shows. Every figure is
    // a copy of its own, so that no write to a pixel can change it in the
    // compiler's eyes.
    template <typename Cell>
    static void SpanWithDepth(QRgb *line, Cell *cells, int first, int end, double atRow, const PreparedFace &f)
    {
        const double perX = f.Plane.PerX, farthest = f.Plane.Farthest, nearest = f.Plane.Nearest;
        const QRgb colour = f.Colour;
        const std::uint32_t face = f.Face;
        double column = first;
        for (int x = first; x < end; ++x, column += 1.0) {
            const auto depth = static_cast<float>(std::clamp(atRow + column * perX, farthest, nearest));
            if (depth > DepthOf(cells[x])) {
                Show(cells[x], depth, face);
                line[x] = colour;
            }
        }
    }

    // The same for a face with a picture on it: each pixel the picture's
    // pixel under its centre (the nearest, the edges carried on outside),
    // lit as the face is.
    template <typename Cell>
    void SpanWithPicture(QRgb *line, Cell *cells, int first, int end, double atRow, const PreparedFace &f,
                         double uAtRow, double vAtRow) const
    {
        const double perX = f.Plane.PerX, farthest = f.Plane.Farthest, nearest = f.Plane.Nearest;
        const FacePicture face = *f.Picture;
        const PicturePixels pixels = picture_;
        const std::uint32_t faceNumber = f.Face;
        const auto lit = [light = face.Light](int channel) { return std::min(255, (channel * light + 128) >> 8); };
        double column = first;
        for (int x = first; x < end; ++x, column += 1.0) {
            const auto depth = static_cast<float>(std::clamp(atRow + column * perX, farthest, nearest));
            if (!(depth > DepthOf(cells[x])))
                continue;
            Show(cells[x], depth, faceNumber);
            const double u = std::clamp(uAtRow + column * face.U.PerX, face.U.Farthest, face.U.Nearest);
            const double v = std::clamp(vAtRow + column * face.V.PerX, face.V.Farthest, face.V.Nearest);
            const int px = std::clamp(static_cast<int>(u * pixels.Width), 0, pixels.Width - 1);
            const int py = std::clamp(static_cast<int>((1.0 - v) * pixels.Height), 0, pixels.Height - 1);
            const QRgb texel = pixels.Bits[static_cast<qsizetype>(py) * pixels.PerLine + px];
            line[x] = qRgb(lit(qRed(texel)), lit(qGreen(texel)), lit(qBlue(texel)));
        }
    }

    [[nodiscard]] bool OnImage(double x, double y) const { return x >= 0 && x < width_ && y >= 0 && y < height_; }

    // Cuts the segment to the image (Liang and Barsky's way), leaving both
    // ends inside and saying where along the segment they now lie, from 0
    // at its start to 1 at its end; false when no part of it lies on the
    // image or an end is no number.
    [[nodiscard]] bool ClipToImage(double &x0, double &y0, double &x1, double &y1, double &enter, double &leave) const
    {
        // Just inside the right and bottom edges, so that the ends' pixels
        // are the last column and row.
        const double maxX = std::nextafter(static_cast<double>(width_), 0.0);
        const double maxY = std::nextafter(static_cast<double>(height_), 0.0);
        const double dx = x1 - x0, dy = y1 - y0;
        enter = 0.0;
        leave = 1.0;
        const auto limit = [&enter, &leave](double towards, double room) {
            if (towards == 0.0)
                return room >= 0.0;
            const double at = room / towards;
            if (towards < 0.0)
                enter = std::max(enter, at);
            else
                leave = std::min(leave, at);
            return enter <= leave;
        };
        if (!(std::isfinite(x0) && std::isfinite(y0) && std::isfinite(x1) && std::isfinite(y1)))
            return false;
        if (!(limit(-dx, x0) && limit(dx, maxX - x0) && limit(-dy, y0) && limit(dy, maxY - y0)))
            return false;
        const double startX = x0, startY = y0;
        x0 = std::clamp(startX + enter * dx, 0.0, maxX);
        y0 = std::clamp(startY + enter * dy, 0.0, maxY);
        x1 = std::clamp(startX + leave * dx, 0.0, maxX);
        y1 = std::clamp(startY + leave * dy, 0.0, maxY);
        return true;
    }

    QRgb *pixels_;
    qsizetype pixelsPerLine_;
    int width_;
    int height_;
    PicturePixels picture_; // the picture laid on the faces, if any
};

// A face to draw: the sum of its corners' distances towards the eye (larger
// is nearer), and its triangle.
struct Face {
    double Depth;
    std::uint32_t Triangle;
};

// The rows of a band: as many as keep every share busy to the end, at most
// 64 (a band's room for a wide view then still stays in the cache), at
// least 16 (fewer would draw many faces again in the next band).
[[nodiscard]] int BandRows(int height, int shares)
{
    if (shares <= 1)
        return 64;
    return std::clamp(height / (4 * shares) / 8 * 8, 16, 64);
}

// Lists, for every band, value(i) of the items that reach into it, in the
// items' order: `reach(i)` gives the first and last band of item i.
template <typename Reach, typename Value>
void ListByBand(std::size_t items, int bands, const Reach &reach, const Value &value, std::vector<std::uint32_t> &start,
                std::vector<std::uint32_t> &listed, std::vector<std::uint32_t> &next)
{
    start.assign(static_cast<std::size_t>(bands) + 1, 0);
    for (std::size_t i = 0; i < items; ++i) {
        const auto [first, last] = reach(i);
        for (int band = first; band <= last; ++band)
            ++start[static_cast<std::size_t>(band) + 1];
    }
    for (std::size_t band = 0; band < static_cast<std::size_t>(bands); ++band)
        start[band + 1] += start[band];
    listed.resize(start.back());
    next.assign(start.begin(), start.end() - 1);
    for (std::size_t i = 0; i < items; ++i) {
        const auto [first, last] = reach(i);
        for (int band = first; band <= last; ++band)
            listed[next[static_cast<std::size_t>(band)]++] = value(i);
    }
}

// For every edge of every triangle (A to B, B to C, C to A, three to a
// triangle) another triangle with both of the edge's ends among its
// corners, by the two ends in either order, or kNoFace; and whether a third
// has them too.
constexpr std::uint8_t kNoBackEdge = 3;

void FindTwins(const std::vector<MeshTriangle> &triangles, std::vector<std::uint32_t> &twins,
               std::vector<std::uint8_t> &crowded, std::vector<std::uint8_t> &backEdges)
{
    const std::size_t edges = 3 * triangles.size();
    twins.assign(edges, kNoFace);
    crowded.assign(edges, 0);
    std::size_t room = 16;
    int shift = 60;
    while (room < 2 * edges) {
        room *= 2;
        --shift;
    }
    struct Slot {
        std::uint64_t Key;
        std::uint32_t Edge;  // the first edge with the key; kNoFace: empty
        std::uint32_t Faces; // how many triangles have the key among their edges
    };
    std::vector<Slot> table(room, Slot{0, kNoFace, 0});
    std::vector<std::uint32_t> slotOf(edges);
    const auto ends = [&triangles](std::size_t e) {
        const MeshTriangle &t = triangles[e / 3];
        const std::uint32_t corners[3] = {t.A, t.B, t.C};
        return std::pair{corners[e % 3], corners[(e + 1) % 3]};
    };
    for (std::size_t e = 0; e < edges; ++e) {
        const auto [from, to] = ends(e);
        const std::uint64_t key = std::uint64_t{std::min(from, to)} << 32 | std::max(from, to);
        for (auto at = static_cast<std::size_t>((key * 0x9e3779b97f4a7c15u) >> shift);; at = (at + 1) & (room - 1)) {
            Slot &slot = table[at];
            if (slot.Edge == kNoFace) {
                slot = {key, static_cast<std::uint32_t>(e), 1};
            } else if (slot.Key != key) {
                continue;
            } else if (slot.Edge / 3 != e / 3) {
                // Counted by edges: a triangle with the same two corners
                // twice may count twice, which only costs a look.
                ++slot.Faces;
                const std::size_t other = slot.Edge;
                if (twins[e] == kNoFace)
                    twins[e] = static_cast<std::uint32_t>(other / 3);
                if (twins[other] == kNoFace)
                    twins[other] = static_cast<std::uint32_t>(e / 3);
            }
            slotOf[e] = static_cast<std::uint32_t>(at);
            break;
        }
    }
    for (std::size_t e = 0; e < edges; ++e)
        crowded[e] = table[slotOf[e]].Faces > 2;
    // The twin's edge between the same two ends the other way round, where
    // the twin's twin there is this triangle again.
    backEdges.assign(edges, kNoBackEdge);
    for (std::size_t e = 0; e < edges; ++e) {
        if (twins[e] == kNoFace)
            continue;
        const auto [from, to] = ends(e);
        for (std::uint8_t f = 0; f < 3; ++f) {
            const std::size_t back = 3 * std::size_t{twins[e]} + f;
            if (ends(back) == std::pair{to, from} && twins[back] == e / 3)
                backEdges[e] = f;
        }
    }
}

// Below this many triangles a step is done on the calling thread alone:
// waking the others would cost more than it spares.
constexpr std::size_t kThreadedTriangles = 512;

} // namespace

ShadedView TurnedByDrag(const ShadedView &view, QPointF drag)
{
    ShadedView turned = view;
    turned.YawDegrees = std::fmod(view.YawDegrees - drag.x() * kDegreesPerDragPixel, 360.0);
    if (turned.YawDegrees < 0)
        turned.YawDegrees += 360.0;
    if (turned.YawDegrees >= 360.0) // a tiny negative angle can round up to 360
        turned.YawDegrees = 0.0;
    turned.PitchDegrees = std::clamp(view.PitchDegrees + drag.y() * kDegreesPerDragPixel, -90.0, 90.0);
    return turned;
}

ShadedView ZoomedByWheel(const ShadedView &view, int angleDelta)
{
    ShadedView zoomed = view;
    zoomed.Zoom = std::clamp(view.Zoom * std::pow(kZoomPerWheelStep, angleDelta / 120.0), kMinZoom, kMaxZoom);
    return zoomed;
}

QImage RenderShaded(const SculptMesh &mesh, const ShadedView &view, QSize size)
{
    ShadedRenderer alone(1);
    return alone.Render(mesh, view, size);
}

QImage RenderShaded(const SculptMesh &mesh, const ShadedView &view, QSize size, const SurfacePicture &surface)
{
    ShadedRenderer alone(1);
    return alone.Render(mesh, view, size, surface);
}

struct ShadedRenderer::Rooms {
    struct Room {
        std::vector<float> Depths;
        std::vector<WireCell> WireCells;
        std::vector<double> PairDepths; // one per pixel of the longest line
    };
    std::vector<Room> Of; // one per share

    // What one picture is drawn from, kept from one picture to the next so
    // that a drag's step takes no new memory for it.
    std::vector<ScreenCorner> Screen;
    std::vector<QRgb> Colours;
    std::vector<int> Lights; // with a picture: each face's light in 256ths, or -1 for none laid on it
    std::vector<FacePicture> Pictures;
    std::vector<double> DepthSums;
    std::vector<std::uint8_t> Drawn;
    std::vector<Face> Faces;
    std::vector<PreparedFace> Prepared;
    std::vector<std::pair<int, int>> BandsOf;
    std::vector<WireEdge> Edges;
    std::vector<std::uint32_t> FaceStart, FacesInBand, PartStart, PartsInBand, Next;
    std::vector<WireSegment> Parts;
    std::vector<std::vector<WireSegment>> PartsOf; // each share's, while they are cut
};

ShadedRenderer::ShadedRenderer(int shares) : pool_(shares), rooms_(std::make_unique<Rooms>())
{
    rooms_->Of.resize(static_cast<std::size_t>(pool_.Shares()));
}

ShadedRenderer::~ShadedRenderer() = default;

QImage ShadedRenderer::Render(const SculptMesh &mesh, const ShadedView &view, QSize size)
{
    return Render(mesh, view, size, SurfacePicture{});
}

QImage ShadedRenderer::Render(const SculptMesh &mesh, const ShadedView &view, QSize size, const SurfacePicture &surface)
{
    if (size.isEmpty())
        return {};
    const bool pictured = !surface.Picture.isNull() && surface.Coordinates.size() == mesh.Points.size();
    const QImage picture = pictured ? surface.Picture.convertToFormat(QImage::Format_RGB32) : QImage();
    // Each band paints its own rows, background first.
    QImage image(size, QImage::Format_RGB32);

    const double yaw = view.YawDegrees * kPi / 180.0;
    const double pitch = view.PitchDegrees * kPi / 180.0;
    const double cosYaw = std::cos(yaw), sinYaw = std::sin(yaw);
    const double cosPitch = std::cos(pitch), sinPitch = std::sin(pitch);
    // The viewer's frame in prim coordinates: towards the eye, screen right
    // (always level) and screen up, right x up = towards the eye.
    const Vec3 toEye{sinYaw * cosPitch, -cosYaw * cosPitch, sinPitch};
    const Vec3 right{cosYaw, sinYaw, 0.0};
    const Vec3 up = Cross(toEye, right);
    const Vec3 light = [&] {
        const double length = std::sqrt(kLightRight * kLightRight + kLightUp * kLightUp + kLightToEye * kLightToEye);
        return Vec3{(kLightRight * right.X + kLightUp * up.X + kLightToEye * toEye.X) / length,
                    (kLightRight * right.Y + kLightUp * up.Y + kLightToEye * toEye.Y) / length,
                    (kLightRight * right.Z + kLightUp * up.Z + kLightToEye * toEye.Z) / length};
    }();

    // The box's diagonal, sqrt(3), with a little room to spare.
    const double scale = view.Zoom * std::min(size.width(), size.height()) / 1.8;
    const double centreX = size.width() / 2.0, centreY = size.height() / 2.0;

    Rooms &r = *rooms_;
    std::vector<ScreenCorner> &screen = r.Screen;
    screen.resize(mesh.Points.size());
    for (std::size_t i = 0; i < mesh.Points.size(); ++i) {
        const Vec3 p = Of(mesh.Points[i]);
        screen[i] = {centreX + scale * Dot(p, right), centreY - scale * Dot(p, up), Dot(p, toEye)};
    }

    // A job over `count` items in slices, one to a share, or all on the
    // calling thread for a small mesh.
    const std::size_t triangles = mesh.Triangles.size();
    const int shares = triangles >= kThreadedTriangles ? pool_.Shares() : 1;
    const auto inSlices = [this, shares](std::size_t count, const auto &job) {
        auto slice = [&](int share) {
            job(count * static_cast<std::size_t>(share) / static_cast<std::size_t>(shares),
                count * static_cast<std::size_t>(share + 1) / static_cast<std::size_t>(shares), share);
        };
        if (shares == 1)
            slice(0);
        else
            pool_.Run(slice);
    };

    // Every triangle's light and its depth, on the side the eye sees;
    // triangles whose corners coincide or lie on one line are not drawn.
    std::vector<QRgb> &colours = r.Colours;
    std::vector<double> &depthSums = r.DepthSums;
    std::vector<std::uint8_t> &drawn = r.Drawn;
    std::vector<int> &lights = r.Lights;
    std::vector<FacePicture> &pictures = r.Pictures;
    lights.resize(pictured ? triangles : 0);
    pictures.resize(pictured ? triangles : 0);
    colours.resize(triangles);
    depthSums.resize(triangles);
    drawn.resize(triangles);
    const auto lightFaces = [&](std::size_t first, std::size_t end) {
        for (std::size_t i = first; i < end; ++i) {
            const MeshTriangle &t = mesh.Triangles[i];
            const Vec3 a = Of(mesh.Points[t.A]);
            const Vec3 normal = Cross(Minus(Of(mesh.Points[t.B]), a), Minus(Of(mesh.Points[t.C]), a));
            const double length = std::sqrt(Dot(normal, normal));
            drawn[i] = length > 1e-12;
            if (!drawn[i])
                continue;
            const double facing = Dot(normal, toEye);
            const double sign = facing >= 0 ? 1.0 : -1.0; // the side the eye sees
            const double diffuse = std::max(0.0, sign * Dot(normal, light) / length);
            const QRgb base = facing >= 0 ? kShadedFront : kShadedBack;
            depthSums[i] = screen[t.A].Depth + screen[t.B].Depth + screen[t.C].Depth;
            const double lightness = kAmbientLight + (1.0 - kAmbientLight) * diffuse;
            colours[i] = Lit(base, lightness);
            if (pictured) // the picture lies on the outside only
                lights[i] = facing >= 0 ? static_cast<int>(std::lround(lightness * 256)) : -1;
        }
    };
    // On the calling thread: a few microseconds a thousand faces, less
    // than waking the others would cost.
    lightFaces(0, triangles);
    std::vector<Face> &faces = r.Faces;
    faces.clear();
    for (std::size_t i = 0; i < triangles; ++i)
        if (drawn[i])
            faces.push_back({depthSums[i], static_cast<std::uint32_t>(i)});
    // Nearest first: the depth test decides every pixel, and this order
    // spares most of the writes a hidden face would make, and settles a tie
    // between faces at the same depth the same way every time.
    std::sort(faces.begin(), faces.end(), [](const Face &p, const Face &q) { return p.Depth > q.Depth; });

    // The edges' twins depend on the triangles alone, the same through a
    // whole drag.
    if (view.Wire && twinsFor_ != mesh.Triangles) {
        FindTwins(mesh.Triangles, twins_, crowded_, backEdges_);
        twinsFor_ = mesh.Triangles;
    }

    // Each face made ready, with the bands it reaches: the rows it fills and
    // those its outline's steps may touch; with the wire, its three edges.
    const FaceRaster raster(image,
                            pictured ? PicturePixels{reinterpret_cast<const QRgb *>(picture.constBits()),
                                                     picture.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb)),
                                                     picture.width(), picture.height()}
                                     : PicturePixels{});
    const int bandRows = BandRows(size.height(), pool_.Shares());
    const int bands = (size.height() + bandRows - 1) / bandRows;
    // By triangle, in the mesh's order.
    std::vector<PreparedFace> &prepared = r.Prepared;
    std::vector<std::pair<int, int>> &bandsOf = r.BandsOf;
    std::vector<WireEdge> &edges = r.Edges;
    prepared.resize(triangles);
    bandsOf.resize(triangles);
    edges.resize(view.Wire ? 3 * triangles : 0);
    const double lastRow = size.height() - 1.0;
    std::vector<WireSegment> &parts = r.Parts;
    parts.clear();
    r.PartsOf.resize(static_cast<std::size_t>(pool_.Shares()));
    for (std::vector<WireSegment> &some : r.PartsOf)
        some.clear();
    // In the mesh's own order, so that each share's parts of the wire come
    // face by face, neighbours one after the other: walking them then stays
    // among the same few rows of a band's room.
    inSlices(triangles, [&](std::size_t firstTriangle, std::size_t endTriangle, int share) {
        const auto bandOfRow = [lastRow, bandRows](double y) {
            return static_cast<int>(std::clamp(std::floor(y), 0.0, lastRow)) / bandRows;
        };
        std::vector<WireSegment> &out = r.PartsOf[static_cast<std::size_t>(share)];
        for (std::size_t triangle = firstTriangle; triangle < endTriangle; ++triangle) {
            if (drawn[triangle] == 0)
                continue;
            const std::size_t i = triangle;
            const auto face = static_cast<std::uint32_t>(triangle);
            const MeshTriangle &t = mesh.Triangles[face];
            const FacePicture *laid = nullptr;
            if (pictured && lights[i] >= 0) {
                // Where each corner lies on the picture, in place of its depth.
                const auto corner = [&](std::uint32_t point, std::size_t k) {
                    return ScreenCorner{screen[point].X, screen[point].Y, surface.Coordinates[point][k]};
                };
                pictures[i] = {DepthPlane(corner(t.A, 0), corner(t.B, 0), corner(t.C, 0)),
                               DepthPlane(corner(t.A, 1), corner(t.B, 1), corner(t.C, 1)), lights[i]};
                laid = &pictures[i];
            }
            prepared[i] = raster.Prepare(screen[t.A], screen[t.B], screen[t.C], colours[face], face, laid);
            const double top = std::min({screen[t.A].Y, screen[t.B].Y, screen[t.C].Y});
            const double bottom = std::max({screen[t.A].Y, screen[t.B].Y, screen[t.C].Y});
            // No number: drawn nowhere, but let the raster say so.
            bandsOf[i] = std::isfinite(top) && std::isfinite(bottom)
                ? std::pair{bandOfRow(top - 1.0), bandOfRow(bottom)}
                : std::pair{0, bands - 1};
            if (!view.Wire)
                continue;
            const std::uint32_t corners[3] = {t.A, t.B, t.C};
            for (std::size_t e = 0; e < 3; ++e) {
                const std::uint32_t from = corners[e], to = corners[(e + 1) % 3];
                const std::size_t triangleEdge = 3 * std::size_t{face} + e;
                const std::uint32_t twin = twins_[triangleEdge];
                // A line two drawn faces share, wholly on the image, is
                // walked once for both: both faces' walks of it meet the
                // same pixels at its ends and run through the same bands.
                // The face with the lower number leads the pair.
                const bool paired = backEdges_[triangleEdge] != kNoBackEdge && drawn[twin] != 0
                    && raster.OnImage(screen[from]) && raster.OnImage(screen[to]);
                if (paired && twin < face)
                    continue; // the twin's edge draws this line with its own
                WireEdge &edge = edges[3 * i + e];
                edge = raster.PrepareEdge(screen[from], screen[to], face, from, to, twin, crowded_[triangleEdge] != 0);
                edge.FirstBand = std::max(bandsOf[i].first, std::min(edge.Y, edge.EndY) / bandRows);
                edge.LastBand = std::min(bandsOf[i].second, std::max(edge.Y, edge.EndY) / bandRows);
                if (!edge.OnImage)
                    continue;
                if (paired) {
                    // The twin's edge made ready from its own start, as
                    // PrepareEdge makes a line wholly on the image ready.
                    const ScreenCorner &start = screen[to], &finish = screen[from];
                    const double depth0 = start.Depth + 0.0 * (finish.Depth - start.Depth);
                    const double depth1 = start.Depth + 1.0 * (finish.Depth - start.Depth);
                    edge.BackDepth = depth0;
                    edge.BackDepthPerStep = edge.Steps > 0 ? (depth1 - depth0) / edge.Steps : 0.0;
                }
                FaceRaster::Cut(edge, static_cast<std::uint32_t>(3 * i + e), paired, bandRows, out);
            }
        }
    });
    std::vector<std::uint32_t> &faceStart = r.FaceStart, &facesInBand = r.FacesInBand;
    ListByBand(
        faces.size(), bands, [&](std::size_t i) { return bandsOf[faces[i].Triangle]; },
        [&faces](std::size_t i) { return faces[i].Triangle; }, faceStart, facesInBand, r.Next);
    // The parts of the wire's lines each band holds, in the mesh's order;
    // which faces a pixel shows is settled by the time they are walked, so
    // the wire's pixels do not depend on the order.
    std::vector<std::uint32_t> &partStart = r.PartStart, &partsInBand = r.PartsInBand;
    if (view.Wire) {
        for (const std::vector<WireSegment> &some : r.PartsOf)
            parts.insert(parts.end(), some.begin(), some.end());
        ListByBand(
            parts.size(), bands,
            [&parts](std::size_t i) {
                return std::pair{parts[i].Band, parts[i].Band};
            },
            [](std::size_t i) { return static_cast<std::uint32_t>(i); }, partStart, partsInBand, r.Next);
    }

    // The bands, each share taking the next one free into its own room.
    const auto cells = static_cast<std::size_t>(size.width()) * static_cast<std::size_t>(bandRows);
    for (Rooms::Room &room : r.Of) {
        if (view.Wire) {
            room.WireCells.resize(std::max(room.WireCells.size(), cells));
            room.PairDepths.resize(
                std::max(room.PairDepths.size(), static_cast<std::size_t>(std::max(size.width(), size.height())) + 1));
        } else
            room.Depths.resize(std::max(room.Depths.size(), cells));
    }
    std::atomic<int> nextBand{0};
    const auto drawBand = [&](auto cellsOfRoom, int share) {
        Rooms::Room &room = r.Of[static_cast<std::size_t>(share)];
        for (int band = nextBand.fetch_add(1, std::memory_order_relaxed); band < bands;
             band = nextBand.fetch_add(1, std::memory_order_relaxed)) {
            // Spelled out: clang 14 deduces no template arguments for an aggregate.
            using Cell = std::remove_pointer_t<decltype(cellsOfRoom(room))>;
            const FaceRaster::Band<Cell> rows{band * bandRows, std::min(size.height(), (band + 1) * bandRows),
                                              cellsOfRoom(room)};
            const std::uint32_t *const first = facesInBand.data() + faceStart[static_cast<std::size_t>(band)];
            const std::uint32_t *const end = facesInBand.data() + faceStart[static_cast<std::size_t>(band) + 1];
            int firstColumn = size.width(), endColumn = 0;
            for (const std::uint32_t *i = first; i != end; ++i) {
                firstColumn = std::min(firstColumn, prepared[*i].FirstColumn);
                endColumn = std::max(endColumn, prepared[*i].EndColumn);
            }
            raster.StartBand(rows, firstColumn, endColumn, kShadedBackground);
            for (const std::uint32_t *i = first; i != end; ++i)
                raster.Fill(prepared[*i], rows);
            if constexpr (std::is_same_v<decltype(rows), const FaceRaster::Band<WireCell>>) {
                const std::uint32_t *const firstPart = partsInBand.data() + partStart[static_cast<std::size_t>(band)];
                const std::uint32_t *const endPart = partsInBand.data() + partStart[static_cast<std::size_t>(band) + 1];
                for (const std::uint32_t *i = firstPart; i != endPart; ++i) {
                    const WireSegment &part = parts[*i];
                    raster.Walk(edges[part.Edge], part, rows, mesh.Triangles, kShadedWire, room.PairDepths.data());
                }
            }
        }
    };
    if (view.Wire) {
        auto draw = [&](int share) { drawBand([](Rooms::Room &room) { return room.WireCells.data(); }, share); };
        pool_.Run(draw);
    } else {
        auto draw = [&](int share) { drawBand([](Rooms::Room &room) { return room.Depths.data(); }, share); };
        pool_.Run(draw);
    }
    return image;
}

} // namespace veldrake
