#pragma once
// What `veldrake-cli` is asked to do, read from its arguments before any
// picture is opened. QtCore and the files' formats only, so that every
// reading of a command line is tested without starting a process.

#include "files/texture_file.h"
#include "inworld/sculpt_mesh.h"
#include "model/arith16.h"
#include "preview/generation.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace veldrake::cli {

inline constexpr const char *kCommandName = "veldrake-cli";

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1; // a file could not be read or written
inline constexpr int kExitUsage = 2;   // the command line cannot be followed

// One picture in, its texture (and on request its preview) out.
struct ConvertOptions {
    GeneratePreset preset = kPreset64;
    bool invert = false;
    QString input;
    QString output;
    TextureFormat format = TextureFormat::Bmp;
    QString preview; // null: no preview
    std::optional<Int16> yaw;
    std::optional<Int16> pitch;
    QString obj; // null: no mesh
    int lod = kMaxLevelOfDetail;
};

// Many pictures in, each texture into one folder under the picture's name.
struct BatchOptions {
    GeneratePreset preset = kPreset64;
    bool invert = false;
    QString outputDir;
    TextureFormat format = TextureFormat::Bmp;
    QStringList inputs;
};

// `veldrake-cli mesh`: any sculpt map in, the mesh the world builds of it out.
struct MeshOptions {
    SculptOptions sculpt;
    QString map;
    QString output;
};

struct CliCommand {
    enum class Kind {
        Convert,     // `convert`
        Batch,       // `batch`
        Mesh,        // `mesh`
        ShowHelp,    // print `text` on standard output, end with kExitOk
        ShowVersion, // print `text` on standard output, end with kExitOk
        Refuse,      // print `text` on standard error, end with kExitUsage
    };
    Kind kind = Kind::Refuse;
    ConvertOptions convert;
    BatchOptions batch;
    MeshOptions mesh;
    QString text; // ends with a newline
};

// The --help text.
[[nodiscard]] QString HelpText();

// `arguments` begins with the program's path, as argv does. Options may
// stand anywhere among the file names, as "--name value" or "--name=value";
// "--" ends them, so that a file name may begin with a dash. A single dash
// word counts as one option ("-help"), never as a row of letters. Help and
// version win over every mistake in the rest of the line. "mesh" as the
// first word starts the mesh command, with options of its own (a picture
// named "mesh" is given as "./mesh" or after "--"). A refusal reads
// "veldrake-cli: REASON", the one-line usage and "Try 'veldrake-cli --help'
// for more information.", as GNU tools write it.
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
