// The keyboard: the keys that stand for buttons, where Tab leads in each
// area, and the sliders' keys. Keys go to the focused control of the active
// window, as a real keyboard's do, so that the window's shortcuts and focus
// chain decide where they land.

#include "support/named_cases.h"
#include "window_fixture.h"

#include "model/model_state.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QKeySequence>
#include <QMimeData>
#include <QScrollBar>
#include <QShortcut>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <functional>
#include <string>
#include <vector>

namespace veldrake::test {
namespace {

using test::PrintTo;

// Gives a failure message something readable. Null is an expected input here:
// QApplication::focusWidget() returns it when no control has the focus. The result is the class
// name alone, so two buttons of one class look alike in the message.
const char *NameOf(const QWidget *w)
{
    return w == nullptr ? "(nothing)" : w->metaObject()->className();
}

// An active window in a folder of its own, where Ctrl+S may write.
class Keyboard : public WindowTest {
protected:
    // The folder becomes the current one before the base set-up runs, and `form` is used only
    // after it. Should an ASSERT stop this method halfway, googletest skips the test's body but
    // still calls TearDown, so the folder is put back either way.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir::setCurrent(dir.path()));
        WindowTest::SetUp();
        form->activateWindow();
        // Activation comes from the window system some time after the request. Until it arrives
        // there is no focused control, and keys sent to the window would have nowhere to land.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    // Undoes what outlives a single test: the clipboard and the current folder belong to the whole
    // process, not to the fixture.
    void TearDown() override
    {
        QGuiApplication::clipboard()->clear();
        // Done here and not left to the destructors, because `dir` deletes its folder when the
        // fixture goes and some systems refuse to delete a folder that is current.
        QDir::setCurrent(previous);
    }

    // A key pressed and let go, delivered to the window as the keyboard's
    // are: shortcuts first, then the focused control.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // The overload that takes a QWindow names no receiving control. The one for a QWidget
        // would hand the key to the widget it is given, and the tests could then not tell where
        // the focus really is.
        QTest::keyClick(form->windowHandle(), key, modifiers);
    }

    // The controls Tab (or Shift+Tab) leads to, `count` presses in a row.
    std::vector<QWidget *> Walk(int count, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Holds the focus after each press, so the control the walk starts from is missing unless
        // the walk comes round to it. An entry is null if a press leaves nothing focused.
        std::vector<QWidget *> seen;
        for (int i = 0; i < count; ++i) {
            // Qt reports Shift+Tab as a key of its own, Key_Backtab, with Shift still among the
            // modifiers; a plain Key_Tab with Shift would not be what a keyboard sends.
            Press(modifiers & Qt::ShiftModifier ? Qt::Key_Backtab : Qt::Key_Tab, modifiers);
            seen.push_back(QApplication::focusWidget());
        }
        return seen;
    }

    // Looks in the test's own folder by its path, whatever folder is current. A save is found here
    // only because SetUp made that folder current before the window wrote its file.
    [[nodiscard]] QStringList SavedFiles() const
    {
        return QDir(dir.path()).entryList({QStringLiteral("MyWork_*.bmp")}, QDir::Files);
    }

    // Read while the fixture is being constructed, which is before SetUp changes the folder.
    const QString previous = QDir::currentPath();
    // Removed with everything in it when the fixture is destroyed. Creating it can fail without an
    // exception, hence the isValid() check in SetUp.
    QTemporaryDir dir;
};

// Serves both as the picture put on the clipboard and as the one expected afterwards, since two
// calls give equal images. The three channels differ, so a swap of red and blue would show.
QImage Pasted()
{
    QImage picture(30, 20, QImage::Format_RGB32);
    // A QImage made from a size alone has undefined pixels, and comparing two of those would mean
    // nothing.
    picture.fill(qRgb(40, 80, 120));
    return picture;
}

void PutOnClipboard(const QImage &picture)
{
    // Has no parent and is not deleted here, because setMimeData() hands it over to the clipboard.
    auto *data = new QMimeData;
    data->setImageData(picture);
    QGuiApplication::clipboard()->setMimeData(data);
}

// --- Keys for buttons ---------------------------------------------------------

struct KeyCase {
    const char *Name;
    bool ResultsShown; // which area is in view when the key is pressed
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
    // What the window looks like afterwards; `before` is the picture shown
    // before the key.
    std::function<void(const MainWindow &form, const Recorder &recorder, const QStringList &saved,
                       const QImage &before)>
        Check;
};

// Adds only the parameter interface: Keyboard already derives from googletest's Test, and
// TestWithParam would bring in a second copy of that base.
class ButtonKey : public Keyboard, public ::testing::WithParamInterface<KeyCase> { };

TEST_P(ButtonKey, RunsTheButtonsHandlerOnlyWhereItsButtonIsInView)
{
    const KeyCase &c = GetParam();
    if (c.ResultsShown)
        form->generate64Button->click();
    // Done in every case, so that when Ctrl+V does nothing over the results, an empty clipboard
    // cannot be the reason.
    PutOnClipboard(Pasted());
    // Taken after the click on Generate, so it is the picture as the key finds it.
    const QImage before = form->pictureBox->Image();
    const QStringList captions{form->pasteButton->text(), form->saveButton->text(), form->newButton->text(),
                               form->quitButton->text()};

    Press(c.Key, c.Modifiers);

    // The folder is listed after the key press, so `saved` holds whatever the key wrote.
    c.Check(*form, recorder, SavedFiles(), before);
    EXPECT_EQ((QStringList{form->pasteButton->text(), form->saveButton->text(), form->newButton->text(),
                           form->quitButton->text()}),
              captions);
}

// Compares size, format and pixels, so an equal picture set anew also counts as unchanged.
void PictureUnchanged(const MainWindow &form, const QImage &before)
{
    EXPECT_EQ(form.pictureBox->Image(), before);
}

// Each key comes twice, once over each area. Paste, Save and New must act in one area and stay
// silent in the other, while Quit must act in both.
INSTANTIATE_TEST_SUITE_P(
    PasteSaveNewQuit, ButtonKey,
    ::testing::Values(
        KeyCase{"CtrlVPastesOverTheInputArea", false, Qt::Key_V, Qt::ControlModifier,
                [](const MainWindow &form, const Recorder &recorder, const QStringList &, const QImage &) {
                    // QImage equality takes the format into account, so the shown picture is
                    // brought to the format of Pasted() before the two are compared.
                    EXPECT_EQ(form.pictureBox->Image().convertToFormat(QImage::Format_RGB32), Pasted());
                    EXPECT_TRUE(recorder.messages.isEmpty());
                }},
        KeyCase{"CtrlVDoesNothingOverTheResults", true, Qt::Key_V, Qt::ControlModifier,
                [](const MainWindow &form, const Recorder &recorder, const QStringList &, const QImage &before) {
                    PictureUnchanged(form, before);
                    EXPECT_TRUE(recorder.messages.isEmpty());
                }},
        KeyCase{"CtrlSSavesOverTheResults", true, Qt::Key_S, Qt::ControlModifier,
                [](const MainWindow &form, const Recorder &, const QStringList &saved, const QImage &) {
                    // The stamp in the name is the time held in recorder.now, not the computer's
                    // clock, which is why it can be written out here.
                    EXPECT_EQ(saved, QStringList{QStringLiteral("MyWork_05-03-2007_21-07-09.bmp")});
                    EXPECT_EQ(form.statusLabel->text(), QStringLiteral("Saved !"));
                }},
        KeyCase{"CtrlSDoesNothingOverTheInputArea", false, Qt::Key_S, Qt::ControlModifier,
                [](const MainWindow &form, const Recorder &recorder, const QStringList &saved, const QImage &) {
                    EXPECT_TRUE(saved.isEmpty());
                    EXPECT_TRUE(form.statusLabel->text().isEmpty());
                    // A key whose button is out of view is ignored quietly; it must not bring up a
                    // message either.
                    EXPECT_TRUE(recorder.messages.isEmpty());
                }},
        KeyCase{"EscapeIsNewOverTheResults", true, Qt::Key_Escape, Qt::NoModifier,
                [](const MainWindow &form, const Recorder &recorder, const QStringList &, const QImage &) {
                    EXPECT_TRUE(form.resultsArea->isHidden());
                    // Escape goes back to the input area and must not end the program.
                    EXPECT_EQ(recorder.endCount, 0);
                }},
        KeyCase{"EscapeDoesNothingOverTheInputArea", false, Qt::Key_Escape, Qt::NoModifier,
                [](const MainWindow &form, const Recorder &recorder, const QStringList &, const QImage &before) {
                    EXPECT_TRUE(form.resultsArea->isHidden());
                    EXPECT_TRUE(form.isVisible());
                    EXPECT_EQ(recorder.endCount, 0);
                    PictureUnchanged(form, before);
                }},
        KeyCase{"CtrlQQuitsFromTheInputArea", false, Qt::Key_Q, Qt::ControlModifier,
                [](const MainWindow &, const Recorder &recorder, const QStringList &, const QImage &) {
                    // Ending is only counted by the recorder, so the test process lives on to
                    // check it.
                    EXPECT_EQ(recorder.endCount, 1);
                    EXPECT_EQ(recorder.exitStatus, 0);
                }},
        KeyCase{"CtrlQQuitsFromTheResults", true, Qt::Key_Q, Qt::ControlModifier,
                [](const MainWindow &, const Recorder &recorder, const QStringList &, const QImage &) {
                    EXPECT_EQ(recorder.endCount, 1);
                    EXPECT_EQ(recorder.exitStatus, 0);
                }}),
    test::CaseName);

TEST_F(Keyboard, CtrlVOnAnEmptyClipboardTellsWhatTheButtonTells)
{
    QGuiApplication::clipboard()->clear();
    form->pasteButton->click();
    Press(Qt::Key_V, Qt::ControlModifier);
    // Fatal, because the next line indexes both entries: the first from the button, the second
    // from the key.
    ASSERT_EQ(recorder.messages.size(), 2);
    EXPECT_EQ(recorder.messages[1], recorder.messages[0]);
}

TEST_F(Keyboard, AHeldKeySavesOnce)
{
    form->generate64Button->click();
    QWindow *window = form->windowHandle();
    QTest::keyPress(window, Qt::Key_S, Qt::ControlModifier);
    // File names carry the seconds, so a repeat that saved would leave a second file stamped
    // 21-07-10 and be noticed.
    recorder.now = recorder.now.addSecs(1);
    // What the keyboard sends while a key is held down.
    for (int i = 0; i < 3; ++i)
        QTest::simulateEvent(window, true, Qt::Key_S, Qt::ControlModifier, QString(), /*repeat=*/true);
    QTest::keyRelease(window, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(SavedFiles(), QStringList{QStringLiteral("MyWork_05-03-2007_21-07-09.bmp")});
    // A fresh press saves again.
    Press(Qt::Key_S, Qt::ControlModifier);
    // The clock still stands one second on, so this save gets a name of its own beside the first
    // file.
    EXPECT_EQ(SavedFiles().size(), 2);
}

TEST_F(Keyboard, EachButtonsTooltipNamesTheKeyThatStandsForIt)
{
    for (const auto &[button, key] :
         std::initializer_list<std::pair<QPushButton *, QShortcut *>>{{form->pasteButton, form->pasteKey},
                                                                      {form->saveButton, form->saveKey},
                                                                      {form->newButton, form->newKey},
                                                                      {form->quitButton, form->quitKey}}) {
        // Written as the platform shows keys to its users, which is the form the tooltip has to
        // contain.
        const QString name = key->key().toString(QKeySequence::NativeText);
        EXPECT_TRUE(button->toolTip().contains(name))
            << button->text().toStdString() << " does not name " << name.toStdString();
    }
}

// --- Where Tab leads ------------------------------------------------------------

TEST_F(Keyboard, TabRunsDownTheInputAreaInTheOrderItIsSeen)
{
    EXPECT_EQ(QApplication::focusWidget(), form->pasteButton) << NameOf(QApplication::focusWidget());
    // Six presses make one full round, so the last entry is "Paste", where the walk began. The
    // results' controls are hidden and take no part.
    const std::vector<QWidget *> forward{form->invertBox,         form->generate64Button, form->generate128Button,
                                         form->generate256Button, form->quitButton,       form->pasteButton};
    EXPECT_EQ(Walk(6), forward);
    // Starting from "Paste", the first step back wraps round to "Quit".
    const std::vector<QWidget *> backward{form->quitButton,       form->generate256Button, form->generate128Button,
                                          form->generate64Button, form->invertBox,         form->pasteButton};
    EXPECT_EQ(Walk(6, Qt::ShiftModifier), backward);
}

TEST_F(Keyboard, OverTheResultsTabStaysInThemAndTheSlidersTakeTheirTurn)
{
    // A builder on the keyboard alone: Tab to "Generate 64 X 64", Space.
    Walk(2);
    ASSERT_EQ(QApplication::focusWidget(), form->generate64Button);
    Press(Qt::Key_Space);
    ASSERT_FALSE(form->resultsArea->isHidden());

    EXPECT_EQ(QApplication::focusWidget(), form->saveButton) << NameOf(QApplication::focusWidget());
    // Four controls and eight presses: two full rounds, which would show a walk that leaves the
    // results on its second pass.
    const std::vector<QWidget *> forward{form->newButton, form->yawSlider, form->pitchSlider, form->saveButton,
                                         form->newButton, form->yawSlider, form->pitchSlider, form->saveButton};
    EXPECT_EQ(Walk(8), forward);
    const std::vector<QWidget *> backward{form->pitchSlider, form->yawSlider, form->newButton, form->saveButton};
    EXPECT_EQ(Walk(4, Qt::ShiftModifier), backward);
}

TEST_F(Keyboard, NoKeyReachesTheCoveredQuitButton)
{
    // The focus sits on "Quit" when the results appear over it.
    Walk(5);
    ASSERT_EQ(QApplication::focusWidget(), form->quitButton);
    form->generate64Button->click();

    // Space goes to the first control in sight, "Save Texture", and the
    // program goes on.
    Press(Qt::Key_Space);
    EXPECT_EQ(recorder.endCount, 0);
    // The one file shows that Space pressed "Save Texture" and was not merely lost.
    EXPECT_EQ(SavedFiles().size(), 1);
    for (QWidget *w : Walk(8))
        EXPECT_TRUE(form->resultsArea->isAncestorOf(w)) << NameOf(w);
    EXPECT_EQ(recorder.endCount, 0);

    // The mouse cannot give the covered buttons the focus either.
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, Qt::NoModifier, form->quitButton->geometry().center());
    EXPECT_TRUE(form->resultsArea->isAncestorOf(QApplication::focusWidget())) << NameOf(QApplication::focusWidget());
    Press(Qt::Key_Space);
    EXPECT_EQ(recorder.endCount, 0);
}

TEST_F(Keyboard, AfterNewTheInputAreaTakesKeysAgain)
{
    form->generate64Button->click();
    Press(Qt::Key_Escape);
    ASSERT_TRUE(form->resultsArea->isHidden());

    EXPECT_EQ(QApplication::focusWidget(), form->pasteButton) << NameOf(QApplication::focusWidget());
    EXPECT_EQ(Walk(1), std::vector<QWidget *>{form->invertBox});
    Press(Qt::Key_Space);
    EXPECT_TRUE(form->invertBox->isChecked());
    EXPECT_TRUE(state.Model.InvertHeights);
    // "Quit" answers Space again now that it is in view.
    Walk(4);
    // Four steps on from the invert box: the three Generate buttons, then "Quit".
    ASSERT_EQ(QApplication::focusWidget(), form->quitButton);
    Press(Qt::Key_Space);
    EXPECT_EQ(recorder.endCount, 1);
}

// --- The sliders' keys ----------------------------------------------------------

struct SliderKeyCase {
    const char *Name;
    // A pointer to a member, because the cases are built before any window exists; the test
    // applies it to its own form.
    QScrollBar *MainWindow::*Slider;
    Qt::Key Key;
    int Position; // from 270 (horizontal) or 86 (vertical) after a Generate
};

class SliderKey : public Keyboard, public ::testing::WithParamInterface<SliderKeyCase> { };

TEST_P(SliderKey, MovesTheSliderAndRedrawsOnceAsAClickOnItsArrowDoes)
{
    const SliderKeyCase &c = GetParam();
    form->generate64Button->click();
    QScrollBar *slider = form.get()->*c.Slider;
    slider->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), slider);
    const QImage before = form->previewBox->Canvas().Image();
    // Generate may have drawn already, so the test counts from here and not from zero.
    const int redraws = form->RedrawCount();

    Press(c.Key);

    EXPECT_EQ(slider->value(), c.Position);
    EXPECT_EQ(form->RedrawCount(), redraws + 1);
    const double angle = c.Slider == &MainWindow::yawSlider ? state.View.Yaw : state.View.Pitch;
    EXPECT_EQ(angle, PositionToAngle(static_cast<Int16>(c.Position)));
    // The counter alone would also rise for a redraw that ignored the new angle.
    EXPECT_NE(form->previewBox->Canvas().Image(), before);
}

// Arrows move by 1, page keys by 10, and Home and End go to the limits. Yaw starts at 270, so Page
// Up gives 260 and Page Down 280. Pitch starts at 86: Page Up gives 76, while Page Down would give
// 96 and is held at 90.
INSTANTIATE_TEST_SUITE_P(ArrowsPagesAndEnds, SliderKey,
                         ::testing::Values(SliderKeyCase{"YawRight", &MainWindow::yawSlider, Qt::Key_Right, 271},
                                           SliderKeyCase{"YawLeft", &MainWindow::yawSlider, Qt::Key_Left, 269},
                                           SliderKeyCase{"YawPageUp", &MainWindow::yawSlider, Qt::Key_PageUp, 260},
                                           SliderKeyCase{"YawPageDown", &MainWindow::yawSlider, Qt::Key_PageDown, 280},
                                           SliderKeyCase{"YawHome", &MainWindow::yawSlider, Qt::Key_Home, 0},
                                           SliderKeyCase{"YawEnd", &MainWindow::yawSlider, Qt::Key_End, 360},
                                           // Across the slider, Up and Down go the way Left and Right do.
                                           SliderKeyCase{"YawUp", &MainWindow::yawSlider, Qt::Key_Up, 269},
                                           SliderKeyCase{"PitchRight", &MainWindow::pitchSlider, Qt::Key_Right, 87},
                                           // Up moves the thumb up, as the top arrow does: towards 0.
                                           SliderKeyCase{"PitchUp", &MainWindow::pitchSlider, Qt::Key_Up, 85},
                                           SliderKeyCase{"PitchDown", &MainWindow::pitchSlider, Qt::Key_Down, 87},
                                           SliderKeyCase{"PitchPageUp", &MainWindow::pitchSlider, Qt::Key_PageUp, 76},
                                           SliderKeyCase{"PitchPageDownStopsAtTheEnd", &MainWindow::pitchSlider,
                                                         Qt::Key_PageDown, 90},
                                           SliderKeyCase{"PitchHome", &MainWindow::pitchSlider, Qt::Key_Home, 0},
                                           SliderKeyCase{"PitchEnd", &MainWindow::pitchSlider, Qt::Key_End, 90}),
                         test::CaseName);

TEST_F(Keyboard, AKeyAtTheSlidersEndRedrawsNothing)
{
    form->generate64Button->click();
    form->pitchSlider->setFocus(Qt::TabFocusReason);
    Press(Qt::Key_End);
    // Counted after the first End, which does move the slider, from 86 to 90. The two keys that
    // follow leave the value at 90, and a scroll bar signals no change when its value stays the
    // same.
    const int redraws = form->RedrawCount();
    Press(Qt::Key_End);
    Press(Qt::Key_Down);
    EXPECT_EQ(form->pitchSlider->value(), 90);
    EXPECT_EQ(form->RedrawCount(), redraws);
}

} // namespace
} // namespace veldrake::test
