// `veldrake [PICTURE]`, `--help` and `--version`: what the arguments ask
// for, and the real program answering on a terminal that has no display.

#include "app/command_line.h"
#include "veldrake_version.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace veldrake::test {
namespace {

using Kind = StartRequest::Kind;

// What --version prints: the command and the project's version.
const std::string kVersionLine = std::string("veldrake ") + kVersion + "\n";

struct ArgumentsCase {
    const char *name;
    std::vector<const char *> arguments; // after the program's path
    Kind kind;
    const char *picture;
    std::vector<const char *> textHas; // pieces the printed text must contain
};

void PrintTo(const ArgumentsCase &c, std::ostream *os)
{
    *os << c.name;
}

class ReadArguments : public ::testing::TestWithParam<ArgumentsCase> { };

TEST_P(ReadArguments, TellWhatTheProgramIsAskedToDo)
{
    const ArgumentsCase &c = GetParam();
    QStringList arguments{QStringLiteral("/usr/bin/veldrake")};
    for (const char *a : c.arguments)
        arguments << QString::fromUtf8(a);

    const StartRequest request = ReadCommandLine(arguments);

    EXPECT_EQ(request.kind, c.kind);
    EXPECT_EQ(request.picture, QString::fromUtf8(c.picture));
    for (const char *piece : c.textHas)
        EXPECT_TRUE(request.text.contains(QString::fromUtf8(piece)))
            << "expected the text to contain \"" << piece << "\" but got:\n"
            << request.text.toStdString();
    if (c.kind == Kind::OpenWindow)
        EXPECT_TRUE(request.text.isEmpty()) << request.text.toStdString();
    else
        EXPECT_TRUE(request.text.endsWith(QLatin1Char('\n'))) << request.text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    CommandLines, ReadArguments,
    ::testing::Values(
        ArgumentsCase{"Nothing", {}, Kind::OpenWindow, "", {}},
        ArgumentsCase{"APicture", {"coin.jpg"}, Kind::OpenWindow, "coin.jpg", {}},
        ArgumentsCase{"APictureWithSpaces", {"my coin.jpg"}, Kind::OpenWindow, "my coin.jpg", {}},
        ArgumentsCase{"APictureThatLooksLikeAnOption", {"--", "-coin.jpg"}, Kind::OpenWindow, "-coin.jpg", {}},
        ArgumentsCase{"Help",
                      {"--help"},
                      Kind::ShowHelp,
                      "",
                      {"Usage: veldrake [options] [picture]\n", "--help", "--version", "picture"}},
        ArgumentsCase{"ShortHelp", {"-h"}, Kind::ShowHelp, "", {"Usage: veldrake"}},
        ArgumentsCase{"HelpWithAPicture", {"coin.jpg", "--help"}, Kind::ShowHelp, "", {"Usage: veldrake"}},
        ArgumentsCase{
            "HelpWinsOverAMistake", {"--bogus", "a.png", "b.png", "--help"}, Kind::ShowHelp, "", {"Usage: veldrake"}},
        // Qt's own options are still in argv before QApplication takes them.
        ArgumentsCase{"HelpAmongQtsOptions",
                      {"-platform", "offscreen", "-stylesheet", "x.qss", "--help"},
                      Kind::ShowHelp,
                      "",
                      {"Usage: veldrake"}},
        ArgumentsCase{
            "QtsStylesheetOptionIsNotAskingForHelp", {"-stylesheet", "x.qss"}, Kind::Refuse, "", {"stylesheet"}},
        ArgumentsCase{"Version", {"--version"}, Kind::ShowVersion, "", {kVersionLine.c_str()}},
        ArgumentsCase{"ShortVersion", {"-v"}, Kind::ShowVersion, "", {kVersionLine.c_str()}},
        ArgumentsCase{"UnknownOption", {"--bogus", "coin.jpg"}, Kind::Refuse, "", {"veldrake: ", "bogus", "--help"}},
        ArgumentsCase{"TwoPictures", {"a.png", "b.png"}, Kind::Refuse, "", {"one picture", "2"}},
        ArgumentsCase{"AnEmptyName", {""}, Kind::Refuse, "", {"empty"}}),
    [](const ::testing::TestParamInfo<ArgumentsCase> &info) { return std::string(info.param.name); });

// --- The real program, with no display to reach --------------------------------

struct ProgramRun {
    int exitCode = -1;
    bool crashed = false;
    bool finished = false;
    QByteArray out;
    QByteArray err;
};

// Runs the window's program where no X or Wayland display can be reached
// and Qt is told to use X, so that a QApplication would end it at once.
ProgramRun RunWithoutDisplay(const QStringList &arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(VELDRAKE_WINDOW_PROGRAM), arguments);
    ProgramRun run;
    run.finished = process.waitForFinished(20000);
    if (!run.finished) {
        process.kill();
        process.waitForFinished();
    }
    run.exitCode = process.exitCode();
    run.crashed = process.exitStatus() == QProcess::CrashExit;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
#ifdef Q_OS_WIN
    // Windows' C library ends each line of a text stream with CR LF.
    run.out.replace("\r\n", "\n");
    run.err.replace("\r\n", "\n");
#endif
    return run;
}

TEST(WithoutADisplay, HelpAnswersOnTheTerminal)
{
    const ProgramRun run = RunWithoutDisplay({QStringLiteral("--help")});
    ASSERT_TRUE(run.finished);
    EXPECT_FALSE(run.crashed) << run.err.toStdString();
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.startsWith("Usage: veldrake [options] [picture]\n")) << run.out.toStdString();
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
}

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

TEST(WithoutADisplay, TheWindowItselfCannotOpenThere)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "needs an X display to keep away from; on Windows a window program whose platform is "
                    "missing shows a message box and waits";
#endif
    // The two tests above would prove nothing if a display could be reached.
    const ProgramRun run = RunWithoutDisplay({});
    ASSERT_TRUE(run.finished) << "a window opened: a display was reachable";
    EXPECT_TRUE(run.crashed || run.exitCode != 0);
    EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
}

} // namespace
} // namespace veldrake::test
