#pragma once
// The one front both programs show on a terminal, the window's `veldrake`
// and the batch command `veldrake-cli`: a command line is read the same way,
// -h/--help and -v/--version answer the same way and win over every mistake
// in the rest of the line, and a line that cannot be followed is refused in
// the same three lines with the same status. No widget and no display, so
// that the window answers before it looks for one, and every reading is
// tested without starting a process.

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace veldrake {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1; // a file could not be read or written
inline constexpr int kExitUsage = 2;   // the command line cannot be followed

// A command line that cannot be followed. `Reason` is in the command's own
// words, lower case and without a full stop ("--size is given twice").
struct UsageError {
    QString Reason;
};

// A refusal as GNU tools write it, each line ending with a line break:
//   NAME: REASON
//   the program's one-line usage
//   Try 'NAME --help' for more information.
[[nodiscard]] QString RefusalText(const QString &name, const QString &reason, const QString &usageLine);

// What -v/--version prints: "NAME VERSION" and a line break, with the
// project's full version.
[[nodiscard]] QString VersionText(const QString &name);

// Help or version: `text` on standard output, then kExitOk.
[[nodiscard]] int ShowOnTheTerminal(const QString &text);

// A refusal: `text` on standard error, then kExitUsage.
[[nodiscard]] int RefuseOnTheTerminal(const QString &text);

// One command line read the one way of both programs. Options may stand
// anywhere among the names, as "--name value" or "--name=value"; "--" ends
// them, so that a name may begin with a dash; a single dash word counts as
// one option ("-help"), never as a row of letters. -h/--help and
// -v/--version are known beside the program's own options.
class CommandFront {
public:
    // `options` are the program's own.
    explicit CommandFront(const QList<QCommandLineOption> &options);
    CommandFront(const CommandFront &) = delete;
    CommandFront &operator=(const CommandFront &) = delete;

    // For a program whose help the parser writes: its description and the
    // names it takes.
    [[nodiscard]] QCommandLineParser &Parser() { return parser_; }

    // `arguments` begin with the program's path, or with the word of a
    // command within the program ("mesh"), which is skipped.
    void Read(const QStringList &arguments);

    [[nodiscard]] bool HelpAsked() const;
    [[nodiscard]] bool VersionAsked() const;

    // Throws UsageError when the parser could not read the line: an unknown
    // option named as the builder typed it, a value missing after the last
    // word, or a value given to an option that takes none.
    void RefuseWhatWasNotUnderstood() const;

    [[nodiscard]] bool IsSet(const QCommandLineOption &option) const;

    // The one value of an option that takes one, or nothing when it is not
    // given; throws UsageError when it is given twice.
    [[nodiscard]] std::optional<QString> OneValue(const QCommandLineOption &option) const;

    // The names that are no option, in their order.
    [[nodiscard]] QStringList Names() const;

private:
    QCommandLineParser parser_;
    QCommandLineOption help_;
    QCommandLineOption version_;
    QList<QCommandLineOption> valued_; // the options that take a value
    QStringList words_;                // the arguments after the first
    bool understood_ = false;
};

} // namespace veldrake
