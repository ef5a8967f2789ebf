// `veldrake [PICTURE]`, `--help` and `--version`: what the arguments ask
// for, before Qt has taken its own options out and after; the one front the
// window shares with the batch command; and the real program answering on a
// terminal that has no display.

#include "app/command_line.h"
#include "cli/cli_command_line.h"
#include "support/named_cases.h"
#include "veldrake_version.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <vector>

namespace veldrake::test {
namespace {

using test::PrintTo;

using Kind = StartRequest::Kind;

// What --version prints: the command and the project's version.
const std::string kVersionLine = std::string("veldrake ") + kVersion + "\n";

// Puts a path in front of the words, since ReadCommandLine takes the list in the shape of argv,
// with the program itself first. {"coin.jpg"} becomes two entries, and an empty list still holds
// the path.
QStringList WindowArguments(const std::vector<const char *> &words)
{
    QStringList arguments{QStringLiteral("/usr/bin/veldrake")};
    for (const char *word : words)
        arguments << QString::fromUtf8(word);
    return arguments;
}

// Builds the whole text of a refusal, both closing lines included, so that comparing with it also
// catches a missing newline or a stray extra word. It ends in a newline, which makes a split at
// newlines give four pieces, the last one empty.
std::string Refusal(const std::string &reason)
{
    return "veldrake: " + reason
        + "\nUsage: veldrake [options] [picture]\nTry 'veldrake --help' for more information.\n";
}

// One command line and the answer expected of it. Picture is compared for every kind of answer, so
// it is "" for help, version and refusals as well; Reason is read only when Kind is Refuse.
struct ArgumentsCase {
    const char *Name;
    std::vector<const char *> Arguments; // after the program's path
    // An empty optional, written {} in the table, runs the line through both readings and so
    // demands the same answer with Qt's options in place and without them.
    std::optional<QtOptions> Only;       // the one reading the case is for; none: both
    StartRequest::Kind Kind;
    const char *Picture;
    const char *Reason; // of a refusal
};

// Carries nothing but the parameter: reading a command line needs no window and no QApplication.
class ReadArguments : public ::testing::TestWithParam<ArgumentsCase> { };

// Each line is read as argv gives it before QApplication, with Qt's options
// still in, and as QApplication leaves it.
TEST_P(ReadArguments, TellWhatTheProgramIsAskedToDo)
{
    const ArgumentsCase &c = GetParam();
    for (const QtOptions qt : {QtOptions::StillIn, QtOptions::TakenOut}) {
        // A case tied to one reading skips the other. The stylesheet line tied to TakenOut, for
        // example, is not tried with StillIn, where the same two words would be set aside as Qt's.
        if (c.Only && *c.Only != qt)
            continue;
        // The same expectations run up to twice for one case, and without this note a failure
        // would not tell which reading produced it.
        SCOPED_TRACE(qt == QtOptions::StillIn ? "Qt's options still in" : "Qt's options taken out");
        const StartRequest request = ReadCommandLine(WindowArguments(c.Arguments), qt);

        // The text is printed with a mismatch because an unexpected refusal carries its reason
        // there. The check does not stop the test, so the picture and the text are still compared
        // afterwards.
        EXPECT_EQ(request.Asked, c.Kind) << request.Text.toStdString();
        EXPECT_EQ(request.Picture.toStdString(), c.Picture);
        // Branches on the expected kind, not on the one received, so a wrong answer is also
        // measured against the text it should have had.
        switch (c.Kind) {
        case Kind::OpenWindow:
            // A request to open the window has nothing to print; any text here would mean that a
            // complaint was made and then not acted on.
            EXPECT_TRUE(request.Text.isEmpty()) << request.Text.toStdString();
            break;
        case Kind::ShowHelp:
            // Only the usage line and the names of the options are fixed, which leaves the
            // descriptions in the help free to change without touching this test.
            EXPECT_TRUE(request.Text.startsWith("Usage: veldrake [options] [picture]\n")) << request.Text.toStdString();
            for (const char *piece : {"-h, --help", "-v, --version", "picture"})
                EXPECT_TRUE(request.Text.contains(QString::fromUtf8(piece))) << piece;
            break;
        case Kind::ShowVersion:
            EXPECT_EQ(request.Text.toStdString(), kVersionLine);
            break;
        case Kind::Refuse:
            // Compared in full, so the reason has to quote the offending word exactly as it was
            // typed, dashes included.
            EXPECT_EQ(request.Text.toStdString(), Refusal(c.Reason));
            break;
        }
    }
}

// Help is expected even after an unknown option and two pictures, so a mistake must not end the
// reading before the rest of the line has been searched. The help and version lines among Qt's
// options run through both readings: after TakenOut, -platform is just an unknown word, and the
// request still has to win over it. The word -stylesheet contains an h, which must not be picked
// out as -h.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, ReadArguments,
    ::testing::Values(
        ArgumentsCase{"Nothing", {}, {}, Kind::OpenWindow, "", ""},
        ArgumentsCase{"APicture", {"coin.jpg"}, {}, Kind::OpenWindow, "coin.jpg", ""},
        ArgumentsCase{"APictureWithSpaces", {"my coin.jpg"}, {}, Kind::OpenWindow, "my coin.jpg", ""},
        ArgumentsCase{"APictureThatLooksLikeAnOption", {"--", "-coin.jpg"}, {}, Kind::OpenWindow, "-coin.jpg", ""},
        ArgumentsCase{"Help", {"--help"}, {}, Kind::ShowHelp, "", ""},
        ArgumentsCase{"ShortHelp", {"-h"}, {}, Kind::ShowHelp, "", ""},
        ArgumentsCase{"SingleDashHelp", {"-help"}, {}, Kind::ShowHelp, "", ""},
        ArgumentsCase{"HelpWithAPicture", {"coin.jpg", "--help"}, {}, Kind::ShowHelp, "", ""},
        ArgumentsCase{"HelpWinsOverAMistake", {"--bogus", "a.png", "b.png", "--help"}, {}, Kind::ShowHelp, "", ""},
        ArgumentsCase{"HelpAmongQtsOptions",
                      {"-platform", "offscreen", "-stylesheet", "x.qss", "--help"},
                      {},
                      Kind::ShowHelp,
                      "",
                      ""},
        ArgumentsCase{"Version", {"--version"}, {}, Kind::ShowVersion, "", ""},
        ArgumentsCase{"ShortVersion", {"-v"}, {}, Kind::ShowVersion, "", ""},
        ArgumentsCase{"VersionAmongQtsOptions", {"-platform", "xcb", "-v"}, {}, Kind::ShowVersion, "", ""},
        ArgumentsCase{"UnknownOption", {"--bogus", "coin.jpg"}, {}, Kind::Refuse, "", "unknown option '--bogus'"},
        ArgumentsCase{"UnknownSingleDashWord", {"-bogus"}, {}, Kind::Refuse, "", "unknown option '-bogus'"},
        ArgumentsCase{
            "TwoPictures", {"a.png", "b.png"}, {}, Kind::Refuse, "", "one picture at a time, but 2 were given"},
        ArgumentsCase{"AnEmptyName", {""}, {}, Kind::Refuse, "", "the picture's name is empty"},
        // Before QApplication: Qt's options, of any platform, with their
        // values, wherever they stand, in Qt's spellings.
        ArgumentsCase{"QtsOptionsAreSetAside",
                      {"-stylesheet", "x.qss", "--platform", "xcb", "-reverse", "coin.jpg", "-style=Fusion"},
                      QtOptions::StillIn,
                      Kind::OpenWindow,
                      "coin.jpg",
                      ""},
        ArgumentsCase{"QtsX11OptionsAreSetAside",
                      {"-display", ":1", "-title", "My coin", "-geometry", "+0+0", "-nograb"},
                      QtOptions::StillIn,
                      Kind::OpenWindow,
                      "",
                      ""},
        ArgumentsCase{"QtsOptionsDoNotHideAMistake",
                      {"-platform", "xcb", "--bogus", "-style", "Fusion"},
                      QtOptions::StillIn,
                      Kind::Refuse,
                      "",
                      "unknown option '--bogus'"},
        ArgumentsCase{"QtsOptionsDoNotHideASecondPicture",
                      {"a.png", "-session", "s1", "b.png"},
                      QtOptions::StillIn,
                      Kind::Refuse,
                      "",
                      "one picture at a time, but 2 were given"},
        // After QApplication, every word left is the window's own: an option
        // of Qt's this platform does not take is refused there.
        ArgumentsCase{"QtsStylesheetOptionIsNotAskingForHelp",
                      {"-stylesheet", "x.qss"},
                      QtOptions::TakenOut,
                      Kind::Refuse,
                      "",
                      "unknown option '-stylesheet'"}),
    test::CaseName);

// ---- one front for both programs ----------------------------------------------

// What each program answers by itself, help, version or a refusal, in the
// same words but for its name and its usage line.
struct FrontCase {
    const char *Name;
    std::vector<const char *> Arguments;
    StartRequest::Kind Kind; // ShowHelp, ShowVersion or Refuse
    // Given without a program name, because both programs must state the same reason, each behind
    // its own name.
    const char *Reason;      // of a refusal
};

// Another empty fixture; both command line readers are called directly, and no program is started.
class BothPrograms : public ::testing::TestWithParam<FrontCase> { };

// Feeds the same words to the window's reader and to the batch reader, then compares the two
// answers line by line. What may differ is the program's name and the usage line; a reason worded
// differently in one of them fails here.
TEST_P(BothPrograms, AnswerAlike)
{
    const FrontCase &c = GetParam();
    // The batch reader also gets the program first in its list, here as a bare name instead of a
    // path.
    QStringList cliArguments{QStringLiteral("veldrake-cli")};
    for (const char *word : c.Arguments)
        cliArguments << QString::fromUtf8(word);
    // StillIn is the reading done before QApplication exists, which is when the window's program
    // can answer without a display.
    const StartRequest window = ReadCommandLine(WindowArguments(c.Arguments), QtOptions::StillIn);
    const cli::CliCommand batch = cli::ReadCliCommandLine(cliArguments);

    // Splitting keeps empty pieces, so text that ends in a newline yields one empty string after
    // its last line. A refusal of three lines therefore gives four entries.
    const auto lines = [](const QString &text) {
        std::vector<std::string> split;
        for (const QString &line : text.split('\n'))
            split.push_back(line.toStdString());
        return split;
    };
    const std::vector<std::string> windowLines = lines(window.Text);
    const std::vector<std::string> batchLines = lines(batch.Text);
    // Stops on a wrong kind, since the texts compared below would then belong to different
    // answers.
    ASSERT_EQ(window.Asked, c.Kind) << window.Text.toStdString();
    switch (c.Kind) {
    case Kind::ShowHelp:
        // The batch command has a Kind enumeration of its own, so each branch names the matching
        // value instead of comparing with c.Kind.
        ASSERT_EQ(batch.Asked, cli::CliCommand::Kind::ShowHelp) << batch.Text.toStdString();
        // Searching backwards from position 0 can match only at the very start, which makes this a
        // test for a prefix. The blank after veldrake matters: without it a line beginning "Usage:
        // veldrake-cli" would pass as the window's.
        EXPECT_EQ(windowLines.front().rfind("Usage: veldrake ", 0), 0u) << window.Text.toStdString();
        EXPECT_EQ(batchLines.front().rfind("Usage: veldrake-cli ", 0), 0u) << batch.Text.toStdString();
        for (const QString &text : {window.Text, batch.Text}) {
            EXPECT_TRUE(text.contains("-h, --help")) << text.toStdString();
            EXPECT_TRUE(text.contains("-v, --version")) << text.toStdString();
        }
        break;
    case Kind::ShowVersion:
        ASSERT_EQ(batch.Asked, cli::CliCommand::Kind::ShowVersion) << batch.Text.toStdString();
        EXPECT_EQ(window.Text.toStdString(), kVersionLine);
        EXPECT_EQ(batch.Text.toStdString(), std::string("veldrake-cli ") + kVersion + "\n");
        break;
    default:
        // Reached for Refuse, the one kind of the table without a branch of its own.
        ASSERT_EQ(batch.Asked, cli::CliCommand::Kind::Refuse) << batch.Text.toStdString();
        // The sizes are asserted before the lines are indexed, because reading past the end of a
        // vector is undefined. Four stands for three lines and the empty piece after the last
        // newline.
        ASSERT_EQ(windowLines.size(), 4u) << window.Text.toStdString();
        ASSERT_EQ(batchLines.size(), 4u) << batch.Text.toStdString();
        EXPECT_EQ(windowLines[0], std::string("veldrake: ") + c.Reason);
        EXPECT_EQ(batchLines[0], std::string("veldrake-cli: ") + c.Reason);
        EXPECT_EQ(windowLines[1], "Usage: veldrake [options] [picture]");
        // Only the beginning is compared, so the batch usage line may go on after OUTPUT.
        EXPECT_EQ(batchLines[1].rfind("Usage: veldrake-cli [options] INPUT OUTPUT", 0), 0u) << batchLines[1];
        EXPECT_EQ(windowLines[2], "Try 'veldrake --help' for more information.");
        EXPECT_EQ(batchLines[2], "Try 'veldrake-cli --help' for more information.");
        break;
    }
}

// Help wins over version even when -v comes first, and either of them wins over a mistake on the
// same line. A single dash introduces one whole word: -help is help, but -hv is neither help nor
// version and is refused as it stands. A refused option is quoted together with its value, as in
// '--bogus=1'.
INSTANTIATE_TEST_SUITE_P(
    Lines, BothPrograms,
    ::testing::Values(FrontCase{"ShortHelp", {"-h"}, Kind::ShowHelp, ""},
                      FrontCase{"LongHelp", {"--help"}, Kind::ShowHelp, ""},
                      FrontCase{"SingleDashHelp", {"-help"}, Kind::ShowHelp, ""},
                      FrontCase{"HelpAfterAMistake", {"--bogus", "-h"}, Kind::ShowHelp, ""},
                      FrontCase{"ShortVersion", {"-v"}, Kind::ShowVersion, ""},
                      FrontCase{"LongVersion", {"--version"}, Kind::ShowVersion, ""},
                      FrontCase{"SingleDashVersion", {"-version"}, Kind::ShowVersion, ""},
                      FrontCase{"VersionBeforeAMistake", {"-v", "--bogus=1"}, Kind::ShowVersion, ""},
                      FrontCase{"HelpWinsOverVersion", {"-v", "-h"}, Kind::ShowHelp, ""},
                      FrontCase{"UnknownOption", {"--bogus"}, Kind::Refuse, "unknown option '--bogus'"},
                      FrontCase{"UnknownOptionWithAValue", {"--bogus=1"}, Kind::Refuse, "unknown option '--bogus=1'"},
                      FrontCase{"UnknownLetter", {"-x"}, Kind::Refuse, "unknown option '-x'"},
                      FrontCase{"ARowOfLettersIsOneWord", {"-hv"}, Kind::Refuse, "unknown option '-hv'"},
                      FrontCase{"VersionWinsOverAValueGivenToIt", {"--version=2"}, Kind::ShowVersion, ""}),
    test::CaseName);

// --- The real program, with no display to reach --------------------------------

struct ProgramRun {
    int exitCode = -1;
    // Also true for a program killed after the time limit, so it means something only once
    // finished has been checked.
    bool crashed = false;
    // False when the time ran out and also when the program could not be started, which is why the
    // tests assert it before looking at anything else.
    bool finished = false;
    // The two streams are kept apart because the tests demand that an answer goes to one of them
    // and leaves the other empty.
    QByteArray out;
    QByteArray err;
};

// Which window system Qt is told of: none (as a builder's terminal with no
// display gives it, Qt trying its default), or X.
enum class Platform { Default, X };

// Runs the window's program where no X or Wayland display can be reached,
// so that a QApplication would end it at once.
ProgramRun RunWithoutDisplay(const QStringList &arguments, Platform platform = Platform::X)
{
    QProcess process;
    // Starts from the environment of the test run, so that library paths and the like survive, and
    // changes only what could lead Qt to a display.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // The variable is replaced or removed in either case. A value inherited from the test run,
    // such as offscreen, would let the window open with no display at all and spoil the
    // comparison.
    if (platform == Platform::X)
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    else
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(VELDRAKE_WINDOW_PROGRAM), arguments);
    ProgramRun run;
    // Waits up to 20 seconds. A program that has opened its window sits in its event loop and does
    // not end by itself, so it shows up as not finished.
    run.finished = process.waitForFinished(20000);
    if (!run.finished) {
        process.kill();
        // Killing only requests the end; the second wait lets the process go, so that its status
        // and last output are there to be read.
        process.waitForFinished();
    }
    run.exitCode = process.exitCode();
    // An exit code has meaning only after a normal exit, so the manner of ending is recorded
    // beside it.
    run.crashed = process.exitStatus() == QProcess::CrashExit;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
#ifdef Q_OS_WIN
    // Windows' C library ends each line of a text stream with CR LF.
    run.out.replace("\r\n", "\n");
    // The refusal is compared as a whole with text whose lines end in LF, so this stream needs the
    // same treatment.
    run.err.replace("\r\n", "\n");
#endif
    return run;
}

// Asked-for help is a success: status 0, text on standard output, and not even a warning from Qt
// on standard error.
TEST(WithoutADisplay, HelpAnswersOnTheTerminal)
{
    const ProgramRun run = RunWithoutDisplay({QStringLiteral("--help")});
    ASSERT_TRUE(run.finished);
    EXPECT_FALSE(run.crashed) << run.err.toStdString();
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.startsWith("Usage: veldrake [options] [picture]\n")) << run.out.toStdString();
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
}

// In the second line Qt's own option comes first and names the platform that cannot start here. An
// answer with status 0 shows that the version is printed before a QApplication acts on that
// option.
TEST(WithoutADisplay, VersionAnswersOnTheTerminalAmongQtsOptions)
{
    for (const QStringList &arguments :
         {QStringList{QStringLiteral("--version")},
          QStringList{QStringLiteral("-platform"), QStringLiteral("xcb"), QStringLiteral("-v")}}) {
        const ProgramRun run = RunWithoutDisplay(arguments);
        ASSERT_TRUE(run.finished);
        EXPECT_FALSE(run.crashed) << run.err.toStdString();
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_EQ(run.out, QByteArray::fromStdString(kVersionLine));
    }
}

// A line that cannot be followed is refused before the display is looked
// for: the refusal alone on standard error, no word of Qt's, status 2.
TEST(WithoutADisplay, ARefusalAnswersOnTheTerminal)
{
    for (const Platform platform : {Platform::Default, Platform::X}) {
        // -style and Fusion form a pair that belongs to Qt, so the refusal must pass over them and
        // name --bogus.
        const ProgramRun run = RunWithoutDisplay({QStringLiteral("-style"), QStringLiteral("Fusion"),
                                                  QStringLiteral("--bogus")},
                                                 platform);
        ASSERT_TRUE(run.finished);
        EXPECT_FALSE(run.crashed) << run.err.toStdString();
        EXPECT_EQ(run.exitCode, 2) << run.err.toStdString();
        // An exact comparison of the whole stream: one line from Qt about a display it could not
        // open would fail it.
        EXPECT_EQ(run.err.toStdString(), Refusal("unknown option '--bogus'"));
        EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    }
}

// The control for the tests before it: with no arguments the program has to go on to its window,
// and must fail for lack of a display.
TEST(WithoutADisplay, TheWindowItselfCannotOpenThere)
{
#ifdef Q_OS_WIN
    // The skip returns from the test at once, so the runs below do not take place on this system.
    GTEST_SKIP() << "needs an X display to keep away from; on Windows a window program whose platform is "
                    "missing shows a message box and waits";
#endif
    // The tests above would prove nothing if a display could be reached.
    for (const Platform platform : {Platform::Default, Platform::X}) {
        const ProgramRun run = RunWithoutDisplay({}, platform);
        ASSERT_TRUE(run.finished) << "a window opened: a display was reachable";
        // Qt may abort the process or it may end with an error status, depending on the platform,
        // so either counts as failing to open.
        EXPECT_TRUE(run.crashed || run.exitCode != 0);
        EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    }
}

} // namespace
} // namespace veldrake::test
