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

std::unique_ptr<Form1> StartUp(ModelState &state, Services services)
{
    state.LastIndex = kPreset64.LastIndex;
    state.ViewDistance = kStartViewDistance;
    state.InvertHeights = false;
    state.Yaw = kStartYaw;
    state.Pitch = kStartPitch;

    // The window is made and loaded, still hidden, before the first slider
    // moves; each slider stands at 0, so each move redraws the preview.
    auto form = std::make_unique<Form1>(state, std::move(services));
    form->HScroll1->setValue(AngleToPosition(state.Yaw));
    form->VScroll1->setValue(AngleToPosition(state.Pitch));

    form->setWindowTitle(QString::fromLatin1(kProgramName) + QLatin1Char(' ') + QString::fromLatin1(kProgramVersion));
    form->Frame1->hide();
    form->show();
    form->Check1->setChecked(false);
    return form;
}

template <typename Body>
void Form1::Run(Body &&body)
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

void Form1::GenModel()
{
    veldrake::GenModel(state_, PictureReader(Picture1->Image(), kPictureBoxBackground));
}

void Form1::GenAndDraw()
{
    GenModel();
    Frame1->show();
    // The texture box takes the texture's true size; it has no border, so
    // its persistent image, which is what gets saved, is (N + 1) pixels square.
    const float side = static_cast<float>(Add16(state_.LastIndex, 1));
    Picture2->SetOuterHeightTwips(side * kTwipsPerPixel);
    Picture2->SetOuterWidthTwips(side * kTwipsPerPixel);
    DrawTexture();
}

void Form1::DrawTexture()
{
    Picture2->DrawOnImage([this](QImage &texture) { veldrake::DrawTexture(state_, texture); });
}

void Form1::Draw3D()
{
    Picture3->Redraw([this](PreviewCanvas &canvas) { veldrake::Draw3D(state_, canvas); });
    ++redrawCount_;
}

void Form1::Generate(const GeneratePreset &preset)
{
    Run([&] {
        Label1->setText(QString());
        BeginGenerate(state_, preset);
        // A slider that stood elsewhere redraws at once, with the new size
        // and distance but the previous mesh spacing and heights.
        HScroll1->setValue(AngleToPosition(state_.Yaw));
        VScroll1->setValue(AngleToPosition(state_.Pitch));
        if (ending_)
            return;
        state_.MeshSpacing = preset.MeshSpacing;
        GenAndDraw();
        Draw3D();
    });
}

void Form1::Check1_Click()
{
    Run([&] { state_.InvertHeights = Check1->checkState() != Qt::Unchecked; });
}

void Form1::AssignPicture(QImage picture)
{
    Picture1->SetPicture(std::move(picture));
}

void Form1::Command1_Click()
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

void Form1::Command2_Click()
{
    Run([&] {
        ending_ = true;
        services_.endProgram(0);
    });
}

void Form1::Command3_Click()
{
    Generate(kPreset64);
}

void Form1::Command4_Click()
{
    Run([&] { Frame1->hide(); });
}

void Form1::Command5_Click()
{
    Generate(kPreset128);
}

void Form1::Command6_Click()
{
    Generate(kPreset256);
}

void Form1::Command7_Click()
{
    Run([&] {
        // Date and time from one reading: a save at midnight never joins
        // yesterday's date to today's time.
        // A second save within the same second, or another window saving in
        // the same folder, takes the next free name instead of replacing.
        const QString name = TextureFileName(services_.now());
        const WrittenFile result = WriteNewTextureFile(Picture2->Image(), name, TextureFormat::Bmp);
        if (!result.ok()) {
            // The texture stays in its box; the builder can save again once
            // the folder can be written.
            services_.tellBuilder(this, tr("The texture was not saved.\n%1").arg(result.error));
            return;
        }
        QPalette palette = Label1->palette();
        palette.setColor(QPalette::WindowText, kSavedColor);
        Label1->setPalette(palette);
        Label1->setText(QStringLiteral("Saved !"));
    });
}

void Form1::HScroll1_Change()
{
    Run([&] {
        state_.Yaw = PositionToAngle(static_cast<Int16>(HScroll1->value()));
        Draw3D();
    });
}

void Form1::VScroll1_Change()
{
    Run([&] {
        state_.Pitch = PositionToAngle(static_cast<Int16>(VScroll1->value()));
        Draw3D();
    });
}

void Form1::Form_Terminate()
{
    Run([&] {
        ending_ = true;
        services_.endProgram(0);
    });
}

} // namespace veldrake
