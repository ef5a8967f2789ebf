#pragma once
// What `veldrake-cli` is asked to do, read from its arguments before any
// picture is opened, through the front it shares with the window. QtCore and
// the files' formats only, so that every reading of a command line is tested
// without starting a process.

#include "cli/command_front.h"
#include "files/texture_file.h"
#include "inworld/obj_text.h"
#include "inworld/sculpt_mesh.h"
#include "model/arith16.h"
#include "preview/generation.h"
#include "upload/upload_package.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace veldrake::cli {

inline constexpr const char *kCommandName = "veldrake-cli";

// One picture in, its texture (and on request its preview) out.
struct ConvertOptions {
    GeneratePreset Preset = kPreset64;
    bool Invert = false;
    QString Input;
    QString Output;
    TextureFormat Format = TextureFormat::Bmp;
    QString Preview; // null: no preview
    std::optional<Int16> Yaw;
    std::optional<Int16> Pitch;
    QString Obj; // null: no mesh
    int Lod = kMaxLevelOfDetail;
    UpAxis Up = UpAxis::Z; // of the mesh
};

// Many pictures in, each texture into one folder under the picture's name.
struct BatchOptions {
    GeneratePreset Preset = kPreset64;
    bool Invert = false;
    QString OutputDir;
    TextureFormat Format = TextureFormat::Bmp;
    QStringList Inputs;
};

// `veldrake-cli mesh`: any sculpt map in, the mesh the world builds of it out.
struct MeshOptions {
    SculptOptions Sculpt;
    QString Map;
    QString Output;
    UpAxis Up = UpAxis::Z;
};

// `veldrake-cli dae`: a picture in, the mesh to upload out: four levels, the
// physics shape and the face texture, named after `Output`.
struct DaeOptions {
    UploadOptions Upload; // Created left invalid: the documents take the time they are made
    QString Picture;
    QString Output; // NAME.dae
    bool Json = false;
};

struct CliCommand {
    enum class Kind {
        Convert,     // `convert`
        Batch,       // `batch`
        Mesh,        // `mesh`
        Dae,         // `dae`
        ShowHelp,    // print `Text` on standard output, end with kExitOk
        ShowVersion, // print `Text` on standard output, end with kExitOk
        Refuse,      // print `Text` on standard error, end with kExitUsage
    };
    Kind Asked = Kind::Refuse;
    ConvertOptions Convert;
    BatchOptions Batch;
    MeshOptions Mesh;
    DaeOptions Dae;
    QString Text; // ends with a newline
};

// The --help text.
[[nodiscard]] QString HelpText();

// The one-line usages a refusal repeats: of the whole command, of
// `veldrake-cli mesh` and of `veldrake-cli dae`.
[[nodiscard]] QString UsageLine();
[[nodiscard]] QString MeshUsageLine();
[[nodiscard]] QString DaeUsageLine();

// `arguments` begins with the program's path, as argv does, and is read as
// the front reads every command line (CommandFront): options anywhere among
// the file names, "--" ending them, -h/--help and -v/--version winning over
// every mistake. "mesh" or "dae" as the first word starts that command, with
// options of its own (a picture named "mesh" is given as "./mesh" or after
// "--"). A refusal is the front's three lines, with the usage line of the
// command refused.
[[nodiscard]] CliCommand ReadCliCommandLine(const QStringList &arguments);

// The DIR/<name>.<ending> a batch writes the texture of `input` to: the
// picture's file name without its last ending ("a/b/photo.v2.jpg" gives
// "photo.v2"), or the whole file name where nothing stands before the dot.
[[nodiscard]] QString BatchOutputPath(const QString &outputDir, const QString &input, TextureFormat format);

// The pictures a batch names, with "*" and "?" read as Windows reads them:
// there the shell hands "photos\*.jpg" to the program as it stands, and the
// program finds the files. A name whose last part holds either stands for
// the files of its folder that match, ignoring case, in the order of their
// names, the folder written as given ("photos\a.jpg", "photos\B.JPG"); one
// that matches nothing stays as it is, to be named as a picture that
// cannot be read. Folders never match; other names pass unchanged.
[[nodiscard]] QStringList ExpandWildcards(const QStringList &names);

} // namespace veldrake::cli
