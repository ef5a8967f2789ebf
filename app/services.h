#pragma once
// What the windows need from outside: the clock, the end of the program,
// message boxes, picture files and the desktop's file dialogs. Tests
// replace each one, so that they answer the dialogs in the builder's place.

#include "model/result.h"

#include <QDateTime>
#include <QImage>
#include <QString>

#include <functional>

class QWidget;

namespace veldrake {

struct Services {
    std::function<QDateTime()> Now;                                 // one reading of the clock
    std::function<void(int status)> EndProgram;                     // ends the program at once with this exit status
    std::function<void(QWidget *, const QString &)> TellBuilder;    // a message box
    std::function<Result<QImage>(const QString &path)> ReadPicture; // a picture file, pasted, dropped or named at start
    // A file dialog for the picture to open, starting in `folder` and
    // offering `filter` (Qt's form, "Pictures (*.png ...);;..."): the file
    // chosen, or empty when the builder cancels.
    std::function<QString(QWidget *, const QString &folder, const QString &filter)> ChoosePictureFile;
    // A save dialog for the texture, proposing `proposed` (a folder and a
    // name) and offering `filters`, each with its ending; the name typed
    // without an ending takes the chosen filter's. The path, or empty when
    // the builder cancels. The dialog asks before replacing a file.
    std::function<QString(QWidget *, const QString &proposed, const QString &filters)> ChooseTextureFile;
    // The same for the in-world window's "Export mesh..." (NAME.dae) and
    // "Save face texture..." (a PNG).
    std::function<QString(QWidget *, const QString &proposed, const QString &filters)> ChooseMeshFile;
    std::function<QString(QWidget *, const QString &proposed, const QString &filters)> ChooseFaceTextureFile;
    // A question the builder answers Yes or No: true for Yes.
    std::function<bool(QWidget *, const QString &question)> Confirm;
};

// The clock, QCoreApplication::exit, message boxes, LoadPicture and the
// desktop's file dialogs.
[[nodiscard]] Services DefaultServices();

} // namespace veldrake
