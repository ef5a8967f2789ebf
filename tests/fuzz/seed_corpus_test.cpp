// The fuzzers start from the committed seed files in fuzz/corpus, a folder
// for each fuzzer. They must be what their generator writes today, byte for
// byte, and each must be what its name says: a whole picture the loader
// reads, or a broken one it refuses for the reason the name gives; a sculpt
// map the world builds a shape of, or one it refuses; a picture the mesh to
// upload is made of, or one the loader refuses. A seed that silently turned
// into another kind of file would leave a fuzzer exploring less than it
// seems to.

#include "files/picture_file.h"
#include "fuzz/collada_input.h"
#include "fuzz/mesh_input.h"
#include "inworld/inworld_shape.h"
#include "preview/generation.h"
#include "support/generated_folder.h"
#include "support/image_files.h"
#include "support/named_cases.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QString>
#include <QStringList>

#include <iterator>
#include <memory>
#include <string>

#ifndef VELDRAKE_SEED_CORPUS_DIR
#error "VELDRAKE_SEED_CORPUS_DIR must name fuzz/corpus"
#endif

namespace veldrake {
namespace {

using test::PrintTo;
using test::ReadBytes;

// Four tables name the seeds and drive the tests of the seed files. Listing turns a table into the
// line that the generated and the committed folder must both match, and the parameterised fixtures
// put each row through a byte comparison and through the reader of its set. Those two checks end
// in the helpers of SeedTest. The comparison shares the one output of Generated(), while the
// reading tests use the committed file alone and so still give an answer when the generator fails.
// The MeshInput tests at the end need no seed file: they hold the mesh encoder and decoder to each
// other.
struct SeedCase {
    const char *Name;
    const char *File;
    const char *Reason; // part of the refusal; null for a seed that is taken
};

// A row does two jobs: its File belongs to the exact listing of the folder, and its Reason decides
// the verdict. A new seed therefore needs a row here, a file from the generator and a committed
// copy, or SeedSetTest fails. Reasons are matched as a part of the message, which is why some stop
// in the middle of a bracket.
const SeedCase kPictureSeeds[] = {
    {"WholePng", "whole.png", nullptr},
    {"WholePalettePng", "whole-palette.png", nullptr},
    {"WholeJpg", "whole.jpg", nullptr},
    {"WholeBmp", "whole.bmp", nullptr},
    {"WholePaletteBmp", "whole-palette.bmp", nullptr},
    {"WholeRle8Bmp", "whole-rle8.bmp", nullptr},
    {"WholeRle4Bmp", "whole-rle4.bmp", nullptr},
    {"WholeGif", "whole.gif", nullptr},
    {"WholeAnimatedGif", "whole-animated.gif", nullptr},
    {"WholePpm", "whole.ppm", nullptr},
    {"WholePgm", "whole.pgm", nullptr},
    {"WholeXpm", "whole.xpm", nullptr},
    {"WholeIco", "whole.ico", nullptr},
    {"CutPng", "cut.png", "damaged or cut short"},
    {"CutJpg", "cut.jpg", "damaged or cut short"},
    {"CutBmp", "cut.bmp", "the file is cut short"},
    {"CutHeadBmp", "cut-head.bmp", "damaged or cut short"},
    {"CutRle8Bmp", "cut-rle8.bmp", "the file is cut short"},
    {"CutRle4Bmp", "cut-rle4.bmp", "the file is cut short"},
    {"CutGif", "cut.gif", "the file is cut short"},
    {"CutTrailerGif", "cut-trailer.gif", "the file is cut short"},
    {"UnknownBlockGif", "unknown-block.gif", "the file is damaged (a block of unknown kind"},
    {"ClaimsHugeGif", "claims-huge.gif", "the picture is too large (30000 x 30000 pixels"},
    {"SkipsRowsRle8Bmp", "skips-rows-rle8.bmp", "leave some pixels unset"},
    {"EndsEarlyRle8Bmp", "ends-early-rle8.bmp", "leave some pixels unset"},
};

// These go through the same LoadPicture as the picture seeds, but live in a folder of their own.
// The refusals follow the stages of reading: the kind of picture, its size, then whether the pixel
// data is complete and its runs stay inside the picture.
const SeedCase kTgaSeeds[] = {
    {"Whole24", "whole-24.tga", nullptr},
    {"Whole32TopDown", "whole-32-top-down.tga", nullptr},
    {"Whole32RightToLeft", "whole-32-right-to-left.tga", nullptr},
    {"WholeGrey", "whole-grey.tga", nullptr},
    {"WholeRunLength24", "whole-rle-24.tga", nullptr},
    {"WholeRunLength32TopDown", "whole-rle-32-top-down.tga", nullptr},
    {"WholeRunLengthGrey", "whole-rle-grey.tga", nullptr},
    {"WholeWithIdAndUnusedMap", "whole-id-and-unused-map.tga", nullptr},
    {"ColourMapped", "colour-mapped.tga", "with a colour map"},
    {"SixteenBits", "16-bit.tga", "of 16 bits per pixel"},
    {"UnknownType", "unknown-type.tga", "not a picture in a format this tool reads"},
    {"NoPixels", "no-pixels.tga", "the picture has no pixels"},
    {"ClaimsHuge", "claims-huge.tga", "the picture is too large (65535 x 65535 pixels"},
    {"CutHead", "cut-head.tga", "the file is cut short"},
    {"Cut", "cut.tga", "the file is cut short"},
    {"CutRunLength", "cut-rle.tga", "the file is cut short"},
    {"RunPastTheEnd", "run-past-end.tga", "a run goes past the last pixel"},
};

// Only the map and the sculpt options decide whether one of these is built, so a seed named for
// its view, such as hill-empty-view.map, is expected to be taken like the others.
const SeedCase kMeshSeeds[] = {
    {"Hill64", "hill-64.map", nullptr},
    {"Hill32x16CylinderYUp", "hill-32x16-cylinder-y-up.map", nullptr},
    {"HillSphereWire", "hill-sphere-wire.map", nullptr},
    {"CrumpledTorusMirrorInsideOut", "crumpled-torus-mirror-inside-out.map", nullptr},
    {"HillLevel0", "hill-level-0.map", nullptr},
    {"CycledLossy160x120", "cycled-lossy-160x120.map", nullptr},
    {"Corners64", "corners-64.map", nullptr},
    {"HillEmptyView", "hill-empty-view.map", nullptr},
    {"TooSmall3x3", "too-small-3x3.map", "too small for a shape"},
};

// The one refusal here comes from reading the picture inside the input; every other row must get
// through both the reading and the making of the upload.
const SeedCase kColladaSeeds[] = {
    {"FlatBlack", "flat-black.upload", nullptr},
    {"OnePeakEveryError", "one-peak-every-error.upload", nullptr},
    {"WideHillBase", "wide-hill-base.upload", nullptr},
    {"NarrowHillInvertedField", "narrow-hill-inverted-field.upload", nullptr},
    {"ColoursTga", "colours-tga.upload", nullptr},
    {"OnePixelBase", "one-pixel-base.upload", nullptr},
    {"GreyWithinError", "grey-within-error.upload", nullptr},
    {"HillBudgetFewest", "hill-budget-fewest.upload", nullptr},
    {"Cut", "cut.upload", "damaged or cut short"},
};

// The generator, run once for every seed of every fuzzer.
const test::GeneratedFolder &Generated()
{
    // A static local is set up by the first call and kept until the process ends, so the generator
    // runs at most once per process and not at all when no test asks for it. The lambda hands over
    // a pointer, so the folder object itself is never moved or copied.
    static const std::unique_ptr<test::GeneratedFolder> generated = [] {
        auto folder = std::make_unique<test::GeneratedFolder>();
        // Nothing is checked here: each caller asserts that exitCode is 0 before it looks at the
        // files, so a failed run is reported with the generator's errors and not as a list of
        // absent seeds.
        folder->Generate(QStringLiteral(VELDRAKE_MAKE_FUZZ_CORPUS_PATH), 60000);
        return folder;
    }();
    return *generated;
}

// The path of a committed seed: "picture" and "cut.png" give picture/cut.png under the corpus
// folder.
QString Committed(const char *set, const char *file)
{
    return QStringLiteral(VELDRAKE_SEED_CORPUS_DIR "/%1/%2").arg(QLatin1String(set), QLatin1String(file));
}

// The files of a folder, in name order, as one line.
std::string Listing(const QString &folder)
{
    // Hidden files are listed too, so a stray dot file in a seed folder fails the comparison. A
    // folder that does not exist gives an empty line, which matches no table.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name).join(' ').toStdString();
}

// The same line made from a table, whose length N is deduced from the array. A file named twice in
// a table appears twice here and can never match a folder.
template <std::size_t N>
std::string Listing(const SeedCase (&seeds)[N])
{
    QStringList listed;
    for (const SeedCase &seed : seeds)
        listed.append(QLatin1String(seed.File));
    // The tables are grouped by meaning, so the names are sorted to match QDir::Name. Both orders
    // compare character codes: cut-head.tga comes before cut.tga, because '-' is below '.'.
    listed.sort();
    return listed.join(' ').toStdString();
}

struct SetCase {
    const char *Name;
    const char *Folder;
    // Held as a string of its own, since Listing returns a temporary that a plain pointer would
    // outlive.
    std::string Seeds;
};

class SeedSetTest : public testing::TestWithParam<SetCase> { };

// Both folders are compared with the table and not just with each other, so a seed that is
// generated and committed but has no row, and would thus be read by no test, fails too.
TEST_P(SeedSetTest, GeneratorAndFolderHoldExactlyTheListedSeeds)
{
    const test::GeneratedFolder &generated = Generated();
    ASSERT_EQ(generated.exitCode, 0) << generated.errors;
    const QString set = QLatin1String(GetParam().Folder);
    EXPECT_EQ(Listing(generated.FilePath(set)), GetParam().Seeds);
    EXPECT_EQ(Listing(QStringLiteral(VELDRAKE_SEED_CORPUS_DIR "/") + set), GetParam().Seeds);
}

INSTANTIATE_TEST_SUITE_P(Fuzzers, SeedSetTest,
                         testing::Values(SetCase{"Picture", "picture", Listing(kPictureSeeds)},
                                         SetCase{"Tga", "tga", Listing(kTgaSeeds)},
                                         SetCase{"Mesh", "mesh", Listing(kMeshSeeds)},
                                         SetCase{"Collada", "collada", Listing(kColladaSeeds)}),
                         test::CaseName);

// SeedSetTest looks only into the folders it is given, so a folder added for another fuzzer would
// pass it unnoticed. This list has to grow with the fuzzers, in name order.
TEST(SeedFolders, AreOneForEachFuzzer)
{
    const test::GeneratedFolder &generated = Generated();
    ASSERT_EQ(generated.exitCode, 0) << generated.errors;
    const QDir::Filters folders = QDir::Dirs | QDir::NoDotAndDotDot;
    EXPECT_EQ(QDir(generated.folder.path()).entryList(folders, QDir::Name).join(' ').toStdString(),
              "collada mesh picture tga");
    EXPECT_EQ(QDir(QStringLiteral(VELDRAKE_SEED_CORPUS_DIR)).entryList(folders, QDir::Name).join(' ').toStdString(),
              "collada mesh picture tga");
}

// Each seed as committed against the generator's, and read as its fuzzer
// reads it.
class SeedTest : public testing::TestWithParam<SeedCase> {
protected:
    // Returns void because the ASSERT macros need it. A failed one leaves only this helper, so a
    // test that did more after the call would carry on.
    void ExpectWhatTheGeneratorWrites(const char *set) const
    {
        const test::GeneratedFolder &generated = Generated();
        ASSERT_EQ(generated.exitCode, 0) << generated.errors;
        const QByteArray committed = ReadBytes(Committed(set, GetParam().File));
        // An empty read counts as an absent file, so a seed of no bytes cannot be kept in the
        // corpus.
        ASSERT_FALSE(committed.isEmpty()) << "fuzz/corpus/" << set << "/" << GetParam().File << " is missing";
        const QString written = generated.FilePath(QStringLiteral("%1/%2").arg(QLatin1String(set), GetParam().File));
        EXPECT_TRUE(test::SameBytes(committed, ReadBytes(written)))
            << "run veldrake-make-fuzz-corpus on fuzz/corpus and commit what it wrote";
    }

    // The error matters only for a seed with a Reason: cut.bmp must be refused and its message
    // must contain "the file is cut short". Being refused for another cause is a failure as well,
    // since the seed would then no longer reach the check it is named for.
    void ExpectTakenOrRefusedAsTheNameSays(bool taken, const QString &error) const
    {
        if (GetParam().Reason == nullptr) {
            EXPECT_TRUE(taken) << error.toStdString();
        } else {
            EXPECT_FALSE(taken);
            EXPECT_TRUE(error.contains(QLatin1String(GetParam().Reason))) << error.toStdString();
        }
    }
};

// GoogleTest ties a set of values to a fixture class, so each set has its own. With one shared
// class every seed would go through the readers of all four sets.
class PictureSeedTest : public SeedTest { };
class TgaSeedTest : public SeedTest { };
class MeshSeedTest : public SeedTest { };
class ColladaSeedTest : public SeedTest { };

TEST_P(PictureSeedTest, IsWhatTheGeneratorWrites)
{
    ExpectWhatTheGeneratorWrites("picture");
}

TEST_P(TgaSeedTest, IsWhatTheGeneratorWrites)
{
    ExpectWhatTheGeneratorWrites("tga");
}

TEST_P(MeshSeedTest, IsWhatTheGeneratorWrites)
{
    ExpectWhatTheGeneratorWrites("mesh");
}

TEST_P(ColladaSeedTest, IsWhatTheGeneratorWrites)
{
    ExpectWhatTheGeneratorWrites("collada");
}

TEST_P(PictureSeedTest, IsReadOrRefusedAsItsNameSays)
{
    const Result<QImage> load = LoadPicture(Committed("picture", GetParam().File));
    // A load that succeeds with a null image counts as refused, so a whole seed cannot pass
    // without a picture.
    ExpectTakenOrRefusedAsTheNameSays(load.ok() && !load.value().isNull(), load.ok() ? QString() : load.error());
}

TEST_P(TgaSeedTest, IsReadOrRefusedAsItsNameSays)
{
    const Result<QImage> load = LoadPicture(Committed("tga", GetParam().File));
    ExpectTakenOrRefusedAsTheNameSays(load.ok() && !load.value().isNull(), load.ok() ? QString() : load.error());
}

TEST_P(MeshSeedTest, IsBuiltOrRefusedAsItsNameSays)
{
    // Decoding has no failure to report, as any bytes give some map and options; a refusal can
    // come only from building the shape.
    const fuzz::MeshInput input = fuzz::DecodeMeshInput(ReadBytes(Committed("mesh", GetParam().File)));
    const Result<InWorldShape> built = BuildInWorldShape(input.Map, input.Options);
    ExpectTakenOrRefusedAsTheNameSays(built.ok(), built.ok() ? QString() : built.error());
}

// The picture after the options, read as `dae` reads it, and its mesh made.
TEST_P(ColladaSeedTest, IsMadeOrRefusedAsItsNameSays)
{
    const fuzz::ColladaInput input = fuzz::DecodeColladaInput(ReadBytes(Committed("collada", GetParam().File)));
    QBuffer file;
    // The data has to be set before the buffer is opened, because QBuffer ignores setData while it
    // is open.
    file.setData(input.Picture);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const Result<QImage> load = ReadPicture(file, input.FileName());
    // A refused picture settles the verdict here, and for a seed that should be taken that is a
    // failure. The test must return, since there is no picture to make an upload from.
    if (!load.ok()) {
        ExpectTakenOrRefusedAsTheNameSays(false, load.error());
        return;
    }
    const Result<UploadPackage> made = MakeUpload(load.value(), kPictureBoxBackground,
                                                  QLatin1String(fuzz::kColladaMeshPath), input.Options);
    ExpectTakenOrRefusedAsTheNameSays(made.ok(), made.ok() ? QString() : made.error());
}

INSTANTIATE_TEST_SUITE_P(Seeds, PictureSeedTest, testing::ValuesIn(kPictureSeeds), test::CaseName);
INSTANTIATE_TEST_SUITE_P(Seeds, TgaSeedTest, testing::ValuesIn(kTgaSeeds), test::CaseName);
// Each row runs once for every TEST_P of its fixture, so the nine mesh seeds make eighteen tests.
INSTANTIATE_TEST_SUITE_P(Seeds, MeshSeedTest, testing::ValuesIn(kMeshSeeds), test::CaseName);
INSTANTIATE_TEST_SUITE_P(Seeds, ColladaSeedTest, testing::ValuesIn(kColladaSeeds), test::CaseName);

// The mesh seeds are what they are made from: the form gives back the map,
// the options, the view of the size it was written with and the OBJ's up.
TEST(MeshInput, GivesBackWhatWasWritten)
{
    // The sides differ, so a swap of width and height would show, and the largest channel value is
    // 200 (4 * 50), so no channel wraps and the map must come back exactly.
    QImage map(5, 4, QImage::Format_RGB32);
    for (int row = 0; row < 4; ++row)
        for (int x = 0; x < 5; ++x)
            map.setPixel(x, row, qRgb(x * 50, row * 60, (x + row) * 20));
    SculptOptions options;
    options.Level = 2;
    options.Stitch = Stitching::Sphere;
    // Mirror keeps its default while InsideOut is set, so the two flags cannot be mixed up without
    // failing the checks below.
    options.InsideOut = true;
    ShadedView view;
    view.Wire = true;
    const fuzz::MeshInput input = fuzz::DecodeMeshInput(
        fuzz::EncodeMeshInput(map, options, view, QSize(30, 20), UpAxis::Y));
    EXPECT_EQ(input.Map, map);
    EXPECT_EQ(input.Options.Level, 2);
    EXPECT_EQ(input.Options.Stitch, Stitching::Sphere);
    EXPECT_FALSE(input.Options.Mirror);
    EXPECT_TRUE(input.Options.InsideOut);
    EXPECT_TRUE(input.View.Wire);
    // The map and options return exactly, but the angles and the zoom only to within a step. A yaw
    // of 30 degrees would be expected back as 390, give or take 360 / 256, about 1.4 degrees; the
    // whole turn makes no difference to the direction.
    EXPECT_NEAR(input.View.YawDegrees, view.YawDegrees + 360, 360.0 / 256); // a turn on, within a step
    EXPECT_NEAR(input.View.PitchDegrees, view.PitchDegrees, 180.0 / 255);
    EXPECT_NEAR(input.View.Zoom, view.Zoom, 0.02);
    EXPECT_EQ(input.ViewSize, QSize(30, 20));
    EXPECT_EQ(input.Up, UpAxis::Y);
}

// A short input still makes a map: its pixels repeat, and none at all is
// black.
TEST(MeshInput, RepeatsTheGivenPixelsAndMakesBlackOfNone)
{
    // Sizes are stored less one, so a zeroed header stands for a single pixel each way and no size
    // of zero can be written.
    QByteArray bytes(fuzz::kMeshInputHeader, '\0');
    bytes[4] = 2; // 3 pixels wide
    bytes[6] = 1; // 2 high
    EXPECT_EQ(fuzz::DecodeMeshInput(bytes).Map.pixel(2, 1), qRgb(0, 0, 0));
    // Two pixels for a map of six. The repeat runs on from row to row: pixel (1, 1) is number 1 *
    // 3 + 1 = 4, an even one, and takes the first colour. If each row started afresh it would take
    // the second.
    bytes.append(QByteArray("\x10\x20\x30\x40\x50\x60", 6));
    const QImage map = fuzz::DecodeMeshInput(bytes).Map;
    ASSERT_EQ(map.size(), QSize(3, 2));
    EXPECT_EQ(map.pixel(0, 0), qRgb(0x10, 0x20, 0x30));
    EXPECT_EQ(map.pixel(1, 0), qRgb(0x40, 0x50, 0x60));
    EXPECT_EQ(map.pixel(2, 0), qRgb(0x10, 0x20, 0x30));
    EXPECT_EQ(map.pixel(1, 1), qRgb(0x10, 0x20, 0x30));
    // Input shorter than the header is accepted too, and gives the smallest map.
    EXPECT_EQ(fuzz::DecodeMeshInput(QByteArray()).Map.size(), QSize(1, 1));
}

} // namespace
} // namespace veldrake
