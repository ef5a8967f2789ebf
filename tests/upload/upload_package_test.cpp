// The whole upload of a picture: the options refused, the names of the
// files, the four levels (one box, fewer corners each, within their
// budgets, none costing more than the level above, every figure true to the
// field), the face texture lined up with the relief, the figures as JSON and
// text, the weight of a 1 m photograph, and the files put in place together
// or not at all.

#include "bench/photograph.h"
#include "files/written_together.h"
#include "support/named_cases.h"
#include "upload/download_weight.h"
#include "upload/face_texture.h"
#include "upload/upload_package.h"
#include "upload/upload_view.h"
#include "upload_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QPainter>
#include <QTemporaryDir>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace veldrake::test {
namespace {

using test::PrintTo;

const QColor kWhite(255, 255, 255);
const QDateTime kCreated(QDate(2024, 5, 17), QTime(9, 30, 5), Qt::UTC);

QImage Photograph(int width, int height)
{
    return bench::MakePhotograph(width, height);
}

// ---------------------------------------------------------------------------
// Options and names

struct OptionCase {
    const char *Name;
    UploadOptions Options;
    const char *Says; // part of the refusal
};

UploadOptions With(void (*change)(UploadOptions &))
{
    UploadOptions options;
    change(options);
    return options;
}

class UploadOptionRefusalTest : public testing::TestWithParam<OptionCase> { };

TEST_P(UploadOptionRefusalTest, RefusesWithTheReason)
{
    const Result<void> checked = CheckUploadOptions(GetParam().Options);
    ASSERT_FALSE(checked.ok());
    EXPECT_TRUE(checked.error().contains(QString::fromLatin1(GetParam().Says))) << checked.error().toStdString();
    // And nothing is made of a picture with them.
    EXPECT_FALSE(BuildUploadModel(Photograph(40, 30), kWhite, GetParam().Options).ok());
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Options, UploadOptionRefusalTest,
    testing::Values(OptionCase{"grid_too_coarse", With([](UploadOptions &o) { o.Grid = 2; }), "grid"},
                    OptionCase{"grid_too_fine", With([](UploadOptions &o) { o.Grid = 5000; }), "grid"},
                    OptionCase{"negative_error", With([](UploadOptions &o) { o.MaxError = -0.1; }), "error"},
                    OptionCase{"error_not_a_number", With([](UploadOptions &o) { o.MaxError = kNaN; }), "error"},
                    OptionCase{"too_few_triangles", With([](UploadOptions &o) { o.Triangles = 3; }), "triangles"},
                    OptionCase{"too_few_for_a_base", With([](UploadOptions &o) {
                                   o.Triangles = 10;
                                   o.Base = 0.1;
                               }),
                               "triangles"},
                    OptionCase{"more_triangles_than_a_face_holds",
                               With([](UploadOptions &o) { o.Triangles = kMaxUploadTriangles + 1; }), "triangles"},
                    OptionCase{"zero_width", With([](UploadOptions &o) { o.Width = 0; }), "width"},
                    OptionCase{"endless_width", With([](UploadOptions &o) { o.Width = kInfinity; }), "width"},
                    OptionCase{"wider_than_the_world_allows", With([](UploadOptions &o) { o.Width = 65; }), "width"},
                    OptionCase{"negative_depth", With([](UploadOptions &o) { o.Depth = -1; }), "depth"},
                    OptionCase{"negative_base", With([](UploadOptions &o) { o.Base = -0.01; }), "base"},
                    OptionCase{"base_not_a_number", With([](UploadOptions &o) { o.Base = kNaN; }), "base"}),
    test::CaseName);

TEST(UploadOptionsTest, AcceptsTheDefaultsAndTheLimits)
{
    EXPECT_TRUE(CheckUploadOptions({}).ok());
    UploadOptions limits;
    limits.Grid = kMaxFieldPoints;
    limits.MaxError = 0;
    limits.Triangles = kMaxUploadTriangles;
    limits.Width = kMaxUploadSide;
    limits.Depth = kMaxUploadSide;
    limits.Base = kMaxUploadSide;
    EXPECT_TRUE(CheckUploadOptions(limits).ok());
}

TEST(UploadFileNamesTest, LevelsPhysicsAndTextureBesideTheMesh)
{
    const Result<UploadFileNames> names = UploadFileNamesFor(QStringLiteral("out/My Sign.DAE"));
    ASSERT_TRUE(names.ok()) << names.error().toStdString();
    EXPECT_EQ(names->Stem, QStringLiteral("My_Sign"));
    EXPECT_EQ(names->All(),
              (QStringList{QStringLiteral("out/My Sign.DAE"), QStringLiteral("out/My Sign_LOD2.dae"),
                           QStringLiteral("out/My Sign_LOD1.dae"), QStringLiteral("out/My Sign_LOD0.dae"),
                           QStringLiteral("out/My Sign_PHYS.dae"), QStringLiteral("out/My Sign.png")}));
    for (const char *refused : {"out/sign.obj", "out/.dae", "", "sign.dae/"})
        EXPECT_FALSE(UploadFileNamesFor(QString::fromLatin1(refused)).ok()) << refused;
}

// ---------------------------------------------------------------------------
// Levels

// The top of a level as the field's triangulation it came from: positions
// back to columns and rows.
FieldMesh TopOf(const UploadModel &model, const UploadLevel &level, bool base)
{
    FieldMesh top;
    const std::size_t triangles = level.Triangles - (base ? BaseTriangles(4) : 0);
    for (std::size_t t = 0; t < triangles; ++t)
        top.Triangles.push_back(level.Mesh.Triangles[t]);
    for (const Vec3 &p : level.Mesh.Positions)
        top.Points.push_back({static_cast<int>(std::lround((p.X / model.Size.Width + 0.5) * (model.Field.Columns - 1))),
                              static_cast<int>(std::lround((0.5 - p.Y / model.Size.Height) * (model.Field.Rows - 1)))});
    return top;
}

struct LevelsCase {
    const char *Name;
    QImage Picture;
    UploadOptions Options;
};

UploadOptions Options(int triangles, double base, double width = 1.0)
{
    UploadOptions options;
    options.Triangles = triangles;
    options.Base = base;
    options.Width = width;
    return options;
}

QImage Blank()
{
    QImage blank(50, 40, QImage::Format_RGB32);
    blank.fill(qRgb(0, 0, 0));
    return blank;
}

QImage Sign()
{
    QImage sign(160, 90, QImage::Format_RGB32);
    sign.fill(qRgb(40, 40, 40));
    QPainter painter(&sign);
    painter.fillRect(20, 15, 120, 60, qRgb(200, 200, 200));
    painter.fillRect(60, 25, 12, 40, qRgb(255, 255, 255));
    return sign;
}

class UploadLevelsTest : public testing::TestWithParam<LevelsCase> { };

TEST_P(UploadLevelsTest, OneBoxFewerCornersEachWithinBudgetsAndTrueFigures)
{
    const LevelsCase &c = GetParam();
    const Result<UploadModel> made = BuildUploadModel(c.Picture, kWhite, c.Options);
    ASSERT_TRUE(made.ok()) << made.error().toStdString();
    const UploadModel &model = made.value();
    const bool base = c.Options.Base > 0;

    const MeshBox box = BoundsOf(model.At(Level::High).Mesh);
    EXPECT_FLOAT_EQ(box.Min.X, static_cast<float>(-model.Size.Width / 2));
    EXPECT_FLOAT_EQ(box.Max.Y, static_cast<float>(model.Size.Height / 2));
    EXPECT_FLOAT_EQ(box.Min.Z, static_cast<float>(base ? -c.Options.Base : 0.0));
    const float highest = *std::max_element(model.Heights.Heights.begin(), model.Heights.Heights.end());
    EXPECT_FLOAT_EQ(box.Max.Z, static_cast<float>(highest * c.Options.Depth));
    EXPECT_LE(model.At(Level::High).Triangles, static_cast<std::size_t>(c.Options.Triangles));

    const std::array<double, 4> weights = LevelWeights(model.Radius);
    for (std::size_t l = 0; l < 4; ++l) {
        const UploadLevel &level = model.Levels[l];
        SCOPED_TRACE(LevelName(kLevels[l]).toStdString());
        // The uploader scales each level to its own box: all must be one.
        EXPECT_EQ(BoundsOf(level.Mesh), box);
        EXPECT_EQ(level.Triangles, level.Mesh.Triangles.size());
        EXPECT_EQ(level.Vertices, level.Mesh.Vertices());
        EXPECT_EQ(level.Bytes, EstimateLevelBytes(level.Mesh));

        // The largest error, measured again over every point of the field.
        const std::vector<double> errors = BruteForceErrors(model.Heights, TopOf(model, level, base));
        double largest = 0;
        for (const double e : errors) {
            ASSERT_GE(e, 0) << "a point lies under none of the level's triangles";
            largest = std::max(largest, e);
        }
        EXPECT_NEAR(level.LargestError, largest, 1e-6);
        if (l == 0)
            continue;

        const UploadLevel &above = model.Levels[l - 1];
        EXPECT_LE(level.Vertices, above.Vertices);
        EXPECT_LE(level.Mesh.Positions.size(), above.Mesh.Positions.size());
        const std::size_t budget = l == 3 ? static_cast<std::size_t>(kLowestLevelTriangles) : above.Triangles / 2;
        // Only a level of the corners and the highest point may exceed it.
        if (level.Mesh.Positions.size() > (base ? 9u : 5u)) {
            EXPECT_LE(level.Triangles, budget);
        }
        // No lower level costs more of the download weight than the one
        // above, but for the least any level costs.
        if (level.Bytes > kMetadataDiscount + kMinimumLevelBytes) {
            EXPECT_LE(weights[l] * LevelTriangles(level.Bytes), weights[l - 1] * LevelTriangles(above.Bytes) * 1.0001);
        }
    }
    EXPECT_EQ(BoundsOf(model.Physics), box);
}

INSTANTIATE_TEST_SUITE_P(Pictures, UploadLevelsTest,
                         testing::Values(LevelsCase{"photograph", Photograph(240, 160), Options(3000, 0)},
                                         LevelsCase{"photograph_with_base", Photograph(240, 160), Options(3000, 0.05)},
                                         LevelsCase{"sign", Sign(), Options(1500, 0)},
                                         LevelsCase{"sign_ten_metres", Sign(), Options(1500, 0.2, 10.0)},
                                         LevelsCase{"blank", Blank(), Options(200, 0.05)}),
                         test::CaseName);

// A picture that needs more triangles than the budget gets about the
// budget: the high level is the run as it stopped there, or one of its last
// few prefixes (the last 2 %, at least 16 insertions) where that has less
// error.
TEST(UploadLevelsBudgetTest, HighLevelUsesTheBudget)
{
    for (const double base : {0.0, 0.1}) {
        const Result<UploadModel> model = BuildUploadModel(Photograph(200, 150), kWhite, Options(2000, base));
        ASSERT_TRUE(model.ok());
        EXPECT_GE(model->At(Level::High).Triangles, 2000u - 2u * 20u - 2u) << base;
        EXPECT_LE(model->At(Level::High).Triangles, 2000u) << base;
    }
}

// The builder's case: a photograph as a 1 m relief at the defaults should
// cost no more than 1.0.
TEST(UploadDownloadWeightTest, OneMetrePhotographAtTheDefaultsCostsAtMostOne)
{
    const Result<UploadModel> model = BuildUploadModel(Photograph(1025, 683), kWhite, {});
    ASSERT_TRUE(model.ok());
    EXPECT_GE(model->At(Level::High).Triangles, 9800u);
    EXPECT_GT(model->DownloadWeight, 0.05);
    EXPECT_LE(model->DownloadWeight, 1.0);
}

// The most triangles allowed, with a base, still leave every level within
// the uploader's corners to a face.
TEST(UploadLevelsBudgetTest, MostTrianglesStayWithinOneFace)
{
    const Result<UploadModel> model = BuildUploadModel(Photograph(1025, 683), kWhite,
                                                       Options(kMaxUploadTriangles, 0.02));
    ASSERT_TRUE(model.ok());
    EXPECT_GT(model->At(Level::High).Triangles, static_cast<std::size_t>(kMaxUploadTriangles) * 9 / 10);
    EXPECT_LE(model->At(Level::High).Triangles, static_cast<std::size_t>(kMaxUploadTriangles));
    EXPECT_LT(model->At(Level::High).Vertices, 65532u);
}

// ---------------------------------------------------------------------------
// Face texture

struct TextureSizeCase {
    const char *Name;
    QSize Picture;
    QSize Expected;
};

class FaceTextureSizeTest : public testing::TestWithParam<TextureSizeCase> { };

TEST_P(FaceTextureSizeTest, EachSideThePowerOfTwoThatHoldsItAtMost1024)
{
    EXPECT_EQ(FaceTextureSize(GetParam().Picture), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(Pictures, FaceTextureSizeTest,
                         testing::Values(TextureSizeCase{"sample", {400, 300}, {512, 512}},
                                         TextureSizeCase{"already_powers", {64, 16}, {64, 16}},
                                         TextureSizeCase{"photograph", {4000, 3000}, {1024, 1024}},
                                         TextureSizeCase{"just_over", {513, 2}, {1024, 2}},
                                         TextureSizeCase{"one_pixel", {1, 1}, {1, 1}}),
                         test::CaseName);

// The picture spans the texture edge to edge, top row at the top (v = 1), so
// that with u = (x + width/2)/width and v = (y + height/2)/height it lies on
// the relief as drawn; see-through parts take the background.
TEST(FaceTextureTest, LinesUpWithTheTextureCoordinates)
{
    QImage picture(300, 200, QImage::Format_ARGB32);
    picture.fill(qRgba(0, 0, 0, 0));
    QPainter painter(&picture);
    painter.fillRect(0, 0, 150, 100, qRgb(255, 0, 0));     // upper left: red
    painter.fillRect(150, 100, 150, 100, qRgb(0, 0, 255)); // lower right: blue
    painter.end();
    const QImage face = FaceTexture(picture, qRgb(0, 255, 0));
    ASSERT_EQ(face.size(), QSize(512, 256));
    EXPECT_FALSE(face.hasAlphaChannel());
    EXPECT_EQ(face.pixel(10, 10) & 0xffffff, 0xff0000u);
    EXPECT_EQ(face.pixel(500, 250) & 0xffffff, 0x0000ffu);
    EXPECT_EQ(face.pixel(500, 10) & 0xffffff, 0x00ff00u); // transparent: the background
    EXPECT_EQ(face.pixel(10, 250) & 0xffffff, 0x00ff00u);
}

// The sculpted prim's face texture: the smallest power of two whose inner
// part, inside a frame of one sculpt texture pixel, holds the picture's
// longer side, from the sculpt texture's own side up to 1024.
struct SculptFaceCase {
    const char *Name;
    int TextureSide;
    QSize Picture;
    int Side;
};

class SculptFaceSizeTest : public testing::TestWithParam<SculptFaceCase> { };

TEST_P(SculptFaceSizeTest, HoldsThePictureInsideTheFrame)
{
    const SculptFaceCase &c = GetParam();
    QImage picture(c.Picture, QImage::Format_RGB32);
    picture.fill(qRgb(90, 120, 200));
    const QImage face = SculptFaceTexture(picture, kWhite, c.TextureSide);
    EXPECT_EQ(face.size(), QSize(c.Side, c.Side));
    EXPECT_FALSE(face.hasAlphaChannel());
}

INSTANTIATE_TEST_SUITE_P(Pictures, SculptFaceSizeTest,
                         testing::Values(SculptFaceCase{"ExactlyTheInnerCells", 64, {62, 62}, 64},
                                         SculptFaceCase{"OnePixelMore", 64, {63, 40}, 128},
                                         SculptFaceCase{"Photograph", 64, {4000, 3000}, 1024},
                                         SculptFaceCase{"TinyPictureLargeTexture", 256, {10, 10}, 256},
                                         SculptFaceCase{"Portrait", 128, {200, 300}, 512}),
                         test::CaseName);

// A picture of the sculpt texture's inner cells, one pixel each: the world
// lays the face texture over the whole map, so texture pixel x, which holds
// the relief of picture column x - 1, must show that column, and the frame
// the picture's edge, so that the rim takes the colour of the edge it
// rises from.
TEST(SculptFaceTextureTest, LinesUpWithTheSculptTexturesCells)
{
    QImage picture(62, 62, QImage::Format_RGB32);
    for (int y = 0; y < 62; ++y)
        for (int x = 0; x < 62; ++x)
            picture.setPixel(x, y, qRgb(4 * x, 4 * y, (x * 7 + y * 3) % 256));
    const QImage face = SculptFaceTexture(picture, kWhite, 64);
    ASSERT_EQ(face.size(), QSize(64, 64));
    int wrong = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const QRgb expected = picture.pixel(std::clamp(x - 1, 0, 61), std::clamp(y - 1, 0, 61));
            if ((face.pixel(x, y) & 0xffffff) != (expected & 0xffffff) && ++wrong <= 5)
                ADD_FAILURE() << "pixel " << x << ", " << y << ": expected " << std::hex << expected << " but got "
                              << face.pixel(x, y);
        }
    EXPECT_EQ(wrong, 0);
}

// See-through parts take the background the relief was sampled over, the
// frame included.
TEST(SculptFaceTextureTest, TransparencyIsSeenOverTheBackground)
{
    QImage picture(62, 62, QImage::Format_ARGB32);
    picture.fill(qRgba(0, 0, 0, 0));
    const QImage face = SculptFaceTexture(picture, qRgb(0, 255, 0), 64);
    EXPECT_EQ(face.pixel(0, 0) & 0xffffff, 0x00ff00u);
    EXPECT_EQ(face.pixel(32, 32) & 0xffffff, 0x00ff00u);
}

// The mesh in the in-world view: its longest side 1, its box about the
// origin, every level and the physics box brought in by the same measure.
TEST(UploadViewTest, BringsTheMeshIntoThePrimsBoxWhole)
{
    const Result<UploadModel> model = BuildUploadModel(Photograph(90, 60), kWhite, Options(300, 0.05));
    ASSERT_TRUE(model.ok()) << model.error().toStdString();
    const ReliefMesh &high = model->At(Level::High).Mesh;
    const MeshBox frame = BoundsOf(high);
    const float longest = frame.Max.X - frame.Min.X; // the relief's width, the longest of its sides
    for (const ReliefMesh *mesh : {&high, &model->At(Level::Lowest).Mesh, &model->Physics}) {
        const UploadView view = ViewOfUpload(*mesh, frame);
        ASSERT_EQ(view.Mesh.Points.size(), mesh->Positions.size());
        ASSERT_EQ(view.Mesh.Triangles.size(), mesh->Triangles.size());
        ASSERT_EQ(view.Coordinates.size(), mesh->TexCoords.size());
        for (std::size_t i = 0; i < mesh->Triangles.size(); ++i) {
            EXPECT_EQ(view.Mesh.Triangles[i].A, mesh->Triangles[i][0]);
            EXPECT_EQ(view.Mesh.Triangles[i].C, mesh->Triangles[i][2]);
        }
        for (std::size_t i = 0; i < mesh->Positions.size(); ++i) {
            EXPECT_NEAR(view.Mesh.Points[i].X, (mesh->Positions[i].X - (frame.Min.X + frame.Max.X) / 2) / longest,
                        1e-6f);
            EXPECT_EQ(view.Coordinates[i], (PictureCoordinate{mesh->TexCoords[i].U, mesh->TexCoords[i].V}));
        }
    }
    const UploadView view = ViewOfUpload(high, frame);
    float lowest = 1, highest = -1, bottom = 1, top = -1;
    for (const MeshPoint &p : view.Mesh.Points) {
        lowest = std::min(lowest, p.X);
        highest = std::max(highest, p.X);
        bottom = std::min(bottom, p.Z);
        top = std::max(top, p.Z);
    }
    EXPECT_FLOAT_EQ(lowest, -0.5f);
    EXPECT_FLOAT_EQ(highest, 0.5f);
    EXPECT_NEAR(bottom, -top, 1e-6f); // the box about the origin, the base included
}

// The face texture's PNG holds every pixel as it is, read back by another
// decoder: a texture of fewer rows than bands, one of a single pixel, and a
// photograph whose rows are compressed in several bands joined into one
// stream.
struct FacePngCase {
    const char *Name;
    QSize Size;
};

class FaceTexturePngTest : public testing::TestWithParam<FacePngCase> { };

TEST_P(FaceTexturePngTest, ReadsBackPixelForPixel)
{
    const QSize size = GetParam().Size;
    const QImage texture = Photograph(size.width(), size.height()).convertToFormat(QImage::Format_RGB32);
    const QByteArray png = EncodeFaceTexture(texture);
    QImage read;
    ASSERT_TRUE(read.loadFromData(png, "PNG"));
    ASSERT_EQ(read.size(), size);
    EXPECT_EQ(read.convertToFormat(QImage::Format_RGB32), texture);
}

INSTANTIATE_TEST_SUITE_P(Textures, FaceTexturePngTest,
                         testing::Values(FacePngCase{"OnePixel", {1, 1}}, FacePngCase{"FewerRowsThanBands", {8, 3}},
                                         FacePngCase{"Photograph", {1024, 512}}),
                         test::CaseName);

// ---------------------------------------------------------------------------
// Figures

TEST(UploadSummaryTest, JsonAndLinesGiveTheModelsFigures)
{
    const Result<UploadPackage> made = MakeUpload(Photograph(120, 80), kWhite, QStringLiteral("out/relief.dae"),
                                                  Options(800, 0));
    ASSERT_TRUE(made.ok()) << made.error().toStdString();
    const UploadModel &model = made->Model;
    const QJsonObject json = UploadSummaryJson(model, made->Names);
    const QJsonArray lods = json.value(QStringLiteral("lods")).toArray();
    ASSERT_EQ(lods.size(), 4);
    const char *names[] = {"high", "medium", "low", "lowest"};
    for (int l = 0; l < 4; ++l) {
        const QJsonObject lod = lods[l].toObject();
        const UploadLevel &level = model.Levels[static_cast<std::size_t>(l)];
        EXPECT_EQ(lod.value(QStringLiteral("name")).toString(), QString::fromLatin1(names[l]));
        EXPECT_EQ(lod.value(QStringLiteral("file")).toString(), made->Names.Levels[static_cast<std::size_t>(l)]);
        EXPECT_EQ(lod.value(QStringLiteral("triangles")).toInteger(), static_cast<qint64>(level.Triangles));
        EXPECT_EQ(lod.value(QStringLiteral("vertices")).toInteger(), static_cast<qint64>(level.Vertices));
        EXPECT_DOUBLE_EQ(lod.value(QStringLiteral("max_error")).toDouble(), level.LargestError);
        EXPECT_EQ(lod.value(QStringLiteral("bytes")).toInteger(), level.Bytes);
    }
    const QJsonObject physics = json.value(QStringLiteral("physics")).toObject();
    EXPECT_EQ(physics.value(QStringLiteral("file")).toString(), QStringLiteral("out/relief_PHYS.dae"));
    EXPECT_EQ(physics.value(QStringLiteral("triangles")).toInteger(), 12);
    EXPECT_DOUBLE_EQ(json.value(QStringLiteral("radius")).toDouble(), model.Radius);
    EXPECT_DOUBLE_EQ(json.value(QStringLiteral("download_weight")).toDouble(), model.DownloadWeight);

    const QStringList lines = UploadSummaryLines(model, made->Names);
    ASSERT_EQ(lines.size(), 6);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("high level 'out/relief.dae': ")));
    EXPECT_TRUE(lines[0].contains(QString::number(model.At(Level::High).Triangles) + QStringLiteral(" triangles")));
    EXPECT_TRUE(lines[5].contains(QString::number(model.DownloadWeight, 'f', 2))) << lines[5].toStdString();
}

// ---------------------------------------------------------------------------
// Files

TEST(UploadFilesTest, MakesEveryFileNamedForTheUploader)
{
    UploadOptions options = Options(600, 0.02);
    options.HeightFieldPath = QStringLiteral("out/field.pgm");
    options.Created = kCreated;
    const QImage picture = Photograph(100, 70);
    const Result<UploadPackage> made = MakeUpload(picture, kWhite, QStringLiteral("out/Relief.dae"), options);
    ASSERT_TRUE(made.ok()) << made.error().toStdString();
    QStringList paths;
    for (const UploadFile &file : made->Files) {
        paths << file.Path;
        EXPECT_FALSE(file.Bytes.isEmpty()) << file.Path.toStdString();
    }
    EXPECT_EQ(paths, made->Names.All() + QStringList{QStringLiteral("out/field.pgm")});
    const char *nodes[] = {"Relief", "Relief_LOD2", "Relief_LOD1", "Relief_LOD0", "Relief_PHYS"};
    for (int f = 0; f < 5; ++f) {
        const QByteArray &text = made->Files[static_cast<std::size_t>(f)].Bytes;
        EXPECT_TRUE(text.contains("<node id=\"" + QByteArray(nodes[f]) + "\" name=\"" + QByteArray(nodes[f]) + "\""))
            << nodes[f];
        EXPECT_TRUE(text.contains("<init_from>Relief.png</init_from>"));
        EXPECT_TRUE(text.contains("<created>2024-05-17T09:30:05Z</created>"));
    }
    QImage png;
    ASSERT_TRUE(png.loadFromData(made->Files[5].Bytes, "PNG"));
    EXPECT_EQ(png.size(), FaceTextureSize(picture.size()));
    EXPECT_EQ(made->Files[6].Bytes, EncodeHeightFieldPgm(made->Model.Heights));
    EXPECT_FALSE(MakeUpload(picture, kWhite, QStringLiteral("out/Relief.obj"), options).ok());
}

TEST(UploadWriterTest, WritesAllFilesOrNone)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString mesh = folder.filePath(QStringLiteral("relief.dae"));
    Result<UploadPackage> made = MakeUpload(Photograph(60, 40), kWhite, mesh, Options(300, 0));
    ASSERT_TRUE(made.ok());
    const Result<void> written = WriteTogether(made->Files);
    ASSERT_TRUE(written.ok()) << written.error().toStdString();
    for (const UploadFile &file : made->Files) {
        QFile f(file.Path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << file.Path.toStdString();
        EXPECT_EQ(f.readAll(), file.Bytes);
    }

    // The low level's name is taken by a folder: nothing changes, the mesh
    // written before stays as it was, and no new file appears.
    const QByteArray before = made->Files[0].Bytes;
    QDir(folder.path()).remove(QStringLiteral("relief_LOD1.dae"));
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("relief_LOD1.dae")));
    std::vector<UploadFile> changed = made->Files;
    for (UploadFile &file : changed)
        file.Bytes += "changed";
    const Result<void> refused = WriteTogether(changed);
    ASSERT_FALSE(refused.ok());
    EXPECT_TRUE(refused.error().contains(QStringLiteral("relief_LOD1.dae"))) << refused.error().toStdString();
    QFile high(mesh);
    ASSERT_TRUE(high.open(QIODevice::ReadOnly));
    EXPECT_EQ(high.readAll(), before);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 5);

    // Two files under one name are refused before anything is written.
    std::vector<UploadFile> twice = made->Files;
    twice.push_back({made->Files[0].Path, QStringLiteral("height field"), QByteArray("P5")});
    const Result<void> clash = WriteTogether(twice);
    EXPECT_FALSE(clash.ok());
    QFile again(mesh);
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    EXPECT_EQ(again.readAll(), before);
}

} // namespace
} // namespace veldrake::test
