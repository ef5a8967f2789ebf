#include "app/commands.h"
#include "files/texture_file.h"
#include "model/model_state.h"
#include "veldrake_version.h"

#include <QApplication>
#include <QImageReader>
#include <QString>

#include <memory>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(veldrake::kProgramName));
    QApplication::setApplicationVersion(QString::fromLatin1(veldrake::kVersion));
    // Pasted photographs of tens of megapixels are normal; Qt's default limit
    // would refuse them.
    QImageReader::setAllocationLimit(veldrake::kPictureAllocationLimitMB);

    // The one record of shared state, for the whole run.
    veldrake::ModelState state;
    const std::unique_ptr<veldrake::MainWindow> window = veldrake::StartUp(state);
    return QApplication::exec();
}
