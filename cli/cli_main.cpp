// veldrake-cli: the batch command. Turns a picture file into the sculpt
// texture the window makes of the same picture, and on request the
// wireframe preview the window shows beside it and the mesh the world
// builds from it; or the mesh of any sculpt map; or many pictures at once
// into one folder. Needs no display.

#include "cli/cli_command_line.h"
#include "cli/cli_run.h"

#include <QCoreApplication>
#include <QString>

#include <cstdio>
#include <exception>
#include <new>

using namespace veldrake::cli;

int main(int argc, char *argv[])
{
    try {
        // A core application only: it finds the image plugins and decodes the
        // arguments, and needs no display.
        const QCoreApplication app(argc, argv);
        const CliCommand command = ReadCliCommandLine(QCoreApplication::arguments());
        switch (command.kind) {
        case CliCommand::Kind::ShowHelp:
        case CliCommand::Kind::ShowVersion:
            std::fputs(qPrintable(command.text), stdout);
            return kExitOk;
        case CliCommand::Kind::Refuse:
            std::fputs(qPrintable(command.text), stderr);
            return kExitUsage;
        case CliCommand::Kind::Convert: {
            const StandardErrorAside aside;
            return RunConvert(command.convert, aside.Stream());
        }
        case CliCommand::Kind::Mesh: {
            const StandardErrorAside aside;
            return RunMesh(command.mesh, aside.Stream());
        }
        case CliCommand::Kind::Batch: {
            const StandardErrorAside aside;
            BatchOptions batch = command.batch;
#ifdef Q_OS_WIN
            // Neither cmd nor PowerShell expands "photos\*.jpg".
            batch.inputs = ExpandWildcards(batch.inputs);
#endif
            return RunBatch(batch, aside.Stream(), aside.IsTerminal());
        }
        }
    } catch (const std::bad_alloc &) {
        std::fprintf(stderr, "%s: out of memory\n", kCommandName);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s: %s\n", kCommandName, error.what());
    }
    return kExitFailure;
}
