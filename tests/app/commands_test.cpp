// The generate buttons, "invert", "New", "Quit", the sliders and the
// preview, driven through the window's own controls.

#include "window_fixture.h"

#include "model/model_state.h"
#include "support/image_checks.h"
#include "support/image_files.h"
#include "support/named_cases.h"

#include <gtest/gtest.h>

#include <QAbstractSlider>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QMap>
#include <QObject>
#include <QPaintEvent>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QScrollBar>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <string>

namespace veldrake::test {
namespace {

using test::PrintTo;

// A picture of a single grey makes sampled heights predictable wherever they are taken: grey 100
// gives height 100, or 155 when inverted, whatever the size of the grid.
QImage UniformGrey(int v)
{
    QImage picture(50, 40, QImage::Format_RGB32);
    picture.fill(qRgb(v, v, v));
    return picture;
}

// Counts exact matches with pure green. That is enough because the mesh lines are drawn without
// antialiasing, so no pixel holds a blend of green and black.
int GreenPixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == qRgb(0, 255, 0) ? 1 : 0;
    return count;
}

// --- Generate: how often the preview is drawn and with which view ---------

struct GenerateCase {
    const char *Name;
    int HScrollBefore; // where the builder left the sliders; -1: untouched
    int VScrollBefore;
    // Counts one redraw for each slider that has to travel back, plus the final one. Moves made
    // before the press are not included.
    int Redraws; // by the Generate itself
    // Compared exactly. The start angle 3.14159 / 2.1 is about 1.4960, while slider position 86
    // gives about 1.5010, so this field shows whether the vertical slider's handler ever ran.
    double Pitch;
};

class GenerateRedraws : public WindowTest, public ::testing::WithParamInterface<GenerateCase> { };

// Generate sets both sliders back to 270 and 86, and a scroll bar reports a change only if its
// value differs. With both moved that gives two nested redraws and the final one, 3 in all; with
// neither moved, 1.
TEST_P(GenerateRedraws, SlidersJumpBackAndThePreviewIsDrawnOncePerMove)
{
    const GenerateCase &c = GetParam();
    if (c.HScrollBefore >= 0)
        form->yawSlider->setValue(c.HScrollBefore);
    if (c.VScrollBefore >= 0)
        form->pitchSlider->setValue(c.VScrollBefore);
    // Read after the preparing moves, so that their redraws stay out of the difference.
    const int before = form->RedrawCount();

    form->generate64Button->click();

    EXPECT_EQ(form->RedrawCount() - before, c.Redraws);
    EXPECT_EQ(form->yawSlider->value(), 270);
    EXPECT_EQ(form->pitchSlider->value(), 86);
    // Unlike the pitch, the yaw is the same number in all four cases, whether its slider had to
    // travel or not.
    EXPECT_EQ(state.View.Yaw, 4.712384999999999);
    EXPECT_EQ(state.View.Pitch, c.Pitch);
    EXPECT_EQ(state.View.ViewDistance, 5000);
    EXPECT_EQ(state.View.MeshSpacing, 6);
}

// The pitch follows the vertical slider alone: once it has been moved, its way back computes 86
// degrees, while moving the horizontal one leaves the start angle in place.
INSTANTIATE_TEST_SUITE_P(AfterStartOrMoves, GenerateRedraws,
                         ::testing::Values(GenerateCase{"FirstAfterStart", -1, -1, 1, 3.14159 / 2.1},
                                           GenerateCase{"BothSlidersMoved", 100, 20, 3, 86 * 3.14159 / 180},
                                           GenerateCase{"OnlyHorizontalMoved", 100, -1, 2, 3.14159 / 2.1},
                                           GenerateCase{"OnlyVerticalMoved", -1, 20, 2, 86 * 3.14159 / 180}),
                         test::CaseName);

// Pins the order of work inside a generate: the new LastIndex is stored first, then the sliders
// jump back and redraw, and the spacing changes after that. A redraw must therefore cope with a
// mixed state.
TEST(GenerateNestedRedraw, SeesTheNewSizeButThePreviousSpacing)
{
    ModelState state;
    Recorder recorder;
    const auto form = StartUp(state, recorder.MakeServices());
    form->generate64Button->click(); // MeshSpacing 6
    // Moves the slider away from 270, since otherwise the next generate would not change its value
    // and no nested redraw would happen.
    form->yawSlider->setValue(0);

    // The slider's redraw inside "Generate 256 X256" runs with N = 255 and
    // the old spacing of 6; only the final redraw has spacing 2.
    std::vector<std::pair<int, int>> seen;
    // Connected after the window's own handler, so it runs after it, but still within the click.
    // It records the state at the moment the slider jumps back.
    QObject::connect(form->yawSlider, &QScrollBar::valueChanged, form.get(),
                     [&] { seen.emplace_back(state.Model.LastIndex, state.View.MeshSpacing); });
    form->generate256Button->click();
    // One entry, because this slider moves once during the press, from 0 to 270.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], (std::pair{255, 6}));
    EXPECT_EQ(state.View.MeshSpacing, 2);
}

// --- Generate: the texture --------------------------------------------------

struct PresetCase {
    const char *Name;
    // A pointer to a member, not to a button: the table is built before a test has created its
    // window, and the button is looked up in the form of the running test.
    QPushButton *MainWindow::*Button;
    GeneratePreset Preset;
};

class GenerateTexture : public WindowTest, public ::testing::WithParamInterface<PresetCase> { };

TEST_P(GenerateTexture, PaintsTheCoresTextureAtItsTrueSizeAndShowsTheResults)
{
    const PresetCase &c = GetParam();
    // Plants a message from an earlier save, so that the empty label checked at the end proves
    // that generating cleared it.
    form->statusLabel->setText(QStringLiteral("Saved !"));
    (form.get()->*c.Button)->click();

    // LastIndex is the highest grid index, counted from 0, so 63 means 64 texture pixels along
    // each side.
    const int side = c.Preset.LastIndex + 1;
    EXPECT_EQ(state.Model.LastIndex, c.Preset.LastIndex);
    EXPECT_EQ(state.View.MeshSpacing, c.Preset.MeshSpacing);
    EXPECT_EQ(form->textureBox->size(), QSize(side, side));
    EXPECT_EQ(form->textureBox->Image(), ExpectedTexture(form->pictureBox->Image(), c.Preset.LastIndex + 1, false));
    // Asks whether the area itself was hidden. isVisible would also depend on whether the windows
    // around it are shown.
    EXPECT_FALSE(form->resultsArea->isHidden());
    EXPECT_TRUE(form->statusLabel->text().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(ThreeSizes, GenerateTexture,
                         ::testing::Values(PresetCase{"Size64", &MainWindow::generate64Button, kPreset64},
                                           PresetCase{"Size128", &MainWindow::generate128Button, kPreset128},
                                           PresetCase{"Size256", &MainWindow::generate256Button, kPreset256}),
                         test::CaseName);

// --- Generate: the window and the batch command make the same relief --------

// What the builder does around one press of a generate button.
struct SameGenerationCase {
    const char *Name;
    QPushButton *MainWindow::*Button;
    int Side;
    bool Invert;
    std::optional<int> YawBefore, PitchBefore; // sliders moved before the press, which brings them back
    std::optional<int> YawAfter, PitchAfter;   // sliders turned once the results are shown
    // The angles for the batch side, as slider positions. An empty value asks for the start view,
    // which for the pitch is not the same as 86.
    std::optional<int> Yaw, Pitch;             // the same view asked of the batch generation
};

class GenerateLikeTheBatchCommand : public WindowTest, public ::testing::WithParamInterface<SameGenerationCase> { };

// The texture and the preview the builder ends up with are those the batch
// generation makes of the same picture and view, however many redraws the
// sliders' moves made on the way.
TEST_P(GenerateLikeTheBatchCommand, GivesTheBatchTextureAndPreview)
{
    const SameGenerationCase &c = GetParam();
    // A click toggles the box; it starts unchecked, so one click turns inversion on.
    if (c.Invert)
        form->invertBox->click();
    if (c.YawBefore)
        form->yawSlider->setValue(*c.YawBefore);
    if (c.PitchBefore)
        form->pitchSlider->setValue(*c.PitchBefore);
    (form.get()->*c.Button)->click();
    // Turned after the press, because a generate would bring the slider back to 270 and undo the
    // move.
    if (c.YawAfter)
        form->yawSlider->setValue(*c.YawAfter);
    if (c.PitchAfter)
        form->pitchSlider->setValue(*c.PitchAfter);

    const QImage &picture = form->pictureBox->Image();
    EXPECT_TRUE(SamePixels(ExpectedTexture(picture, c.Side, c.Invert), form->textureBox->Image()));
    EXPECT_TRUE(
        SamePixels(ExpectedPreview(picture, c.Side, c.Invert, c.Yaw, c.Pitch), form->previewBox->Canvas().Image()));
    // The canvas measures 533 by 477. Half of that is 266.5 and 238.5, and each is rounded down to
    // a whole pixel.
    EXPECT_EQ(state.View.ViewCenter, (ScreenPoint{266, 238}));
}

// In the last case the vertical slider is never touched, so its pitch is left empty and the batch
// side keeps the start angle. The yaw is 200 there: the press first takes the slider from 5 back
// to 270, and the later turn sets the view compared.
INSTANTIATE_TEST_SUITE_P(
    BuildersWays, GenerateLikeTheBatchCommand,
    ::testing::Values(
        SameGenerationCase{"Size64AsStarted", &MainWindow::generate64Button, 64, false, {}, {}, {}, {}, {}, {}},
        // A vertical slider that stood elsewhere comes back to 86 and sets
        // its angle from there, not the start angle.
        SameGenerationCase{"Size128InvertedAfterBothSlidersMoved",
                           &MainWindow::generate128Button,
                           128,
                           true,
                           100,
                           20,
                           {},
                           {},
                           270,
                           86},
        SameGenerationCase{
            "Size256TurnedAfterwards", &MainWindow::generate256Button, 256, false, {}, {}, 30, 10, 30, 10},
        SameGenerationCase{"Size64OnlyTheHorizontalSliderEverMoved",
                           &MainWindow::generate64Button,
                           64,
                           false,
                           5,
                           {},
                           200,
                           {},
                           200,
                           {}}),
    test::CaseName);

using Generate = WindowTest;

// Uses two different greys so that leftovers of the first run can be told from the second: 200 in
// the large grid, 90 in the small one.
TEST_F(Generate, SmallerTextureAfterALargerOneIsResizedAndRepaintedWhole)
{
    form->pictureBox->SetPicture(UniformGrey(200));
    form->generate256Button->click();
    ASSERT_EQ(form->textureBox->Image().size(), QSize(256, 256));

    form->pictureBox->SetPicture(UniformGrey(90));
    form->generate64Button->click();
    EXPECT_EQ(form->textureBox->size(), QSize(64, 64));
    EXPECT_EQ(form->textureBox->Image(), ExpectedTexture(UniformGrey(90), 64, false));
    // Cells beyond the smaller grid keep the larger run's heights.
    EXPECT_EQ(state.Model.HeightGrid(100, 100), 200);
    // 62 is the last inner index when LastIndex is 63, so this cell was sampled again, unlike the
    // one at 100.
    EXPECT_EQ(state.Model.HeightGrid(62, 62), 90);

    // Growing back to 256 brings the old cells into use again. They must be sampled afresh, or
    // heights of 200 would show up in a texture expected to be 90 throughout.
    form->generate256Button->click();
    EXPECT_EQ(form->textureBox->size(), QSize(256, 256));
    EXPECT_EQ(form->textureBox->Image(), ExpectedTexture(UniformGrey(90), 256, false));
}

TEST_F(Generate, InvertChangesOnlyTheFlagUntilTheNextGenerate)
{
    form->pictureBox->SetPicture(UniformGrey(100));
    form->generate64Button->click();
    // A QImage shares its pixels until one side writes, so this keeps the first texture even if
    // the box is painted again.
    const QImage plain = form->textureBox->Image();
    const int redraws = form->RedrawCount();

    form->invertBox->click();
    EXPECT_TRUE(state.Model.InvertHeights);
    // No redraw and no new texture: the flag is only noted here and takes effect when the heights
    // are next sampled.
    EXPECT_EQ(form->RedrawCount(), redraws);
    EXPECT_EQ(form->textureBox->Image(), plain);
    EXPECT_EQ(state.Model.HeightGrid(10, 10), 100);

    form->generate64Button->click();
    // Inverting turns a height h into 255 - h, here 255 - 100.
    EXPECT_EQ(state.Model.HeightGrid(10, 10), 155);
    // The outer row is not inverted along with the rest: it stays 0, where inversion would have
    // made it 255.
    EXPECT_EQ(state.Model.HeightGrid(0, 10), 0);
    EXPECT_EQ(form->textureBox->Image(), ExpectedTexture(UniformGrey(100), 64, true));

    form->invertBox->click();
    EXPECT_FALSE(state.Model.InvertHeights);
}

TEST_F(Generate, NewHidesTheResultsAndKeepsEverything)
{
    form->generate128Button->click();
    // A position other than 270, so that a reset of the sliders by "New" would be noticed below.
    form->yawSlider->setValue(30);
    form->statusLabel->setText(QStringLiteral("Saved !"));
    const QImage texture = form->textureBox->Image();
    const QImage preview = form->previewBox->Canvas().Image();
    const int redraws = form->RedrawCount();

    form->newButton->click();
    EXPECT_TRUE(form->resultsArea->isHidden());
    EXPECT_EQ(form->textureBox->Image(), texture);
    EXPECT_EQ(form->previewBox->Canvas().Image(), preview);
    EXPECT_EQ(form->yawSlider->value(), 30);
    EXPECT_EQ(form->statusLabel->text(), QStringLiteral("Saved !"));
    // The grid of the 128 run is still in the model, although its results are out of sight.
    EXPECT_EQ(state.Model.LastIndex, 127);
    EXPECT_EQ(form->RedrawCount(), redraws);

    form->generate64Button->click();
    EXPECT_FALSE(form->resultsArea->isHidden());
}

// --- The sliders ------------------------------------------------------------

struct SliderCase {
    const char *Name;
    bool Horizontal;
    // Takes the slider as an argument because none exists yet when the table is built; the test
    // passes in the one that Horizontal selects.
    std::function<void(QScrollBar *)> Move;
    int Position;
    double Angle;
};

class SliderMove : public WindowTest, public ::testing::WithParamInterface<SliderCase> { };

TEST_P(SliderMove, TurnsTheViewAndRedrawsOnce)
{
    const SliderCase &c = GetParam();
    // Draws a relief first, so that the picture before the move is a real mesh and the comparison
    // at the end has something to differ from.
    form->generate64Button->click();
    const QImage before = form->previewBox->Canvas().Image();
    const int redraws = form->RedrawCount();
    QScrollBar *slider = c.Horizontal ? form->yawSlider : form->pitchSlider;

    c.Move(slider);

    EXPECT_EQ(slider->value(), c.Position);
    // Both angles are compared exactly, so the handler must compute position * 3.14159 / 180 with
    // this short value of pi; a more precise one would fail.
    EXPECT_EQ(c.Horizontal ? state.View.Yaw : state.View.Pitch, c.Angle);
    EXPECT_EQ(form->RedrawCount(), redraws + 1);
    // Even a single step of one degree has to change pixels, which rules out a redraw with the old
    // angles.
    EXPECT_NE(form->previewBox->Canvas().Image(), before);
}

// Starting from 270 and 86, an arrow moves by 1 and a page by 10, giving 271 and 260 across, 87
// and 76 down. The ranges end at 360 and 90, and the request for 500 is cut to 90 by the scroll
// bar before the handler sees it.
INSTANTIATE_TEST_SUITE_P(
    ArrowsPagesAndEnds, SliderMove,
    ::testing::Values(
        SliderCase{"HorizontalArrowRight", true,
                   [](QScrollBar *s) { s->triggerAction(QAbstractSlider::SliderSingleStepAdd); }, 271,
                   271 * 3.14159 / 180},
        SliderCase{"HorizontalPageLeft", true,
                   [](QScrollBar *s) { s->triggerAction(QAbstractSlider::SliderPageStepSub); }, 260,
                   260 * 3.14159 / 180},
        SliderCase{"HorizontalToEnd", true, [](QScrollBar *s) { s->setValue(360); }, 360, 6.28318},
        SliderCase{"HorizontalToStart", true, [](QScrollBar *s) { s->setValue(0); }, 0, 0.0},
        SliderCase{"VerticalArrowDown", false,
                   [](QScrollBar *s) { s->triggerAction(QAbstractSlider::SliderSingleStepAdd); }, 87,
                   87 * 3.14159 / 180},
        SliderCase{"VerticalPageUp", false, [](QScrollBar *s) { s->triggerAction(QAbstractSlider::SliderPageStepSub); },
                   76, 76 * 3.14159 / 180},
        SliderCase{"VerticalToEnd", false, [](QScrollBar *s) { s->setValue(90); }, 90, 1.570795},
        SliderCase{"VerticalPastTheEndStopsAtIt", false, [](QScrollBar *s) { s->setValue(500); }, 90, 1.570795}),
    test::CaseName);

using Sliders = WindowTest;

// The horizontal slider already stands at 270 and reports nothing. Going to the maximum takes the
// other one from 86 to 90, which is the single redraw counted; the step beyond 90 changes nothing.
TEST_F(Sliders, SettingTheSamePositionRunsNothing)
{
    const int redraws = form->RedrawCount();
    form->yawSlider->setValue(270);
    form->pitchSlider->triggerAction(QAbstractSlider::SliderToMaximum);
    form->pitchSlider->triggerAction(QAbstractSlider::SliderSingleStepAdd); // already at 90
    EXPECT_EQ(form->RedrawCount(), redraws + 1);
}

TEST_F(Sliders, ADraggedThumbActsOnlyWhenReleased)
{
    const int redraws = form->RedrawCount();
    // Marks the thumb as held. With tracking off, positions set from here on move the thumb but
    // leave the slider's value alone.
    form->yawSlider->setSliderDown(true);
    form->yawSlider->setSliderPosition(100);
    form->yawSlider->setSliderPosition(120);
    EXPECT_EQ(form->RedrawCount(), redraws);
    EXPECT_EQ(state.View.Yaw, kStartYaw);

    // Letting go turns the last position into the value, so there is one redraw at 120 and none
    // for the 100 passed on the way.
    form->yawSlider->setSliderDown(false);
    EXPECT_EQ(form->RedrawCount(), redraws + 1);
    EXPECT_EQ(state.View.Yaw, 120 * 3.14159 / 180);
}

// Which widgets paint, and where, while the window brings itself up to date.
class PaintWatcher : public QObject {
public:
    // Regions are collected by object name, and repeated paints of one widget are united. A QMap
    // keeps its keys sorted, which lets the test compare them with a plain list.
    QMap<QString, QRegion> painted;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted[watched->objectName()] += static_cast<QPaintEvent *>(event)->region();
        // Returning false passes the event on, so the widgets paint as usual while being watched.
        return false;
    }
};

TEST_F(Sliders, AStepRepaintsOnlyTheMovedSliderAndThePreviewsCanvas)
{
    form->generate256Button->click();
    // Lets the paints still pending from the generate happen now, before the watcher could record
    // them as part of the step.
    QCoreApplication::processEvents();
    PaintWatcher watcher;
    // A filter on the application object sees the events of all widgets in its thread, so a
    // repaint of some unexpected widget is caught as well.
    qApp->installEventFilter(&watcher);
    // Ten degrees, so that the thumb visibly moves.
    form->yawSlider->triggerAction(QAbstractSlider::SliderPageStepAdd);
    // Repaints are only scheduled by the slider's move; they are carried out when events are
    // processed, and so must be while the filter is still installed.
    QCoreApplication::processEvents();
    qApp->removeEventFilter(&watcher);

    // An exact list: one more widget painted, such as the other slider or the texture, fails the
    // test. Redrawing at every step stays cheap only while this holds.
    EXPECT_EQ(watcher.painted.keys(), (QStringList{QStringLiteral("HScroll1"), QStringLiteral("Picture3")}));
    // The painted region is the canvas itself, moved in by the border, so the frame around it is
    // left alone.
    EXPECT_EQ(watcher.painted.value(QStringLiteral("Picture3")),
              QRegion(QRect(QPoint(kSunkenBorder, kSunkenBorder), kPreviewSurfaceSize)));
}

TEST_F(Sliders, PaintEveryPixelOfTheirBarsSoNothingBeneathNeedsPainting)
{
    for (QScrollBar *slider : {form->yawSlider, form->pitchSlider}) {
        QImage shown(slider->size(), QImage::Format_RGB32);
        // Red serves as a marker: a pixel still pure red after rendering was not touched by the
        // slider.
        shown.fill(Qt::red);
        slider->render(&shown);
        int unpainted = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                unpainted += shown.pixel(x, y) == qRgb(255, 0, 0) ? 1 : 0;
        EXPECT_EQ(unpainted, 0) << slider->objectName().toStdString();
    }
}

// --- The preview keeps its drawing -------------------------------------------

TEST_F(Generate, PreviewShowsItsLastDrawingAfterBeingCoveredOrMinimised)
{
    form->generate64Button->click();
    form->yawSlider->setValue(200);
    // Taken before the window is disturbed; what is shown later must match this picture without a
    // new projection.
    const QImage drawing = form->previewBox->Canvas().Image();
    // Something green was drawn: the comparison is not of two black boxes.
    EXPECT_GT(GreenPixels(drawing), 1000);

    form->showMinimized();
    form->showNormal();
    form->resultsArea->hide();
    form->resultsArea->show();

    // Grabbing makes the box paint itself again from its kept canvas. The result is converted to
    // the canvas's own format, so that the comparison is about pixels.
    const QImage shown = form->previewBox->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown.copy(QRect(QPoint(2, 2), kPreviewSurfaceSize)), drawing);
    // The total since the window was made: one redraw for the generate, one for the slider, and
    // two that came before this test's own actions. Minimising and hiding add none.
    EXPECT_EQ(form->RedrawCount(), 2 + 1 + 1);
}

// --- Ending the program -----------------------------------------------------

using Ending = WindowTest;

TEST_F(Ending, QuitEndsWithoutAQuestionAndNothingRunsAfterIt)
{
    form->quitButton->click();
    // The recorder notes the request to end instead of ending the process, which makes it possible
    // to press another button afterwards.
    EXPECT_EQ(recorder.endCount, 1);
    EXPECT_EQ(recorder.exitStatus, 0);
    EXPECT_TRUE(recorder.messages.isEmpty());
    const int redraws = form->RedrawCount();
    form->generate64Button->click();
    EXPECT_EQ(form->RedrawCount(), redraws);
}

TEST_F(Ending, ClosingTheWindowEndsTheProgram)
{
    form->close();
    EXPECT_EQ(recorder.endCount, 1);
    EXPECT_EQ(recorder.exitStatus, 0);
    EXPECT_TRUE(recorder.messages.isEmpty());
}

TEST_F(Ending, AFailureOfTheReliefArithmeticIsNamedAndEndsTheProgram)
{
    // No preset can do this: a spacing that makes N x s leave 16 bits.
    state.View.MeshSpacing = 20000;
    form->resultsArea->show();
    // Moving the slider redraws, and the redraw multiplies LastIndex by the spacing first: 63 *
    // 20000 is 1260000, far above 32767, so it fails before a line is drawn.
    form->yawSlider->setValue(10);
    EXPECT_EQ(recorder.messages, QStringList{QStringLiteral("Overflow")});
    EXPECT_EQ(recorder.endCount, 1);
    // Status 1 sets a failure apart from Quit and from closing the window, which both end with 0.
    EXPECT_EQ(recorder.exitStatus, 1);

    // The program is ending: no further handler runs.
    form->generate64Button->click();
    form->pitchSlider->setValue(10);
    EXPECT_EQ(recorder.messages.size(), 1);
    EXPECT_EQ(state.Model.LastIndex, 63);
    // A generate that still ran would have set the spacing to 6.
    EXPECT_EQ(state.View.MeshSpacing, 20000);
}

TEST(EndingInsideGenerate, AFailureInANestedRedrawStopsTheGenerate)
{
    ModelState state;
    Recorder recorder;
    const auto form = StartUp(state, recorder.MakeServices());
    form->yawSlider->setValue(0);
    // Set after the slider has moved, since that move redraws too and would already fail with this
    // spacing. The generate then meets it in its nested redraw, where 127 * 20000 overflows.
    state.View.MeshSpacing = 20000;
    // A marker in an inner cell that sampling would overwrite; finding 77 there afterwards shows
    // that the grid was not reached.
    state.Model.HeightGrid(5, 5) = 77;

    form->generate128Button->click(); // the slider's redraw fails before sampling

    EXPECT_EQ(recorder.messages, QStringList{QStringLiteral("Overflow")});
    EXPECT_EQ(recorder.endCount, 1);
    EXPECT_EQ(state.Model.HeightGrid(5, 5), 77);
    // The results are still hidden, so the failure left the whole generate and not just the
    // slider's handler.
    EXPECT_TRUE(form->resultsArea->isHidden());
}

} // namespace
} // namespace veldrake::test
