// The in-world shape as OBJ text, parsed back line by line.

#include "inworld/inworld_shape.h"
#include "inworld/obj_text.h"
#include "inworld/sculpt_mesh.h"
#include "inworld_test_support.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QLocale>
#include <QRegularExpression>
#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace veldrake::test {
namespace {

struct ParsedObj {
    QStringList comments;                      // without the leading "# "
    std::vector<std::array<double, 3>> points; // as written, read back without rounding to float
    std::vector<MeshTriangle> triangles;       // back to 0-based
    QStringList strayLines;                    // neither comment, point nor face, or out of order
};

// Reads only what the writer promises: comments first, then "v" lines with
// three numbers of exactly six decimals, then "f" lines with three 1-based
// indices, every line ending in "\n".
ParsedObj Parse(const QByteArray &text)
{
    static const QRegularExpression point(QStringLiteral(R"(^v (-?\d+\.\d{6}) (-?\d+\.\d{6}) (-?\d+\.\d{6})$)"));
    static const QRegularExpression face(QStringLiteral(R"(^f (\d+) (\d+) (\d+)$)"));
    ParsedObj parsed;
    EXPECT_TRUE(text.endsWith('\n')) << "the last line ends in a line break";
    QList<QByteArray> lines = text.split('\n');
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.pop_back();
    int stage = 0; // 0 comments, 1 points, 2 faces
    for (const QByteArray &raw : lines) {
        const QString line = QString::fromUtf8(raw);
        if (line.startsWith(QStringLiteral("# ")) && stage == 0) {
            parsed.comments << line.mid(2);
        } else if (const QRegularExpressionMatch m = point.match(line); m.hasMatch() && stage <= 1) {
            stage = 1;
            parsed.points.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble()});
        } else if (const QRegularExpressionMatch f = face.match(line); f.hasMatch() && stage >= 1) {
            stage = 2;
            parsed.triangles.push_back(
                {f.captured(1).toUInt() - 1, f.captured(2).toUInt() - 1, f.captured(3).toUInt() - 1});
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

} // namespace
} // namespace veldrake::test
