// The batch command's command line, read in this process: what each way of
// asking turns into, the mesh command's own line, and the three lines of a
// refusal with the reason in full.

#include "cli/cli_command_line.h"
#include "support/named_cases.h"
#include "veldrake_version.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <optional>
#include <string>

namespace veldrake::cli {
namespace {

using Kind = CliCommand::Kind;

// ReadCliCommandLine() expects the program's name first, as main() gets it, so it is put there for
// every test. In the result, Asked says which of the parts Convert, Batch, Mesh and Dae is filled;
// for help, version and refusal, Text holds what is to be said. Tests therefore check Asked before
// they look at a part.
CliCommand Read(const QStringList &args)
{
    return ReadCliCommandLine(QStringList{"veldrake-cli"} + args);
}

TEST(CliCommandLine, OutputDirMakesABatchWithTheSameOptionsForEveryPicture)
{
    // Options may stand before, between and after the names, with their value as the next word or
    // after '='. The word '--' ends the options, so '-c.gif' is a picture and not an unknown
    // option. The inputs keep the order they were typed in.
    const CliCommand command = Read(
        {"a.png", "--size", "128", "--output-dir", "out", "--invert", "b.jpg", "--format=tga", "--", "-c.gif"});
    ASSERT_EQ(command.Asked, Kind::Batch) << command.Text.toStdString();
    EXPECT_EQ(command.Batch.OutputDir, "out");
    EXPECT_EQ(command.Batch.Inputs, (QStringList{"a.png", "b.jpg", "-c.gif"}));
    // The preset holds the last pixel's index, not the side: --size 128 gives 127, and the default
    // of 64 gives 63 below.
    EXPECT_EQ(command.Batch.Preset.LastIndex, 127);
    EXPECT_TRUE(command.Batch.Invert);
    EXPECT_EQ(command.Batch.Format, TextureFormat::Tga);

    const CliCommand plain = Read({"--output-dir", "out", "one.png"});
    ASSERT_EQ(plain.Asked, Kind::Batch);
    EXPECT_EQ(plain.Batch.Format, TextureFormat::Bmp);
    EXPECT_EQ(plain.Batch.Preset.LastIndex, 63);
    EXPECT_FALSE(plain.Batch.Invert);
}

TEST(CliCommandLine, TwoNamesWithoutOutputDirConvertOnePicture)
{
    // OUTPUT's ending picks the format without regard to case, and the name itself is kept as
    // typed: 'OUT.TGA' gives Tga and stays in capitals.
    const CliCommand command = Read({"--preview", "v.png", "--yaw", "30", "in.png", "OUT.TGA"});
    ASSERT_EQ(command.Asked, Kind::Convert) << command.Text.toStdString();
    EXPECT_EQ(command.Convert.Input, "in.png");
    EXPECT_EQ(command.Convert.Output, "OUT.TGA");
    EXPECT_EQ(command.Convert.Format, TextureFormat::Tga);
    EXPECT_EQ(command.Convert.Preview, "v.png");
    EXPECT_EQ(command.Convert.Yaw, std::optional<Int16>(30));
    // An angle that was not given stays unset, which is not the same as 0, a value the user may
    // ask for.
    EXPECT_FALSE(command.Convert.Pitch.has_value());
    // Null, not merely empty, is the mark that no mesh was asked for. The level still has its
    // default of 3, so the level alone does not tell whether a mesh is wanted.
    EXPECT_TRUE(command.Convert.Obj.isNull());
    EXPECT_EQ(command.Convert.Lod, 3);

    const CliCommand mesh = Read({"--obj", "shape.OBJ", "--lod=1", "in.png", "out.bmp"});
    ASSERT_EQ(mesh.Asked, Kind::Convert) << mesh.Text.toStdString();
    EXPECT_EQ(mesh.Convert.Obj, "shape.OBJ");
    EXPECT_EQ(mesh.Convert.Lod, 1);
    EXPECT_TRUE(mesh.Convert.Preview.isNull());
}

TEST(CliCommandLine, HelpAndVersionWinOverMistakes)
{
    // The mistake stands before the request for help, so a reader that stopped at the first
    // mistake would refuse here. The next two lines do the same with a size that is not offered
    // and, inside the mesh command, with an unknown stitching.
    EXPECT_EQ(Read({"--frobnicate", "-h"}).Asked, Kind::ShowHelp);
    EXPECT_EQ(Read({"--size", "7", "--version"}).Asked, Kind::ShowVersion);
    EXPECT_EQ(Read({"mesh", "--stitch", "cone", "--help"}).Asked, Kind::ShowHelp);
    EXPECT_TRUE(Read({"--help"}).Text.contains("--output-dir DIR"));
    // Starting from a std::string makes the + signs join text. The line break belongs to Text, so
    // whoever prints it adds nothing.
    const std::string version = std::string("veldrake-cli ") + kVersion + "\n";
    // A single dash is taken before a long name as well as before a letter, and the mesh command
    // answers with the same version line as the program.
    for (const QStringList &asked : {QStringList{"-v"}, QStringList{"-version"}, QStringList{"mesh", "--version"}}) {
        const CliCommand command = Read(asked);
        EXPECT_EQ(command.Asked, Kind::ShowVersion) << asked.join(' ').toStdString();
        EXPECT_EQ(command.Text.toStdString(), version) << asked.join(' ').toStdString();
    }
}

// ---- the mesh command ------------------------------------------------------

struct MeshLineCase {
    // Each row gives all the values expected, defaults included, so a row that sets one option
    // also checks that the others were left alone.
    const char *Name;
    QStringList Args; // after "mesh"
    int Level;
    Stitching Stitch;
    bool Mirror, InsideOut;
    const char *Map, *Output;
};

class CliMeshLine : public testing::TestWithParam<MeshLineCase> { };

TEST_P(CliMeshLine, GivesTheSculptOptionsAndTheTwoNames)
{
    const MeshLineCase &c = GetParam();
    const CliCommand command = Read(QStringList{"mesh"} + c.Args);
    // A refusal's reason is in Text, so it is printed when the kind is not the expected one. The
    // ASSERT stops there, because the Mesh part means nothing for another kind.
    ASSERT_EQ(command.Asked, Kind::Mesh) << command.Text.toStdString();
    EXPECT_EQ(command.Mesh.Sculpt.Level, c.Level);
    EXPECT_EQ(command.Mesh.Sculpt.Stitch, c.Stitch);
    EXPECT_EQ(command.Mesh.Sculpt.Mirror, c.Mirror);
    EXPECT_EQ(command.Mesh.Sculpt.InsideOut, c.InsideOut);
    EXPECT_EQ(command.Mesh.Map.toStdString(), c.Map);
    EXPECT_EQ(command.Mesh.Output.toStdString(), c.Output);
}

// Defaults are level 3, plane stitching, no mirroring and not inside out. In the last row
// '--inside-out.obj' comes after '--', so it is the output's name and InsideOut stays false.
// 'OUT.OBJ' shows that the ending is accepted in capitals, and '-lod' that one dash is enough here
// too.
INSTANTIATE_TEST_SUITE_P(
    Lines, CliMeshLine,
    testing::Values(
        MeshLineCase{"Defaults", {"map.tga", "shape.obj"}, 3, Stitching::Plane, false, false, "map.tga", "shape.obj"},
        MeshLineCase{"EveryOption",
                     {"--lod", "0", "--stitch=torus", "--mirror", "--inside-out", "m.png", "OUT.OBJ"},
                     0,
                     Stitching::Torus,
                     true,
                     true,
                     "m.png",
                     "OUT.OBJ"},
        MeshLineCase{"OptionsAfterTheNames",
                     {"m.bmp", "s.obj", "--stitch", "sphere", "-lod", "2"},
                     2,
                     Stitching::Sphere,
                     false,
                     false,
                     "m.bmp",
                     "s.obj"},
        MeshLineCase{"Cylinder",
                     {"--stitch", "cylinder", "m.bmp", "s.obj"},
                     3,
                     Stitching::Cylinder,
                     false,
                     false,
                     "m.bmp",
                     "s.obj"},
        MeshLineCase{"NamesWithDashesAfterTheEnd",
                     {"--mirror", "--", "-m.png", "--inside-out.obj"},
                     3,
                     Stitching::Plane,
                     true,
                     false,
                     "-m.png",
                     "--inside-out.obj"}),
    test::CaseName);

// The mesh's up axis, for the mesh command and for --obj alike: Z as in the
// world unless Y is asked for.
struct UpCase {
    // Args holds the whole line after the program's name, with 'mesh' where it is wanted, because
    // the rows go to two different commands.
    const char *Name;
    QStringList Args;
    UpAxis Up;
};

using test::PrintTo;

class CliUpAxis : public testing::TestWithParam<UpCase> { };

TEST_P(CliUpAxis, IsReadForEitherMesh)
{
    const UpCase &c = GetParam();
    const CliCommand command = Read(c.Args);
    ASSERT_TRUE(command.Asked == Kind::Mesh || command.Asked == Kind::Convert) << command.Text.toStdString();
    // Mesh and Convert each have their own Up. The line above has ruled out the other kinds, so
    // whatever is not Mesh here is Convert.
    EXPECT_EQ(command.Asked == Kind::Mesh ? command.Mesh.Up : command.Convert.Up, c.Up);
}

// The ObjY row puts --up before the --obj it depends on, so the check that they go together has to
// wait until the whole line has been read.
INSTANTIATE_TEST_SUITE_P(
    Axes, CliUpAxis,
    testing::Values(UpCase{"MeshByDefault", {"mesh", "m.png", "s.obj"}, UpAxis::Z},
                    UpCase{"MeshY", {"mesh", "--up", "y", "m.png", "s.obj"}, UpAxis::Y},
                    UpCase{"MeshZAfterTheNames", {"mesh", "m.png", "s.obj", "--up=z"}, UpAxis::Z},
                    UpCase{"ObjByDefault", {"--obj", "s.obj", "in.png", "out.bmp"}, UpAxis::Z},
                    UpCase{"ObjY", {"in.png", "--up", "y", "out.bmp", "--obj", "s.obj"}, UpAxis::Y}),
    test::CaseName);

// Only the first word starts the mesh command: elsewhere, or written as a
// path, "mesh" is a picture's name.
TEST(CliCommandLine, MeshIsACommandOnlyAsTheFirstWord)
{
    // The first word is compared as a whole, so './mesh' is a path like any other. This is how a
    // picture named mesh can still be converted.
    const CliCommand asPath = Read({"./mesh", "out.bmp"});
    ASSERT_EQ(asPath.Asked, Kind::Convert) << asPath.Text.toStdString();
    EXPECT_EQ(asPath.Convert.Input, "./mesh");

    // Here the first word is '--', so 'mesh' after it is a plain name.
    const CliCommand afterTheEnd = Read({"--", "mesh", "out.bmp"});
    ASSERT_EQ(afterTheEnd.Asked, Kind::Convert) << afterTheEnd.Text.toStdString();
    EXPECT_EQ(afterTheEnd.Convert.Input, "mesh");

    // The first word is an option, so the line is a batch, and 'mesh' is the one picture in it.
    const CliCommand batch = Read({"--output-dir", "out", "mesh"});
    ASSERT_EQ(batch.Asked, Kind::Batch) << batch.Text.toStdString();
    EXPECT_EQ(batch.Batch.Inputs, QStringList{"mesh"});
}

// ---- the mesh to upload ----------------------------------------------------

struct DaeLineCase {
    // Expected is a whole DaeOptions built by Dae(): a row names just the fields that its options
    // change, and the others are compared with the defaults of the struct itself.
    const char *Name;
    QStringList Args; // after "dae"
    DaeOptions Expected;
};

// The defaults, with what a row changes.
DaeOptions Dae(const char *picture, const char *output, const std::function<void(DaeOptions &)> &change = {})
{
    // Starts from the struct's own defaults instead of repeating them here, so these tests check
    // that the reader leaves them alone, not what they are. The change comes last and may
    // overwrite anything set before it.
    DaeOptions options;
    options.Picture = QString::fromUtf8(picture);
    options.Output = QString::fromUtf8(output);
    if (change)
        change(options);
    return options;
}

class CliDaeLine : public testing::TestWithParam<DaeLineCase> { };

TEST_P(CliDaeLine, GivesTheUploadOptionsAndTheTwoNames)
{
    // The fields are compared one by one, so that a failure names the one that differs. A new
    // option needs a line of its own here, or no row will check it.
    const DaeLineCase &c = GetParam();
    const CliCommand command = Read(QStringList{"dae"} + c.Args);
    ASSERT_EQ(command.Asked, Kind::Dae) << command.Text.toStdString();
    const DaeOptions &got = command.Dae;
    const DaeOptions &want = c.Expected;
    EXPECT_EQ(got.Picture, want.Picture);
    EXPECT_EQ(got.Output, want.Output);
    EXPECT_EQ(got.Json, want.Json);
    EXPECT_EQ(got.Upload.Invert, want.Upload.Invert);
    EXPECT_EQ(got.Upload.Grid, want.Upload.Grid);
    // Exact comparison of fractions holds because the text and the literal in the table stand for
    // the same decimal number and come out as the same double. An expected value worked out by
    // arithmetic could differ in its last bit.
    EXPECT_EQ(got.Upload.MaxError, want.Upload.MaxError);
    EXPECT_EQ(got.Upload.Triangles, want.Upload.Triangles);
    EXPECT_EQ(got.Upload.Width, want.Upload.Width);
    EXPECT_EQ(got.Upload.Depth, want.Upload.Depth);
    EXPECT_EQ(got.Upload.Base, want.Upload.Base);
    EXPECT_EQ(got.Upload.HeightFieldPath, want.Upload.HeightFieldPath);
    EXPECT_FALSE(got.Upload.Created.isValid()); // the documents take the time they are made
}

// The EveryOption row mixes both ways of giving a value, and '.25' shows that a number may start
// with its point. The endings in 'f.PGM' and 'OUT.DAE' pass in capitals. In the last row
// '--json.dae' follows '--', so it is the mesh's name and Json stays false.
INSTANTIATE_TEST_SUITE_P(
    Lines, CliDaeLine,
    testing::Values(DaeLineCase{"Defaults", {"photo.jpg", "relief.dae"}, Dae("photo.jpg", "relief.dae")},
                    DaeLineCase{"EveryOption",
                                {"--invert", "--grid", "513", "--max-error", "0.01", "--triangles=20000", "--width",
                                 "2.5", "--depth", ".25", "--base", "0.05", "--heightfield", "f.PGM", "--json", "p.png",
                                 "OUT.DAE"},
                                Dae("p.png", "OUT.DAE",
                                    [](DaeOptions &o) {
                                        o.Upload.Invert = true;
                                        o.Upload.Grid = 513;
                                        o.Upload.MaxError = 0.01;
                                        o.Upload.Triangles = 20000;
                                        o.Upload.Width = 2.5;
                                        o.Upload.Depth = 0.25;
                                        o.Upload.Base = 0.05;
                                        o.Upload.HeightFieldPath = "f.PGM";
                                        o.Json = true;
                                    })},
                    DaeLineCase{"OptionsAfterTheNamesAndAnExponent",
                                {"p.png", "a.dae", "--max-error=2e-3", "-json", "--width", "64"},
                                Dae("p.png", "a.dae",
                                    [](DaeOptions &o) {
                                        // '2e-3' on the line is 2 * 0.001 = 0.002, so an exponent
                                        // is read as part of the number.
                                        o.Upload.MaxError = 0.002;
                                        // 64 metres is the largest width taken; the refusals below
                                        // include 65.
                                        o.Upload.Width = 64;
                                        o.Json = true;
                                    })},
                    // Every point of the field exact: the triangle budget stops it.
                    DaeLineCase{"NoErrorAllowed",
                                {"--max-error", "0", "p.png", "a.dae"},
                                Dae("p.png", "a.dae", [](DaeOptions &o) { o.Upload.MaxError = 0; })},
                    DaeLineCase{"NamesWithDashesAfterTheEnd",
                                {"--invert", "--", "-p.png", "--json.dae"},
                                Dae("-p.png", "--json.dae", [](DaeOptions &o) { o.Upload.Invert = true; })}),
    test::CaseName);

// Only the first word starts the upload command; "dae" elsewhere is a name.
TEST(CliCommandLine, DaeIsACommandOnlyAsTheFirstWord)
{
    // With '--' in front, 'dae' is the picture of an ordinary conversion, whose output is out.bmp.
    const CliCommand asPicture = Read({"--", "dae", "out.bmp"});
    ASSERT_EQ(asPicture.Asked, Kind::Convert) << asPicture.Text.toStdString();
    EXPECT_EQ(asPicture.Convert.Input, "dae");
    EXPECT_EQ(Read({"dae", "--help"}).Asked, Kind::ShowHelp);
    // A grid of 1 point is below the least of 3 and would be refused by itself, but the request
    // for the version is answered first.
    EXPECT_EQ(Read({"dae", "--grid", "1", "--version"}).Asked, Kind::ShowVersion);
    EXPECT_TRUE(Read({"--help"}).Text.contains("veldrake-cli dae [--invert]"));
}

// ---- refusals --------------------------------------------------------------

// Which command a refusal's usage line is the usage of.
enum class Usage { Whole, Mesh, Dae };

// A row is refused for one reason, told in full. Where a line holds more than one mistake, Reason
// also fixes which check comes first, so changing the order of the checks can break a row without
// changing any message.
struct RefusalCase {
    const char *Name;
    QStringList Args;
    // From here on the name Usage means this member inside the struct, so the type has to be
    // written with its namespace.
    cli::Usage Usage;
    // The text after 'veldrake-cli: ', without the line break. What the user typed is quoted as
    // typed, as in '--frob=3' or '+5'; of an output's path just the file's name is quoted, so
    // 'out/shape.stl' gives 'shape.stl'.
    const char *Reason;
};

class CliRefusal : public testing::TestWithParam<RefusalCase> { };

// One line of reason, the usage line, and where to read more: nothing else.
TEST_P(CliRefusal, SaysWhyThenTheUsageThenWhereToLook)
{
    // The same check serves all three usage lines. A command's own usage is shown once its word
    // has been read as the first one; a refusal on any other line shows the usage that lists every
    // form.
    const RefusalCase &c = GetParam();
    const CliCommand command = Read(c.Args);
    ASSERT_EQ(command.Asked, Kind::Refuse) << command.Text.toStdString();
    const QStringList lines = command.Text.split('\n');
    // The size is asserted before the lines are used, since reading lines[3] of a shorter list
    // would be out of range.
    ASSERT_EQ(lines.size(), 4) << command.Text.toStdString(); // three lines and the empty rest after the last break
    EXPECT_EQ(lines[0].toStdString(), std::string("veldrake-cli: ") + c.Reason);
    // The rows compare the complete usage line, so a new command or a changed operand has to be
    // entered here as well as in the program.
    EXPECT_EQ(lines[1].toStdString(),
              c.Usage == Usage::Mesh ? "Usage: veldrake-cli mesh [options] MAP OUTPUT.obj"
                  : c.Usage == Usage::Dae
                  ? "Usage: veldrake-cli dae [options] PICTURE NAME.dae"
                  : "Usage: veldrake-cli [options] INPUT OUTPUT | [options] --output-dir DIR "
                    "INPUT... | mesh [options] MAP OUTPUT.obj | dae [options] PICTURE NAME.dae");
    EXPECT_EQ(lines[2], "Try 'veldrake-cli --help' for more information.");
    EXPECT_TRUE(lines[3].isEmpty());
}

// Ranges are tried just outside their ends: 361 for a yaw up to 360, 91 for a pitch up to 90, 2
// and 4098 for a grid of 3 to 4097, 130001 for at most 130000 triangles. With a base the least
// number of triangles rises from 4 to 14, so 8 is refused there. '-1' after --yaw is taken as its
// value and refused as a number, not as an unknown option. A number too large to hold, such as
// '1e999', is refused as no number at all.
INSTANTIATE_TEST_SUITE_P(
    Lines, CliRefusal,
    testing::Values(
        // How the line is read
        RefusalCase{"UnknownOptionAsTyped", {"--frob=3", "a.png", "b.bmp"}, Usage::Whole, "unknown option '--frob=3'"},
        RefusalCase{"UnknownOption",
                    {"--frobnicate", "in.png", "out.bmp"},
                    Usage::Whole,
                    "unknown option '--frobnicate'"},
        RefusalCase{"UnknownSingleLetter", {"-x", "in.png", "out.bmp"}, Usage::Whole, "unknown option '-x'"},
        RefusalCase{"ValueMissingAtTheEnd", {"a.png", "b.bmp", "--yaw"}, Usage::Whole, "--yaw needs a value"},
        RefusalCase{"SizeWithoutValue", {"in.png", "out.bmp", "--size"}, Usage::Whole, "--size needs a value"},
        RefusalCase{"ValueGivenToAFlag",
                    {"--invert=yes", "a.png", "b.bmp"},
                    Usage::Whole,
                    "unexpected value after '--invert'"},
        RefusalCase{"SizeTwice", {"--size=64", "--size=64", "a.png", "b.bmp"}, Usage::Whole, "--size is given twice"},
        RefusalCase{"SizeTwiceDiffering",
                    {"--size", "64", "--size", "128", "in.png", "out.bmp"},
                    Usage::Whole,
                    "--size is given twice"},
        // One picture
        RefusalCase{"NoArguments", {}, Usage::Whole, "INPUT and OUTPUT are needed"},
        RefusalCase{"OnlyInput", {"in.png"}, Usage::Whole, "INPUT and OUTPUT are needed"},
        RefusalCase{"ThreeFiles",
                    {"in.png", "a.bmp", "b.bmp"},
                    Usage::Whole,
                    "only INPUT and OUTPUT are taken, not 'b.bmp'"},
        RefusalCase{"SizeNotOffered",
                    {"--size", "100", "in.png", "out.bmp"},
                    Usage::Whole,
                    "--size must be 64, 128 or 256, not '100'"},
        RefusalCase{"SizeWithALeadingZero",
                    {"--size", "064", "in.png", "out.bmp"},
                    Usage::Whole,
                    "--size must be 64, 128 or 256, not '064'"},
        RefusalCase{"OutputEndingUnknown",
                    {"in.png", "out.jpg"},
                    Usage::Whole,
                    "OUTPUT must end in .bmp, .png or .tga, not 'out.jpg'"},
        RefusalCase{"OutputWithoutEnding",
                    {"in.png", "out"},
                    Usage::Whole,
                    "OUTPUT must end in .bmp, .png or .tga, not 'out'"},
        RefusalCase{"PreviewNotPng",
                    {"--preview", "view.bmp", "in.png", "out.bmp"},
                    Usage::Whole,
                    "the preview is written as PNG; its name must end in .png, not 'view.bmp'"},
        RefusalCase{"PreviewIsTheOutput",
                    {"--preview", "same.png", "in.png", "same.png"},
                    Usage::Whole,
                    "the texture and the preview cannot be the same file"},
        RefusalCase{"YawWithoutPreview",
                    {"--yaw", "30", "in.png", "out.bmp"},
                    Usage::Whole,
                    "--yaw and --pitch turn the preview; give --preview FILE.png too"},
        RefusalCase{"YawAbove360",
                    {"--preview", "v.png", "--yaw", "361", "in.png", "out.bmp"},
                    Usage::Whole,
                    "--yaw takes whole degrees from 0 to 360, not '361'"},
        RefusalCase{"YawNegative",
                    {"--preview", "v.png", "--yaw", "-1", "in.png", "out.bmp"},
                    Usage::Whole,
                    "--yaw takes whole degrees from 0 to 360, not '-1'"},
        RefusalCase{"YawFraction",
                    {"--preview", "v.png", "--yaw", "12.5", "in.png", "out.bmp"},
                    Usage::Whole,
                    "--yaw takes whole degrees from 0 to 360, not '12.5'"},
        RefusalCase{"YawWord",
                    {"--preview", "v.png", "--yaw", "ten", "in.png", "out.bmp"},
                    Usage::Whole,
                    "--yaw takes whole degrees from 0 to 360, not 'ten'"},
        RefusalCase{"YawEmpty",
                    {"--preview", "v.png", "--yaw=", "in.png", "out.bmp"},
                    Usage::Whole,
                    "--yaw takes whole degrees from 0 to 360, not ''"},
        RefusalCase{"PitchAbove90",
                    {"--preview", "v.png", "--pitch", "91", "in.png", "out.bmp"},
                    Usage::Whole,
                    "--pitch takes whole degrees from 0 to 90, not '91'"},
        RefusalCase{"PitchWithSign",
                    {"--preview", "v.png", "--pitch", "+5", "in.png", "out.bmp"},
                    Usage::Whole,
                    "--pitch takes whole degrees from 0 to 90, not '+5'"},
        RefusalCase{"PitchHuge",
                    {"--preview", "v.png", "--pitch", "99999999999", "in.png", "out.bmp"},
                    Usage::Whole,
                    "--pitch takes whole degrees from 0 to 90, not '99999999999'"},
        RefusalCase{"FormatWithoutOutputDir",
                    {"--format", "png", "a.png", "b.bmp"},
                    Usage::Whole,
                    "--format goes with --output-dir; OUTPUT's ending gives its format"},
        // The mesh beside the texture
        RefusalCase{"ObjNotObj",
                    {"--obj", "shape.stl", "in.png", "out.bmp"},
                    Usage::Whole,
                    "the mesh is written as OBJ; its name must end in .obj, not 'shape.stl'"},
        RefusalCase{"LodWithoutObj",
                    {"--lod", "2", "in.png", "out.bmp"},
                    Usage::Whole,
                    "--lod is the mesh's level of detail; give --obj FILE.obj too"},
        RefusalCase{"LodOutOfRange",
                    {"--obj", "s.obj", "--lod", "4", "in.png", "out.bmp"},
                    Usage::Whole,
                    "--lod must be 0, 1, 2 or 3, not '4'"},
        RefusalCase{"UpWithoutObj",
                    {"--up", "y", "in.png", "out.bmp"},
                    Usage::Whole,
                    "--up is the mesh's up axis; give --obj FILE.obj too"},
        RefusalCase{"UpX",
                    {"--obj", "s.obj", "--up", "x", "in.png", "out.bmp"},
                    Usage::Whole,
                    "--up must be z or y, not 'x'"},
        // Many pictures
        RefusalCase{"FormatUnknown",
                    {"--output-dir", "out", "--format", "jpg", "a.png"},
                    Usage::Whole,
                    "--format must be bmp, png or tga, not 'jpg'"},
        RefusalCase{"FormatWithItsDot",
                    {"--output-dir", "out", "--format", ".png", "a.png"},
                    Usage::Whole,
                    "--format must be bmp, png or tga, not '.png'"},
        RefusalCase{"FormatInCapitals",
                    {"--output-dir", "out", "--format", "PNG", "a.png"},
                    Usage::Whole,
                    "--format must be bmp, png or tga, not 'PNG'"},
        RefusalCase{"OutputDirWithoutPictures",
                    {"--output-dir", "out"},
                    Usage::Whole,
                    "--output-dir needs at least one INPUT"},
        RefusalCase{"OutputDirEmpty", {"--output-dir=", "a.png"}, Usage::Whole, "--output-dir needs a folder's name"},
        RefusalCase{"OutputDirTwice",
                    {"--output-dir", "a", "--output-dir", "b", "a.png"},
                    Usage::Whole,
                    "--output-dir is given twice"},
        RefusalCase{"OutputDirWithPreview",
                    {"--output-dir", "out", "--preview", "v.png", "a.png"},
                    Usage::Whole,
                    "--preview names one file and cannot go with --output-dir"},
        RefusalCase{"OutputDirWithObj",
                    {"--output-dir", "out", "--obj", "s.obj", "a.png"},
                    Usage::Whole,
                    "--obj names one file and cannot go with --output-dir"},
        RefusalCase{"OutputDirWithTurnedPreview",
                    {"--output-dir", "out", "--yaw", "20", "a.png"},
                    Usage::Whole,
                    "--yaw and --pitch turn the preview; give --preview FILE.png too"},
        RefusalCase{"OutputDirWithAnEmptyName",
                    {"--output-dir", "out", "a.png", ""},
                    Usage::Whole,
                    "an INPUT's name is empty"},
        // The mesh command, with its own usage line
        RefusalCase{"MeshNoOutput", {"mesh", "map.png"}, Usage::Mesh, "mesh needs MAP and OUTPUT.obj"},
        RefusalCase{"MeshThreeNames",
                    {"mesh", "map.png", "s.obj", "t.obj"},
                    Usage::Mesh,
                    "mesh takes only MAP and OUTPUT.obj, not 't.obj'"},
        RefusalCase{"MeshOutputNotObj",
                    {"mesh", "map.png", "out/shape.stl"},
                    Usage::Mesh,
                    "the mesh is written as OBJ; its name must end in .obj, not 'shape.stl'"},
        RefusalCase{"MeshStitchUnknown",
                    {"mesh", "--stitch", "cone", "map.png", "s.obj"},
                    Usage::Mesh,
                    "--stitch must be plane, sphere, torus or cylinder, not 'cone'"},
        RefusalCase{"MeshStitchInCapitals",
                    {"mesh", "--stitch", "Sphere", "map.png", "s.obj"},
                    Usage::Mesh,
                    "--stitch must be plane, sphere, torus or cylinder, not 'Sphere'"},
        RefusalCase{"MeshLevelOutOfRange",
                    {"mesh", "--lod", "4", "map.png", "s.obj"},
                    Usage::Mesh,
                    "--lod must be 0, 1, 2 or 3, not '4'"},
        RefusalCase{"MeshUpInCapitals",
                    {"mesh", "--up", "Y", "map.png", "s.obj"},
                    Usage::Mesh,
                    "--up must be z or y, not 'Y'"},
        RefusalCase{"MeshUpTwice",
                    {"mesh", "--up", "y", "--up=z", "map.png", "s.obj"},
                    Usage::Mesh,
                    "--up is given twice"},
        RefusalCase{"MeshLevelTwice",
                    {"mesh", "--lod", "1", "--lod=2", "map.png", "s.obj"},
                    Usage::Mesh,
                    "--lod is given twice"},
        RefusalCase{"MeshValueMissing",
                    {"mesh", "map.png", "s.obj", "--stitch"},
                    Usage::Mesh,
                    "--stitch needs a value"},
        RefusalCase{"TextureOptionsAreNotMeshOptions",
                    {"mesh", "--size", "64", "map.png", "s.obj"},
                    Usage::Mesh,
                    "unknown option '--size'"},
        // The mesh to upload
        RefusalCase{"DaeNeedsTwoNames", {"dae", "photo.jpg"}, Usage::Dae, "dae needs PICTURE and NAME.dae"},
        RefusalCase{"DaeTakesOnlyTwoNames",
                    {"dae", "photo.jpg", "a.dae", "b.dae"},
                    Usage::Dae,
                    "dae takes only PICTURE and NAME.dae, not 'b.dae'"},
        RefusalCase{"DaeMeshNotDae",
                    {"dae", "photo.jpg", "relief.obj"},
                    Usage::Dae,
                    "the mesh is written as COLLADA; its name must end in .dae after a name, not 'relief.obj'"},
        RefusalCase{"DaeMeshWithoutAName",
                    {"dae", "photo.jpg", "out/.dae"},
                    Usage::Dae,
                    "the mesh is written as COLLADA; its name must end in .dae after a name, not '.dae'"},
        RefusalCase{"DaePictureNameEmpty", {"dae", "", "a.dae"}, Usage::Dae, "the PICTURE's name is empty"},
        RefusalCase{"DaeGridFraction",
                    {"dae", "--grid", "64.5", "p.png", "a.dae"},
                    Usage::Dae,
                    "--grid takes a whole number of points, not '64.5'"},
        RefusalCase{"DaeGridTooCoarse",
                    {"dae", "--grid=2", "p.png", "a.dae"},
                    Usage::Dae,
                    "the grid must have 3 to 4097 points on the long side, not 2"},
        RefusalCase{"DaeGridTooFine",
                    {"dae", "--grid", "4098", "p.png", "a.dae"},
                    Usage::Dae,
                    "the grid must have 3 to 4097 points on the long side, not 4098"},
        RefusalCase{"DaeTrianglesNegative",
                    {"dae", "--triangles", "-5", "p.png", "a.dae"},
                    Usage::Dae,
                    "--triangles takes a whole number of triangles, not '-5'"},
        RefusalCase{"DaeTrianglesTooFew",
                    {"dae", "--triangles", "3", "p.png", "a.dae"},
                    Usage::Dae,
                    "the high level must have 4 to 130000 triangles, not 3"},
        // A base's walls and bottom take triangles of their own.
        RefusalCase{"DaeTrianglesTooFewForABase",
                    {"dae", "--base", "0.01", "--triangles", "8", "p.png", "a.dae"},
                    Usage::Dae,
                    "the high level must have 14 to 130000 triangles, not 8"},
        RefusalCase{"DaeTrianglesOverAFace",
                    {"dae", "--triangles", "130001", "p.png", "a.dae"},
                    Usage::Dae,
                    "the high level must have 4 to 130000 triangles, not 130001"},
        RefusalCase{"DaeMaxErrorWord",
                    {"dae", "--max-error", "small", "p.png", "a.dae"},
                    Usage::Dae,
                    "--max-error takes a fraction of the depth, a number such as 0.002, not 'small'"},
        RefusalCase{"DaeMaxErrorAsAPercentage",
                    {"dae", "--max-error", "0.2%", "p.png", "a.dae"},
                    Usage::Dae,
                    "--max-error takes a fraction of the depth, a number such as 0.002, not '0.2%'"},
        RefusalCase{"DaeMaxErrorAboveOne",
                    {"dae", "--max-error", "1.5", "p.png", "a.dae"},
                    Usage::Dae,
                    "the largest error must be a fraction of the depth from 0 to 1, not 1.5"},
        RefusalCase{"DaeWidthNotANumber",
                    {"dae", "--width", "nan", "p.png", "a.dae"},
                    Usage::Dae,
                    "--width takes metres, a number such as 0.5, not 'nan'"},
        RefusalCase{"DaeWidthWithADecimalComma",
                    {"dae", "--width", "0,5", "p.png", "a.dae"},
                    Usage::Dae,
                    "--width takes metres, a number such as 0.5, not '0,5'"},
        RefusalCase{"DaeWidthZero",
                    {"dae", "--width", "0", "p.png", "a.dae"},
                    Usage::Dae,
                    "the width must be more than 0 and at most 64 metres, not 0"},
        RefusalCase{"DaeWidthOverTheWorldsLargest",
                    {"dae", "--width", "65", "p.png", "a.dae"},
                    Usage::Dae,
                    "the width must be more than 0 and at most 64 metres, not 65"},
        RefusalCase{"DaeWidthOverflowing",
                    {"dae", "--width", "1e999", "p.png", "a.dae"},
                    Usage::Dae,
                    "--width takes metres, a number such as 0.5, not '1e999'"},
        RefusalCase{"DaeDepthNegative",
                    {"dae", "--depth=-0.1", "p.png", "a.dae"},
                    Usage::Dae,
                    "the depth must be more than 0 and at most 64 metres, not -0.1"},
        RefusalCase{"DaeBaseNegative",
                    {"dae", "--base", "-1", "p.png", "a.dae"},
                    Usage::Dae,
                    "the base must be 0 to 64 metres, not -1"},
        RefusalCase{"DaeHeightFieldNotPgm",
                    {"dae", "--heightfield", "field.png", "p.png", "a.dae"},
                    Usage::Dae,
                    "the height field is written as PGM; its name must end in .pgm, not 'field.png'"},
        RefusalCase{"DaeGridTwice",
                    {"dae", "--grid", "65", "--grid=129", "p.png", "a.dae"},
                    Usage::Dae,
                    "--grid is given twice"},
        RefusalCase{"DaeJsonTakesNoValue",
                    {"dae", "--json=yes", "p.png", "a.dae"},
                    Usage::Dae,
                    "unexpected value after '--json'"},
        RefusalCase{"DaeValueMissing", {"dae", "p.png", "a.dae", "--depth"}, Usage::Dae, "--depth needs a value"},
        RefusalCase{"TextureOptionsAreNotDaeOptions",
                    {"dae", "--size", "64", "p.png", "a.dae"},
                    Usage::Dae,
                    "unknown option '--size'"}),
    test::CaseName);

// ---- batch output names ----------------------------------------------------

struct OutputNameCase {
    // Dir and Input are what the user typed, and Output is the complete path expected, compared as
    // text. No file is touched, so the rows may name folders that do not exist.
    const char *Name;
    const char *Dir;
    const char *Input;
    TextureFormat Format;
    const char *Output;
};

class CliBatchOutputName : public testing::TestWithParam<OutputNameCase> { };

TEST_P(CliBatchOutputName, IsThePicturesNameWithoutItsLastEnding)
{
    const OutputNameCase &c = GetParam();
    // The picture's folder is dropped, its last ending is replaced by the format's, and the result
    // is put into Dir: 'photos/2024/face.jpg' becomes 'face', then 'out/face.bmp'. Two pictures
    // from different folders can therefore get one path, which a batch has to refuse.
    EXPECT_EQ(BatchOutputPath(c.Dir, c.Input, c.Format).toStdString(), c.Output);
}

// A dot at the very start begins a name and not an ending, so '.hidden' stays whole and becomes
// '.hidden.bmp'. A folder that already ends in a slash gets no second one: 'out/' gives
// 'out/face.tga' and the root gives '/a.bmp'.
INSTANTIATE_TEST_SUITE_P(Names, CliBatchOutputName,
                         testing::Values(OutputNameCase{"FolderOfThePictureDropped", "out", "photos/2024/face.jpg",
                                                        TextureFormat::Bmp, "out/face.bmp"},
                                         OutputNameCase{"OnlyTheLastEndingGoes", "out", "face.v2.final.png",
                                                        TextureFormat::Png, "out/face.v2.final.png"},
                                         OutputNameCase{"NoEnding", "out/", "face", TextureFormat::Tga, "out/face.tga"},
                                         OutputNameCase{"NothingBeforeTheDot", "out", "pics/.hidden",
                                                        TextureFormat::Bmp, "out/.hidden.bmp"},
                                         OutputNameCase{"RootFolder", "/", "a.gif", TextureFormat::Bmp, "/a.bmp"}),
                         test::CaseName);

#ifdef Q_OS_WIN
// Names as a Windows builder types them, with backslashes.
INSTANTIATE_TEST_SUITE_P(WindowsNames, CliBatchOutputName,
                         testing::Values(OutputNameCase{"BackslashedPicture", "out", "photos\\2024\\face.jpg",
                                                        TextureFormat::Bmp, "out/face.bmp"},
                                         OutputNameCase{"FolderEndingInABackslash", "textures\\", "face.jpg",
                                                        TextureFormat::Bmp, "textures\\face.bmp"},
                                         OutputNameCase{"DriveRoot", "D:\\", "face.png", TextureFormat::Tga,
                                                        "D:\\face.tga"}),
                         test::CaseName);
#endif

// "*" and "?" in the pictures' names, matched as Windows matches them, in a
// folder of a.jpg, b.JPG, c.png, cc.png, [1].png, 1.png, d.jpg/ (a folder)
// and sub/e.jpg.
struct WildcardCase {
    // Names and Expanded are both written relative to the test's folder; the test puts the folder
    // in front of the first and takes it off the results before it compares them.
    const char *Name;
    QStringList Names; // relative to the folder
    QStringList Expanded;
};

class CliWildcards : public testing::TestWithParam<WildcardCase> {
protected:
    // Runs anew for each row, so no row sees files left by another.
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        const QDir dir(dir_.path());
        for (const char *name : {"a.jpg", "b.JPG", "c.png", "cc.png", "[1].png", "1.png", "sub/e.jpg"}) {
            // Makes sub/ for 'sub/e.jpg'. For the other names the path is the temporary folder
            // itself, and mkpath() succeeds on a folder that is already there.
            ASSERT_TRUE(dir.mkpath(QFileInfo(dir.filePath(name)).path()));
            QFile file(dir.filePath(name));
            // Opening for writing creates the file, and it is closed at the end of the round. The
            // files stay empty, since matching looks at names and not at content.
            ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name;
        }
        // A folder whose name fits '*.jpg', so that a match which forgot to leave folders out
        // would show in the first row.
        ASSERT_TRUE(dir.mkdir("d.jpg"));
    }

    // Removes the folder and what is in it when the test ends.
    QTemporaryDir dir_;
};

TEST_P(CliWildcards, StandForTheFilesTheyMatch)
{
    // Full paths keep the result from depending on the folder the tests are started in. The slash
    // belongs to the prefix, so that cutting it off leaves names such as 'a.jpg' or 'sub/e.jpg'.
    const QString folder = dir_.path() + QLatin1Char('/');
    QStringList names;
    for (const QString &name : GetParam().Names)
        names.append(folder + name);
    QStringList expanded = ExpandWildcards(names);
    for (QString &name : expanded) {
        // Checked before the cut: remove() takes away that many characters whatever they are, so a
        // result without the folder would otherwise turn into a puzzling name.
        EXPECT_TRUE(name.startsWith(folder)) << name.toStdString();
        name.remove(0, folder.size());
    }
    // The lists are compared in order, so the order of the matches is part of what is promised.
    EXPECT_EQ(expanded, GetParam().Expanded);
}

// Matches are sorted within one pattern, while the patterns keep their own order: 'c*' then
// 'a.jpg' gives c.png, cc.png, a.jpg. If brackets meant a set of letters, '[1]*' would find 1.png;
// it must find '[1].png' alone. A pattern that matches nothing is passed on as written, and so is
// a plain name, whether the file exists or not, so that a later step can name it as missing.
INSTANTIATE_TEST_SUITE_P(Patterns, CliWildcards,
                         testing::Values(WildcardCase{"StarIgnoresCaseAndFolders", {"*.jpg"}, {"a.jpg", "b.JPG"}},
                                         WildcardCase{"QuestionMarkIsOneLetter", {"?.png"}, {"1.png", "c.png"}},
                                         WildcardCase{"InOrderOfTheirNames",
                                                      {"*"},
                                                      {"1.png", "[1].png", "a.jpg", "b.JPG", "c.png", "cc.png"}},
                                         WildcardCase{"ABracketIsALetter", {"[1]*"}, {"[1].png"}},
                                         WildcardCase{"InAFolder", {"sub/*.jpg"}, {"sub/e.jpg"}},
                                         WildcardCase{"NoMatchStaysAsWritten", {"*.gif"}, {"*.gif"}},
                                         WildcardCase{"PlainNamesPass", {"c.png", "gone.png"}, {"c.png", "gone.png"}},
                                         WildcardCase{"EachNameInTurn", {"c*", "a.jpg"}, {"c.png", "cc.png", "a.jpg"}}),
                         test::CaseName);

#ifdef Q_OS_WIN
// Uses the fixture for its files alone. A TEST_F has no row, so GetParam() must not be called
// here.
TEST_F(CliWildcards, AFolderNamedWithABackslashKeepsIt)
{
    // The part before the last separator comes back exactly as typed, with its backslashes, and
    // just the '*' is replaced by the name found in sub.
    EXPECT_EQ(ExpandWildcards({dir_.path() + QStringLiteral("\\sub\\*")}),
              QStringList{dir_.path() + QStringLiteral("\\sub\\e.jpg")});
}
#endif

} // namespace
} // namespace veldrake::cli
