// The generate buttons, "invert", "New", "Quit", the sliders and the
// preview, driven through the window's own controls.

#include "window_fixture.h"

#include "model/height_sampling.h"
#include "model/model_state.h"
#include "model/sculpt_texture.h"

#include <gtest/gtest.h>

#include <QAbstractSlider>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <functional>
#include <string>

namespace veldrake::test {
namespace {

// The texture the relief core makes of `picture` at `preset`, away from the window.
QImage ExpectedTexture(const QImage &picture, const GeneratePreset &preset, bool invert)
{
    ModelState state;
    state.LastIndex = preset.LastIndex;
    state.InvertHeights = invert;
    veldrake::GenModel(state, PictureReader(picture, kPictureBoxBackground));
    return MakeTexture(state);
}

QImage UniformGrey(int v)
{
    QImage picture(50, 40, QImage::Format_RGB32);
    picture.fill(qRgb(v, v, v));
    return picture;
}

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
    const char *name;
    int hScrollBefore; // where the builder left the sliders; -1: untouched
    int vScrollBefore;
    int redraws;       // by the Generate itself
    double pitch;
};

void PrintTo(const GenerateCase &c, std::ostream *os) { *os << c.name; }

class GenerateRedraws : public WindowTest, public ::testing::WithParamInterface<GenerateCase> {};

TEST_P(GenerateRedraws, SlidersJumpBackAndThePreviewIsDrawnOncePerMove)
{
    const GenerateCase &c = GetParam();
    if (c.hScrollBefore >= 0)
        form->HScroll1->setValue(c.hScrollBefore);
    if (c.vScrollBefore >= 0)
        form->VScroll1->setValue(c.vScrollBefore);
    const int before = form->RedrawCount();

    form->Command3->click();

    EXPECT_EQ(form->RedrawCount() - before, c.redraws);
    EXPECT_EQ(form->HScroll1->value(), 270);
    EXPECT_EQ(form->VScroll1->value(), 86);
    EXPECT_EQ(state.Yaw, 4.712384999999999);
    EXPECT_EQ(state.Pitch, c.pitch);
    EXPECT_EQ(state.ViewDistance, 5000);
    EXPECT_EQ(state.MeshSpacing, 6);
}

INSTANTIATE_TEST_SUITE_P(
    AfterStartOrMoves, GenerateRedraws,
    ::testing::Values(GenerateCase{"FirstAfterStart", -1, -1, 1, 3.14159 / 2.1},
                      GenerateCase{"BothSlidersMoved", 100, 20, 3, 86 * 3.14159 / 180},
                      GenerateCase{"OnlyHorizontalMoved", 100, -1, 2, 3.14159 / 2.1},
                      GenerateCase{"OnlyVerticalMoved", -1, 20, 2, 86 * 3.14159 / 180}),
    [](const ::testing::TestParamInfo<GenerateCase> &info) { return std::string(info.param.name); });

TEST(GenerateNestedRedraw, SeesTheNewSizeButThePreviousSpacing)
{
    ModelState state;
    Recorder recorder;
    const auto form = StartUp(state, recorder.MakeServices());
    form->Command3->click(); // MeshSpacing 6
    form->HScroll1->setValue(0);

    // The slider's redraw inside "Generate 256 X256" runs with N = 255 and
    // the old spacing of 6; only the final redraw has spacing 2.
    std::vector<std::pair<int, int>> seen;
    QObject::connect(form->HScroll1, &QScrollBar::valueChanged, form.get(),
                     [&] { seen.emplace_back(state.LastIndex, state.MeshSpacing); });
    form->Command6->click();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], (std::pair{255, 6}));
    EXPECT_EQ(state.MeshSpacing, 2);
}

// --- Generate: the texture --------------------------------------------------

struct PresetCase {
    const char *name;
    QPushButton *Form1::*button;
    GeneratePreset preset;
};

void PrintTo(const PresetCase &c, std::ostream *os) { *os << c.name; }

class GenerateTexture : public WindowTest, public ::testing::WithParamInterface<PresetCase> {};

TEST_P(GenerateTexture, PaintsTheCoresTextureAtItsTrueSizeAndShowsTheResults)
{
    const PresetCase &c = GetParam();
    form->Label1->setText(QStringLiteral("Saved !"));
    (form.get()->*c.button)->click();

    const int side = c.preset.LastIndex + 1;
    EXPECT_EQ(state.LastIndex, c.preset.LastIndex);
    EXPECT_EQ(state.MeshSpacing, c.preset.MeshSpacing);
    EXPECT_EQ(form->Picture2->size(), QSize(side, side));
    EXPECT_EQ(form->Picture2->Image(), ExpectedTexture(form->Picture1->Image(), c.preset, false));
    EXPECT_FALSE(form->Frame1->isHidden());
    EXPECT_TRUE(form->Label1->text().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    ThreeSizes, GenerateTexture,
    ::testing::Values(PresetCase{"Size64", &Form1::Command3, kPreset64},
                      PresetCase{"Size128", &Form1::Command5, kPreset128},
                      PresetCase{"Size256", &Form1::Command6, kPreset256}),
    [](const ::testing::TestParamInfo<PresetCase> &info) { return std::string(info.param.name); });

using Generate = WindowTest;

TEST_F(Generate, SmallerTextureAfterALargerOneIsResizedAndRepaintedWhole)
{
    form->Picture1->SetPicture(UniformGrey(200));
    form->Command6->click();
    ASSERT_EQ(form->Picture2->Image().size(), QSize(256, 256));

    form->Picture1->SetPicture(UniformGrey(90));
    form->Command3->click();
    EXPECT_EQ(form->Picture2->size(), QSize(64, 64));
    EXPECT_EQ(form->Picture2->Image(), ExpectedTexture(UniformGrey(90), kPreset64, false));
    // Cells beyond the smaller grid keep the larger run's heights.
    EXPECT_EQ(state.HeightGrid(100, 100), 200);
    EXPECT_EQ(state.HeightGrid(62, 62), 90);

    form->Command6->click();
    EXPECT_EQ(form->Picture2->size(), QSize(256, 256));
    EXPECT_EQ(form->Picture2->Image(), ExpectedTexture(UniformGrey(90), kPreset256, false));
}

TEST_F(Generate, InvertChangesOnlyTheFlagUntilTheNextGenerate)
{
    form->Picture1->SetPicture(UniformGrey(100));
    form->Command3->click();
    const QImage plain = form->Picture2->Image();
    const int redraws = form->RedrawCount();

    form->Check1->click();
    EXPECT_TRUE(state.InvertHeights);
    EXPECT_EQ(form->RedrawCount(), redraws);
    EXPECT_EQ(form->Picture2->Image(), plain);
    EXPECT_EQ(state.HeightGrid(10, 10), 100);

    form->Command3->click();
    EXPECT_EQ(state.HeightGrid(10, 10), 155);
    EXPECT_EQ(state.HeightGrid(0, 10), 0);
    EXPECT_EQ(form->Picture2->Image(), ExpectedTexture(UniformGrey(100), kPreset64, true));

    form->Check1->click();
    EXPECT_FALSE(state.InvertHeights);
}

TEST_F(Generate, NewHidesTheResultsAndKeepsEverything)
{
    form->Command5->click();
    form->HScroll1->setValue(30);
    form->Label1->setText(QStringLiteral("Saved !"));
    const QImage texture = form->Picture2->Image();
    const QImage preview = form->Picture3->Canvas().Image();
    const int redraws = form->RedrawCount();

    form->Command4->click();
    EXPECT_TRUE(form->Frame1->isHidden());
    EXPECT_EQ(form->Picture2->Image(), texture);
    EXPECT_EQ(form->Picture3->Canvas().Image(), preview);
    EXPECT_EQ(form->HScroll1->value(), 30);
    EXPECT_EQ(form->Label1->text(), QStringLiteral("Saved !"));
    EXPECT_EQ(state.LastIndex, 127);
    EXPECT_EQ(form->RedrawCount(), redraws);

    form->Command3->click();
    EXPECT_FALSE(form->Frame1->isHidden());
}

// --- The sliders ------------------------------------------------------------

struct SliderCase {
    const char *name;
    bool horizontal;
    std::function<void(QScrollBar *)> move;
    int position;
    double angle;
};

void PrintTo(const SliderCase &c, std::ostream *os) { *os << c.name; }

class SliderMove : public WindowTest, public ::testing::WithParamInterface<SliderCase> {};

TEST_P(SliderMove, TurnsTheViewAndRedrawsOnce)
{
    const SliderCase &c = GetParam();
    form->Command3->click();
    const QImage before = form->Picture3->Canvas().Image();
    const int redraws = form->RedrawCount();
    QScrollBar *slider = c.horizontal ? form->HScroll1 : form->VScroll1;

    c.move(slider);

    EXPECT_EQ(slider->value(), c.position);
    EXPECT_EQ(c.horizontal ? state.Yaw : state.Pitch, c.angle);
    EXPECT_EQ(form->RedrawCount(), redraws + 1);
    EXPECT_NE(form->Picture3->Canvas().Image(), before);
}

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
        SliderCase{"VerticalPageUp", false,
                   [](QScrollBar *s) { s->triggerAction(QAbstractSlider::SliderPageStepSub); }, 76,
                   76 * 3.14159 / 180},
        SliderCase{"VerticalToEnd", false, [](QScrollBar *s) { s->setValue(90); }, 90, 1.570795},
        SliderCase{"VerticalPastTheEndStopsAtIt", false, [](QScrollBar *s) { s->setValue(500); }, 90,
                   1.570795}),
    [](const ::testing::TestParamInfo<SliderCase> &info) { return std::string(info.param.name); });

using Sliders = WindowTest;

TEST_F(Sliders, SettingTheSamePositionRunsNothing)
{
    const int redraws = form->RedrawCount();
    form->HScroll1->setValue(270);
    form->VScroll1->triggerAction(QAbstractSlider::SliderToMaximum);
    form->VScroll1->triggerAction(QAbstractSlider::SliderSingleStepAdd); // already at 90
    EXPECT_EQ(form->RedrawCount(), redraws + 1);
}

TEST_F(Sliders, ADraggedThumbActsOnlyWhenReleased)
{
    const int redraws = form->RedrawCount();
    form->HScroll1->setSliderDown(true);
    form->HScroll1->setSliderPosition(100);
    form->HScroll1->setSliderPosition(120);
    EXPECT_EQ(form->RedrawCount(), redraws);
    EXPECT_EQ(state.Yaw, kStartYaw);

    form->HScroll1->setSliderDown(false);
    EXPECT_EQ(form->RedrawCount(), redraws + 1);
    EXPECT_EQ(state.Yaw, 120 * 3.14159 / 180);
}

// --- The preview keeps its drawing -------------------------------------------

TEST_F(Generate, PreviewShowsItsLastDrawingAfterBeingCoveredOrMinimised)
{
    form->Command3->click();
    form->HScroll1->setValue(200);
    const QImage drawing = form->Picture3->Canvas().Image();
    // Something green was drawn: the comparison is not of two black boxes.
    EXPECT_GT(GreenPixels(drawing), 1000);

    form->showMinimized();
    form->showNormal();
    form->Frame1->hide();
    form->Frame1->show();

    const QImage shown = form->Picture3->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown.copy(QRect(2, 2, 533, 477)), drawing);
    EXPECT_EQ(form->RedrawCount(), 2 + 1 + 1);
}

// --- Ending the program -----------------------------------------------------

using Ending = WindowTest;

TEST_F(Ending, QuitEndsWithoutAQuestionAndNothingRunsAfterIt)
{
    form->Command2->click();
    EXPECT_EQ(recorder.endCount, 1);
    EXPECT_EQ(recorder.exitStatus, 0);
    EXPECT_TRUE(recorder.messages.isEmpty());
    const int redraws = form->RedrawCount();
    form->Command3->click();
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
    state.MeshSpacing = 20000;
    form->Frame1->show();
    form->HScroll1->setValue(10);
    EXPECT_EQ(recorder.messages, QStringList{QStringLiteral("Overflow")});
    EXPECT_EQ(recorder.endCount, 1);
    EXPECT_EQ(recorder.exitStatus, 1);

    // The program is ending: no further handler runs.
    form->Command3->click();
    form->VScroll1->setValue(10);
    EXPECT_EQ(recorder.messages.size(), 1);
    EXPECT_EQ(state.LastIndex, 63);
    EXPECT_EQ(state.MeshSpacing, 20000);
}

TEST(EndingInsideGenerate, AFailureInANestedRedrawStopsTheGenerate)
{
    ModelState state;
    Recorder recorder;
    const auto form = StartUp(state, recorder.MakeServices());
    form->HScroll1->setValue(0);
    state.MeshSpacing = 20000;
    state.HeightGrid(5, 5) = 77;

    form->Command5->click(); // the slider's redraw fails before sampling

    EXPECT_EQ(recorder.messages, QStringList{QStringLiteral("Overflow")});
    EXPECT_EQ(recorder.endCount, 1);
    EXPECT_EQ(state.HeightGrid(5, 5), 77);
    EXPECT_TRUE(form->Frame1->isHidden());
}

} // namespace
} // namespace veldrake::test
