// What the builder is told about the in-world shape: the status line, the
// upload advice and the placeholder warning.

#include "inworld/inworld_shape.h"
#include "inworld/sculpt_mesh.h"
#include "inworld_test_support.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include <string>

namespace veldrake::test {
namespace {

// Builds the shape that most of these tests inspect, at level 3 unless told otherwise. EXPECT_TRUE
// is not fatal, so a failed build records its error text and the caller carries on with a
// default-constructed InWorldShape; the expectations that follow may then fail as well, and the
// first message is the one to read.
InWorldShape Shape(const QImage &map, int level = 3)
{
    SculptOptions options;
    options.Level = level;
    Result<InWorldShape> built = BuildInWorldShape(map, options);
    EXPECT_TRUE(built.ok()) << built.error().toStdString();
    return built ? std::move(built).value() : InWorldShape{};
}

// Returns an AssertionResult rather than a bool so that a failure prints both the wanted words and
// the whole text searched. The match is case-sensitive and may fall anywhere in the text.
testing::AssertionResult Says(const QString &text, const QString &words)
{
    if (text.contains(words))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "expected \"" << words.toStdString() << "\" in \"" << text.toStdString()
                                       << "\"";
}

TEST(LossyUploadAdvice, NamesTheLimitTheReadSizeAndTheLosslessChoice)
{
    // Only these phrases are pinned, so the words between them can change freely, but the sizes
    // and the 33 x 33 grid cannot.
    const QString advice = LossyUploadAdvice();
    EXPECT_TRUE(Says(advice, QStringLiteral("over 128 x 128")));
    EXPECT_TRUE(Says(advice, QStringLiteral("lossy")));
    EXPECT_TRUE(Says(advice, QStringLiteral("reads it at 128 x 128")));
    EXPECT_TRUE(Says(advice, QStringLiteral("64 x 64 map gives the same 33 x 33 points losslessly")));
    EXPECT_FALSE(advice.contains(QLatin1Char('\n'))) << "one line on standard error";
}

TEST(ShapeStatusLine, AnExactTexture)
{
    const InWorldShape shape = Shape(VeldrakeTexture(HillPicture(), 64));
    const QString line = ShapeStatusLine(shape);
    // startsWith also fixes the order: level, grid, counts, then the verdict. A grid of 33 x 33
    // points has 32 x 32 cells of two triangles each, hence 2048.
    EXPECT_TRUE(line.startsWith(QStringLiteral("Level 3: 33 x 33 = 1089 points, 2048 triangles, exact.")))
        << line.toStdString();
    // The expected figures come from the shape itself, so this checks the wording and the four
    // decimals, not whether the measurement is right.
    EXPECT_TRUE(Says(line, QStringLiteral("largest %1,").arg(shape.Departure.Largest, 0, 'f', 4)));
    EXPECT_TRUE(Says(line, QStringLiteral("mean %1 prim units").arg(shape.Departure.Mean, 0, 'f', 4)));
    EXPECT_TRUE(Says(line, UploadAdvice(shape.Mesh)));
    EXPECT_FALSE(line.contains(LossyUploadAdvice()));
    EXPECT_FALSE(line.contains(QStringLiteral("off the surface")));
    EXPECT_FALSE(line.contains(QStringLiteral("placeholder")));
}

TEST(ShapeStatusLine, ALossyTextureIsApproximateWithTheAdviceAndThePixelsOffTheSurface)
{
    const InWorldShape shape = Shape(VeldrakeTexture(HillPicture(), 256));
    const QString line = ShapeStatusLine(shape);
    EXPECT_TRUE(line.startsWith(QStringLiteral("Level 3: 33 x 33 = 1089 points, 2048 triangles, approximate.")))
        << line.toStdString();
    EXPECT_TRUE(Says(line, LossyUploadAdvice()));
    EXPECT_TRUE(Says(line, QStringLiteral("(511 pixels lie off the surface)")));
    // For a lossy mesh the general advice must be the lossy text exactly, with nothing added.
    EXPECT_EQ(UploadAdvice(shape.Mesh), LossyUploadAdvice());
}

TEST(ShapeStatusLine, CountsAcrossTheWidthThenUpTheHeight)
{
    // Red rises with x to 252 and green rises from the bottom row to 248 at the top. The unequal
    // sides make a swapped width and height show up as 17 x 33.
    const QImage wide = DrawnMap(64, 32, [](int x, int row) { return qRgb(x * 4, (31 - row) * 8, (x * row) % 256); });
    EXPECT_TRUE(
        ShapeStatusLine(Shape(wide)).startsWith(QStringLiteral("Level 3: 33 x 17 = 561 points, 1024 triangles")));
    // The triangle count follows the grid here too: 9 x 4 cells times two is 72.
    EXPECT_TRUE(
        ShapeStatusLine(Shape(wide, 0)).startsWith(QStringLiteral("Level 0: 10 x 5 = 50 points, 72 triangles")));
}

TEST(ShapeStatusLine, WarnsOfThePlaceholderSphere)
{
    const QImage flat = DrawnMap(64, 64, [](int, int) { return qRgb(128, 128, 128); });
    const InWorldShape shape = Shape(flat);
    // Fatal on purpose, since the warning checked below only makes sense once the mesh is marked
    // almost flat.
    ASSERT_EQ(shape.Mesh.PlaceholderShape, Placeholder::AlmostFlat);
    const QString warning = PlaceholderWarning(shape.Mesh);
    EXPECT_TRUE(Says(warning, QStringLiteral("almost flat")));
    EXPECT_TRUE(Says(warning, QStringLiteral("placeholder sphere")));
    EXPECT_TRUE(Says(warning, QStringLiteral("below 0.002")));
    const QString line = ShapeStatusLine(shape);
    EXPECT_TRUE(Says(line, warning));
    // Every pixel of a one-colour map sits at one place, where all the
    // triangles have shrunk to nothing.
    EXPECT_TRUE(Says(line, QStringLiteral("cannot be measured")));
    // The same flat map at level 1 must give an empty string, not a softer warning.
    EXPECT_TRUE(PlaceholderWarning(Shape(flat, 1).Mesh).isEmpty()) << "no placeholder below level 2";
}

TEST(ShapeStatusLine, WarnsOfTheZigzagsSurfaceFarTooLarge)
{
    // Takes the warning through a real build, whereas the last test fills in the mesh by hand.
    const InWorldShape shape = Shape(ThreeCornerZigzagMap());
    ASSERT_EQ(shape.Mesh.PlaceholderShape, Placeholder::TooLarge);
    const QString warning = PlaceholderWarning(shape.Mesh);
    EXPECT_TRUE(Says(warning, QStringLiteral("far too large (total area 1774, above 384)")));
    EXPECT_TRUE(Says(ShapeStatusLine(shape), warning));
    EXPECT_TRUE(PlaceholderWarning(Shape(ThreeCornerZigzagMap(), 1).Mesh).isEmpty()) << "no placeholder below level 2";
}

TEST(ShapeStatusLine, WarnsOfASurfaceFarTooLarge)
{
    SculptMesh mesh;
    mesh.Options.Level = 2;
    // The fraction shows that the area is rounded, not cut off: 1773.6 must be reported as 1774.
    mesh.SurfaceArea = 1773.6;
    mesh.PlaceholderShape = Placeholder::TooLarge;
    const QString warning = PlaceholderWarning(mesh);
    EXPECT_TRUE(Says(warning, QStringLiteral("far too large (total area 1774, above 384)")));
    EXPECT_TRUE(Says(warning, QStringLiteral("placeholder sphere")));
}

} // namespace
} // namespace veldrake::test
