#include "commands.h"

#include "app/busy_cursor.h"
#include "app/remembered_settings.h"
#include "files/picture_file.h"
#include "files/texture_file.h"
#include "model/arith16.h"
#include "model/sculpt_texture.h"
#include "preview/wireframe.h"

#include <QClipboard>
#include <QColor>
#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QList>
#include <QMessageBox>
#include <QMimeData>
#include <QObject>
#include <QPalette>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <QVariant>
#include <QWindow>

#include <algorithm>
#include <optional>
#include <utility>

namespace veldrake {

namespace {

const QColor kSavedColor(0, 150, 0);

// The first local file among the clipboard's URLs: what a file manager puts
// there when a picture file is copied.
[[nodiscard]] std::optional<QString> CopiedFile(const QMimeData *data)
{
    if (data == nullptr || !data->hasUrls())
        return std::nullopt;
    for (const QUrl &url : data->urls()) {
        if (url.isLocalFile())
            return url.toLocalFile();
    }
    return std::nullopt;
}

// The endings of the picture files this build reads, lower case and
// sorted: every format of Qt's installed image plugins, and TGA, which
// LoadPicture reads with the project's own decoder whatever is installed.
[[nodiscard]] QStringList PictureEndings()
{
    QSet<QString> endings{QStringLiteral("tga")};
    for (const QByteArray &format : QImageReader::supportedImageFormats())
        endings.insert(QString::fromLatin1(format).toLower());
    QStringList sorted(endings.begin(), endings.end());
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

// A file a drop may bring: one whose name ends like a picture, or whose
// first bytes a picture decoder knows. A damaged "x.png" still counts, so
// that a drop of it is told what a paste of it is told.
[[nodiscard]] bool NamedOrMadeLikePicture(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return false;
    if (PictureEndings().contains(info.suffix().toLower()))
        return true;
    return !QImageReader::imageFormat(path).isEmpty();
}

// The Open dialog's filter: every picture file this build reads, or any file,
// which LoadPicture then tells apart by its contents.
[[nodiscard]] QString PictureFilter()
{
    QStringList patterns;
    for (const QString &ending : PictureEndings())
        patterns << QStringLiteral("*.") + ending;
    //: A file dialog's filter; %1 is the list of patterns, "*.bmp *.gif ...".
    return MainWindow::tr("Pictures (%1)").arg(patterns.join(QLatin1Char(' '))) + QStringLiteral(";;")
        + MainWindow::tr("All files (%1)").arg(QStringLiteral("*"));
}

// The Save As dialog's filters, the 24-bit bitmap first as "Save Texture"
// writes it; each names the one ending that gives its format. The patterns
// stay out of the translations, so that no translation can change them.
[[nodiscard]] QStringList TextureFilters()
{
    //: Save dialog filters; %1 is the pattern of the format's ending, "*.bmp".
    return {MainWindow::tr("24-bit bitmap (%1)").arg(QStringLiteral("*.bmp")),
            MainWindow::tr("PNG picture (%1)").arg(QStringLiteral("*.png")),
            MainWindow::tr("TGA picture (%1)").arg(QStringLiteral("*.tga"))};
}

// The ending a filter names: "bmp" of "24-bit bitmap (*.bmp)".
[[nodiscard]] QString FilterEnding(const QString &filter)
{
    const qsizetype star = filter.lastIndexOf(QStringLiteral("(*."));
    const qsizetype end = filter.lastIndexOf(QLatin1Char(')'));
    return star >= 0 && end > star + 3 ? filter.mid(star + 3, end - star - 3) : QString();
}

// A save dialog whose chosen filter gives a typed name its ending, so that
// "hill" saved under "PNG picture" becomes "hill.png".
[[nodiscard]] QString AskWhereToSave(QWidget *parent, const QString &title, const QString &proposed,
                                     const QString &filters)
{
    QFileDialog dialog(parent, title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    const QStringList offered = filters.split(QStringLiteral(";;"));
    dialog.setNameFilters(offered);
    dialog.setDirectory(QFileInfo(proposed).absolutePath());
    dialog.selectFile(QFileInfo(proposed).fileName());
    const QString ending = QFileInfo(proposed).suffix().toLower();
    for (const QString &filter : offered)
        if (FilterEnding(filter) == ending)
            dialog.selectNameFilter(filter);
    dialog.setDefaultSuffix(FilterEnding(dialog.selectedNameFilter()));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString &filter) { dialog.setDefaultSuffix(FilterEnding(filter)); });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

// The first local file of a drop that is named or made like a picture: a
// drop of many files may begin with one that is not (a .desktop file). A
// paste takes the first local file, whatever it is, and says what it is.
[[nodiscard]] std::optional<QString> DroppedPictureFile(const QMimeData *data)
{
    if (data == nullptr || !data->hasUrls())
        return std::nullopt;
    for (const QUrl &url : data->urls()) {
        if (url.isLocalFile() && NamedOrMadeLikePicture(url.toLocalFile()))
            return url.toLocalFile();
    }
    return std::nullopt;
}

// The names of the local files of a drop that are not pictures.
[[nodiscard]] QStringList DroppedNonPictures(const QMimeData *data)
{
    QStringList names;
    if (data == nullptr || !data->hasUrls())
        return names;
    for (const QUrl &url : data->urls()) {
        if (url.isLocalFile() && !NamedOrMadeLikePicture(url.toLocalFile()))
            names.append(QFileInfo(url.toLocalFile()).fileName());
    }
    return names;
}

// What the builder is told after a drop whose picture was taken beside files
// that are not pictures. A drop of fifty files needs no list of fifty names.
[[nodiscard]] QString NonPicturesLeftOut(const QStringList &names)
{
    constexpr int kNamed = 5;
    const QString shown = names.mid(0, kNamed).join(QStringLiteral(", "));
    if (names.size() <= kNamed)
        return MainWindow::tr("The picture was taken; these dropped files are not pictures and were left out: %1.")
            .arg(shown);
    return MainWindow::tr(
               "The picture was taken; these dropped files are not pictures and were left out: %1 and %n more.",
               nullptr, static_cast<int>(names.size() - kNamed))
        .arg(shown);
}

// Whether a drop of `data` would bring a picture: picture data, or a local
// file that is named or made like a picture.
[[nodiscard]] bool DropOffersPicture(const QMimeData *data)
{
    if (data == nullptr)
        return false;
    return data->hasImage() || DroppedPictureFile(data);
}

// Opens the picture named at start once the window is first in view and
// painted, so that the builder sees the window, under the busy cursor,
// while a large picture loads; opening it earlier would keep the window
// from appearing at all until the picture is read.
class OpenOnceInView : public QObject {
public:
    OpenOnceInView(MainWindow &form, QString picture) : QObject(&form), form_(form), picture_(std::move(picture))
    {
        if (form.windowHandle()->isExposed())
            Open();
        else
            form.windowHandle()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && form_.windowHandle()->isExposed()) {
            watched->removeEventFilter(this);
            Open();
        }
        return false;
    }

private:
    void Open()
    {
        // Queued behind the painting of the exposed window.
        QTimer::singleShot(0, &form_, [form = &form_, picture = picture_] { form->OpenPictureFile(picture); });
        deleteLater();
    }

    MainWindow &form_;
    QString picture_;
};

} // namespace

Services DefaultServices()
{
    return Services{
        [] { return QDateTime::currentDateTime(); },
        [](int status) { QCoreApplication::exit(status); },
        [](QWidget *parent, const QString &text) {
            QMessageBox::warning(parent, QString::fromLatin1(kProgramName), text);
        },
        [](const QString &path) { return LoadPicture(path); },
        [](QWidget *parent, const QString &folder, const QString &filter) {
            return QFileDialog::getOpenFileName(parent, MainWindow::tr("Open picture"), folder, filter);
        },
        [](QWidget *parent, const QString &proposed, const QString &filters) {
            return AskWhereToSave(parent, MainWindow::tr("Save Texture As"), proposed, filters);
        },
        [](QWidget *parent, const QString &proposed, const QString &filters) {
            return AskWhereToSave(parent, InWorldWindow::tr("Export Mesh"), proposed, filters);
        },
        [](QWidget *parent, const QString &proposed, const QString &filters) {
            return AskWhereToSave(parent, InWorldWindow::tr("Save Face Texture"), proposed, filters);
        },
        [](QWidget *parent, const QString &question) {
            return QMessageBox::question(parent, QString::fromLatin1(kProgramName), question) == QMessageBox::Yes;
        },
    };
}

std::unique_ptr<MainWindow> StartUp(ModelState &state, Services services, const QString &picture)
{
    // MeshSpacing, ViewCenter and the heights stay as they are, zero: the
    // first redraws find no relief to spread.
    state.Model.LastIndex = kPreset64.LastIndex;
    state.View.ViewDistance = kStartViewDistance;
    state.Model.InvertHeights = false;
    state.View.Yaw = kStartYaw;
    state.View.Pitch = kStartPitch;

    // The window is made and loaded, still hidden, before the first slider
    // moves; each slider stands at 0, so each move redraws the preview.
    auto form = std::make_unique<MainWindow>(state, std::move(services));
    form->yawSlider->setValue(AngleToPosition(state.View.Yaw));
    form->pitchSlider->setValue(AngleToPosition(state.View.Pitch));

    form->setWindowTitle(ProgramTitle());
    form->resultsArea->hide();
    form->show();
    form->invertBox->setChecked(false);

    if (!picture.isEmpty())
        new OpenOnceInView(*form, picture); // owned by the window
    return form;
}

template <typename Body>
void MainWindow::Run(Body &&body)
{
    if (ending_)
        return;
    try {
        body();
    } catch (const RuntimeFailure &failure) {
        ending_ = true;
        services_.TellBuilder(this, QCoreApplication::translate("RuntimeFailure", failure.what()));
        services_.EndProgram(1);
    }
}

void MainWindow::GenModel()
{
    SamplePicture(state_, pictureBox->Image());
}

void MainWindow::GenAndDraw()
{
    GenModel();
    resultsArea->show();
    // The texture box takes the texture's true size; it has no border, so
    // its persistent image, which is what gets saved, is (N + 1) pixels square.
    const float side = static_cast<float>(Add16(state_.Model.LastIndex, 1));
    textureBox->SetOuterHeightTwips(side * kTwipsPerPixel);
    textureBox->SetOuterWidthTwips(side * kTwipsPerPixel);
    DrawTexture();
}

void MainWindow::DrawTexture()
{
    textureBox->DrawOnImage([this](QImage &texture) { veldrake::DrawTexture(state_, texture); });
    emit TextureDrawn(textureBox->Image());
}

void MainWindow::Draw3D()
{
    // The redraw only reads the state; the centre it drew around is kept
    // here, as every redraw finds it.
    previewBox->Redraw([this](PreviewCanvas &canvas) { state_.View.ViewCenter = veldrake::Draw3D(state_, canvas); });
    ++redrawCount_;
}

void MainWindow::Generate(const GeneratePreset &preset)
{
    Run([&] {
        statusLabel->setText(QString());
        statusLabel->setToolTip(IdleStatusToolTip());
        RunGeneration(
            state_, preset,
            [this] {
                // A slider that stood elsewhere redraws at once; a failure in
                // that redraw ends the program, and the generation with it.
                yawSlider->setValue(AngleToPosition(state_.View.Yaw));
                pitchSlider->setValue(AngleToPosition(state_.View.Pitch));
                return !ending_;
            },
            [this] { GenAndDraw(); }, [this] { Draw3D(); });
    });
}

void MainWindow::OnInvertToggled()
{
    Run([&] { state_.Model.InvertHeights = invertBox->checkState() != Qt::Unchecked; });
}

void MainWindow::AssignPicture(QImage picture)
{
    pictureBox->SetPicture(std::move(picture));
    DescribePicture();
}

Result<QImage> MainWindow::ReadPictureFile(const QString &path)
{
    const BusyCursor busy;
    return services_.ReadPicture(path);
}

Result<QImage> MainWindow::ReadArrivingPicture(const QMimeData *data, PictureSource source)
{
    const BusyCursor busy;
    if (data != nullptr) {
        // Decoding the data is what takes the time for a large photograph.
        if (QImage picture = qvariant_cast<QImage>(data->imageData()); !picture.isNull())
            return picture;
        if (const std::optional<QString> file = source == PictureSource::Drop ? DroppedPictureFile(data)
                                                                              : CopiedFile(data))
            return services_.ReadPicture(*file);
        if (data->hasImage()) {
            return ErrorText{source == PictureSource::Clipboard
                                 ? tr("The picture on the clipboard cannot be read: it is damaged or too large. "
                                      "The picture shown is kept.")
                                 : tr("The dropped picture cannot be read: it is damaged or too large. "
                                      "The picture shown is kept.")};
        }
    }
    // Only the clipboard gets here: a drop is let in only with picture data
    // or a file (DropOffersPicture).
    return ErrorText{tr("The clipboard holds no picture. Copy a picture or a picture file, "
                        "then press \"Paste image =>\" again.")};
}

void MainWindow::TakeArrival(Result<QImage> arrival)
{
    if (arrival.ok())
        AssignPicture(std::move(arrival).value());
    else
        services_.TellBuilder(this, arrival.error());
}

void MainWindow::OnPasteClicked()
{
    Run([&] { TakeArrival(ReadArrivingPicture(QGuiApplication::clipboard()->mimeData(), PictureSource::Clipboard)); });
}

void MainWindow::OpenPictureFile(const QString &path)
{
    Run([&] { TakeArrival(ReadPictureFile(path)); });
}

void MainWindow::OpenPicture()
{
    if (ending_ || !resultsArea->isHidden())
        return;
    const QString chosen = services_.ChoosePictureFile(this, StartingFolder(FolderOf::OpenPicture), PictureFilter());
    if (chosen.isEmpty())
        return;
    RememberFolder(FolderOf::OpenPicture, QFileInfo(chosen).absolutePath());
    OpenPictureFile(chosen);
}

void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    if (resultsArea->isHidden() && DropOffersPicture(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void MainWindow::dropEvent(QDropEvent *event)
{
    if (!resultsArea->isHidden() || !DropOffersPicture(event->mimeData())) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    Run([&] {
        // The dropped data lives only as long as the drop, so the picture is
        // read now. A message waits until the drop has ended: a message box
        // inside it would keep the program the picture came from waiting.
        Result<QImage> arrival = ReadArrivingPicture(event->mimeData(), PictureSource::Drop);
        if (arrival.ok()) {
            TakeArrival(std::move(arrival));
            if (const QStringList left = DroppedNonPictures(event->mimeData()); !left.isEmpty())
                QTimer::singleShot(0, this, [this, left] {
                    Run([&] { services_.TellBuilder(this, NonPicturesLeftOut(left)); });
                });
            return;
        }
        QTimer::singleShot(0, this, [this, arrival = std::move(arrival)] { Run([&] { TakeArrival(arrival); }); });
    });
}

void MainWindow::OnQuitClicked()
{
    // Quit ends the run as closing the window does.
    OnTerminate();
}

void MainWindow::OnGenerate64Clicked()
{
    Generate(kPreset64);
}

void MainWindow::OnNewClicked()
{
    Run([&] { resultsArea->hide(); });
}

void MainWindow::OnGenerate128Clicked()
{
    Generate(kPreset128);
}

void MainWindow::OnGenerate256Clicked()
{
    Generate(kPreset256);
}

void MainWindow::OnSaveClicked()
{
    Run([&] {
        // Date and time from one reading: a save at midnight never joins
        // yesterday's date to today's time.
        // A second save within the same second, or another window saving in
        // the same folder, takes the next free name instead of replacing.
        const Result<QString> written = WriteNewTextureFile(textureBox->Image(), TextureFileName(services_.Now()),
                                                            TextureFormat::Bmp);
        if (!written.ok()) {
            // The texture stays in its box; the builder can save again once
            // the folder can be written.
            services_.TellBuilder(this, tr("The texture was not saved.\n%1").arg(written.error()));
            return;
        }
        ShowSaved(written.value());
    });
}

void MainWindow::ShowSaved(const QString &written)
{
    QPalette palette = statusLabel->palette();
    palette.setColor(QPalette::WindowText, kSavedColor);
    statusLabel->setPalette(palette);
    statusLabel->setText(tr("Saved !"));
    // The caption stays short; the tooltip says where the file went: the
    // name it was written under, which a save in the same second gives a
    // number.
    statusLabel->setToolTip(tr("Saved as %1").arg(QDir::toNativeSeparators(QFileInfo(written).absoluteFilePath())));
}

void MainWindow::SaveTextureAs()
{
    if (ending_ || resultsArea->isHidden())
        return;
    // Today's name, as "Save Texture" would give it, in the folder chosen
    // last time.
    const QString proposed = QDir(StartingFolder(FolderOf::SaveTextureAs)).filePath(TextureFileName(services_.Now()));
    const QString chosen = services_.ChooseTextureFile(this, proposed, TextureFilters().join(QStringLiteral(";;")));
    if (chosen.isEmpty())
        return;
    RememberFolder(FolderOf::SaveTextureAs, QFileInfo(chosen).absolutePath());
    Run([&] {
        const std::optional<TextureFormat> format = TextureFormatForPath(chosen);
        if (!format) {
            services_.TellBuilder(this,
                                  tr("The texture was not saved: a texture is saved as a .bmp, .png or .tga "
                                     "file, and \"%1\" ends otherwise. Save it again under one of these "
                                     "endings.")
                                      .arg(QFileInfo(chosen).fileName()));
            return;
        }
        // The dialog has asked before a file of that name is replaced.
        if (const Result<void> written = WriteTextureFile(textureBox->Image(), chosen, *format); !written.ok()) {
            services_.TellBuilder(this, tr("The texture was not saved.\n%1").arg(written.error()));
            return;
        }
        ShowSaved(chosen);
    });
}

void MainWindow::CopyTexture()
{
    if (ending_ || resultsArea->isHidden())
        return;
    // Every pixel as it was drawn: an image editor pastes the exact texture.
    QGuiApplication::clipboard()->setImage(textureBox->Image());
}

void MainWindow::OnYawSliderChanged()
{
    Run([&] {
        state_.View.Yaw = PositionToAngle(static_cast<Int16>(yawSlider->value()));
        Draw3D();
    });
}

void MainWindow::OnPitchSliderChanged()
{
    Run([&] {
        state_.View.Pitch = PositionToAngle(static_cast<Int16>(pitchSlider->value()));
        Draw3D();
    });
}

void MainWindow::OnTerminate()
{
    Run([&] {
        ending_ = true;
        if (inWorld_) // else never made, so never open in this run
            inWorld_->RememberChoices();
        services_.EndProgram(0);
    });
}

} // namespace veldrake
