#include "app/command_line.h"
#include "app/commands.h"
#include "app/interface_language.h"
#include "app/remembered_settings.h"
#include "cli/command_front.h"
#include "files/picture_file.h"
#include "model/model_state.h"
#include "veldrake_version.h"

#include <QApplication>
#include <QImageReader>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace {

QStringList Arguments(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// Help and version on standard output, a refusal on standard error: the
// status to end with, or nothing when the window is to open.
[[nodiscard]] std::optional<int> AnsweredOnTheTerminal(const veldrake::StartRequest &request)
{
    using Kind = veldrake::StartRequest::Kind;
    switch (request.Asked) {
    case Kind::ShowHelp:
    case Kind::ShowVersion:
        return veldrake::ShowOnTheTerminal(request.Text);
    case Kind::Refuse:
        return veldrake::RefuseOnTheTerminal(request.Text);
    case Kind::OpenWindow:
        break;
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char *argv[])
{
    // Help, version and a line that cannot be followed are answered before
    // QApplication looks for a display, which it cannot do without ending
    // the program; Qt's own options are set aside for it.
    if (const std::optional<int> status = AnsweredOnTheTerminal(
            veldrake::ReadCommandLine(Arguments(argc, argv), veldrake::QtOptions::StillIn)))
        return *status;

    QApplication app(argc, argv);
    // The names the desktop's settings store files what the window remembers under.
    QApplication::setOrganizationName(QString::fromLatin1(veldrake::kOrganisationName));
    QApplication::setOrganizationDomain(QString::fromLatin1(veldrake::kOrganisationDomain));
    QApplication::setApplicationName(QString::fromLatin1(veldrake::kProgramName));
    QApplication::setApplicationVersion(QString::fromLatin1(veldrake::kVersion));

    // Qt has taken its own options out of the arguments by now, those of
    // this platform only: what is left must be ours. The picture's name is
    // read here, where Qt has decoded the arguments as the system gave them.
    const veldrake::StartRequest request = veldrake::ReadCommandLine(QApplication::arguments(),
                                                                     veldrake::QtOptions::TakenOut);
    if (const std::optional<int> status = AnsweredOnTheTerminal(request))
        return *status;
    // Pasted photographs of tens of megapixels are normal; Qt's default limit
    // would refuse them.
    QImageReader::setAllocationLimit(veldrake::kPictureAllocationLimitMB);

    // The window in the builder's language, chosen before any control is
    // made; the terminal's answers above stay English.
    const veldrake::InterfaceLanguage language(QLocale::system().uiLanguages(),
                                               veldrake::TranslationFolders(QApplication::applicationDirPath()));

    // The one record of shared state, for the whole run.
    veldrake::ModelState state;
    const std::unique_ptr<veldrake::MainWindow> window = veldrake::StartUp(state, veldrake::DefaultServices(),
                                                                           request.Picture);
    return QApplication::exec();
}
