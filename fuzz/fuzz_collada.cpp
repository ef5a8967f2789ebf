// libFuzzer target: any picture file (in the form of collada_input.h, two
// bytes of options in front) through the mesh to upload as `dae` and the
// in-world window's Export mesh... make it: the loader, the height field,
// the greedy triangles and their four levels, the physics box, the download
// weight, the COLLADA documents and the face texture. Beyond a crash or a
// sanitizer report, a finding is a broken promise: a picture the loader
// takes whose mesh cannot be made, a field of another size than asked for
// or with heights off the relief, levels that do not share one box or that
// grow on the way down, a triangle that faces the wrong way or a surface
// with a gap or an overlap, a solid that is not closed, a COLLADA document
// that is not well-formed or does not hold the mesh number for number, or
// a face texture whose file does not hold the texture.
//
//   tools/ci-sanitize.sh fuzz                       (the bounded run of CI)
//   FUZZ_SECONDS=3600 tools/ci-sanitize.sh fuzz     (longer)

#include "files/picture_file.h"
#include "fuzz/collada_input.h"
#include "fuzz/fuzz_support.h"
#include "preview/generation.h"
#include "upload/download_weight.h"
#include "upload/face_texture.h"
#include "upload/upload_package.h"

#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QImage>
#include <QList>
#include <QString>
#include <QXmlStreamReader>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace {

using namespace veldrake;
using veldrake::fuzz::Finding;

void CheckField(const UploadModel &model, const UploadOptions &options)
{
    const FieldSize field = model.Field;
    if (std::max(field.Columns, field.Rows) != *options.Grid || std::min(field.Columns, field.Rows) < kMinFieldPoints)
        Finding("a field of another size than asked for");
    const HeightField &heights = model.Heights;
    if (heights.Columns != field.Columns || heights.Rows != field.Rows
        || heights.Heights.size() != static_cast<std::size_t>(field.Columns) * static_cast<std::size_t>(field.Rows))
        Finding("the heights do not fill the field");
    for (int row = 0; row < heights.Rows; ++row)
        for (int column = 0; column < heights.Columns; ++column) {
            const float h = heights.At(column, row);
            if (!(h >= 0 && h <= 1))
                Finding("a height off the relief");
            const bool ring = row == 0 || column == 0 || row == heights.Rows - 1 || column == heights.Columns - 1;
            if (ring && h != 0)
                Finding("a point of the outer ring above zero");
        }
}

void CheckIndicesAndNormals(const ReliefMesh &mesh)
{
    if (mesh.TexCoords.size() != mesh.Positions.size() || mesh.TriangleNormals.size() != mesh.Triangles.size())
        Finding("a mesh without a texture coordinate for each position or a normal for each corner");
    for (std::size_t t = 0; t < mesh.Triangles.size(); ++t)
        for (std::size_t k = 0; k < 3; ++k)
            if (mesh.Triangles[t][k] >= mesh.Positions.size() || mesh.TriangleNormals[t][k] >= mesh.Normals.size())
                Finding("a triangle names a position or a normal that is not there");
    for (const Vec3 &n : mesh.Normals)
        if (!(std::abs(std::sqrt(double{n.X} * n.X + double{n.Y} * n.Y + double{n.Z} * n.Z) - 1) < 1e-5))
            Finding("a normal that is not of unit length");
    for (const TexCoord &c : mesh.TexCoords)
        if (!(c.U >= 0 && c.U <= 1 && c.V >= 0 && c.V <= 1))
            Finding("a texture coordinate off the face texture");
}

// Twice the signed area of triangle t seen from +Z: positive for
// counter-clockwise.
double TwiceArea(const ReliefMesh &mesh, std::size_t t)
{
    const Vec3 &a = mesh.Positions[mesh.Triangles[t][0]];
    const Vec3 &b = mesh.Positions[mesh.Triangles[t][1]];
    const Vec3 &c = mesh.Positions[mesh.Triangles[t][2]];
    return (double{b.X} - a.X) * (double{c.Y} - a.Y) - (double{b.Y} - a.Y) * (double{c.X} - a.X);
}

// Every edge of a solid joins two triangles that run along it in opposite
// directions, and the whole encloses a volume seen from outside.
void CheckClosed(const ReliefMesh &mesh, const char *what)
{
    std::vector<std::pair<std::uint32_t, std::uint32_t>> edges;
    double volume = 0;
    for (const auto &t : mesh.Triangles) {
        for (std::size_t k = 0; k < 3; ++k)
            edges.emplace_back(t[k], t[(k + 1) % 3]);
        const Vec3 &a = mesh.Positions[t[0]], &b = mesh.Positions[t[1]], &c = mesh.Positions[t[2]];
        volume += double{a.X} * (double{b.Y} * c.Z - double{b.Z} * c.Y)
            - double{a.Y} * (double{b.X} * c.Z - double{b.Z} * c.X)
            + double{a.Z} * (double{b.X} * c.Y - double{b.Y} * c.X);
    }
    std::sort(edges.begin(), edges.end());
    if (std::adjacent_find(edges.begin(), edges.end()) != edges.end())
        Finding(what);
    for (const auto &[from, to] : edges)
        if (!std::binary_search(edges.begin(), edges.end(), std::make_pair(to, from)))
            Finding(what);
    if (!(volume > 0))
        Finding(what);
}

// The relief's triangles face up and cover the outline once, with no gap
// and no overlap; a base's walls stand upright and its bottom faces down
// under the whole outline.
void CheckSurface(const ReliefMesh &mesh, const ReliefSize &size, bool base)
{
    double top = 0, bottom = 0;
    const double extent = size.Width * size.Height;
    for (std::size_t t = 0; t < mesh.Triangles.size(); ++t) {
        int below = 0;
        for (const std::uint32_t v : mesh.Triangles[t])
            below += mesh.Positions[v].Z < 0 ? 1 : 0;
        const double area = TwiceArea(mesh, t) / 2;
        if (below == 0) {
            if (!(area > 0))
                Finding("a triangle of the relief that is not counter-clockwise seen from above");
            for (const std::uint32_t n : mesh.TriangleNormals[t])
                if (!(mesh.Normals[n].Z > 0))
                    Finding("a normal of the relief that points down");
            top += area;
        } else if (below == 3) {
            if (!(area < 0))
                Finding("a triangle of the base's bottom that does not face down");
            bottom -= area;
        } else if (std::abs(area) > 1e-6 * extent) {
            Finding("a wall of the base that does not stand upright");
        }
    }
    if (std::abs(top - extent) > 1e-5 * extent)
        Finding("the relief's triangles do not cover the outline once");
    if (base ? std::abs(bottom - extent) > 1e-5 * extent : bottom != 0)
        Finding("the base's bottom does not cover the outline once");
    if (base)
        CheckClosed(mesh, "a relief with a base that is not a closed solid facing out");
}

void CheckLevels(const UploadModel &model, const UploadOptions &options)
{
    const bool base = options.Base > 0;
    const std::size_t baseTriangles = base ? BaseTriangles(4) : 0;
    const MeshBox box = BoundsOf(model.At(Level::High).Mesh);
    // The corners are in every level, and the field's highest point unless
    // the corners alone are within the error asked for.
    const auto near = [](double a, double b) { return std::abs(a - b) <= 1e-6 * std::max(1.0, std::abs(b)); };
    const float highest = *std::max_element(model.Heights.Heights.begin(), model.Heights.Heights.end());
    const bool cornersSuffice = highest <= options.MaxError && box.Max.Z == 0;
    if (!near(box.Min.X, -model.Size.Width / 2) || !near(box.Max.X, model.Size.Width / 2)
        || !near(box.Min.Y, -model.Size.Height / 2) || !near(box.Max.Y, model.Size.Height / 2)
        || !near(box.Min.Z, -options.Base) || !(cornersSuffice || near(box.Max.Z, double{highest} * model.Size.Depth)))
        Finding("the high level's box is not the relief's");
    const UploadLevel *above = nullptr;
    for (const Level level : kLevels) {
        const UploadLevel &l = model.At(level);
        CheckIndicesAndNormals(l.Mesh);
        CheckSurface(l.Mesh, model.Size, base);
        if (BoundsOf(l.Mesh) != box)
            Finding("the levels do not share one bounding box");
        if (l.Triangles != l.Mesh.Triangles.size() || l.Vertices != l.Mesh.Vertices())
            Finding("a level's figures are not its mesh's");
        if (!(l.LargestError >= 0 && l.LargestError <= 1) || l.Bytes <= 0)
            Finding("a level's error or bytes out of range");
        if (above == nullptr) {
            if (l.Triangles > static_cast<std::size_t>(options.Triangles))
                Finding("the high level has more triangles than its budget");
        } else {
            if (l.Triangles > above->Triangles || l.Vertices > above->Vertices)
                Finding("a level has more triangles or vertices than the level above");
            // Half the level above, or the fewest a level holds: the corners'
            // two triangles split by the highest point.
            const std::size_t budget = level == Level::Lowest ? kLowestLevelTriangles : above->Triangles / 2;
            if (l.Triangles > std::max(budget, 4 + baseTriangles))
                Finding("a lower level over its budget of triangles");
        }
        above = &l;
    }
    const ReliefMesh &physics = model.Physics;
    CheckIndicesAndNormals(physics);
    if (physics.Triangles.size() != 12)
        Finding("a physics box of other than 12 triangles");
    CheckClosed(physics, "a physics box that is not a closed solid facing out");
    const MeshBox hull = BoundsOf(physics);
    if (hull.Min != box.Min || hull.Max.X != box.Max.X || hull.Max.Y != box.Max.Y || hull.Max.Z < box.Max.Z)
        Finding("the physics box does not hold the relief");
    if (model.Radius != ShapeRadius(box) || !(model.Radius > 0))
        Finding("a radius that is not the high level's");
    if (!std::isfinite(model.DownloadWeight) || !(model.DownloadWeight > 0))
        Finding("a download weight that is no weight");
}

template <typename Number>
std::vector<Number> NumbersOf(const QString &text)
{
    const QByteArray bytes = text.toLatin1();
    std::vector<Number> numbers;
    const char *at = bytes.constData();
    const char *end = at + bytes.size();
    for (;;) {
        while (at < end && (*at == ' ' || *at == '\n'))
            ++at;
        if (at == end)
            return numbers;
        Number value{};
        const auto [next, error] = std::from_chars(at, end, value);
        if (error != std::errc{} || next == at || (next < end && *next != ' ' && *next != '\n'))
            Finding("a COLLADA list with something else than a number");
        numbers.push_back(value);
        at = next;
    }
}

// The document read back as the uploader reads it: one mesh, its three
// sources and its triangles, every number the mesh's own.
void CheckCollada(const QByteArray &text, const ReliefMesh &mesh, const QString &name)
{
    QXmlStreamReader xml(text);
    std::vector<std::vector<float>> arrays;
    std::vector<qsizetype> declared;
    std::vector<std::uint32_t> corners;
    qsizetype triangles = -1;
    int triangleElements = 0, nodes = 0, geometries = 0;
    bool named = false;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto element = xml.name();
        if (element == QLatin1String("float_array")) {
            declared.push_back(xml.attributes().value(QLatin1String("count")).toLongLong());
            arrays.push_back(NumbersOf<float>(xml.readElementText()));
        } else if (element == QLatin1String("triangles")) {
            ++triangleElements;
            triangles = xml.attributes().value(QLatin1String("count")).toLongLong();
        } else if (element == QLatin1String("p")) {
            corners = NumbersOf<std::uint32_t>(xml.readElementText());
        } else if (element == QLatin1String("geometry")) {
            ++geometries;
        } else if (element == QLatin1String("node")) {
            ++nodes;
            named = xml.attributes().value(QLatin1String("name")) == name;
        }
    }
    if (xml.hasError())
        Finding("a COLLADA document that is not well-formed");
    if (geometries != 1 || nodes != 1 || !named || triangleElements != 1 || arrays.size() != 3)
        Finding("a COLLADA document without one named node, one mesh, three sources and one list of triangles");
    for (std::size_t i = 0; i < 3; ++i)
        if (declared[i] != static_cast<qsizetype>(arrays[i].size()))
            Finding("a COLLADA array whose count is not its numbers'");
    const auto same = [](const std::vector<float> &got, const auto &want, auto... fields) {
        if (got.size() != sizeof...(fields) * want.size())
            return false;
        std::size_t at = 0;
        for (const auto &v : want)
            for (const float f : {v.*fields...})
                if (got[at++] != f)
                    return false;
        return true;
    };
    if (!same(arrays[0], mesh.Positions, &Vec3::X, &Vec3::Y, &Vec3::Z)
        || !same(arrays[1], mesh.Normals, &Vec3::X, &Vec3::Y, &Vec3::Z)
        || !same(arrays[2], mesh.TexCoords, &TexCoord::U, &TexCoord::V))
        Finding("a COLLADA source that does not read back as the mesh");
    if (triangles != static_cast<qsizetype>(mesh.Triangles.size()) || corners.size() != 9 * mesh.Triangles.size())
        Finding("a COLLADA list of triangles of another count than the mesh's");
    for (std::size_t t = 0; t < mesh.Triangles.size(); ++t)
        for (std::size_t k = 0; k < 3; ++k) {
            const std::size_t at = 9 * t + 3 * k;
            if (corners[at] != mesh.Triangles[t][k] || corners[at + 1] != mesh.TriangleNormals[t][k]
                || corners[at + 2] != mesh.Triangles[t][k])
                Finding("a COLLADA corner that is not the mesh's");
        }
}

void CheckFaceTexture(const UploadModel &model, const QImage &picture)
{
    if (model.FaceTexture.size() != FaceTextureSize(picture.size()) || model.FaceTexture.hasAlphaChannel())
        Finding("a face texture of another size than the uploader takes, or not opaque");
    QImage decoded;
    if (!decoded.loadFromData(model.FaceTexturePng, "PNG"))
        Finding("a face texture file that does not read as PNG");
    if (decoded.convertToFormat(QImage::Format_RGB32) != model.FaceTexture.convertToFormat(QImage::Format_RGB32))
        Finding("a face texture file that does not hold the face texture");
}

void CheckFiles(const UploadPackage &made, const fuzz::ColladaInput &input)
{
    const bool field = !input.Options.HeightFieldPath.isEmpty();
    const std::vector<UploadFile> &files = made.Files;
    const QStringList expected{"fuzz.dae",      "fuzz_LOD2.dae", "fuzz_LOD1.dae",
                               "fuzz_LOD0.dae", "fuzz_PHYS.dae", "fuzz.png"};
    if (files.size() != (field ? 7U : 6U))
        Finding("an upload of another count of files");
    for (std::size_t i = 0; i < files.size(); ++i)
        if (files[i].Path != (i < 6 ? expected[static_cast<qsizetype>(i)] : input.Options.HeightFieldPath))
            Finding("an upload file of another name");
    static const char *const suffixes[] = {"", "_LOD2", "_LOD1", "_LOD0"};
    for (const Level level : kLevels) {
        const auto i = static_cast<std::size_t>(level);
        CheckCollada(files[i].Bytes, made.Model.At(level).Mesh, QStringLiteral("fuzz") + QLatin1String(suffixes[i]));
    }
    CheckCollada(files[4].Bytes, made.Model.Physics, QStringLiteral("fuzz_PHYS"));
    if (files[5].Bytes != made.Model.FaceTexturePng)
        Finding("the face texture's file is not the model's");
    if (field) {
        const HeightField &h = made.Model.Heights;
        const QByteArray head = "P5\n" + QByteArray::number(h.Columns) + ' ' + QByteArray::number(h.Rows) + "\n65535\n";
        if (!files[6].Bytes.startsWith(head) || files[6].Bytes.size() != head.size() + 2 * qsizetype(h.Heights.size()))
            Finding("a height field file that is not the field");
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // The image plugins (GIF, JPEG, ICO) are found through the application.
    static QCoreApplication app(*argc, *argv);
    veldrake::fuzz::targetName = "veldrake-fuzz-collada";
    qInstallMessageHandler(veldrake::fuzz::Quiet);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const fuzz::ColladaInput input = fuzz::DecodeColladaInput(
        QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)));
    QBuffer file;
    file.setData(input.Picture);
    if (!file.open(QIODevice::ReadOnly))
        Finding("a buffer in memory did not open");
    const Result<QImage> load = ReadPicture(file, input.FileName(), fuzz::kAllocationLimitMB);
    if (!load.ok())
        return 0; // the picture fuzzer's ground
    // The options are all within what the command takes, so every picture
    // the loader takes makes a mesh.
    const Result<UploadPackage> made = MakeUpload(load.value(), kPictureBoxBackground,
                                                  QLatin1String(fuzz::kColladaMeshPath), input.Options);
    if (!made.ok())
        Finding("a picture the loader takes makes no mesh");
    CheckField(made->Model, input.Options);
    CheckLevels(made->Model, input.Options);
    CheckFaceTexture(made->Model, load.value());
    CheckFiles(made.value(), input);
    return 0;
}
