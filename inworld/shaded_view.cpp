#include "shaded_view.h"


#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace veldrake {

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Vec3 {
    double x, y, z;
};

[[nodiscard]] Vec3 Minus(const Vec3 &a, const Vec3 &b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
[[nodiscard]] double Dot(const Vec3 &a, const Vec3 &b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
[[nodiscard]] Vec3 Cross(const Vec3 &a, const Vec3 &b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
[[nodiscard]] Vec3 Of(const MeshPoint &p) { return {p.X, p.Y, p.Z}; }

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

// Flat triangles and one-pixel lines written straight into the scan lines
// of a 32-bit image. A general painter spends close to a microsecond on each
// small triangle, twice that with its outline: more than the whole view
// may take while it is being turned.
//
// A pixel belongs to a triangle when its centre lies inside, or on a left
// or top edge. Every edge's crossing of a row is worked out from its two
// ends taken in one fixed order, whichever triangle it belongs to, so
// triangles that share an edge leave neither a gap nor a doubled pixel
// between them.
class FaceRaster {
public:
    explicit FaceRaster(QImage &image)
        : pixels_(reinterpret_cast<QRgb *>(image.bits())),
          pixelsPerLine_(image.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb))), width_(image.width()),
          height_(image.height())
    {
    }

    void Fill(QPointF p, QPointF q, QPointF r, QRgb colour) const
    {
        // Top to bottom, ties left to right: the same order for an edge in
        // both of its triangles.
        const auto before = [](QPointF a, QPointF b) { return a.y() < b.y() || (a.y() == b.y() && a.x() < b.x()); };
        if (before(q, p))
            std::swap(p, q);
        if (before(r, q))
            std::swap(q, r);
        if (before(q, p))
            std::swap(p, q);
        if (!(p.y() < r.y()))
            return; // no height, or no number at all

        // Each edge's slope is taken once, from its ends in the order above.
        const double slopeLong = Slope(p, r);
        const double slopeUpper = Slope(p, q);
        const double slopeLower = Slope(q, r);
        // Whether the middle corner lies left of the long edge, which then
        // bounds the rows on the right all the way down.
        const bool middleLeft = q.x() < p.x() + (q.y() - p.y()) * slopeLong;
        const int firstRow = CeilToInt(p.y() - 0.5, 0, height_);
        const int middleRow = CeilToInt(q.y() - 0.5, 0, height_);
        const int endRow = CeilToInt(r.y() - 0.5, 0, height_);
        // Most faces lie wholly on the image; their spans need no clamping.
        const double lowest = std::min({p.x(), q.x(), r.x()}), highest = std::max({p.x(), q.x(), r.x()});
        const bool inside = lowest >= 0.5 && highest <= width_ - 0.5;
        const auto span = [&](int row, double a, double b) {
            const double left = middleLeft ? b : a, right = middleLeft ? a : b;
            const int first = inside ? CeilOfPositive(left - 0.5) : CeilToInt(left - 0.5, 0, width_);
            const int end = inside ? CeilOfPositive(right - 0.5) : CeilToInt(right - 0.5, 0, width_);
            QRgb *const line = pixels_ + static_cast<qsizetype>(row) * pixelsPerLine_;
            for (int x = first; x < end; ++x)
                line[x] = colour;
        };
        for (int row = firstRow; row < middleRow; ++row) {
            const double centre = row + 0.5;
            span(row, p.x() + (centre - p.y()) * slopeLong, p.x() + (centre - p.y()) * slopeUpper);
        }
        for (int row = middleRow; row < endRow; ++row) {
            const double centre = row + 0.5;
            span(row, p.x() + (centre - p.y()) * slopeLong, q.x() + (centre - q.y()) * slopeLower);
        }
    }

    // A one-pixel line from p to q: the pixels holding its ends and one
    // pixel at every step along its longer axis between them. A line that
    // leaves the image is first cut to it, so nothing is written outside
    // and a line far off costs nothing.
    void Line(QPointF p, QPointF q, QRgb colour) const
    {
        double x0 = p.x(), y0 = p.y(), x1 = q.x(), y1 = q.y();
        if (!(OnImage(x0, y0) && OnImage(x1, y1)) && !ClipToImage(x0, y0, x1, y1))
            return;
        // On the image every coordinate is at least 0, so truncating floors.
        int x = static_cast<int>(x0), y = static_cast<int>(y0);
        const int endX = static_cast<int>(x1), endY = static_cast<int>(y1);
        const int dx = std::abs(endX - x), dy = -std::abs(endY - y);
        const int stepX = x < endX ? 1 : -1;
        const qsizetype stepY = y < endY ? pixelsPerLine_ : -pixelsPerLine_;
        QRgb *pixel = pixels_ + static_cast<qsizetype>(y) * pixelsPerLine_ + x;
        int error = dx + dy;
        for (;;) {
            *pixel = colour;
            if (x == endX && y == endY)
                return;
            const int twice = 2 * error;
            if (twice >= dy) {
                error += dy;
                x += stepX;
                pixel += stepX;
            }
            if (twice <= dx) {
                error += dx;
                y += stepY > 0 ? 1 : -1;
                pixel += stepY;
            }
        }
    }

private:
    // How far the edge from a to b (a above b) runs across per row; an edge
    // with no height is never asked for a crossing.
    [[nodiscard]] static double Slope(QPointF a, QPointF b)
    {
        return b.y() > a.y() ? (b.x() - a.x()) / (b.y() - a.y()) : 0.0;
    }

    [[nodiscard]] bool OnImage(double x, double y) const
    {
        return x >= 0 && x < width_ && y >= 0 && y < height_;
    }

    // Cuts the segment to the image (Liang and Barsky's way), leaving both
    // ends inside; false when no part of it lies on the image or an end is
    // no number.
    [[nodiscard]] bool ClipToImage(double &x0, double &y0, double &x1, double &y1) const
    {
        // Just inside the right and bottom edges, so that the ends' pixels
        // are the last column and row.
        const double maxX = std::nextafter(static_cast<double>(width_), 0.0);
        const double maxY = std::nextafter(static_cast<double>(height_), 0.0);
        const double dx = x1 - x0, dy = y1 - y0;
        double enter = 0.0, leave = 1.0;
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

    QRgb *pixels_;
    qsizetype pixelsPerLine_;
    int width_;
    int height_;
};

struct Face {
    double depth; // sum of the corners' distances towards the eye: larger is nearer
    std::uint32_t triangle;
    QRgb colour;
};

} // namespace

ShadedView Dragged(const ShadedView &view, QPointF drag)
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

ShadedView Wheeled(const ShadedView &view, int angleDelta)
{
    ShadedView zoomed = view;
    zoomed.Zoom = std::clamp(view.Zoom * std::pow(kZoomPerWheelStep, angleDelta / 120.0), kMinZoom, kMaxZoom);
    return zoomed;
}

QImage RenderShaded(const SculptMesh &mesh, const ShadedView &view, QSize size)
{
    if (size.isEmpty())
        return {};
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
        const double length =
            std::sqrt(kLightRight * kLightRight + kLightUp * kLightUp + kLightToEye * kLightToEye);
        return Vec3{(kLightRight * right.x + kLightUp * up.x + kLightToEye * toEye.x) / length,
                    (kLightRight * right.y + kLightUp * up.y + kLightToEye * toEye.y) / length,
                    (kLightRight * right.z + kLightUp * up.z + kLightToEye * toEye.z) / length};
    }();

    // The box's diagonal, sqrt(3), with a little room to spare.
    const double scale = view.Zoom * std::min(size.width(), size.height()) / 1.8;
    const double centreX = size.width() / 2.0, centreY = size.height() / 2.0;

    std::vector<QPointF> screen(mesh.Points.size());
    std::vector<double> depth(mesh.Points.size());
    for (std::size_t i = 0; i < mesh.Points.size(); ++i) {
        const Vec3 p = Of(mesh.Points[i]);
        screen[i] = QPointF(centreX + scale * Dot(p, right), centreY - scale * Dot(p, up));
        depth[i] = Dot(p, toEye);
    }

    std::vector<Face> faces;
    faces.reserve(mesh.Triangles.size());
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
        faces.push_back({depth[t.A] + depth[t.B] + depth[t.C], static_cast<std::uint32_t>(i),
                         Lit(base, kAmbientLight + (1.0 - kAmbientLight) * diffuse)});
    }
    std::sort(faces.begin(), faces.end(), [](const Face &p, const Face &q) { return p.depth < q.depth; });

    const FaceRaster raster(image);
    for (const Face &face : faces) {
        const MeshTriangle &t = mesh.Triangles[face.triangle];
        raster.Fill(screen[t.A], screen[t.B], screen[t.C], face.colour);
        if (view.Wire) {
            raster.Line(screen[t.A], screen[t.B], kShadedWire);
            raster.Line(screen[t.B], screen[t.C], kShadedWire);
            raster.Line(screen[t.C], screen[t.A], kShadedWire);
        }
    }
    return image;
}

} // namespace veldrake
