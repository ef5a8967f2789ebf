#pragma once
// What `veldrake [PICTURE]` is asked to do, read through the front it shares
// with the batch command (cli/command_front.h). Read before any QApplication
// exists, so that help, version and a line that cannot be followed are
// answered on a terminal that has no display: QtCore only.

#include <QString>
#include <QStringList>

namespace veldrake {

// The command's name as the terminal shows it; --version adds the project's
// full version (kVersion), while the window's title keeps the short one.
inline constexpr const char *kCommandName = "veldrake";

struct StartRequest {
    enum class Kind {
        OpenWindow,  // with `Picture`, or with the sample when it is empty
        ShowHelp,    // print `Text` on standard output, end with kExitOk
        ShowVersion, // print `Text` on standard output, end with kExitOk
        Refuse,      // print `Text` on standard error, end with kExitUsage
    };
    Kind Asked = Kind::OpenWindow;
    QString Picture;
    QString Text; // ends with a newline
};

// Whether the arguments still hold Qt's own options ("-platform", "-style",
// "-display", ...), as argv does before QApplication takes them out.
enum class QtOptions {
    StillIn,  // set aside, with their values, wherever they stand
    TakenOut, // every word left is the window's own
};

// `arguments` begins with the program's path, as argv does. Options are
// -h/--help and -v/--version, read as the front reads them: a single dash
// word counts as one option ("-help"), never as a row of letters, so that
// Qt's own "-stylesheet" is not taken for -h; help and version win over
// every mistake in the rest of the line; "--" ends the options. A refusal
// is the front's three lines.
[[nodiscard]] StartRequest ReadCommandLine(const QStringList &arguments, QtOptions qt);

} // namespace veldrake
