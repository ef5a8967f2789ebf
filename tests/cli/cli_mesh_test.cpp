// The mesh the world builds, from the batch command: `--obj` beside a
// texture, and `mesh` on any sculpt map. The OBJ files are read back and
// held to the viewer's sampling rules worked out here by hand: which pixel
// the first and the last point take, and how many points and faces there are.

#include "cli_process.h"

#include "files/bmp_file.h"
#include "files/texture_file.h"
#include "files/tga_file.h"
#include "support/file_kinds.h"
#include "support/image_files.h"
#include "support/named_cases.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <functional>
#include <string>

namespace veldrake {
namespace {

using test::CliRun;
using test::ExpectedTexture;
using test::ReadBytes;
using test::VariedPicture;
using test::WriteBytes;

const char *const kLossyWarning =
    "veldrake-cli: warning: the world stores a sculpt map over 128 x 128 pixels lossy and reads it at 128 x 128, "
    "so its points can only be approximated; a 64 x 64 map gives the same 33 x 33 points losslessly\n";

struct Obj {
    QStringList comments;
    QStringList objects;
    QStringList vertices;    // "x y z" as written
    QStringList texture;     // "u v" as written
    QStringList normals;     // "x y z" as written
    QList<QList<int>> faces; // the point of each corner
};

// Each corner of a face is "v/vt/vn", all three the same point's.
Obj ReadObj(const QByteArray &text)
{
    Obj obj;
    for (const QString &line : QString::fromUtf8(text).split('\n', Qt::SkipEmptyParts)) {
        if (line.startsWith("# "))
            obj.comments.append(line.mid(2));
        else if (line.startsWith("o "))
            obj.objects.append(line.mid(2));
        else if (line.startsWith("v "))
            obj.vertices.append(line.mid(2));
        else if (line.startsWith("vt "))
            obj.texture.append(line.mid(3));
        else if (line.startsWith("vn "))
            obj.normals.append(line.mid(3));
        else if (line.startsWith("f ")) {
            QList<int> face;
            for (const QString &corner : line.mid(2).split(' ')) {
                const QStringList indices = corner.split('/');
                if (indices.size() != 3 || indices[1] != indices[0] || indices[2] != indices[0])
                    ADD_FAILURE() << "a corner that is not v/vt/vn of one point: " << line.toStdString();
                face.append(indices[0].toInt());
            }
            obj.faces.append(face);
        } else
            ADD_FAILURE() << "unexpected line: " << line.toStdString();
    }
    return obj;
}

// A pixel as a point, worked out in single precision and written as the
// file writes it, six decimals; `mirror` negates X.
QString PointOf(QRgb pixel, bool mirror = false)
{
    const auto unit = [](int channel) { return float(channel) / 255.0f - 0.5f; };
    const float x = mirror ? -unit(qRed(pixel)) : unit(qRed(pixel));
    char text[96];
    std::snprintf(text, sizeof text, "%.6f %.6f %.6f", double(x), double(unit(qGreen(pixel))),
                  double(unit(qBlue(pixel))));
    return QString::fromLatin1(text);
}

// Every pixel a different colour, so that the pixel a point took is known.
QImage NumberedMap(int width, int height)
{
    QImage map(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            map.setPixel(x, y, qRgb(x * 255 / (width - 1), y * 255 / (height - 1), (x * 7 + y * 13) % 256));
    return map;
}

class CliMeshTest : public test::TemporaryFolderTest {
protected:
    [[nodiscard]] CliRun Run(const QStringList &args) const { return test::RunCli(dir_.path(), args); }
};

// ---- --obj beside the texture ----------------------------------------------

struct LevelCase {
    const char *Name;
    QStringList Args;
    int Points, Triangles, Level;
};

class CliObjLevelTest : public CliMeshTest, public testing::WithParamInterface<LevelCase> { };

// A 64-pixel texture: vertices = min(sides^2, 64 x 64 / 4) makes a square
// grid of sides x sides cells.
TEST_P(CliObjLevelTest, WritesTheWorldsGridOfTheTexture)
{
    const LevelCase &c = GetParam();
    const QImage picture = VariedPicture(150, 100);
    ASSERT_TRUE(picture.save(Path("in.png")));
    const CliRun run = Run(c.Args + QStringList{"--obj", "shape.obj", "in.png", "out.bmp"});
    ASSERT_EQ(run.exitCode, 0) << run;
    EXPECT_TRUE(run.err.isEmpty()) << run;

    const QImage texture = ExpectedTexture(picture, 64, false);
    EXPECT_EQ(ReadBytes(Path("out.bmp")), EncodeBmp24(texture)) << "the texture is the one made without --obj";
    const Obj obj = ReadObj(ReadBytes(Path("shape.obj")));
    ASSERT_EQ(obj.vertices.size(), c.Points);
    ASSERT_EQ(obj.faces.size(), c.Triangles);
    // Point (0, 0) samples the bottom left pixel; point (S, T) is clamped
    // onto the top right one.
    EXPECT_EQ(obj.vertices.front(), PointOf(texture.pixel(0, 63)));
    EXPECT_EQ(obj.vertices.back(), PointOf(texture.pixel(63, 0)));
    for (const QList<int> &face : obj.faces) {
        ASSERT_EQ(face.size(), 3);
        for (const int index : face)
            ASSERT_TRUE(index >= 1 && index <= c.Points) << index;
    }
    EXPECT_TRUE(obj.comments.join('\n').contains(QStringLiteral("level of detail: %1").arg(c.Level)));
    EXPECT_TRUE(obj.comments.join('\n').contains("stitching: plane"));
    EXPECT_TRUE(obj.comments.join('\n').contains("in.png"));
    EXPECT_EQ(obj.texture.size(), c.Points);
    EXPECT_EQ(obj.normals.size(), c.Points);
    // Named after the map, which here is the texture written beside it.
    EXPECT_EQ(obj.objects, QStringList{"out"});
}

INSTANTIATE_TEST_SUITE_P(Levels, CliObjLevelTest,
                         testing::Values(LevelCase{"ThreeByDefault", {}, 33 * 33, 2 * 32 * 32, 3},
                                         LevelCase{"Level2", {"--lod", "2"}, 17 * 17, 2 * 16 * 16, 2},
                                         LevelCase{"Level1", {"--lod=1"}, 9 * 9, 2 * 8 * 8, 1},
                                         LevelCase{"Level0", {"--lod", "0"}, 7 * 7, 2 * 6 * 6, 0}),
                         test::CaseName);

TEST_F(CliMeshTest, AWorldThatReadsLessThanTheTextureIsWarnedOfOnce)
{
    ASSERT_TRUE(VariedPicture(150, 100).save(Path("in.png")));
    const CliRun big = Run({"--size", "256", "--obj", "shape.obj", "in.png", "out.png"});
    EXPECT_EQ(big.exitCode, 0) << big;
    EXPECT_EQ(big.err.toStdString(), kLossyWarning);
    EXPECT_EQ(ReadObj(ReadBytes(Path("shape.obj"))).vertices.size(), 33 * 33);
    EXPECT_TRUE(ReadBytes(Path("shape.obj")).contains("approximate"));

    const CliRun lossless = Run({"--size", "128", "--obj", "shape.obj", "in.png", "out.png"});
    EXPECT_EQ(lossless.exitCode, 0) << lossless;
    EXPECT_TRUE(lossless.err.isEmpty()) << lossless;
}

// The mesh is the third file written together: when it cannot be put in
// place, the texture and the preview that were there stay too.
TEST_F(CliMeshTest, TextureAndPreviewStayWhenTheMeshCannotBeWritten)
{
    ASSERT_TRUE(VariedPicture(150, 100).save(Path("in.png")));
    ASSERT_TRUE(WriteBytes(Path("out.bmp"), "the builder's earlier texture"));
    ASSERT_TRUE(WriteBytes(Path("view.png"), "the builder's earlier preview"));
    ASSERT_TRUE(QDir(dir_.path()).mkdir("shape.obj"));
    const std::string before = Snapshot();
    const CliRun run = Run({"--preview", "view.png", "--obj", "shape.obj", "in.png", "out.bmp"});
    EXPECT_EQ(run.exitCode, 1) << run;
    EXPECT_EQ(run.err.toStdString(), "veldrake-cli: cannot write mesh 'shape.obj': it is a folder\n");
    EXPECT_EQ(Snapshot(), before);
}

// ---- --up y, for either mesh ----------------------------------------------

// "x y z" as written, turned to "x z -y" the way a Y-up file writes it.
QString TurnedToYUp(const QString &written)
{
    const QStringList xyz = written.split(' ');
    if (xyz.size() != 3)
        return QStringLiteral("(not three numbers: %1)").arg(written);
    const QString minusY = xyz[1].startsWith('-') ? xyz[1].mid(1) : QStringLiteral("-") + xyz[1];
    return xyz[0] + ' ' + xyz[2] + ' ' + (minusY == "-0.000000" ? QStringLiteral("0.000000") : minusY);
}

struct UpRunCase {
    const char *Name;
    QStringList Args; // with the mesh to write, shape.obj
};

using test::PrintTo;

class CliUpTest : public CliMeshTest, public testing::WithParamInterface<UpRunCase> { };

// The same mesh, once as the world has it and once with Y up: each point
// and normal turned, the rest of the file alike.
TEST_P(CliUpTest, WritesEachPointAndNormalTurned)
{
    const UpRunCase &c = GetParam();
    ASSERT_TRUE(VariedPicture(150, 100).save(Path("in.png")));
    ASSERT_TRUE(WriteBytes(Path("map.png"), EncodeImage(NumberedMap(64, 48), TextureFormat::Png)));
    const CliRun zUp = Run(c.Args);
    ASSERT_EQ(zUp.exitCode, 0) << zUp;
    const Obj z = ReadObj(ReadBytes(Path("shape.obj")));
    const CliRun yUp = Run(c.Args + QStringList{"--up", "y"});
    ASSERT_EQ(yUp.exitCode, 0) << yUp;
    const Obj y = ReadObj(ReadBytes(Path("shape.obj")));

    ASSERT_EQ(y.vertices.size(), z.vertices.size());
    ASSERT_EQ(y.normals.size(), z.normals.size());
    for (qsizetype i = 0; i < z.vertices.size(); ++i) {
        ASSERT_EQ(y.vertices[i], TurnedToYUp(z.vertices[i])) << "v line " << i;
        ASSERT_EQ(y.normals[i], TurnedToYUp(z.normals[i])) << "vn line " << i;
    }
    EXPECT_EQ(y.texture, z.texture);
    EXPECT_EQ(y.faces, z.faces);
    EXPECT_EQ(y.objects, z.objects);
    EXPECT_TRUE(z.comments.join('\n').contains("up: Z"));
    EXPECT_TRUE(y.comments.join('\n').contains("up: Y"));
}

INSTANTIATE_TEST_SUITE_P(Meshes, CliUpTest,
                         testing::Values(UpRunCase{"BesideTheTexture", {"--obj", "shape.obj", "in.png", "out.bmp"}},
                                         UpRunCase{"OfAMap", {"mesh", "map.png", "shape.obj"}}),
                         test::CaseName);

// ---- mesh MAP OUTPUT.obj ---------------------------------------------------

enum class MapFormat { Png, Bmp, Tga };

// The first and the last point of a 64 x 48 map, row 0 of the picture at the
// top and the world's y = 0 at the bottom.
struct StitchCase {
    const char *Name;
    QStringList Args;
    MapFormat Format;
    int FirstX, FirstRow; // the pixel point (0, 0) takes
    int LastX, LastRow;   // the pixel point (S, T) takes
    bool Mirror;
};

class CliMeshStitchTest : public CliMeshTest, public testing::WithParamInterface<StitchCase> { };

TEST_P(CliMeshStitchTest, SamplesTheMapAsTheWorldDoes)
{
    const StitchCase &c = GetParam();
    const QImage map = NumberedMap(64, 48);
    const char *file = c.Format == MapFormat::Png ? "map.png" : c.Format == MapFormat::Bmp ? "map.bmp" : "MAP.TGA";
    const QByteArray bytes = c.Format == MapFormat::Tga ? EncodeTga24(map)
        : c.Format == MapFormat::Bmp                    ? EncodeBmp24(map)
                                                        : EncodeImage(map, TextureFormat::Png);
    ASSERT_TRUE(WriteBytes(Path(file), bytes));

    const CliRun run = Run(QStringList{"mesh"} + c.Args + QStringList{file, "shape.obj"});
    ASSERT_EQ(run.exitCode, 0) << run;
    EXPECT_TRUE(run.err.isEmpty()) << run;
    const Obj obj = ReadObj(ReadBytes(Path("shape.obj")));
    // 1024 vertices at most, 64 x 48 / 4 = 768: ratio 4/3, S = int(sqrt(768 / 1.3333)) = 24,
    // T = 768 div 24 = 32, S = 768 div 32 = 24.
    ASSERT_EQ(obj.vertices.size(), 25 * 33);
    ASSERT_EQ(obj.faces.size(), 2 * 24 * 32);
    EXPECT_EQ(obj.vertices.front(), PointOf(map.pixel(c.FirstX, c.FirstRow), c.Mirror));
    EXPECT_EQ(obj.vertices.back(), PointOf(map.pixel(c.LastX, c.LastRow), c.Mirror));
    EXPECT_TRUE(obj.comments.join('\n').contains(QLatin1String(file))) << "the header names the map";
    EXPECT_EQ(obj.objects, QStringList{QFileInfo(QLatin1String(file)).completeBaseName()});
}

INSTANTIATE_TEST_SUITE_P(
    Stitchings, CliMeshStitchTest,
    testing::Values(
        // x = width and y = height are clamped onto the last column and the top row.
        StitchCase{"PlaneFromPng", {}, MapFormat::Png, 0, 47, 63, 0, false},
        // x = width wraps to the first column.
        StitchCase{"CylinderFromBmp", {"--stitch", "cylinder"}, MapFormat::Bmp, 0, 47, 0, 0, false},
        // Both wrap: the last point is the first pixel again.
        StitchCase{"TorusFromTga", {"--stitch=torus"}, MapFormat::Tga, 0, 47, 0, 47, false},
        // The poles are the middle pixels of the bottom and the top row.
        StitchCase{"Sphere", {"--stitch", "sphere"}, MapFormat::Png, 32, 47, 32, 0, false},
        // One of the two flags reads the profile backwards; mirror negates X too.
        StitchCase{"Mirror", {"--mirror"}, MapFormat::Png, 63, 47, 0, 0, true},
        StitchCase{"InsideOut", {"--inside-out", "--lod", "3"}, MapFormat::Png, 63, 47, 0, 0, false},
        StitchCase{"BothFlagsCancel", {"--mirror", "--inside-out"}, MapFormat::Png, 0, 47, 63, 0, true}),
    test::CaseName);

TEST_F(CliMeshTest, AMapOverTheLosslessSizeIsWarnedOf)
{
    ASSERT_TRUE(WriteBytes(Path("big.tga"), EncodeTga24(NumberedMap(256, 256))));
    const CliRun big = Run({"mesh", "big.tga", "big.obj"});
    EXPECT_EQ(big.exitCode, 0) << big;
    EXPECT_EQ(big.err.toStdString(), kLossyWarning);

    ASSERT_TRUE(WriteBytes(Path("wide.png"), EncodeImage(NumberedMap(128, 128), TextureFormat::Png)));
    const CliRun fits = Run({"mesh", "wide.png", "wide.obj"});
    EXPECT_EQ(fits.exitCode, 0) << fits;
    EXPECT_TRUE(fits.err.isEmpty()) << fits;
}

// The batch command speaks English whatever the desktop's language, for the
// scripts that read it: the sentences it shares with the window, which the
// window shows translated, too. The window's German is built beside it
// (share/veldrake/translations), where a translator it loaded would find it.
TEST_F(CliMeshTest, SpeaksEnglishOnAGermanDesktop)
{
    ASSERT_TRUE(WriteBytes(Path("tiny.bmp"), EncodeBmp24(NumberedMap(3, 3))));
    const bool hadLanguage = qEnvironmentVariableIsSet("LANGUAGE");
    const bool hadLang = qEnvironmentVariableIsSet("LANG");
    const QByteArray language = qgetenv("LANGUAGE");
    const QByteArray lang = qgetenv("LANG");
    qputenv("LANGUAGE", "de");
    qputenv("LANG", "de_DE.UTF-8");
    const CliRun run = Run({"mesh", "tiny.bmp", "s.obj"});
    const auto restore = [](const char *name, bool had, const QByteArray &value) {
        if (had)
            qputenv(name, value);
        else
            qunsetenv(name);
    };
    restore("LANGUAGE", hadLanguage, language);
    restore("LANG", hadLang, lang);
    EXPECT_EQ(run.exitCode, 1) << run;
    EXPECT_TRUE(run.err.startsWith(QStringLiteral("veldrake-cli: cannot make the mesh of 'tiny.bmp': the sculpt map "
                                                  "of 3 x 3 pixels is too small for a shape: ")))
        << run;
}

// The mesh command's refusals of its command line are read in-process
// (cli_command_line_test); these are the failures of a line it follows.
struct MeshFailureCase {
    const char *Name;
    std::function<void(const QDir &dir)> Make;
    QStringList Args;
    int ExitCode;
    const char *Message; // the first line
};

class CliMeshFailureTest : public CliMeshTest, public testing::WithParamInterface<MeshFailureCase> { };

TEST_P(CliMeshFailureTest, SaysWhyAndWritesNothing)
{
    const MeshFailureCase &c = GetParam();
    ASSERT_TRUE(WriteBytes(Path("map.png"), EncodeImage(NumberedMap(64, 64), TextureFormat::Png)));
    if (c.Make)
        c.Make(QDir(dir_.path()));
    if (IsSkipped() || HasFatalFailure())
        return;
    const std::string before = Snapshot();
    const CliRun run = Run(c.Args);
    EXPECT_EQ(run.exitCode, c.ExitCode) << run;
    EXPECT_TRUE(run.err.startsWith(QStringLiteral("veldrake-cli: %1").arg(QLatin1String(c.Message)))) << run;
    EXPECT_EQ(run.err.count('\n'), 1) << run;
    EXPECT_EQ(Snapshot(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Failures, CliMeshFailureTest,
    testing::Values(
        MeshFailureCase{"OutputLinksToTheMap",
                        [](const QDir &d) { test::LinkOrSkip("map.png", d.filePath("s.obj")); },
                        {"mesh", "map.png", "s.obj"},
                        2,
                        "the mesh 's.obj' is the sculpt map 'map.png' itself; writing it would destroy the map"},
        MeshFailureCase{
            "MapMissing", {}, {"mesh", "none.tga", "s.obj"}, 1, "cannot read picture 'none.tga': no such file"},
        MeshFailureCase{"MapCutShort",
                        [](const QDir &d) {
                            ASSERT_TRUE(WriteBytes(d.filePath("cut.tga"), EncodeTga24(NumberedMap(64, 64)).left(500)));
                        },
                        {"mesh", "cut.tga", "s.obj"},
                        1,
                        "cannot read picture 'cut.tga': the file is cut short"},
        MeshFailureCase{"MapTooSmall",
                        [](const QDir &d) {
                            ASSERT_TRUE(WriteBytes(d.filePath("tiny.bmp"), EncodeBmp24(NumberedMap(3, 3))));
                        },
                        {"mesh", "tiny.bmp", "s.obj"},
                        1,
                        "cannot make the mesh of 'tiny.bmp': the sculpt map of 3 x 3 pixels is too small for a "
                        "shape: "}),
    test::CaseName);

} // namespace
} // namespace veldrake
