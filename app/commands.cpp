#include "commands.h"

#include "files/texture_file.h"
#include "model/arith16.h"
#include "model/height_sampling.h"
#include "model/sculpt_texture.h"
#include "preview/wireframe.h"

#include <QClipboard>
#include <QColor>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QList>
#include <QMessageBox>
#include <QMimeData>
#include <QPalette>
#include <QString>
#include <QUrl>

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

} // namespace

Services DefaultServices()
{
    return Services{
        [] { return QDateTime::currentDateTime(); },
        [](int status) { QCoreApplication::exit(status); },
        [](QWidget *parent, const QString &text) {
            QMessageBox::warning(parent, QString::fromLatin1(kProgramName), text);
        },
    };
}

std::unique_ptr<MainWindow> StartUp(ModelState &state, Services services)
{
    state.LastIndex = kPreset64.LastIndex;
    state.ViewDistance = kStartViewDistance;
    state.InvertHeights = false;
    state.Yaw = kStartYaw;
    state.Pitch = kStartPitch;

    // The window is made and loaded, still hidden, before the first slider
    // moves; each slider stands at 0, so each move redraws the preview.
    auto form = std::make_unique<MainWindow>(state, std::move(services));
    form->yawSlider->setValue(AngleToPosition(state.Yaw));
    form->pitchSlider->setValue(AngleToPosition(state.Pitch));

    form->setWindowTitle(ProgramTitle());
    form->resultsArea->hide();
    form->show();
    form->invertBox->setChecked(false);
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
        services_.tellBuilder(this, QString::fromUtf8(failure.what()));
        services_.endProgram(1);
    }
}

void MainWindow::GenModel()
{
    veldrake::GenModel(state_, PictureReader(pictureBox->Image(), kPictureBoxBackground));
}

void MainWindow::GenAndDraw()
{
    GenModel();
    resultsArea->show();
    // The texture box takes the texture's true size; it has no border, so
    // its persistent image, which is what gets saved, is (N + 1) pixels square.
    const float side = static_cast<float>(Add16(state_.LastIndex, 1));
    textureBox->SetOuterHeightTwips(side * kTwipsPerPixel);
    textureBox->SetOuterWidthTwips(side * kTwipsPerPixel);
    DrawTexture();
}

void MainWindow::DrawTexture()
{
    textureBox->DrawOnImage([this](QImage &texture) { veldrake::DrawTexture(state_, texture); });
}

void MainWindow::Draw3D()
{
    previewBox->Redraw([this](PreviewCanvas &canvas) { veldrake::Draw3D(state_, canvas); });
    ++redrawCount_;
}

void MainWindow::Generate(const GeneratePreset &preset)
{
    Run([&] {
        statusLabel->setText(QString());
        const bool goesOn = StartGeneration(state_, preset, [this] {
            // A slider that stood elsewhere redraws at once; a failure in
            // that redraw ends the program, and the generation with it.
            yawSlider->setValue(AngleToPosition(state_.Yaw));
            pitchSlider->setValue(AngleToPosition(state_.Pitch));
            return !ending_;
        });
        if (!goesOn)
            return;
        GenAndDraw();
        Draw3D();
    });
}

void MainWindow::OnInvertToggled()
{
    Run([&] { state_.InvertHeights = invertBox->checkState() != Qt::Unchecked; });
}

void MainWindow::AssignPicture(QImage picture)
{
    pictureBox->SetPicture(std::move(picture));
}

void MainWindow::OnPasteClicked()
{
    Run([&] {
        const QClipboard *clipboard = QGuiApplication::clipboard();
        const QMimeData *data = clipboard->mimeData();
        if (QImage picture = clipboard->image(); !picture.isNull()) {
            AssignPicture(std::move(picture));
            return;
        }
        if (const std::optional<QString> file = CopiedFile(data)) {
            PictureLoad load = LoadPicture(*file);
            if (load.ok())
                AssignPicture(std::move(load.picture));
            else
                services_.tellBuilder(this, load.error);
            return;
        }
        if (data != nullptr && data->hasImage()) {
            services_.tellBuilder(this, tr("The picture on the clipboard cannot be read: it is damaged or too "
                                           "large. The picture shown is kept."));
            return;
        }
        services_.tellBuilder(this, tr("The clipboard holds no picture. Copy a picture or a picture file, "
                                       "then press \"Paste image =>\" again."));
    });
}

void MainWindow::OnQuitClicked()
{
    Run([&] {
        ending_ = true;
        services_.endProgram(0);
    });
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
        const QString name = TextureFileName(services_.now());
        const FileResult result = WriteTextureFile(textureBox->Image(), name, TextureFormat::Bmp);
        if (!result.ok()) {
            // The texture stays in its box; the builder can save again once
            // the folder can be written.
            services_.tellBuilder(this, tr("The texture was not saved.\n%1").arg(result.error));
            return;
        }
        QPalette palette = statusLabel->palette();
        palette.setColor(QPalette::WindowText, kSavedColor);
        statusLabel->setPalette(palette);
        statusLabel->setText(QStringLiteral("Saved !"));
    });
}

void MainWindow::OnYawSliderChanged()
{
    Run([&] {
        state_.Yaw = PositionToAngle(static_cast<Int16>(yawSlider->value()));
        Draw3D();
    });
}

void MainWindow::OnPitchSliderChanged()
{
    Run([&] {
        state_.Pitch = PositionToAngle(static_cast<Int16>(pitchSlider->value()));
        Draw3D();
    });
}

void MainWindow::OnTerminate()
{
    Run([&] {
        ending_ = true;
        services_.endProgram(0);
    });
}

} // namespace veldrake
