#include "shaded_view.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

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
// band's depths in a small buffer that stays in the processor's cache and
// serves every band in turn: a depth per pixel of the whole image would
// double the memory a picture touches, and newly taken memory costs more to
// touch than the drawing itself. A general painter would spend close to a
// microsecond on each small triangle, twice that with its outline, and
// knows no depth: an order of whole faces by their distance cannot be right
// everywhere on steep relief, where a long wall face reaches both in front
// of and behind its neighbours, so the test is made pixel by pixel.
//
// A pixel belongs to a triangle when its centre lies inside, or on a left
// or top edge. Every edge's crossing of a row is worked out from its two
// ends taken in one fixed order, whichever triangle it belongs to, so
// triangles that share an edge leave neither a gap nor a doubled pixel
// between them.
class FaceRaster {
public:
    static constexpr std::uint32_t kNoFace = 0xffffffffu;

    static constexpr int kBandRows = 64;

    // The image is taken as it is, showing nothing yet. With `keepFaces`,
    // every pixel also keeps which face it shows, for the wire.
    FaceRaster(QImage &image, bool keepFaces)
        : pixels_(reinterpret_cast<QRgb *>(image.bits())),
          pixelsPerLine_(image.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb))), width_(image.width()),
          height_(image.height()), depths_(static_cast<std::size_t>(width_) * kBandRows),
          faces_(keepFaces ? static_cast<std::size_t>(width_) * kBandRows : 0)
    { }

    [[nodiscard]] int Bands() const { return (height_ + kBandRows - 1) / kBandRows; }

    // The picture the faces prepared with one read their pixels from.
    void LayPicture(const PicturePixels &picture) { picture_ = picture; }

    // A face made ready to fill: its corners top to bottom, its edges'
    // slopes, its depth plane, the rows it covers and the columns it may
    // touch, all worked out once however many bands it reaches.
    struct Prepared {
        ScreenCorner P, Q, R;
        double SlopeLong, SlopeUpper, SlopeLower;
        DepthPlane Plane;
        bool MiddleLeft;
        bool Inside; // wholly on the image across, so its spans need no clamping
        int FirstRow, MiddleRow, EndRow;
        int FirstColumn, EndColumn; // no pixel of the face or its outline lies outside
        QRgb Colour;
        std::uint32_t Face;
        const FacePicture *Picture; // the picture laid on the face, or none
    };

    [[nodiscard]] Prepared Prepare(ScreenCorner p, ScreenCorner q, ScreenCorner r, QRgb colour, std::uint32_t face,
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
        Prepared prepared{p, q, r,
                          // Each edge's slope is taken once, from its ends in the order above.
                          Slope(p, r), Slope(p, q), Slope(q, r), plane, false, lowest >= 0.5 && highest <= width_ - 0.5,
                          0, 0, 0, finite ? std::max(0, column(lowest) - 1) : 0,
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

    // The band of rows from now on drawn into, showing nothing yet in the
    // columns first..end - 1, the only ones its faces reach: Fill and Line
    // write nothing outside them.
    void StartBand(int band, int first, int end)
    {
        bandTop_ = band * kBandRows;
        bandEnd_ = std::min(height_, bandTop_ + kBandRows);
        if (first >= end)
            return;
        for (int row = 0; row < bandEnd_ - bandTop_; ++row) {
            float *const depths = depths_.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(width_);
            std::fill(depths + first, depths + end, kNothing);
        }
    }

    // Fills the band's rows of the face in its colour wherever it is nearer
    // than what each pixel shows; of two faces at the same depth the one
    // filled first stays.
    void Fill(const Prepared &f)
    {
        const int firstRow = std::clamp(f.FirstRow, bandTop_, bandEnd_);
        const int middleRow = std::clamp(f.MiddleRow, bandTop_, bandEnd_);
        const int endRow = std::clamp(f.EndRow, bandTop_, bandEnd_);
        const ScreenCorner &p = f.P, &q = f.Q;
        const auto span = [&](int row, double a, double b) {
            const double left = f.MiddleLeft ? b : a, right = f.MiddleLeft ? a : b;
            const int first = f.Inside ? CeilOfPositive(left - 0.5) : CeilToInt(left - 0.5, 0, width_);
            const int end = f.Inside ? CeilOfPositive(right - 0.5) : CeilToInt(right - 0.5, 0, width_);
            QRgb *const line = pixels_ + static_cast<qsizetype>(row) * pixelsPerLine_;
            const std::size_t rowStart = static_cast<std::size_t>(row - bandTop_) * static_cast<std::size_t>(width_);
            float *const depths = depths_.data() + rowStart;
            std::uint32_t *const faces = faces_.empty() ? nullptr : faces_.data() + rowStart;
            // The depth at the centre of the row's pixel x is atRow + x * perX.
            const double atRow = f.Plane.Depth0 + (row + 0.5 - f.Plane.Y0) * f.Plane.PerY
                + (0.5 - f.Plane.X0) * f.Plane.PerX;
            if (f.Picture != nullptr) {
                const FacePicture &picture = *f.Picture;
                const auto at = [row](const DepthPlane &plane) {
                    return plane.Depth0 + (row + 0.5 - plane.Y0) * plane.PerY + (0.5 - plane.X0) * plane.PerX;
                };
                SpanWithPicture(line, depths, first, end, atRow, f.Plane, at(picture.U), at(picture.V), picture,
                                [faces, face = f.Face](int x) {
                                    if (faces != nullptr)
                                        faces[x] = face;
                                });
            } else if (faces == nullptr) {
                SpanWithDepth(line, depths, first, end, atRow, f.Plane, f.Colour, [](int) {});
            } else {
                SpanWithDepth(line, depths, first, end, atRow, f.Plane, f.Colour,
                              [faces, face = f.Face](int x) { faces[x] = face; });
            }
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

    // The band's part of a one-pixel line from p to q: the pixels holding
    // its ends and one pixel at every step along its longer axis between
    // them, each drawn where `shows(face, faceDepth, lineDepth)` holds for the face the pixel
    // shows (kNoFace on the background, with no depth at all) and the line's
    // own depth there. A line that leaves the image is first cut to it, so
    // nothing is written outside and a line far off costs nothing.
    template <typename Shows>
    void Line(ScreenCorner p, ScreenCorner q, QRgb colour, const Shows &shows)
    {
        double x0 = p.X, y0 = p.Y, x1 = q.X, y1 = q.Y;
        double enter = 0.0, leave = 1.0;
        if (!(OnImage(x0, y0) && OnImage(x1, y1)) && !ClipToImage(x0, y0, x1, y1, enter, leave))
            return;
        const double depth0 = p.Depth + enter * (q.Depth - p.Depth);
        const double depth1 = p.Depth + leave * (q.Depth - p.Depth);
        // On the image every coordinate is at least 0, so truncating floors.
        int x = static_cast<int>(x0), y = static_cast<int>(y0);
        const int endX = static_cast<int>(x1), endY = static_cast<int>(y1);
        const int dx = std::abs(endX - x), dy = -std::abs(endY - y);
        const int stepX = x < endX ? 1 : -1;
        const int stepY = y < endY ? 1 : -1;
        const int bandTop = bandTop_, bandEnd = bandEnd_, width = width_;
        if (std::max(y, endY) < bandTop || std::min(y, endY) >= bandEnd)
            return; // wholly in other bands
        // The depth moves on with every step along the longer axis.
        const bool acrossLonger = dx >= -dy;
        const int steps = std::max(dx, -dy);
        const double depthPerStep = steps > 0 ? (depth1 - depth0) / steps : 0.0;
        double depth = depth0;
        // Copies, so that no write to a pixel can change them in the
        // compiler's eyes.
        QRgb *const pixels = pixels_;
        const qsizetype pixelsPerLine = pixelsPerLine_;
        const float *const depths = depths_.data();
        const std::uint32_t *const faces = faces_.empty() ? nullptr : faces_.data();
        int error = dx + dy;
        for (;;) {
            if (y >= bandTop && y < bandEnd) {
                const std::size_t at = static_cast<std::size_t>(y - bandTop) * static_cast<std::size_t>(width)
                    + static_cast<std::size_t>(x);
                const float shownDepth = depths[at];
                const std::uint32_t shown = faces == nullptr || shownDepth == kNothing ? kNoFace : faces[at];
                if (shows(shown, shownDepth, depth))
                    pixels[static_cast<qsizetype>(y) * pixelsPerLine + x] = colour;
            } else if (stepY > 0 ? y >= bandEnd : y < bandTop) {
                return; // past the band, never to come back
            }
            if (x == endX && y == endY)
                return;
            const int twice = 2 * error;
            if (twice >= dy) {
                error += dy;
                x += stepX;
                if (acrossLonger)
                    depth += depthPerStep;
            }
            if (twice <= dx) {
                error += dx;
                y += stepY;
                if (!acrossLonger)
                    depth += depthPerStep;
            }
        }
    }

private:
    // The pixels first..end - 1 of one row, each painted `colour` and
    // marked by `mark` where the face is nearer than what it shows. Every
    // figure is a copy of its own, so that no write to a pixel can change
    // it in the compiler's eyes.
    template <typename Mark>
    static void SpanWithDepth(QRgb *line, float *depths, int first, int end, double atRow, const DepthPlane &plane,
                              const QRgb colour, const Mark &mark)
    {
        const double perX = plane.PerX, farthest = plane.Farthest, nearest = plane.Nearest;
        double column = first;
        for (int x = first; x < end; ++x, column += 1.0) {
            const auto depth = static_cast<float>(std::clamp(atRow + column * perX, farthest, nearest));
            if (depth > depths[x]) {
                depths[x] = depth;
                line[x] = colour;
                mark(x);
            }
        }
    }

    // The same for a face with a picture on it: each pixel the picture's
    // pixel under its centre (the nearest, the edges carried on outside),
    // lit as the face is.
    template <typename Mark>
    void SpanWithPicture(QRgb *line, float *depths, int first, int end, double atRow, const DepthPlane &plane,
                         double uAtRow, double vAtRow, const FacePicture &face, const Mark &mark) const
    {
        const double perX = plane.PerX, farthest = plane.Farthest, nearest = plane.Nearest;
        const PicturePixels pixels = picture_;
        const int light = face.Light;
        double column = first;
        for (int x = first; x < end; ++x, column += 1.0) {
            const auto depth = static_cast<float>(std::clamp(atRow + column * perX, farthest, nearest));
            if (!(depth > depths[x]))
                continue;
            depths[x] = depth;
            const double u = std::clamp(uAtRow + column * face.U.PerX, face.U.Farthest, face.U.Nearest);
            const double v = std::clamp(vAtRow + column * face.V.PerX, face.V.Farthest, face.V.Nearest);
            const int px = std::clamp(static_cast<int>(u * pixels.Width), 0, pixels.Width - 1);
            const int py = std::clamp(static_cast<int>((1.0 - v) * pixels.Height), 0, pixels.Height - 1);
            const QRgb texel = pixels.Bits[static_cast<qsizetype>(py) * pixels.PerLine + px];
            const auto lit = [light](int channel) { return std::min(255, (channel * light + 128) >> 8); };
            line[x] = qRgb(lit(qRed(texel)), lit(qGreen(texel)), lit(qBlue(texel)));
            mark(x);
        }
    }

    // How far the edge from a to b (a above b) runs across per row; an edge
    // with no height is never asked for a crossing.
    [[nodiscard]] static double Slope(const ScreenCorner &a, const ScreenCorner &b)
    {
        return b.Y > a.Y ? (b.X - a.X) / (b.Y - a.Y) : 0.0;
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

    // ceil(value) kept within [low, high], low >= 0, with no overflow for
    // values far off the image.
    [[nodiscard]] static int CeilToInt(double value, int low, int high)
    {
        if (!(value > low))
            return low;
        if (!(value < high))
            return high;
        return CeilOfPositive(value);
    }

    // ceil(value) for 0 <= value < 2^31.
    [[nodiscard]] static int CeilOfPositive(double value)
    {
        const int whole = static_cast<int>(value); // the floor, as value >= 0
        return whole + (whole < value ? 1 : 0);
    }

    static constexpr float kNothing = -std::numeric_limits<float>::infinity(); // the depth of the background

    QRgb *pixels_;
    qsizetype pixelsPerLine_;
    int width_;
    int height_;
    int bandTop_ = 0;
    int bandEnd_ = 0;
    std::vector<float> depths_;        // per pixel of the band, the depth of what it shows
    std::vector<std::uint32_t> faces_; // per pixel of the band, the face it shows, kept only for the wire
    PicturePixels picture_;            // the picture laid on the faces, if any
};

struct Face {
    double Depth; // sum of the corners' distances towards the eye: larger is nearer
    std::uint32_t Triangle;
    QRgb Colour;
    int Picture; // its FacePicture, or -1
};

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
    return RenderShaded(mesh, view, size, SurfacePicture{});
}

QImage RenderShaded(const SculptMesh &mesh, const ShadedView &view, QSize size, const SurfacePicture &surface)
{
    if (size.isEmpty())
        return {};
    const bool pictured = !surface.Picture.isNull() && surface.Coordinates.size() == mesh.Points.size();
    const QImage picture = pictured ? surface.Picture.convertToFormat(QImage::Format_RGB32) : QImage();
    QImage image(size, QImage::Format_RGB32);
    image.fill(kShadedBackground);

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

    std::vector<ScreenCorner> screen(mesh.Points.size());
    for (std::size_t i = 0; i < mesh.Points.size(); ++i) {
        const Vec3 p = Of(mesh.Points[i]);
        screen[i] = {centreX + scale * Dot(p, right), centreY - scale * Dot(p, up), Dot(p, toEye)};
    }

    std::vector<Face> faces;
    faces.reserve(mesh.Triangles.size());
    std::vector<FacePicture> pictures;
    if (pictured)
        pictures.reserve(mesh.Triangles.size());
    for (std::size_t i = 0; i < mesh.Triangles.size(); ++i) {
        const MeshTriangle &t = mesh.Triangles[i];
        const Vec3 a = Of(mesh.Points[t.A]);
        const Vec3 normal = Cross(Minus(Of(mesh.Points[t.B]), a), Minus(Of(mesh.Points[t.C]), a));
        const double length = std::sqrt(Dot(normal, normal));
        if (!(length > 1e-12))
            continue;
        const double facing = Dot(normal, toEye);
        const double sign = facing >= 0 ? 1.0 : -1.0; // the side the eye sees
        const double diffuse = std::max(0.0, sign * Dot(normal, light) / length);
        const QRgb base = facing >= 0 ? kShadedFront : kShadedBack;
        const double lightness = kAmbientLight + (1.0 - kAmbientLight) * diffuse;
        int laid = -1;
        if (pictured && facing >= 0) {
            const auto corner = [&](std::uint32_t point, std::size_t k) {
                return ScreenCorner{screen[point].X, screen[point].Y, surface.Coordinates[point][k]};
            };
            laid = static_cast<int>(pictures.size());
            pictures.push_back({DepthPlane(corner(t.A, 0), corner(t.B, 0), corner(t.C, 0)),
                                DepthPlane(corner(t.A, 1), corner(t.B, 1), corner(t.C, 1)),
                                static_cast<int>(std::lround(lightness * 256))});
        }
        faces.push_back({screen[t.A].Depth + screen[t.B].Depth + screen[t.C].Depth, static_cast<std::uint32_t>(i),
                         Lit(base, lightness), laid});
    }
    // Nearest first: the depth test decides every pixel, and this order
    // spares most of the writes a hidden face would make, and settles a tie
    // between faces at the same depth the same way every time.
    std::sort(faces.begin(), faces.end(), [](const Face &p, const Face &q) { return p.Depth > q.Depth; });

    // Which faces reach into each band of rows, nearest first in each: the
    // rows a face fills and those its outline's steps may touch.
    FaceRaster raster(image, view.Wire);
    if (pictured)
        raster.LayPicture({reinterpret_cast<const QRgb *>(picture.constBits()),
                           picture.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb)), picture.width(),
                           picture.height()});
    const int bands = raster.Bands();
    std::vector<FaceRaster::Prepared> prepared;
    prepared.reserve(faces.size());
    std::vector<std::pair<int, int>> bandsOf;
    bandsOf.reserve(faces.size());
    std::vector<std::uint32_t> bandStart(static_cast<std::size_t>(bands) + 1, 0);
    for (const Face &face : faces) {
        const MeshTriangle &t = mesh.Triangles[face.Triangle];
        prepared.push_back(
            raster.Prepare(screen[t.A], screen[t.B], screen[t.C], face.Colour, face.Triangle,
                           face.Picture >= 0 ? &pictures[static_cast<std::size_t>(face.Picture)] : nullptr));
        const double top = std::min({screen[t.A].Y, screen[t.B].Y, screen[t.C].Y});
        const double bottom = std::max({screen[t.A].Y, screen[t.B].Y, screen[t.C].Y});
        std::pair<int, int> reach{0, bands - 1}; // no number: drawn nowhere, but let the raster say so
        if (std::isfinite(top) && std::isfinite(bottom)) {
            const double lastRow = size.height() - 1.0;
            const auto row = [lastRow](double y) { return static_cast<int>(std::clamp(std::floor(y), 0.0, lastRow)); };
            reach = {row(top - 1.0) / FaceRaster::kBandRows, row(bottom) / FaceRaster::kBandRows};
        }
        bandsOf.push_back(reach);
        for (int band = reach.first; band <= reach.second; ++band)
            ++bandStart[static_cast<std::size_t>(band) + 1];
    }
    for (std::size_t band = 0; band < static_cast<std::size_t>(bands); ++band)
        bandStart[band + 1] += bandStart[band];
    std::vector<std::uint32_t> inBand(bandStart.back());
    {
        std::vector<std::uint32_t> next(bandStart.begin(), bandStart.end() - 1);
        for (std::size_t i = 0; i < faces.size(); ++i)
            for (int band = bandsOf[i].first; band <= bandsOf[i].second; ++band)
                inBand[next[static_cast<std::size_t>(band)]++] = static_cast<std::uint32_t>(i);
    }

    // The wire goes over the finished band and shows only where its edge
    // can be seen: over the background, over a face that one of the edge's
    // own two faces is (the edge is that face's border, give or take half a
    // pixel of the line's steps), or where it is no farther than the face
    // the pixel shows. Hidden edges stay hidden, as on the shape in the
    // world.
    constexpr double kDepthSlack = 1e-6; // well above a depth's rounding to single precision
    const auto edge = [&](std::uint32_t face, std::uint32_t from, std::uint32_t to) {
        raster.Line(screen[from], screen[to], kShadedWire,
                    [&mesh, face, from, to](std::uint32_t shown, float shownDepth, double lineDepth) {
                        if (shown == face || shown == FaceRaster::kNoFace || lineDepth >= shownDepth - kDepthSlack)
                            return true;
                        const MeshTriangle &s = mesh.Triangles[shown];
                        const auto corner = [&s](std::uint32_t point) {
                            return s.A == point || s.B == point || s.C == point;
                        };
                        return corner(from) && corner(to);
                    });
    };
    for (int band = 0; band < bands; ++band) {
        const std::uint32_t *const first = inBand.data() + bandStart[static_cast<std::size_t>(band)];
        const std::uint32_t *const end = inBand.data() + bandStart[static_cast<std::size_t>(band) + 1];
        if (first == end)
            continue;
        int firstColumn = size.width(), endColumn = 0;
        for (const std::uint32_t *i = first; i != end; ++i) {
            firstColumn = std::min(firstColumn, prepared[*i].FirstColumn);
            endColumn = std::max(endColumn, prepared[*i].EndColumn);
        }
        raster.StartBand(band, firstColumn, endColumn);
        for (const std::uint32_t *i = first; i != end; ++i)
            raster.Fill(prepared[*i]);
        if (!view.Wire)
            continue;
        for (const std::uint32_t *i = first; i != end; ++i) {
            const std::uint32_t face = faces[*i].Triangle;
            const MeshTriangle &t = mesh.Triangles[face];
            for (const auto &[from, to] : {std::pair{t.A, t.B}, std::pair{t.B, t.C}, std::pair{t.C, t.A}})
                edge(face, from, to);
        }
    }
    return image;
}

} // namespace veldrake
