// veldrake-cli: the batch command. Turns a picture file into the sculpt
// texture the window makes of the same picture, and on request the
// wireframe preview the window shows beside it and the mesh the world
// builds from it; or the mesh of any sculpt map; or a mesh to upload, in
// levels of detail, made from the picture itself; or many pictures at once
// into one folder. Needs no display.

#include "cli/cli_command_line.h"
#include "cli/cli_run.h"
#include "cli/command_front.h"
#include "cli/ending_on_signals.h"
#include "cli/standard_error_aside.h"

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
        switch (command.Asked) {
        case CliCommand::Kind::ShowHelp:
        case CliCommand::Kind::ShowVersion:
            return veldrake::ShowOnTheTerminal(command.Text);
        case CliCommand::Kind::Refuse:
            return veldrake::RefuseOnTheTerminal(command.Text);
        case CliCommand::Kind::Convert: {
            const StandardErrorAside aside;
            const EndingOnSignals ending;
            return RunConvert(command.Convert, aside.Stream());
        }
        case CliCommand::Kind::Mesh: {
            const StandardErrorAside aside;
            const EndingOnSignals ending;
            return RunMesh(command.Mesh, aside.Stream());
        }
        case CliCommand::Kind::Dae: {
            const StandardErrorAside aside;
            const EndingOnSignals ending;
            return RunDae(command.Dae, aside.Stream(), stdout);
        }
        case CliCommand::Kind::Batch: {
            const StandardErrorAside aside;
            const EndingOnSignals ending;
            BatchOptions batch = command.Batch;
#ifdef Q_OS_WIN
            // Neither cmd nor PowerShell expands "photos\*.jpg".
            batch.Inputs = ExpandWildcards(batch.Inputs);
#endif
            return RunBatch(batch, aside.Stream(), aside.IsTerminal());
        }
        }
    } catch (const std::bad_alloc &) {
        std::fprintf(stderr, "%s: out of memory\n", kCommandName);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s: %s\n", kCommandName, error.what());
    }
    return veldrake::kExitFailure;
}
