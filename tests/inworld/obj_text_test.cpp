// The in-world shape as OBJ text, parsed back line by line.

#include "inworld/inworld_shape.h"
#include "inworld/obj_text.h"
#include "inworld/sculpt_mesh.h"
#include "inworld_test_support.h"
#include "support/named_cases.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QLocale>
#include <QRegularExpression>
#include <QString>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace veldrake::test {
namespace {

using test::PrintTo;

struct ParsedObj {
    QStringList comments;                          // without the leading "# "
    QStringList objects;                           // the names on "o" lines
    std::vector<std::array<double, 3>> points;     // as written, read back without rounding to float
    std::vector<std::array<double, 2>> texture;    // "vt u v"
    std::vector<std::array<double, 3>> normals;    // "vn x y z"
    std::vector<MeshTriangle> triangles;           // back to 0-based
    std::vector<std::array<std::uint32_t, 3>> uvs; // each corner's texture coordinate, 0-based
    std::vector<std::array<std::uint32_t, 3>> ns;  // each corner's normal, 0-based
    QStringList strayLines;                        // none of these, or out of order
};

// Reads only what the writer promises: comments first, then one "o" line,
// then "v" lines with three numbers of exactly six decimals, "vt" lines with
// two, "vn" lines with three, then "f" lines of three v/vt/vn corners, every
// line ending in "\n".
ParsedObj Parse(const QByteArray &text)
{
    static const QRegularExpression object(QStringLiteral(R"(^o (\S+)$)"));
    static const QRegularExpression point(QStringLiteral(R"(^v (-?\d+\.\d{6}) (-?\d+\.\d{6}) (-?\d+\.\d{6})$)"));
    static const QRegularExpression uv(QStringLiteral(R"(^vt (\d+\.\d{6}) (\d+\.\d{6})$)"));
    static const QRegularExpression normal(QStringLiteral(R"(^vn (-?\d+\.\d{6}) (-?\d+\.\d{6}) (-?\d+\.\d{6})$)"));
    static const QRegularExpression face(
        QStringLiteral(R"(^f (\d+)/(\d+)/(\d+) (\d+)/(\d+)/(\d+) (\d+)/(\d+)/(\d+)$)"));
    ParsedObj parsed;
    EXPECT_TRUE(text.endsWith('\n')) << "the last line ends in a line break";
    QList<QByteArray> lines = text.split('\n');
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.pop_back();
    enum Stage { Comments, Object, Points, Texture, Normals, Faces };
    Stage stage = Comments;
    const auto triple = [](const QRegularExpressionMatch &m) {
        return std::array<double, 3>{m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble()};
    };
    for (const QByteArray &raw : lines) {
        const QString line = QString::fromUtf8(raw);
        QRegularExpressionMatch m;
        if (line.startsWith(QStringLiteral("# ")) && stage == Comments) {
            parsed.comments << line.mid(2);
        } else if (m = object.match(line); m.hasMatch() && stage == Comments) {
            stage = Object;
            parsed.objects << m.captured(1);
        } else if (m = point.match(line); m.hasMatch() && (stage == Object || stage == Points)) {
            stage = Points;
            parsed.points.push_back(triple(m));
        } else if (m = uv.match(line); m.hasMatch() && (stage == Points || stage == Texture)) {
            stage = Texture;
            parsed.texture.push_back({m.captured(1).toDouble(), m.captured(2).toDouble()});
        } else if (m = normal.match(line); m.hasMatch() && (stage == Texture || stage == Normals)) {
            stage = Normals;
            parsed.normals.push_back(triple(m));
        } else if (m = face.match(line); m.hasMatch() && (stage == Normals || stage == Faces)) {
            stage = Faces;
            const auto index = [&m](int i) { return m.captured(i).toUInt() - 1; };
            parsed.triangles.push_back({index(1), index(4), index(7)});
            parsed.uvs.push_back({index(2), index(5), index(8)});
            parsed.ns.push_back({index(3), index(6), index(9)});
        } else {
            parsed.strayLines << line;
        }
    }
    return parsed;
}

InWorldShape Shape(const QImage &map, const SculptOptions &options = {})
{
    Result<InWorldShape> built = BuildInWorldShape(map, options);
    EXPECT_TRUE(built.ok()) << built.error().toStdString();
    return built ? std::move(built).value() : InWorldShape{};
}

testing::AssertionResult HasCommentWith(const ParsedObj &obj, const QString &words)
{
    for (const QString &comment : obj.comments)
        if (comment.contains(words))
            return testing::AssertionSuccess();
    return testing::AssertionFailure() << "expected a comment with \"" << words.toStdString() << "\" but got:\n"
                                       << obj.comments.join(QLatin1Char('\n')).toStdString();
}

class ObjTextTest : public testing::TestWithParam<SculptOptions> { };

TEST_P(ObjTextTest, ParsesBackToTheSamePointsAndTriangles)
{
    const InWorldShape shape = Shape(VeldrakeTexture(HillPicture(), 64), GetParam());
    const ParsedObj obj = Parse(ObjText(shape, QStringLiteral("hill.bmp")));
    EXPECT_TRUE(obj.strayLines.isEmpty()) << "first stray line: " << obj.strayLines.value(0).toStdString();

    // Line by line s from 0 to S, and within each s, t from 0 to T; every
    // number within half of the sixth decimal of the point's own.
    const SculptMesh &mesh = shape.Mesh;
    ASSERT_EQ(obj.points.size(), static_cast<std::size_t>(mesh.S + 1) * static_cast<std::size_t>(mesh.T + 1));
    constexpr double kHalfLastDecimal = 0.5e-6 + 1e-12;
    std::size_t line = 0;
    for (int s = 0; s <= mesh.S; ++s)
        for (int t = 0; t <= mesh.T; ++t, ++line) {
            const MeshPoint &expected = mesh.At(s, t);
            const std::array<double, 3> &got = obj.points[line];
            ASSERT_NEAR(got[0], expected.X, kHalfLastDecimal) << "v line " << line << ", s " << s << ", t " << t;
            ASSERT_NEAR(got[1], expected.Y, kHalfLastDecimal) << "v line " << line << ", s " << s << ", t " << t;
            ASSERT_NEAR(got[2], expected.Z, kHalfLastDecimal) << "v line " << line << ", s " << s << ", t " << t;
        }
    EXPECT_EQ(obj.triangles, mesh.Triangles);
    // A texture coordinate and a normal for every point, each corner of a
    // face naming its own point's.
    ASSERT_EQ(obj.texture.size(), obj.points.size());
    ASSERT_EQ(obj.normals.size(), obj.points.size());
    EXPECT_EQ(obj.uvs.size(), obj.triangles.size());
    for (std::size_t i = 0; i < obj.triangles.size(); ++i) {
        const std::array<std::uint32_t, 3> corners{obj.triangles[i].A, obj.triangles[i].B, obj.triangles[i].C};
        ASSERT_EQ(obj.uvs[i], corners) << "face " << i;
        ASSERT_EQ(obj.ns[i], corners) << "face " << i;
    }
    for (std::size_t i = 0; i < obj.normals.size(); ++i) {
        const std::array<double, 3> &n = obj.normals[i];
        ASSERT_NEAR(std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]), 1.0, 2e-6) << "vn line " << i;
        ASSERT_TRUE(obj.texture[i][0] >= 0 && obj.texture[i][0] <= 1 && obj.texture[i][1] >= 0
                    && obj.texture[i][1] <= 1)
            << "vt line " << i;
    }
    EXPECT_EQ(obj.objects, QStringList{QStringLiteral("sculpt")});
    // The first face is the first cell's, (s 0, t 0), (s 0, t 1), (s 1, t 1),
    // and every index names a point of the file.
    ASSERT_FALSE(obj.triangles.empty());
    EXPECT_EQ(obj.triangles.front(), (MeshTriangle{0, 1, static_cast<std::uint32_t>(mesh.T + 2)}));
    for (const MeshTriangle &f : obj.triangles)
        ASSERT_TRUE(f.A < obj.points.size() && f.B < obj.points.size() && f.C < obj.points.size());
}

INSTANTIATE_TEST_SUITE_P(Options, ObjTextTest,
                         testing::Values(SculptOptions{3, Stitching::Plane, false, false},
                                         SculptOptions{0, Stitching::Sphere, false, false},
                                         SculptOptions{2, Stitching::Torus, true, true}),
                         [](const testing::TestParamInfo<SculptOptions> &info) {
                             return "Level" + std::to_string(info.param.Level)
                                 + StitchingName(info.param.Stitch).toStdString() + (info.param.Mirror ? "Mirror" : "");
                         });

TEST(ObjText, HeaderGivesTheSourceOptionsAndEveryFigure)
{
    SculptOptions options;
    options.Level = 2;
    options.Stitch = Stitching::Cylinder;
    options.Mirror = true;
    const InWorldShape shape = Shape(VeldrakeTexture(HillPicture(), 64), options);
    const ParsedObj obj = Parse(ObjText(shape, QStringLiteral("MyWork_01-02-2024_10-20-30.bmp")));
    EXPECT_TRUE(HasCommentWith(obj, QStringLiteral("source: MyWork_01-02-2024_10-20-30.bmp (64 x 64 pixels")));
    EXPECT_TRUE(HasCommentWith(obj, QStringLiteral("up: Z")));
    EXPECT_TRUE(HasCommentWith(obj, QStringLiteral("units: the prim's own")));
    EXPECT_TRUE(HasCommentWith(obj, QStringLiteral("level of detail: 2 (16 sides)")));
    EXPECT_TRUE(HasCommentWith(obj, QStringLiteral("stitching: cylinder, mirror: yes, inside out: no")));
    EXPECT_TRUE(HasCommentWith(obj, QStringLiteral("points: 289 (17 x 17)")));
    EXPECT_TRUE(HasCommentWith(obj, QStringLiteral("triangles: 512")));
    EXPECT_TRUE(HasCommentWith(obj, QStringLiteral("exact: ")));
    EXPECT_TRUE(HasCommentWith(obj, QStringLiteral("placeholder: none")));
    // The cylinder joins the grid's last column to its first, column 0 of
    // the map, so the three columns beyond column 60, the last one sampled
    // before the seam, lie off the surface.
    EXPECT_TRUE(HasCommentWith(obj,
                               QStringLiteral(
                                   "height departure: largest %1, mean %2 prim units over 3904 pixels, 192 pixels off")
                                   .arg(shape.Departure.Largest, 0, 'f', 6)
                                   .arg(shape.Departure.Mean, 0, 'f', 6)));
    EXPECT_TRUE(HasCommentWith(obj, QStringLiteral("surface area: %1").arg(shape.Mesh.SurfaceArea, 0, 'f', 6)));
}

TEST(ObjText, ALossyMapIsMarkedApproximateAndAPlaceholderWarned)
{
    const ParsedObj lossy = Parse(ObjText(Shape(VeldrakeTexture(HillPicture(), 256)), QStringLiteral("big.png")));
    EXPECT_TRUE(HasCommentWith(lossy, QStringLiteral("read by the world at 128 x 128")));
    EXPECT_TRUE(HasCommentWith(lossy, QStringLiteral("approximate: ") + LossyUploadAdvice()));

    const ParsedObj flat = Parse(
        ObjText(Shape(DrawnMap(64, 64, [](int, int) { return qRgb(1, 2, 3); })), QStringLiteral("flat.png")));
    EXPECT_TRUE(HasCommentWith(flat, QStringLiteral("placeholder: Warning: the surface is almost flat")));
}

// A file name may hold a line break; the header stays comments all the same.
TEST(ObjText, LineBreaksInTheSourceStayInsideTheComment)
{
    const InWorldShape shape = Shape(VeldrakeTexture(HillPicture(), 64));
    const ParsedObj obj = Parse(ObjText(shape, QStringLiteral("two\nlines\r\nand\rmore.bmp")));
    EXPECT_TRUE(obj.strayLines.isEmpty()) << "first stray line: " << obj.strayLines.value(0).toStdString();
    EXPECT_TRUE(HasCommentWith(obj, QStringLiteral("source: two lines and more.bmp")));
    EXPECT_EQ(obj.points.size(), shape.Mesh.Points.size());
}

// The numbers are the file's, not the builder's language: a decimal point
// and no group separators whatever the locale.
TEST(ObjText, NumbersIgnoreTheLocale)
{
    const InWorldShape shape = Shape(VeldrakeTexture(HillPicture(), 64));
    const QByteArray plain = ObjText(shape, QStringLiteral("hill.bmp"));
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QByteArray german = ObjText(shape, QStringLiteral("hill.bmp"));
    QLocale::setDefault(before);
    EXPECT_EQ(german, plain);
    EXPECT_TRUE(Parse(german).strayLines.isEmpty());
}

// ---- Texture coordinates -------------------------------------------------

struct LayCase {
    const char *Name;
    SculptOptions Options;
};

class ObjTextureCoordinates : public testing::TestWithParam<LayCase> { };

// Laid on the shape by its texture coordinates, the map puts on each point,
// within one pixel, the pixel the world made the point of: what a builder
// sees when the picture is laid on the mesh in a modelling program.
TEST_P(ObjTextureCoordinates, LayTheMapOnThePointsItsPixelsMade)
{
    const SculptOptions &options = GetParam().Options;
    // Red is 4 x the column and green 4 x the row from the bottom, so a
    // point's X and Y say which pixel it was made of.
    const QImage map = RegularGridMap64([](int x, int row) { return (3 * x + 5 * row) % 256; });
    const ParsedObj obj = Parse(ObjText(Shape(map, options), QStringLiteral("grid.png")));
    ASSERT_EQ(obj.texture.size(), obj.points.size());
    ASSERT_FALSE(obj.points.empty());
    constexpr double kLastPixel = 63.0;
    double leastU = 1, mostU = 0;
    for (std::size_t i = 0; i < obj.points.size(); ++i) {
        const double x = options.Mirror ? -obj.points[i][0] : obj.points[i][0];
        const double column = (x + 0.5) * 255.0 / 4.0;
        const double rowFromBottom = (obj.points[i][1] + 0.5) * 255.0 / 4.0;
        const auto [u, v] = obj.texture[i];
        ASSERT_NEAR(u * kLastPixel, column, 1.0) << "point " << i << " was made of column " << column;
        ASSERT_NEAR(v * kLastPixel, rowFromBottom, 1.0) << "point " << i << " was made of row " << rowFromBottom;
        leastU = std::min(leastU, u);
        mostU = std::max(mostU, u);
    }
    EXPECT_EQ(leastU, 0.0);
    EXPECT_EQ(mostU, 1.0);
    // The first point is the map's bottom row, v = 0; the last its top, v = 1.
    EXPECT_EQ(obj.texture.front()[1], 0.0);
    EXPECT_EQ(obj.texture.back()[1], 1.0);
}

INSTANTIATE_TEST_SUITE_P(Flags, ObjTextureCoordinates,
                         testing::Values(LayCase{"Plain", {3, Stitching::Plane, false, false}},
                                         LayCase{"Mirror", {3, Stitching::Plane, true, false}},
                                         LayCase{"InsideOut", {3, Stitching::Plane, false, true}},
                                         LayCase{"MirrorAndInsideOut", {3, Stitching::Plane, true, true}},
                                         LayCase{"Level1", {1, Stitching::Plane, false, false}}),
                         test::CaseName);

// ---- Normals ---------------------------------------------------------------

[[nodiscard]] double Dot(const std::array<double, 3> &a, const std::array<double, 3> &b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// A slope that rises half as fast as it runs across: one face normal, and
// so the same normal at every point, edges included.
TEST(ObjNormals, AnEvenSlopeHasTheSlopesNormalEverywhere)
{
    const QImage slope = RegularGridMap64([](int x, int) { return 2 * x + 60; });
    const ParsedObj obj = Parse(ObjText(Shape(slope), QStringLiteral("slope.png")));
    ASSERT_EQ(obj.normals.size(), obj.points.size());
    const double length = std::sqrt(1.25);
    for (std::size_t i = 0; i < obj.normals.size(); ++i) {
        ASSERT_NEAR(obj.normals[i][0], -0.5 / length, 1e-5) << "vn line " << i;
        ASSERT_NEAR(obj.normals[i][1], 0.0, 1e-5) << "vn line " << i;
        ASSERT_NEAR(obj.normals[i][2], 1.0 / length, 1e-5) << "vn line " << i;
    }
}

// A globe painted as a sculpt map: longitude across, latitude up, the poles
// in the bottom and the top row.
QImage GlobeMap()
{
    constexpr double kPi = 3.14159265358979;
    return DrawnMap(64, 64, [](int x, int row) {
        const double longitude = 2 * kPi * x / 64.0;
        const double latitude = kPi * (0.5 - row / 63.0);
        const auto channel = [](double coordinate) {
            return std::clamp(static_cast<int>(std::lround((coordinate + 0.5) * 255.0)), 0, 255);
        };
        return qRgb(channel(0.5 * std::cos(latitude) * std::cos(longitude)),
                    channel(0.5 * std::cos(latitude) * std::sin(longitude)), channel(0.5 * std::sin(latitude)));
    });
}

struct GlobeCase {
    const char *Name;
    SculptOptions Options;
    double Outwards; // +1 when the faces look out, -1 when they look in
};

class ObjGlobeNormals : public testing::TestWithParam<GlobeCase> { };

// The normals point the way the faces look, and where the world joins the
// globe (the seam from pole to pole, and each pole's row of points that lie
// at one place) the points on either side share one normal, so that the
// surface shades without a crease.
TEST_P(ObjGlobeNormals, LookTheWayTheFacesDoAndAgreeAcrossTheSeams)
{
    const GlobeCase &c = GetParam();
    const InWorldShape shape = Shape(GlobeMap(), c.Options);
    const SculptMesh &mesh = shape.Mesh;
    const ParsedObj obj = Parse(ObjText(shape, QStringLiteral("globe.png")));
    ASSERT_EQ(obj.normals.size(), mesh.Points.size());
    const auto normal = [&](int s, int t) { return obj.normals[mesh.PointIndex(s, t)]; };
    for (int s = 0; s <= mesh.S; ++s)
        for (int t = 0; t <= mesh.T; ++t) {
            const MeshPoint &p = mesh.At(s, t);
            const double radius = std::sqrt(double(p.X) * p.X + double(p.Y) * p.Y + double(p.Z) * p.Z);
            const std::array<double, 3> out{p.X / radius, p.Y / radius, p.Z / radius};
            ASSERT_GT(c.Outwards * Dot(normal(s, t), out), 0.9) << "point s " << s << ", t " << t;
        }
    for (int s = 0; s <= mesh.S; ++s)
        EXPECT_EQ(normal(s, 0), normal(s, mesh.T)) << "the seam at s " << s;
    for (const int pole : {0, mesh.S}) {
        for (int t = 1; t <= mesh.T; ++t)
            ASSERT_EQ(normal(pole, t), normal(pole, 0)) << "the pole at s " << pole << ", t " << t;
        EXPECT_GT(c.Outwards * normal(pole, 0)[2] * (pole == 0 ? -1 : 1), 0.99) << "the pole at s " << pole;
    }
}

INSTANTIATE_TEST_SUITE_P(Globes, ObjGlobeNormals,
                         testing::Values(GlobeCase{"Sphere", {3, Stitching::Sphere, false, false}, 1.0},
                                         GlobeCase{"Mirrored", {3, Stitching::Sphere, true, false}, 1.0},
                                         GlobeCase{"InsideOut", {3, Stitching::Sphere, false, true}, -1.0},
                                         GlobeCase{"Level0", {0, Stitching::Sphere, false, false}, 1.0}),
                         test::CaseName);

// ---- Up axis and object name -----------------------------------------------

// A Y-up file turns every point and normal, (x, y, z) to (x, z, -y), and
// keeps the texture coordinates and faces.
TEST(ObjText, YUpTurnsPointsAndNormalsAndNothingElse)
{
    const InWorldShape shape = Shape(VeldrakeTexture(HillPicture(), 64));
    const ParsedObj z = Parse(ObjText(shape, QStringLiteral("hill.bmp"), {QStringLiteral("hill"), UpAxis::Z}));
    const ParsedObj y = Parse(ObjText(shape, QStringLiteral("hill.bmp"), {QStringLiteral("hill"), UpAxis::Y}));
    EXPECT_TRUE(y.strayLines.isEmpty()) << "first stray line: " << y.strayLines.value(0).toStdString();
    ASSERT_EQ(y.points.size(), z.points.size());
    ASSERT_EQ(y.normals.size(), z.normals.size());
    for (std::size_t i = 0; i < z.points.size(); ++i) {
        ASSERT_EQ(y.points[i], (std::array<double, 3>{z.points[i][0], z.points[i][2], -z.points[i][1]})) << i;
        ASSERT_EQ(y.normals[i], (std::array<double, 3>{z.normals[i][0], z.normals[i][2], -z.normals[i][1]})) << i;
    }
    EXPECT_EQ(y.texture, z.texture);
    EXPECT_EQ(y.triangles, z.triangles);
    EXPECT_TRUE(HasCommentWith(y, QStringLiteral("up: Y, each of the world's points (x, y, z) written as (x, z, -y)")));
    EXPECT_TRUE(HasCommentWith(z, QStringLiteral("up: Z")));
    // The relief stands up the file's Y axis now.
    EXPECT_GT(y.normals[shape.Mesh.PointIndex(shape.Mesh.S / 2, shape.Mesh.T / 2)][1], 0.9);
}

struct NameCase {
    const char *Name;
    const char *Path;
    const char *Object;
};

class ObjObjectNames : public testing::TestWithParam<NameCase> { };

TEST_P(ObjObjectNames, ComeFromTheMapsFileName)
{
    const NameCase &c = GetParam();
    EXPECT_EQ(ObjObjectName(QString::fromUtf8(c.Path)).toStdString(), c.Object);
    // The name stands alone on the file's one "o" line.
    const ParsedObj obj = Parse(ObjText(Shape(VeldrakeTexture(HillPicture(), 64)), QString::fromUtf8(c.Path),
                                        {ObjObjectName(QString::fromUtf8(c.Path))}));
    EXPECT_EQ(obj.objects, QStringList{QString::fromUtf8(c.Object)});
}

INSTANTIATE_TEST_SUITE_P(Names, ObjObjectNames,
                         testing::Values(NameCase{"FolderAndEndingLeftOut", "maps/hill.png", "hill"},
                                         NameCase{"OnlyTheLastEnding", "my.map.v2.tga", "my.map.v2"},
                                         NameCase{"SpacesAndTabs", "old photo\t1.bmp", "old_photo_1"},
                                         NameCase{"LineBreak", "two\nlines.bmp", "two_lines"},
                                         NameCase{"NothingBeforeTheDot", ".png", ".png"},
                                         NameCase{"NoName", "", "sculpt"}, NameCase{"Accents", "Brücke.png", "Brücke"}),
                         test::CaseName);

} // namespace
} // namespace veldrake::test
