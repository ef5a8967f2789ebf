// libFuzzer target: any sculpt map (in the form of mesh_input.h) through
// the in-world shape as the `mesh` command and the in-world window take it:
// the mesh the world builds with its height departure, the OBJ text, the
// status line and the shaded view. Beyond a crash or a sanitizer report, a
// finding is a broken promise: a mesh whose counts or indices do not add
// up, a point outside the prim, a departure that does not count every pixel
// or lies outside what heights in the prim allow, a measurement whose work
// no longer follows the pixels, OBJ text that does not list the mesh with
// its texture coordinates and unit normals, or a view of another size than
// asked for.
//
//   tools/ci-sanitize.sh fuzz                       (the bounded run of CI)
//   FUZZ_SECONDS=3600 tools/ci-sanitize.sh fuzz     (longer)

#include "fuzz/fuzz_support.h"
#include "fuzz/mesh_input.h"
#include "inworld/inworld_shape.h"
#include "inworld/obj_text.h"
#include "inworld/sculpt_map.h"
#include "inworld/sculpt_mesh.h"
#include "inworld/shaded_view.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QImage>
#include <QList>
#include <QString>

#include <bitset>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace {

using namespace veldrake;
using veldrake::fuzz::Finding;

std::int64_t OccupiedPlaces(const QImage &map)
{
    static std::bitset<256 * 256> held;
    held.reset();
    for (int row = 0; row < map.height(); ++row)
        for (int x = 0; x < map.width(); ++x) {
            const QRgb p = map.pixel(x, row);
            held.set(static_cast<std::size_t>(qGreen(p)) * 256 + static_cast<std::size_t>(qRed(p)));
        }
    return static_cast<std::int64_t>(held.count());
}

void CheckMesh(const SculptMesh &mesh)
{
    if (mesh.S < 1 || mesh.T < 1)
        Finding("a mesh without cells");
    if (mesh.Points.size() != static_cast<std::size_t>(mesh.S + 1) * static_cast<std::size_t>(mesh.T + 1))
        Finding("the points do not make the grid");
    if (mesh.Triangles.size() != 2 * static_cast<std::size_t>(mesh.S) * static_cast<std::size_t>(mesh.T))
        Finding("not two triangles to a cell");
    for (const MeshTriangle &t : mesh.Triangles)
        if (t.A >= mesh.Points.size() || t.B >= mesh.Points.size() || t.C >= mesh.Points.size())
            Finding("a triangle names a point that is not there");
    for (const MeshPoint &p : mesh.Points)
        if (std::abs(p.X) > 0.5f || std::abs(p.Y) > 0.5f || std::abs(p.Z) > 0.5f)
            Finding("a point outside the prim");
    if (!std::isfinite(mesh.SurfaceArea) || mesh.SurfaceArea < 0)
        Finding("a surface area that is no area");
}

void CheckDeparture(const QImage &map, const InWorldShape &shape, const DepartureWork &work)
{
    const ReliefDeparture &d = shape.Departure;
    const std::int64_t pixels = std::int64_t{map.width()} * map.height();
    if (d.Measured < 0 || d.Outside < 0 || d.Measured + d.Outside != pixels)
        Finding("the departure does not count every pixel once");
    // Heights in the prim lie within half a unit of its centre, so no gap
    // exceeds one unit, and the mean lies between nothing and the largest.
    if (!(d.Largest >= 0 && d.Largest <= 1 + 1e-6 && d.Mean >= 0 && d.Mean <= d.Largest + 1e-12))
        Finding("a departure outside what heights in the prim allow");
    if (d.Measured == 0 && (d.Largest != 0 || d.Mean != 0))
        Finding("a departure with nothing measured");
    // The work within the bounds that follow the pixels, whatever they hold.
    const std::int64_t heights = static_cast<std::int64_t>(shape.Mesh.Triangles.size()) * OccupiedPlaces(map);
    if (work.PlacesTried > heights || work.HeightComparisons > 9 * heights + 2 * pixels)
        Finding("the departure's work no longer follows the pixels");
}

// The numbers of an OBJ line after its keyword, or a finding.
QList<double> Numbers(const QByteArray &line, int count)
{
    const QList<QByteArray> words = line.split(' ');
    if (words.size() != count + 1)
        Finding("an OBJ line with another count of numbers");
    QList<double> numbers;
    for (qsizetype i = 1; i < words.size(); ++i) {
        bool number = false;
        numbers.append(words[i].toDouble(&number));
        if (!number || !std::isfinite(numbers.back()))
            Finding("an OBJ line with something else than a number");
    }
    return numbers;
}

void CheckObj(const InWorldShape &shape, UpAxis up)
{
    ObjLayout layout;
    layout.Up = up;
    const QByteArray text = ObjText(shape, QStringLiteral("fuzz\nmap"), layout);
    if (!text.endsWith('\n'))
        Finding("the OBJ text does not end its last line");
    const auto points = static_cast<qsizetype>(shape.Mesh.Points.size());
    qsizetype vertices = 0, coordinates = 0, normals = 0, faces = 0, objects = 0;
    for (const QByteArray &line : text.chopped(1).split('\n')) {
        if (line.startsWith("#")) {
            continue;
        } else if (line.startsWith("o ")) {
            ++objects;
        } else if (line.startsWith("v ")) {
            ++vertices;
            for (const double v : Numbers(line, 3))
                if (std::abs(v) > 0.5)
                    Finding("an OBJ point outside the prim");
        } else if (line.startsWith("vt ")) {
            ++coordinates;
            for (const double v : Numbers(line, 2))
                if (v < 0 || v > 1)
                    Finding("an OBJ texture coordinate off the texture");
        } else if (line.startsWith("vn ")) {
            ++normals;
            const QList<double> n = Numbers(line, 3);
            // Six decimals each: a unit normal within their rounding.
            if (std::abs(std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]) - 1) > 1e-5)
                Finding("an OBJ normal that is not of unit length");
        } else if (line.startsWith("f ")) {
            ++faces;
            const QList<QByteArray> corners = line.sliced(2).split(' ');
            if (corners.size() != 3)
                Finding("an OBJ face without three corners");
            for (const QByteArray &corner : corners) {
                const QList<QByteArray> parts = corner.split('/');
                bool number = false;
                const qsizetype index = parts[0].toLongLong(&number);
                if (!number || index < 1 || index > points)
                    Finding("an OBJ face names a point that is not there");
                if (parts.size() != 3 || parts[1] != parts[0] || parts[2] != parts[0])
                    Finding("an OBJ corner whose coordinate or normal is not its point's own");
            }
        } else {
            Finding("an OBJ line of a kind the text does not promise");
        }
    }
    if (objects != 1 || vertices != points || coordinates != points || normals != points
        || faces != static_cast<qsizetype>(shape.Mesh.Triangles.size()))
        Finding("the OBJ text does not list one object and every point, coordinate, normal and face once");
}

void CheckView(const SculptMesh &mesh, const fuzz::MeshInput &input)
{
    const QImage view = RenderShaded(mesh, input.View, input.ViewSize);
    if (input.ViewSize.isEmpty()) {
        if (!view.isNull())
            Finding("an empty view drew an image");
        return;
    }
    if (view.size() != input.ViewSize || view.format() != QImage::Format_RGB32)
        Finding("the shaded view is not of the size and format asked for");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    veldrake::fuzz::targetName = "veldrake-fuzz-mesh";
    qInstallMessageHandler(veldrake::fuzz::Quiet);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const fuzz::MeshInput input = fuzz::DecodeMeshInput(
        QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)));
    // The shape as BuildInWorldShape makes it, with the work of its
    // departure: measuring it once is most of a run's time.
    const SculptMapPixels pixels(input.Map);
    Result<SculptMesh> built = BuildSculptMesh(pixels, input.Options);
    if (!built) {
        if (built.error().isEmpty())
            Finding("a map refused without a reason");
        return 0;
    }
    InWorldShape shape;
    shape.Mesh = std::move(built).value();
    DepartureWork work;
    shape.Departure = MeasureDeparture(pixels, shape.Mesh, work);
    CheckMesh(shape.Mesh);
    CheckDeparture(input.Map, shape, work);
    CheckObj(shape, input.Up);
    if (ShapeStatusLine(shape).isEmpty())
        Finding("an empty status line");
    CheckView(shape.Mesh, input);
    return 0;
}
