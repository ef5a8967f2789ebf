/*
 * Turns a built in-world shape into Wavefront OBJ text held in one byte array. ObjText appends the
 * parts in order: descriptive comment lines, the object name, positions, texture coordinates,
 * normals and faces. Positions, coordinates and normals all follow the order of the mesh's points,
 * so a face needs a single index per corner for the three of them. The mesh stays in the world's
 * Z-up axes throughout, and only positions and normals are turned as they are written. The helpers
 * append to the buffer they are handed and keep nothing between calls.
 */
#include "obj_text.h"

#include <QChar>
#include <QFileInfo>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <map>
#include <tuple>

namespace veldrake {

namespace {

// Appends without padding or a terminating zero. The 64 characters hold any finite float at six
// decimals: a sign, up to 39 digits, the point and 6 more make 47.
void AppendFixed(QByteArray &out, double value, int decimals)
{
    // to_chars never consults the locale, unlike printf once the
    // application has set LC_NUMERIC from the environment.
    std::array<char, 64> buffer{};
    const std::to_chars_result written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                                       std::chars_format::fixed, decimals);
    out.append(buffer.data(), written.ptr - buffer.data());
}

void AppendTriple(QByteArray &out, const char *tag, double a, double b, double c)
{
    out.append(tag);
    for (const double value : {a, b, c}) {
        out.append(' ');
        AppendFixed(out, value, 6);
    }
    out.append('\n');
}

// A line break inside the text would end the comment, and a reader would take the rest for a
// statement, so breaks become spaces. The CR LF pair goes first, or it would leave two spaces
// instead of one.
void AppendComment(QByteArray &out, const QString &text)
{
    QString line = text;
    line.replace(QLatin1String("\r\n"), QLatin1String(" "));
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    line.replace(QLatin1Char('\r'), QLatin1Char(' '));
    out.append("# ");
    out.append(line.toUtf8());
    out.append('\n');
}

[[nodiscard]] QString YesNo(bool value)
{
    return value ? QStringLiteral("yes") : QStringLiteral("no");
}

// Goes through AppendFixed so that figures in the comment lines have the same locale-free form as
// the coordinates.
[[nodiscard]] QString Fixed(double value)
{
    QByteArray text;
    AppendFixed(text, value, 6);
    return QString::fromLatin1(text);
}

// A point's place as a key: its three coordinates bit for bit, -0 taken as 0.
using PlaceKey = std::tuple<std::uint32_t, std::uint32_t, std::uint32_t>;

// Adding 0.0f turns -0 into +0, whose bits differ though the two compare equal. Integer keys also
// give the map a strict order when a coordinate is NaN, which comparing floats would not.
[[nodiscard]] PlaceKey KeyOf(const MeshPoint &point)
{
    return {std::bit_cast<std::uint32_t>(point.X + 0.0f), std::bit_cast<std::uint32_t>(point.Y + 0.0f),
            std::bit_cast<std::uint32_t>(point.Z + 0.0f)};
}

// A Y-up file holds (x, z, -y); adding 0 keeps -0 out of the text.
[[nodiscard]] std::array<double, 3> Turned(double x, double y, double z, UpAxis up)
{
    // This is a rotation, not a reflection, so the corner order of the faces stays valid and
    // normals can be turned just like points. For example (0.1, 0.2, 0.3) becomes (0.1, 0.3,
    // -0.2).
    if (up == UpAxis::Y)
        return {x, z, -y + 0.0};
    return {x, y, z};
}

} // namespace

std::array<double, 2> WorldTextureCoordinate(const SculptMesh &mesh, int s, int t)
{
    // The columns run backwards when exactly one of Mirror and InsideOut is set; with both set the
    // two reversals cancel. With T = 32 and one of them set, t = 0 gives column 32 and u = 1, and
    // t = 8 gives column 24 and u = 0.75.
    const int column = mesh.Options.Mirror != mesh.Options.InsideOut ? mesh.T - t : t;
    // A mesh with no steps in a direction gets 0 there instead of a division by zero.
    const double u = mesh.T > 0 ? static_cast<double>(column) / mesh.T : 0.0;
    const double v = mesh.S > 0 ? static_cast<double>(s) / mesh.S : 0.0;
    return {u, v};
}

// Returns one normal per mesh point, in the same order. Points that share a place, as along a
// closed seam, get the same normal, so shading shows no crease there.
std::vector<std::array<double, 3>> PointNormals(const SculptMesh &mesh)
{
    // Points at one place form one group, which gathers the triangles of all.
    std::map<PlaceKey, std::size_t> groupOfPlace;
    std::vector<std::size_t> group(mesh.Points.size());
    // The group count before insertion serves as the number of a new group, while a place already
    // known keeps its number. Groups therefore run from 0 without gaps and can index the sums.
    for (std::size_t i = 0; i < mesh.Points.size(); ++i)
        group[i] = groupOfPlace.try_emplace(KeyOf(mesh.Points[i]), groupOfPlace.size()).first->second;

    std::vector<std::array<double, 3>> sums(groupOfPlace.size(), {0.0, 0.0, 0.0});
    for (const MeshTriangle &triangle : mesh.Triangles) {
        const MeshPoint &a = mesh.Points[triangle.A];
        const MeshPoint &b = mesh.Points[triangle.B];
        const MeshPoint &c = mesh.Points[triangle.C];
        // Widening to double before subtracting keeps digits that float arithmetic could lose
        // between close points.
        const double ux = double(b.X) - a.X, uy = double(b.Y) - a.Y, uz = double(b.Z) - a.Z;
        const double vx = double(c.X) - a.X, vy = double(c.Y) - a.Y, vz = double(c.Z) - a.Z;
        // Twice the triangle's area long, so that a large face weighs more
        // than a sliver.
        const std::array<double, 3> cross{uy * vz - uz * vy, uz * vx - ux * vz, ux * vy - uy * vx};
        // A triangle with two corners at one place has a zero cross product, so collapsed
        // triangles add nothing to their groups.
        for (const std::uint32_t corner : {triangle.A, triangle.B, triangle.C})
            for (int k = 0; k < 3; ++k)
                sums[group[corner]][k] += cross[k];
    }

    std::vector<std::array<double, 3>> normals(mesh.Points.size());
    for (std::size_t i = 0; i < mesh.Points.size(); ++i) {
        const std::array<double, 3> &sum = sums[group[i]];
        const double length = std::sqrt(sum[0] * sum[0] + sum[1] * sum[1] + sum[2] * sum[2]);
        // The sum is zero for a point that no triangle with area uses, or where opposing faces
        // cancel. Such a point, like one with a NaN or infinite sum, gets straight up, so a unit
        // vector is still written.
        if (length > 0 && std::isfinite(length))
            normals[i] = {sum[0] / length + 0.0, sum[1] / length + 0.0, sum[2] / length + 0.0};
        else
            normals[i] = {0.0, 0.0, 1.0};
    }
    return normals;
}

// For example "maps/my rock.v2.png" gives "my_rock.v2": only the last suffix is dropped, and
// blanks and control characters become underscores to keep the name one word on its line.
QString ObjObjectName(const QString &mapPath)
{
    const QFileInfo info(mapPath);
    QString name = info.completeBaseName();
    // A file called ".png" has nothing before its last dot, so the whole file name is used.
    if (name.isEmpty())
        name = info.fileName();
    for (QChar &c : name)
        if (c.isSpace() || c.category() == QChar::Other_Control)
            c = QLatin1Char('_');
    // Reached with an empty name when the path is empty or ends in a slash.
    return name.isEmpty() ? QStringLiteral("sculpt") : name;
}

QByteArray ObjText(const InWorldShape &shape, const QString &source, const ObjLayout &layout)
{
    const SculptMesh &mesh = shape.Mesh;
    const ReliefDeparture &departure = shape.Departure;
    QByteArray out;
    // About 30 bytes a point for each of v and vn, 20 for vt, and 40 a
    // triangle.
    out.reserve(1024 + static_cast<qsizetype>(mesh.Points.size()) * 84
                + static_cast<qsizetype>(mesh.Triangles.size()) * 48);

    AppendComment(out, QStringLiteral("In-world shape of a sculpt map, made by VELDRAKE"));
    AppendComment(out,
                  QStringLiteral("source: %1 (%2 x %3 pixels, read by the world at %4 x %5)")
                      .arg(source)
                      .arg(mesh.SourceSize.width())
                      .arg(mesh.SourceSize.height())
                      .arg(mesh.ReadSize.width())
                      .arg(mesh.ReadSize.height()));
    AppendComment(out,
                  layout.Up == UpAxis::Y
                      ? QStringLiteral("up: Y, each of the world's points (x, y, z) written as (x, z, -y)")
                      : QStringLiteral("up: Z, as in the world"));
    AppendComment(out,
                  QStringLiteral("units: the prim's own, a 1 x 1 x 1 box around the origin that the world "
                                 "scales by the prim's size"));
    AppendComment(
        out,
        QStringLiteral("level of detail: %1 (%2 sides)").arg(mesh.Options.Level).arg(SidesAtLevel(mesh.Options.Level)));
    AppendComment(out,
                  QStringLiteral("stitching: %1, mirror: %2, inside out: %3")
                      .arg(StitchingName(mesh.Options.Stitch), YesNo(mesh.Options.Mirror),
                           YesNo(mesh.Options.InsideOut)));
    AppendComment(out,
                  QStringLiteral("points: %1 (%2 x %3)")
                      .arg(mesh.Points.size())
                      .arg(mesh.ProfilePoints())
                      .arg(mesh.PathPoints()));
    AppendComment(out, QStringLiteral("triangles: %1").arg(mesh.Triangles.size()));
    AppendComment(out,
                  mesh.Approximate ? QStringLiteral("approximate: ") + LossyUploadAdvice()
                                   : QStringLiteral("exact: ") + UploadAdvice(mesh));
    AppendComment(out, QStringLiteral("surface area: %1 square prim units").arg(Fixed(mesh.SurfaceArea)));
    const QString warning = PlaceholderWarning(mesh);
    AppendComment(out,
                  warning.isEmpty() ? QStringLiteral("placeholder: none, the world builds this shape")
                                    : QStringLiteral("placeholder: ") + warning);
    AppendComment(out,
                  QStringLiteral("height departure: largest %1, mean %2 prim units over %3 pixels, "
                                 "%4 pixels off the surface")
                      .arg(Fixed(departure.Largest), Fixed(departure.Mean))
                      .arg(departure.Measured)
                      .arg(departure.Outside));
    AppendComment(out, QStringLiteral("texture coordinates: u along the map's columns, v up its rows"));

    out.append("o ");
    out.append((layout.ObjectName.isEmpty() ? QStringLiteral("sculpt") : layout.ObjectName).toUtf8());
    out.append('\n');

    for (const MeshPoint &point : mesh.Points) {
        const std::array<double, 3> p = Turned(point.X, point.Y, point.Z, layout.Up);
        AppendTriple(out, "v", p[0], p[1], p[2]);
    }
    // The faces reuse point indices here, so s must be the outer loop and t the inner, matching
    // the order of mesh.Points. With T = 32, s = 1 and t = 0 is entry 33 counted from 0.
    for (int s = 0; s <= mesh.S; ++s)
        for (int t = 0; t <= mesh.T; ++t) {
            const std::array<double, 2> uv = WorldTextureCoordinate(mesh, s, t);
            out.append("vt ");
            AppendFixed(out, uv[0], 6);
            out.append(' ');
            AppendFixed(out, uv[1], 6);
            out.append('\n');
        }
    // Normals are computed in the world's axes and then turned exactly as the points were, which
    // keeps them perpendicular to the written surface.
    for (const std::array<double, 3> &normal : PointNormals(mesh)) {
        const std::array<double, 3> n = Turned(normal[0], normal[1], normal[2], layout.Up);
        AppendTriple(out, "vn", n[0], n[1], n[2]);
    }
    for (const MeshTriangle &triangle : mesh.Triangles) {
        out.append('f');
        for (const std::uint32_t corner : {triangle.A, triangle.B, triangle.C}) {
            // OBJ counts from 1, the mesh from 0. Corners 0, 1 and 33 give "f 1/1/1 2/2/2
            // 34/34/34", in the order position, texture coordinate, normal.
            const QByteArray index = QByteArray::number(corner + 1);
            out.append(' ');
            out.append(index);
            out.append('/');
            out.append(index);
            out.append('/');
            out.append(index);
        }
        out.append('\n');
    }
    return out;
}

} // namespace veldrake
