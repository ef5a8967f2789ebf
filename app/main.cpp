#include "app/command_line.h"
#include "app/commands.h"
#include "files/picture_file.h"
#include "model/model_state.h"
#include "veldrake_version.h"

#include <QApplication>
#include <QImageReader>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <memory>

namespace {

QStringList Arguments(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// Help and version go to standard output and end the program well.
[[nodiscard]] bool AnsweredOnTheTerminal(const veldrake::StartRequest &request)
{
    using Kind = veldrake::StartRequest::Kind;
    if (request.kind != Kind::ShowHelp && request.kind != Kind::ShowVersion)
        return false;
    std::fputs(request.text.toLocal8Bit().constData(), stdout);
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    // Help and version answer before QApplication looks for a display,
    // which it cannot do without ending the program.
    if (AnsweredOnTheTerminal(veldrake::ReadCommandLine(Arguments(argc, argv))))
        return 0;

    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(veldrake::kProgramName));
    QApplication::setApplicationVersion(QString::fromLatin1(veldrake::kVersion));

    // Qt has taken its own options ("-platform", "-style", ...) out of the
    // arguments by now; what is left must be ours.
    const veldrake::StartRequest request = veldrake::ReadCommandLine(QApplication::arguments());
    if (request.kind == veldrake::StartRequest::Kind::Refuse) {
        std::fputs(request.text.toLocal8Bit().constData(), stderr);
        return veldrake::kUsageExitStatus;
    }
    // Pasted photographs of tens of megapixels are normal; Qt's default limit
    // would refuse them.
    QImageReader::setAllocationLimit(veldrake::kPictureAllocationLimitMB);

    // The one record of shared state, for the whole run.
    veldrake::ModelState state;
    const std::unique_ptr<veldrake::MainWindow> window = veldrake::StartUp(state, veldrake::DefaultServices(),
                                                                           request.picture);
    return QApplication::exec();
}
