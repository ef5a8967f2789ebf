// The window as the builder first sees it, and how it got there.

#include "window_fixture.h"

#include "model/model_state.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QObject>

#include <vector>

namespace veldrake::test {
namespace {

// Notes how often the preview had been drawn when the window first appeared.
class ShowWatcher : public QObject {
public:
    std::vector<int> redrawsAtShow;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto *form = qobject_cast<MainWindow *>(watched))
                redrawsAtShow.push_back(form->RedrawCount());
        }
        return false;
    }
};

TEST(StartUp, RedrawsTwiceWhileTheWindowIsStillHidden)
{
    ShowWatcher watcher;
    qApp->installEventFilter(&watcher);
    ModelState state;
    Recorder recorder;
    const auto form = StartUp(state, recorder.MakeServices());
    qApp->removeEventFilter(&watcher);

    EXPECT_EQ(watcher.redrawsAtShow, std::vector<int>{2});
    EXPECT_EQ(form->RedrawCount(), 2);
    // Both redraws ran on the start view with no mesh: every segment lies on
    // the preview's centre.
    EXPECT_EQ(state.View.ViewCenter, (ScreenPoint{266, 238}));
    const QImage &preview = form->previewBox->Canvas().Image();
    EXPECT_EQ(preview.pixel(266, 238), qRgb(0, 255, 0));
    EXPECT_EQ(preview.pixel(267, 238), qRgb(0, 0, 0));
}

using StartState = WindowTest;

TEST_F(StartState, WindowShowsTheInputAreaWithStartValues)
{
    EXPECT_EQ(form->windowTitle(), QStringLiteral("VELDRAKE 1.0"));
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->resultsArea->isHidden());
    EXPECT_FALSE(form->invertBox->isChecked());
    EXPECT_EQ(form->yawSlider->value(), 270);
    EXPECT_EQ(form->pitchSlider->value(), 86);
    EXPECT_TRUE(form->statusLabel->text().isEmpty());
    EXPECT_EQ(form->descriptionLabel->text(),
              QStringLiteral("This tool generates the embossed model and the Second Life sculpties texture from "
                             "the picture of your choice. Your picture will be interpreted as a grey scale."));
    EXPECT_TRUE(recorder.messages.isEmpty());
    EXPECT_EQ(recorder.endCount, 0);
}

TEST_F(StartState, ModelHoldsTheViewTheSlidersShow)
{
    // Both sliders moved from 0 at start-up, so each angle is the one its
    // position gives, not the start angle it was set from.
    EXPECT_EQ(state.View.Yaw, PositionToAngle(static_cast<Int16>(form->yawSlider->value())));
    EXPECT_EQ(state.View.Pitch, PositionToAngle(static_cast<Int16>(form->pitchSlider->value())));
    EXPECT_NE(state.View.Pitch, kStartPitch);
    EXPECT_EQ(state.View.ViewDistance, 2000);
    EXPECT_EQ(state.View.MeshSpacing, 0);
    EXPECT_EQ(state.Model.LastIndex, 63);
    EXPECT_FALSE(state.Model.InvertHeights);
}

TEST(MainWindowCreated, FrameIsVisibleAndTitleIsResultUntilStartUpSetsThem)
{
    ModelState state;
    Recorder recorder;
    MainWindow form(state, recorder.MakeServices());
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(form.resultsArea->isHidden());
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Result"));
    EXPECT_EQ(form.yawSlider->value(), 0);
    EXPECT_EQ(form.pitchSlider->value(), 0);
    EXPECT_FALSE(form.descriptionLabel->text().isEmpty()); // Load has run
    EXPECT_EQ(form.RedrawCount(), 0);
}

} // namespace
} // namespace veldrake::test
