#pragma once
// What `veldrake [PICTURE]` is asked to do. Read before any QApplication
// exists, so that --help and --version answer on a terminal that has no
// display: QtCore only.

#include <QString>
#include <QStringList>

namespace veldrake {

// The command's name as the terminal shows it; --version adds the project's
// full version (kVersion), while the window's title keeps the short one.
inline constexpr const char *kCommandName = "veldrake";

// Exit status of a command line that cannot be followed.
inline constexpr int kUsageExitStatus = 2;

struct StartRequest {
    enum class Kind {
        OpenWindow,  // with `picture`, or with the sample when it is empty
        ShowHelp,    // print `text` on standard output, end with 0
        ShowVersion, // print `text` on standard output, end with 0
        Refuse,      // print `text` on standard error, end with kUsageExitStatus
    };
    Kind kind = Kind::OpenWindow;
    QString picture;
    QString text; // ends with a newline
};

// `arguments` begins with the program's path, as argv does. Options are
// -h/--help and -v/--version; a single dash word counts as one option
// ("-help"), never as a row of letters, so that Qt's own "-stylesheet" is
// not taken for -h. Help and version win over every mistake in the rest of
// the line; "--" ends the options.
[[nodiscard]] StartRequest ReadCommandLine(const QStringList &arguments);

} // namespace veldrake
