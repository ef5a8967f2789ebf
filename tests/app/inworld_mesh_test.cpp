// The in-world window's mesh to upload and the picture on the shape: the
// choice between the sculpt and the mesh, the mesh at each of its levels and
// the physics shape with its figures, made away from the window's thread and
// following every Generate; the picture laid on either shape; "Export
// mesh..." and "Save face texture..." answered in the builder's place; and
// what it shows remembered from one run to the next.

#include "window_fixture.h"

#include "app/commands.h"
#include "app/inworld_window.h"
#include "files/texture_file.h"
#include "inworld/shaded_view.h"
#include "preview/generation.h"
#include "support/image_files.h"
#include "support/named_cases.h"
#include "upload/face_texture.h"
#include "upload/upload_package.h"
#include "upload/upload_view.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPoint>
#include <QPointF>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <initializer_list>
#include <string>
#include <vector>

namespace veldrake::test {
namespace {

using test::PrintTo;

// A picture whose left half is red and right half blue, on a ramp of grey
// across, so that its relief rises to the right.
QImage RedAndBlue()
{
    QImage picture(120, 80, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, x < 60 ? qRgb(200, 40 + x, 40) : qRgb(40, 40 + x, 200));
    return picture;
}

// A drag with the left button from the picture's middle by `by`.
void Drag(QWidget *target, QPoint by)
{
    const QPoint from = target->rect().center();
    const auto send = [target](QEvent::Type type, QPoint at, Qt::MouseButtons held) {
        QMouseEvent event(type, QPointF(at), QPointF(target->mapToGlobal(at)),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &event);
    };
    send(QEvent::MouseButtonPress, from, Qt::LeftButton);
    send(QEvent::MouseMove, from + by, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, from + by, Qt::NoButton);
}

// An open in-world window over a main window that works in a folder of its
// own, with `picture` generated at 64 x 64.
class InWorldMesh : public WorkingFolderTest {
protected:
    void SetUp() override
    {
        WorkingFolderTest::SetUp();
        view = form->InWorld();
        ASSERT_NE(view, nullptr);
    }

    void GenerateAndOpen(const QImage &picture = RedAndBlue())
    {
        form->pictureBox->SetPicture(picture);
        form->generate64Button->click();
        form->ShowInWorldShape();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view));
    }

    // The mesh to upload, once the pool has made it.
    void WaitForTheMesh()
    {
        ASSERT_TRUE(QTest::qWaitFor([this] { return !view->MeshPending(); }, 60000));
        ASSERT_TRUE(view->Upload().has_value()) << Line().toStdString();
    }

    void ShowTheMesh()
    {
        view->meshButton->click();
        WaitForTheMesh();
    }

    // The view turned to look straight down, +X to the right and +Y up the
    // screen, as the picture lies.
    void LookFromAbove() { Drag(view->picture, QPoint(-60, 80)); }

    [[nodiscard]] QString Line() const { return view->statusLine->text(); }
    [[nodiscard]] QImage Shown() const { return view->picture->Picture(); }
    [[nodiscard]] QString InFolder(const char *name) const { return dir.filePath(QLatin1String(name)); }

    InWorldWindow *view = nullptr;
};

// --- The choice and the levels ---------------------------------------------------

TEST_F(InWorldMesh, TheMeshIsMadeAwayFromTheWindowAndThenShown)
{
    GenerateAndOpen();
    EXPECT_TRUE(view->sculptButton->isChecked()); // today's view to start with
    EXPECT_TRUE(view->levelChoice->isVisible());
    EXPECT_FALSE(view->meshLevelChoice->isVisible());

    view->meshButton->click();
    // The click returns before the mesh is made; the window says so.
    EXPECT_TRUE(view->MeshPending());
    EXPECT_EQ(Line(), QStringLiteral("Making the mesh to upload from the picture..."));
    EXPECT_EQ(view->picture->Note(), Line());
    EXPECT_FALSE(view->levelChoice->isVisible());
    EXPECT_TRUE(view->meshLevelChoice->isVisible());

    WaitForTheMesh();
    const UploadLevel &high = view->Upload()->At(Level::High);
    EXPECT_TRUE(Line().startsWith(
        QStringLiteral("High level: %1 triangles, %2 vertices, largest error ").arg(high.Triangles).arg(high.Vertices)))
        << Line().toStdString();
    EXPECT_TRUE(Line().contains(QStringLiteral("Estimated download weight of the whole mesh %1")
                                    .arg(QString::number(view->Upload()->DownloadWeight, 'f', 2))))
        << Line().toStdString();
    ASSERT_FALSE(Shown().isNull());

    // Back to the sculpt, as it was.
    view->sculptButton->click();
    EXPECT_TRUE(Line().startsWith(QLatin1String("Level 3: 33 x 33 = 1089 points"))) << Line().toStdString();
    EXPECT_EQ(Shown(), RenderShaded(view->Shape()->Mesh, view->View(), Shown().size()));
}

struct MeshLevelCase {
    const char *Name;
    int Choice;        // the entry of the level choice
    const char *Words; // how the line begins
};

class InWorldMeshLevel : public InWorldMesh, public testing::WithParamInterface<MeshLevelCase> { };

// Each level is drawn as the world would scale it, all at the high level's
// size, and the line gives its own triangles and largest error with the
// estimate for the whole mesh.
TEST_P(InWorldMeshLevel, ShowsThatLevelWithItsFigures)
{
    const MeshLevelCase &c = GetParam();
    GenerateAndOpen();
    ShowTheMesh();
    const QImage high = Shown();
    view->meshLevelChoice->setCurrentIndex(view->meshLevelChoice->findData(c.Choice));
    EXPECT_EQ(view->MeshLevel(), c.Choice);
    const UploadModel &model = *view->Upload();
    const ReliefMesh &mesh = c.Choice == InWorldWindow::kPhysicsChoice
        ? model.Physics
        : model.Levels[static_cast<std::size_t>(c.Choice)].Mesh;
    EXPECT_TRUE(Line().startsWith(QString::fromLatin1(c.Words).arg(mesh.Triangles.size()))) << Line().toStdString();
    EXPECT_EQ(Shown(),
              RenderShaded(ViewOfUpload(mesh, BoundsOf(model.At(Level::High).Mesh)).Mesh, view->View(),
                           Shown().size()));
    if (c.Choice != 0) {
        EXPECT_NE(Shown(), high);
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, InWorldMeshLevel,
                         testing::Values(MeshLevelCase{"High", 0, "High level: %1 triangles, "},
                                         MeshLevelCase{"Medium", 1, "Medium level: %1 triangles, "},
                                         MeshLevelCase{"Low", 2, "Low level: %1 triangles, "},
                                         MeshLevelCase{"Lowest", 3, "Lowest level: %1 triangles, "},
                                         MeshLevelCase{"Physics", InWorldWindow::kPhysicsChoice,
                                                       "Physics shape: a box of %1 triangles "}),
                         test::CaseName);

TEST_F(InWorldMesh, FollowsEveryGenerateAndKeepsOnlyTheLatestPicturesMesh)
{
    GenerateAndOpen();
    ShowTheMesh();
    const double first = view->Upload()->DownloadWeight;

    // Two pictures in quick turn: the first one's mesh, still being made
    // when the second comes, is set aside.
    QImage flat(120, 80, QImage::Format_RGB32);
    flat.fill(qRgb(128, 128, 128));
    form->newButton->click();
    GenerateAndOpen(VariedPicture(160, 100));
    EXPECT_TRUE(view->MeshPending());
    form->newButton->click();
    GenerateAndOpen(flat);
    WaitForTheMesh();
    const UploadModel &latest = *view->Upload();
    EXPECT_EQ(latest.Field.Columns, 120);
    // A flat picture's relief is a plateau, which a handful of triangles
    // makes whole.
    EXPECT_LT(latest.At(Level::High).Triangles, 16u);
    EXPECT_NE(latest.DownloadWeight, first);
}

// An in-world window made only after a generation with "invert" ticked is
// handed the picture and the "invert" of that generation with its texture:
// its mesh to upload is that picture's, dark standing high.
TEST_F(WorkingFolderTest, AnInWorldWindowMadeLateMakesTheMeshOfTheGenerationBeforeIt)
{
    form->pictureBox->SetPicture(RedAndBlue());
    form->invertBox->setChecked(true);
    form->generate64Button->click();
    form->ShowInWorldShape();
    InWorldWindow *view = form->InWorld();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view));
    view->meshButton->click();
    ASSERT_TRUE(QTest::qWaitFor([view] { return !view->MeshPending(); }, 60000));
    ASSERT_TRUE(view->Upload().has_value()) << view->statusLine->text().toStdString();

    UploadOptions inverted;
    inverted.Invert = true;
    const Result<UploadModel> expected = BuildUploadModel(RedAndBlue(), kPictureBoxBackground, inverted);
    const Result<UploadModel> upright = BuildUploadModel(RedAndBlue(), kPictureBoxBackground, UploadOptions{});
    ASSERT_TRUE(expected.ok() && upright.ok());
    ASSERT_NE(expected.value().Heights.Heights, upright.value().Heights.Heights); // "invert" tells them apart
    EXPECT_EQ(view->Upload()->Heights.Heights, expected.value().Heights.Heights);
}

TEST_F(InWorldMesh, NewTakesTheMeshAwayAndGreysEveryControl)
{
    GenerateAndOpen();
    ShowTheMesh();
    form->newButton->click();
    EXPECT_FALSE(view->Upload().has_value());
    EXPECT_TRUE(Shown().isNull());
    for (QWidget *control :
         std::initializer_list<QWidget *>{view->sculptButton, view->meshButton, view->meshLevelChoice,
                                          view->pictureOnBox, view->exportButton, view->faceTextureButton})
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
    view->ExportMesh();
    view->SaveFaceTexture();
    EXPECT_TRUE(recorder.meshDialogs.empty());
    EXPECT_TRUE(recorder.faceTextureDialogs.empty());
}

// --- The picture on the shape ------------------------------------------------------

struct PictureCase {
    const char *Name;
    bool Mesh;
};

class InWorldPicture : public InWorldMesh, public testing::WithParamInterface<PictureCase> { };

// Seen from above, the picture's left half lies on the shape's left half and
// its right half on the right, lit as the faces are; without the picture the
// shape is its plain colour again.
TEST_P(InWorldPicture, LiesOnTheShapeAsDrawn)
{
    GenerateAndOpen();
    if (GetParam().Mesh)
        ShowTheMesh();
    LookFromAbove();
    ASSERT_DOUBLE_EQ(view->View().PitchDegrees, 90.0);
    const QImage plain = Shown();
    view->pictureOnBox->click();
    ASSERT_TRUE(view->ShowsPicture());
    const QImage laid = Shown();
    ASSERT_EQ(laid.size(), plain.size());

    // A quarter of the prim's side left and right of the middle.
    const double side = std::min(laid.width(), laid.height()) / 1.8;
    const QPoint middle(laid.width() / 2, laid.height() / 2);
    const QRgb left = laid.pixel(middle - QPoint(static_cast<int>(side / 4), 0));
    const QRgb right = laid.pixel(middle + QPoint(static_cast<int>(side / 4), 0));
    EXPECT_GT(qRed(left), 2 * qBlue(left)) << std::hex << left;
    EXPECT_GT(qBlue(right), 2 * qRed(right)) << std::hex << right;
    EXPECT_NE(laid, plain);

    // The wire goes over the picture as over the plain faces.
    view->wireBox->click();
    int wire = 0;
    for (int y = 0; y < Shown().height(); ++y)
        for (int x = 0; x < Shown().width(); ++x)
            wire += Shown().pixel(x, y) == kShadedWire ? 1 : 0;
    EXPECT_GT(wire, 100);
    view->wireBox->click();

    view->pictureOnBox->click();
    EXPECT_EQ(Shown(), plain);
}

INSTANTIATE_TEST_SUITE_P(Shapes, InWorldPicture,
                         testing::Values(PictureCase{"Sculpt", false}, PictureCase{"Mesh", true}), test::CaseName);

// --- Export mesh... ------------------------------------------------------------------

TEST_F(InWorldMesh, ExportWritesTheFilesTheCommandWrites)
{
    GenerateAndOpen();
    recorder.meshToSave = InFolder("relief.dae");
    view->exportButton->click();

    ASSERT_EQ(recorder.meshDialogs.size(), 1u);
    // Named as "Save Texture" names the texture, in the working folder.
    EXPECT_EQ(recorder.meshDialogs[0].folder,
              QDir(dir.path()).filePath(QStringLiteral("MyWork_05-03-2007_21-07-09.dae")));
    EXPECT_EQ(recorder.meshDialogs[0].filter, QStringLiteral("COLLADA mesh (*.dae)"));
    EXPECT_TRUE(recorder.questions.isEmpty()); // nothing was there to replace
    EXPECT_TRUE(recorder.messages.isEmpty()) << recorder.messages.join('\n').toStdString();
    EXPECT_TRUE(Line().startsWith(
        QStringLiteral("Exported %1 with its levels").arg(QDir::toNativeSeparators(InFolder("relief.dae")))))
        << Line().toStdString();

    // The same bytes as the batch command's for the same picture and time.
    UploadOptions options;
    options.Created = recorder.now.toUTC();
    const Result<UploadPackage> command = MakeUpload(form->pictureBox->Image(), kPictureBoxBackground,
                                                     InFolder("relief.dae"), options);
    ASSERT_TRUE(command.ok()) << command.error().toStdString();
    ASSERT_EQ(command->Files.size(), 6u);
    for (const UploadFile &file : command->Files)
        EXPECT_EQ(ReadBytes(file.Path), file.Bytes) << file.Path.toStdString();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 6);
}

TEST_F(InWorldMesh, ExportAsksBeforeReplacingTheFilesBesideTheMesh)
{
    GenerateAndOpen();
    // The picture the builder opened lies where the face texture would go.
    ASSERT_TRUE(WriteBytes(InFolder("sign.png"), "the builder's own picture"));
    recorder.meshToSave = InFolder("sign.dae");
    recorder.answer = false;
    view->exportButton->click();
    ASSERT_EQ(recorder.questions.size(), 1);
    EXPECT_TRUE(recorder.questions[0].contains(QLatin1String("\nsign.png\n"))) << recorder.questions[0].toStdString();
    EXPECT_EQ(ReadBytes(InFolder("sign.png")), "the builder's own picture");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"sign.png"});

    recorder.answer = true;
    view->exportButton->click();
    EXPECT_EQ(recorder.questions.size(), 2);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 6);
    EXPECT_NE(ReadBytes(InFolder("sign.png")), "the builder's own picture");
}

struct ExportRefusalCase {
    const char *Name;
    const char *Chosen;  // empty: the builder cancels
    const char *Message; // empty: no message; %1 the folder with a slash
};

class InWorldExportRefusal : public InWorldMesh, public testing::WithParamInterface<ExportRefusalCase> { };

TEST_P(InWorldExportRefusal, WritesNothing)
{
    const ExportRefusalCase &c = GetParam();
    GenerateAndOpen();
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("relief_LOD1.dae"))); // a folder where a level would go
    recorder.meshToSave = *c.Chosen == '\0' ? QString() : InFolder(c.Chosen);
    view->exportButton->click();
    EXPECT_EQ(recorder.meshDialogs.size(), 1u);
    if (*c.Message == '\0')
        EXPECT_TRUE(recorder.messages.isEmpty()) << recorder.messages.join('\n').toStdString();
    else
        EXPECT_EQ(recorder.messages, QStringList{QString::fromUtf8(c.Message).arg(dir.path() + '/')});
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty())
        << QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).join(' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Answers, InWorldExportRefusal,
    testing::Values(ExportRefusalCase{"Cancelled", "", ""},
                    ExportRefusalCase{"NotCollada", "relief.obj",
                                      "The mesh was not exported: a mesh to upload is written as a .dae file, and "
                                      "\"relief.obj\" ends otherwise. Export it again under a name ending in .dae."},
                    ExportRefusalCase{"ALevelsNameIsAFolder", "relief.dae",
                                      "The mesh was not exported.\ncannot write mesh '%1relief_LOD1.dae': it is a "
                                      "folder"}),
    test::CaseName);

// --- Save face texture... ------------------------------------------------------------

TEST_F(InWorldMesh, SaveFaceTextureWritesThePictureLinedUpWithTheSculpt)
{
    GenerateAndOpen();
    recorder.faceTextureToSave = InFolder("face.png");
    view->faceTextureButton->click();
    ASSERT_EQ(recorder.faceTextureDialogs.size(), 1u);
    EXPECT_EQ(recorder.faceTextureDialogs[0].folder,
              QDir(dir.path()).filePath(QStringLiteral("MyWork_05-03-2007_21-07-09_face.png")));
    EXPECT_EQ(recorder.faceTextureDialogs[0].filter, QStringLiteral("PNG picture (*.png)"));
    EXPECT_TRUE(recorder.messages.isEmpty()) << recorder.messages.join('\n').toStdString();
    QImage saved;
    ASSERT_TRUE(saved.load(InFolder("face.png"), "PNG"));
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32),
              SculptFaceTexture(form->pictureBox->Image(), kPictureBoxBackground, 64));
    EXPECT_TRUE(Line().startsWith(QLatin1String("Saved the face texture as "))) << Line().toStdString();

    // A name of another kind is refused, and nothing more is written.
    recorder.faceTextureToSave = InFolder("face.bmp");
    view->faceTextureButton->click();
    EXPECT_EQ(recorder.messages,
              QStringList{"The face texture was not saved: it is saved as a .png file, and \"face.bmp\" ends "
                          "otherwise. Save it again under a name ending in .png."});
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"face.png"});
}

// --- Remembered, described ---------------------------------------------------------------

TEST_F(InWorldMesh, WhatItShowsIsRememberedForTheNextRun)
{
    GenerateAndOpen();
    ShowTheMesh();
    view->meshLevelChoice->setCurrentIndex(view->meshLevelChoice->findData(2));
    view->pictureOnBox->click();
    view->close();

    form.reset();
    form = StartUp(state, recorder.MakeServices());
    InWorldWindow *next = form->InWorld();
    EXPECT_TRUE(next->ShowsMesh());
    EXPECT_EQ(next->MeshLevel(), 2);
    EXPECT_TRUE(next->ShowsPicture());
    EXPECT_TRUE(next->meshLevelChoice->isVisibleTo(next));
    EXPECT_FALSE(next->levelChoice->isVisibleTo(next));
}

TEST_F(InWorldMesh, EveryNewControlHasATooltipAndANameForAScreenReader)
{
    for (QWidget *w : std::initializer_list<QWidget *>{view->sculptButton, view->meshButton, view->meshLevelChoice,
                                                       view->pictureOnBox, view->exportButton, view->faceTextureButton})
        EXPECT_FALSE(w->toolTip().trimmed().isEmpty()) << w->objectName().toStdString() << " has no tooltip";
    ExpectDistinctAccessibleNames({view, view->picture, view->sculptButton, view->meshButton, view->levelChoice,
                                   view->meshLevelChoice, view->wireBox, view->pictureOnBox, view->exportButton,
                                   view->faceTextureButton, view->statusLine});
}

} // namespace
} // namespace veldrake::test
