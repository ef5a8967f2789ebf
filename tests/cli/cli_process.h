#pragma once
// The batch command run as the builder runs it: a fresh process in a
// folder, judged by its exit code, its words and the files it leaves
// (EntriesOf, FolderSnapshot).

#include "support/folder_state.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QString>
#include <QStringList>

#include <functional>
#include <ostream>

#ifndef VELDRAKE_CLI_PATH
#error "VELDRAKE_CLI_PATH must name the built veldrake-cli"
#endif

namespace veldrake::test {

struct CliRun {
    int exitCode = -1;
    bool crashed = false;
    QString out;
    QString err;
};

inline std::ostream &operator<<(std::ostream &os, const CliRun &run)
{
    return os << "exit " << run.exitCode << (run.crashed ? " (crashed)" : "") << ", stdout \"" << run.out.toStdString()
              << "\", stderr \"" << run.err.toStdString() << "\"";
}

// `inChild` runs in the child before the command starts (a limit on file
// sizes, a terminal for standard error).
inline CliRun RunCli(const QString &folder, const QStringList &args, const std::function<void()> &inChild = {})
{
    QProcess process;
    process.setWorkingDirectory(folder);
    if (inChild) {
#ifdef Q_OS_UNIX
        process.setChildProcessModifier(inChild);
#else
        ADD_FAILURE() << "nothing runs in a child before it starts on this system";
#endif
    }
    process.start(QStringLiteral(VELDRAKE_CLI_PATH), args);
    CliRun run;
    if (!process.waitForStarted(10000) || !process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        run.crashed = true;
        return run;
    }
    run.crashed = process.exitStatus() != QProcess::NormalExit;
    run.exitCode = process.exitCode();
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
#ifdef Q_OS_WIN
    // Windows' C library ends each line of a text stream with CR LF, as a
    // builder's console expects; the words are what the tests compare.
    run.out.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    run.err.replace(QLatin1String("\r\n"), QLatin1String("\n"));
#endif
    return run;
}

} // namespace veldrake::test
