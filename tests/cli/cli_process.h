#pragma once
// The batch command run as the builder runs it: a fresh process in a
// folder, judged by its exit code, its words and the files it leaves
// (EntriesOf, FolderSnapshot).

#include "support/folder_state.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <functional>
#include <ostream>

#if defined(__linux__) && __has_include(<sched.h>)
#include <sched.h>
#define VELDRAKE_TEST_ONE_CORE 1
#endif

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
namespace detail {

inline void RunInChild(QProcess &process, const std::function<void()> &inChild)
{
    if (!inChild)
        return;
#ifdef Q_OS_UNIX
    process.setChildProcessModifier(inChild);
#else
    (void)process;
    ADD_FAILURE() << "nothing runs in a child before it starts on this system";
#endif
}

// What the command said, once it has ended.
inline void ReadWords(QProcess &process, CliRun &run)
{
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
#ifdef Q_OS_WIN
    // Windows' C library ends each line of a text stream with CR LF, as a
    // builder's console expects; the words are what the tests compare.
    run.out.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    run.err.replace(QLatin1String("\r\n"), QLatin1String("\n"));
#endif
}

} // namespace detail

inline CliRun RunCli(const QString &folder, const QStringList &args, const std::function<void()> &inChild = {})
{
    QProcess process;
    process.setWorkingDirectory(folder);
    detail::RunInChild(process, inChild);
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
    detail::ReadWords(process, run);
    return run;
}

// The command started and left running, for a test that acts while it
// works: a signal, its folder taken away, its disk made read-only.
class RunningCli {
public:
    RunningCli(const QString &folder, const QStringList &args, const std::function<void()> &inChild = {})
    {
        process_.setWorkingDirectory(folder);
        detail::RunInChild(process_, inChild);
        process_.start(QStringLiteral(VELDRAKE_CLI_PATH), args);
        started_ = process_.waitForStarted(10000);
    }
    RunningCli(const RunningCli &) = delete;
    RunningCli &operator=(const RunningCli &) = delete;
    ~RunningCli()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished();
        }
    }

    [[nodiscard]] bool Started() const { return started_; }
    [[nodiscard]] qint64 Pid() const { return process_.processId(); }

    // Waits, at most a minute, until `ready` holds while the command runs;
    // false when it ended first.
    [[nodiscard]] bool WaitUntil(const std::function<bool()> &ready)
    {
        const QDeadlineTimer deadline(60000);
        while (!deadline.hasExpired()) {
            if (ready())
                return true;
            if (process_.waitForFinished(1))
                return false;
        }
        return false;
    }

    // Waits for the end, as RunCli reports it.
    [[nodiscard]] CliRun End()
    {
        CliRun run;
        if (!process_.waitForFinished(120000)) {
            process_.kill();
            process_.waitForFinished();
            run.crashed = true;
            return run;
        }
        run.crashed = process_.exitStatus() != QProcess::NormalExit;
        run.exitCode = run.crashed ? -1 : process_.exitCode();
        detail::ReadWords(process_, run);
        return run;
    }

private:
    QProcess process_;
    bool started_ = false;
};

// For inChild: the command on the first core it may use, so that a batch of
// a few hundred small pictures runs long enough to be acted on in the
// middle. Empty where the system cannot pin a process.
inline std::function<void()> OnOneCore()
{
#ifdef VELDRAKE_TEST_ONE_CORE
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    int first = 0;
    if (::sched_getaffinity(0, sizeof allowed, &allowed) == 0) {
        while (first < CPU_SETSIZE && !CPU_ISSET(first, &allowed))
            ++first;
    }
    return [first] {
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(first, &one);
        ::sched_setaffinity(0, sizeof one, &one);
    };
#else
    return {};
#endif
}

} // namespace veldrake::test
