// The in-world window: how it opens and closes (F3, the boxes' menu, Escape,
// Ctrl+W), that it follows every texture the main window makes, the level of
// detail, turning by dragging and zooming with the wheel, and that none of
// it touches the main window's controls.

#include "support/named_cases.h"
#include "window_fixture.h"

#include "app/inworld_window.h"
#include "inworld/shaded_view.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QList>
#include <QMenu>
#include <QMouseEvent>
#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

#include <initializer_list>
#include <string>
#include <vector>

namespace veldrake::test {
namespace {

using test::PrintTo;

// An active main window, as a builder has it in front of them.
class InWorld : public WindowTest {
protected:
    // The base SetUp comes first because `form` is used right after it. A fatal assertion in SetUp
    // keeps the test body from running, so test bodies may use `view` without a null check.
    void SetUp() override
    {
        WindowTest::SetUp();
        // Activation arrives later from the window system, so it is waited for: shortcuts are
        // matched against the active window, and a key sent too early could miss F3.
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        // Asking here means the in-world window exists, still closed, before any texture is
        // generated. Tests about a window made later must therefore build on WindowTest instead.
        view = form->InWorld();
        ASSERT_NE(view, nullptr);
    }

    // A key pressed and let go in `window`, as the keyboard delivers it:
    // shortcuts first, then the focused control.
    static void Press(QWidget *window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Sending to the QWindow, not to the widget, is what brings the shortcut step in.
        // windowHandle() is null until a window has its native handle, so `window` must have been
        // shown before.
        QTest::keyClick(window->windowHandle(), key, modifiers);
    }

    // F3 in the main window, brought to the front first as a builder's
    // click on it would.
    void PressF3InTheMainWindow()
    {
        // After an earlier F3 the in-world window may be the active one, where the same key closes
        // it instead of opening it. A fatal assertion here leaves only this helper, not the
        // calling test.
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        Press(form.get(), Qt::Key_F3);
    }

    // Generates, then opens the in-world window by F3.
    void GenerateAndOpen(QPushButton *generate)
    {
        // The order matters: F3 opens the window only while the results are in view, and it is
        // Generate that brings them there. The input area must be in view on entry, so tests click
        // New before generating again.
        generate->click();
        PressF3InTheMainWindow();
        ASSERT_TRUE(view->isVisible());
        // isVisible() turns true as soon as the window is shown, while exposure follows from the
        // window system. Waiting for it lets tests send input to a window that is really on the
        // screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view));
    }

    [[nodiscard]] QString Line() const { return view->statusLine->text(); }
    // Returned by value, and QImage copies on write, so a picture kept by a test stays as it was
    // when the window draws a new one. It is null while there is no texture to show.
    [[nodiscard]] QImage Shown() const { return view->picture->Picture(); }

    // Borrowed, never deleted by the fixture. It stays usable after the window is closed, which
    // several tests rely on to read or change it while hidden.
    InWorldWindow *view = nullptr;
};

// A drag with the left button from `from` by `by`, in `steps` moves.
void Drag(QWidget *target, QPoint from, QPoint by, int steps = 4, Qt::MouseButton button = Qt::LeftButton)
{
    // `held` is the set of buttons down after the event, as Qt reports it: the button itself for
    // the press and the moves, none for the release.
    const auto send = [target, button](QEvent::Type type, QPoint at, Qt::MouseButtons held) {
        // A move is caused by no button, so its button is NoButton and only `held` tells that a
        // drag is going on.
        QMouseEvent event(type, QPointF(at), QPointF(target->mapToGlobal(at)),
                          type == QEvent::MouseMove ? Qt::NoButton : button, held, Qt::NoModifier);
        // sendEvent returns after the event has been handled, so the event can live on the stack
        // and the caller can check the result at once.
        QCoreApplication::sendEvent(target, &event);
    };
    send(QEvent::MouseButtonPress, from, button);
    // Positions are counted from the start, multiplying before dividing so that the last move
    // lands exactly on `from + by`. A drag by (40, 20) in 4 steps passes (10, 5), (20, 10), (30,
    // 15) and (40, 20). With 0 steps the loop is skipped, nothing is divided by zero, and a plain
    // click remains.
    for (int i = 1; i <= steps; ++i)
        send(QEvent::MouseMove, from + by * i / steps, button);
    send(QEvent::MouseButtonRelease, from + by, Qt::NoButton);
}

// `angleDelta` is in eighths of a degree, so 120 is one notch of a common wheel; positive turns
// away from the user and zooms in here, negative zooms out.
void Wheel(QWidget *target, int angleDelta)
{
    const QPoint at = target->rect().center();
    QWheelEvent event(QPointF(at), QPointF(target->mapToGlobal(at)), QPoint(), QPoint(0, angleDelta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(target, &event);
}

// A picture unlike the built-in sample: a ramp from dark to light.
QImage Ramp()
{
    // The width keeps the grey in range: the last column is x = 119, giving 2 * 119 = 238, below
    // the limit of 255.
    QImage picture(120, 90, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(2 * x, 2 * x, 2 * x));
    return picture;
}

// Compares whole QRgb values, alpha included, so `colour` must be opaque to match a picture
// without transparency. A null image has no pixels and gives 0.
int PixelsOf(const QImage &image, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == colour ? 1 : 0;
    return count;
}

// --- Opening and closing --------------------------------------------------------

struct F3Case {
    const char *Name;
    // Both the starting state and the expected outcome: the window must open exactly when this is
    // true.
    bool ResultsShown;
};

// WithParamInterface adds only the parameter, because the test base already comes in through
// InWorld; TestWithParam would bring in a second one.
class F3Key : public InWorld, public ::testing::WithParamInterface<F3Case> { };

TEST_P(F3Key, OpensTheInWorldShapeOnlyWhileTheResultsAreInView)
{
    if (GetParam().ResultsShown)
        form->generate64Button->click();
    Press(form.get(), Qt::Key_F3);
    EXPECT_EQ(view->isVisible(), GetParam().ResultsShown);
    EXPECT_EQ(view->windowTitle(), QStringLiteral("In-world shape"));
    EXPECT_TRUE(view->isWindow());
    // F3 must not switch areas either: whichever was in view before the key is still in view after
    // it.
    EXPECT_EQ(form->resultsArea->isHidden(), !GetParam().ResultsShown);
    // A refused F3 is silent; no message is put up to explain it.
    EXPECT_TRUE(recorder.messages.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(InputAreaOrResults, F3Key,
                         ::testing::Values(F3Case{"OverTheInputArea", false}, F3Case{"OverTheResults", true}),
                         test::CaseName);

TEST_F(InWorld, F3BringsTheOpenWindowToTheFrontAndF3InItClosesIt)
{
    GenerateAndOpen(form->generate64Button);
    ASSERT_TRUE(QTest::qWaitForWindowActive(view));

    // The in-world window was active until now, and both windows answer to F3, so which one is
    // active decides whether the key raises or closes.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    Press(form.get(), Qt::Key_F3);
    EXPECT_TRUE(view->isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowActive(view));

    Press(view, Qt::Key_F3);
    EXPECT_FALSE(view->isVisible());
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(form->resultsArea->isHidden());
}

struct CloseCase {
    const char *Name;
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
};

class CloseKey : public InWorld, public ::testing::WithParamInterface<CloseCase> { };

// Escape closes the in-world window alone: the main window's "New" is not
// pressed, and the program goes on.
TEST_P(CloseKey, ClosesTheInWorldWindowAndNothingElse)
{
    // The shape is made from a 64 x 64 texture once, and the status line read after closing is
    // compared with the one after reopening, with no Generate in between.
    GenerateAndOpen(form->generate64Button);
    ASSERT_TRUE(QTest::qWaitForWindowActive(view));
    Press(view, GetParam().Key, GetParam().Modifiers);
    EXPECT_FALSE(view->isVisible());
    EXPECT_FALSE(form->resultsArea->isHidden());
    EXPECT_EQ(recorder.endCount, 0);

    // And it opens again as before, with the same shape.
    const QString line = Line();
    PressF3InTheMainWindow();
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(Line(), line);
    EXPECT_FALSE(Shown().isNull());
}

INSTANTIATE_TEST_SUITE_P(EscapeCtrlW, CloseKey,
                         ::testing::Values(CloseCase{"Escape", Qt::Key_Escape, Qt::NoModifier},
                                           CloseCase{"CtrlW", Qt::Key_W, Qt::ControlModifier}),
                         test::CaseName);

TEST_F(InWorld, ClosedByItsTitleBarItOpensAgainWithTheTextureMadeMeanwhile)
{
    GenerateAndOpen(form->generate64Button);
    // close() returns true when the window accepts it. The window is only hidden by this, not
    // destroyed, since `view` is used again below.
    EXPECT_TRUE(view->close());
    EXPECT_FALSE(view->isVisible());

    form->newButton->click();
    form->generate256Button->click();
    EXPECT_FALSE(view->isVisible()); // a generation does not open it
    PressF3InTheMainWindow();
    EXPECT_TRUE(view->isVisible());
    // The word tells the textures apart: the 64 x 64 one opened first reads "exact", the 256 x 256
    // one made while closed reads "approximate". An old shape left in the window would fail here.
    EXPECT_TRUE(Line().contains(QLatin1String("approximate"))) << Line().toStdString();
    EXPECT_FALSE(Shown().isNull());
}

struct MenuCase {
    const char *Name;
    // A function, not a widget pointer, because the cases are set up before any test has a main
    // window. Each test calls it with its own.
    QWidget *(*Box)(MainWindow &);
    bool ResultsShown;
    bool Offered;
};

class BoxMenu : public InWorld, public ::testing::WithParamInterface<MenuCase> { };

TEST_P(BoxMenu, OffersTheInWorldShapeWithItsKey)
{
    const MenuCase &c = GetParam();
    if (c.ResultsShown)
        form->generate64Button->click();
    QWidget *box = c.Box(*form);
    const QPoint at = box->rect().center();
    // Handled like a right click at the middle of the box. The lines after it need the menu to
    // open without blocking: if the box ran it with exec(), sendEvent would not return until the
    // menu had closed.
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, box->mapToGlobal(at));
    QCoreApplication::sendEvent(box, &event);

    // The box's menu, if it has one, and its entry for the in-world shape.
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QAction *show = nullptr;
    // Without a menu the list is empty, so `show` stays null and both kinds of box go through the
    // same checks.
    for (QAction *entry : menu != nullptr ? menu->actions() : QList<QAction *>{})
        if (entry->text() == QStringLiteral("Show the in-world shape"))
            show = entry;
    // Having no menu and having one without this entry both count as not offered. A menu that did
    // open is closed so that it does not stay up as the active popup.
    if (!c.Offered) {
        EXPECT_EQ(show, nullptr);
        if (menu != nullptr)
            menu->close();
        EXPECT_FALSE(view->isVisible());
        return;
    }
    ASSERT_NE(show, nullptr);
    EXPECT_EQ(show->shortcut(), QKeySequence(Qt::Key_F3));
    // Checked apart from the shortcut itself, since a platform's style may leave keys out of
    // context menus unless the action asks for them.
    EXPECT_TRUE(show->isShortcutVisibleInContextMenu());

    // trigger() runs the action without a click on the menu, so the menu does not close by itself
    // and is closed by hand.
    show->trigger();
    menu->close();
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(view->windowTitle(), QStringLiteral("In-world shape"));
}

// The lambdas name QWidget * as their return type because a function pointer needs an exact match;
// the deduced type would be that of the box's own class.
INSTANTIATE_TEST_SUITE_P(
    TextureAndPreview, BoxMenu,
    ::testing::Values(MenuCase{"Texture", [](MainWindow &f) -> QWidget * { return f.textureBox; }, true, true},
                      MenuCase{"Preview", [](MainWindow &f) -> QWidget * { return f.previewBox; }, true, true},
                      MenuCase{"PictureToConvertHasNone", [](MainWindow &f) -> QWidget * { return f.pictureBox; },
                               false, false}),
    test::CaseName);

// --- Following the main window ----------------------------------------------------

TEST_F(InWorld, FollowsEveryGenerationWhileOpen)
{
    GenerateAndOpen(form->generate64Button);
    const QString line64 = Line();
    const QImage sample64 = Shown();
    // The counts follow from the grid: 33 points a side make 32 x 32 cells, and two triangles to a
    // cell give 2048.
    EXPECT_TRUE(line64.startsWith(QLatin1String("Level 3: 33 x 33 = 1089 points, 2048 triangles, exact.")))
        << line64.toStdString();
    EXPECT_FALSE(sample64.isNull());

    form->newButton->click();
    form->generate256Button->click();
    EXPECT_TRUE(view->isVisible());
    // Same counts as for 64 x 64, because the grid depends on the level and not on the texture's
    // size. Only the ending and SourceSize show that the new texture arrived.
    EXPECT_TRUE(Line().startsWith(QLatin1String("Level 3: 33 x 33 = 1089 points, 2048 triangles, approximate.")))
        << Line().toStdString();
    EXPECT_TRUE(Line().contains(QLatin1String("lossy"))) << Line().toStdString();
    ASSERT_TRUE(view->Shape().has_value());
    EXPECT_EQ(view->Shape()->Mesh.SourceSize, QSize(256, 256));

    // Another picture, another shape.
    form->newButton->click();
    // Generated at 64 x 64 again, so a changed line and picture can only come from the changed
    // input, not from another size.
    form->pictureBox->SetPicture(Ramp());
    form->generate64Button->click();
    EXPECT_TRUE(Line().contains(QLatin1String("exact."))) << Line().toStdString();
    EXPECT_NE(Line(), line64);
    ASSERT_FALSE(Shown().isNull());
    EXPECT_NE(Shown(), sample64);
}

// "New" takes the texture away: the window stays where the builder put it,
// says there is nothing to show and greys its controls until the next
// Generate fills it again.
TEST_F(InWorld, NewLeavesItOpenWithNothingToShowUntilTheNextGenerate)
{
    GenerateAndOpen(form->generate64Button);
    form->newButton->click();
    EXPECT_TRUE(view->isVisible());
    EXPECT_TRUE(Shown().isNull());
    EXPECT_FALSE(view->Shape().has_value());
    EXPECT_TRUE(Line().startsWith(QLatin1String("No texture to show."))) << Line().toStdString();
    // The same words appear in the place of the picture and in the status line, so the two must be
    // changed together.
    EXPECT_EQ(view->picture->Note(), Line());
    EXPECT_FALSE(view->levelChoice->isEnabled());
    EXPECT_FALSE(view->wireBox->isEnabled());

    form->generate128Button->click();
    EXPECT_FALSE(Shown().isNull());
    EXPECT_TRUE(Line().startsWith(QLatin1String("Level 3: 33 x 33"))) << Line().toStdString();
    EXPECT_TRUE(view->levelChoice->isEnabled());
    EXPECT_TRUE(view->wireBox->isEnabled());
}

// The in-world window is made the first time it is asked for, not with the
// main window: made after a generation it shows that texture's shape, made
// after New it has nothing to show.
TEST_F(WindowTest, AnInWorldWindowMadeLateFollowsTheTexturesBeforeIt)
{
    // Built on WindowTest because InWorld's SetUp would already have asked for the window. Here
    // the first request comes after the texture, so the window has to pick up what exists instead
    // of waiting for the next Generate.
    form->generate64Button->click();
    form->ShowInWorldShape();
    ASSERT_NE(form->InWorld(), nullptr);
    EXPECT_TRUE(form->InWorld()->Shape().has_value());
    EXPECT_TRUE(form->InWorld()->levelChoice->isEnabled());
}

TEST_F(WindowTest, AnInWorldWindowMadeAfterNewHasNothingToShow)
{
    // New comes between the texture and the first request, so a window made now must not be handed
    // the texture that was taken away.
    form->generate64Button->click();
    form->newButton->click();
    form->ShowInWorldShape();
    ASSERT_NE(form->InWorld(), nullptr);
    EXPECT_FALSE(form->InWorld()->Shape().has_value());
    EXPECT_FALSE(form->InWorld()->levelChoice->isEnabled());
}

// --- Level of detail --------------------------------------------------------------

struct LevelCase {
    const char *Name;
    int Level;
    const char *Counts; // how the status line begins for a 64 x 64 texture
};

class LevelChoice : public InWorld, public ::testing::WithParamInterface<LevelCase> { };

TEST_P(LevelChoice, BuildsTheWorldsGridAtThatLevel)
{
    GenerateAndOpen(form->generate64Button);
    EXPECT_EQ(view->Level(), 3); // the level seen from close by, to start with
    const QImage closeBy = Shown();

    // Looked up by the level stored with the entry, so the order of the list does not matter. A
    // level missing from it would give index -1 and choose nothing, which the next check catches.
    view->levelChoice->setCurrentIndex(view->levelChoice->findData(GetParam().Level));
    EXPECT_EQ(view->Level(), GetParam().Level);
    EXPECT_TRUE(Line().startsWith(QLatin1String(GetParam().Counts))) << Line().toStdString();
    ASSERT_TRUE(view->Shape().has_value());
    EXPECT_EQ(view->Shape()->Mesh.Options.Level, GetParam().Level);
    // Level 3 is already chosen at the start, so choosing it again changes nothing and the picture
    // may stay the same.
    if (GetParam().Level != 3) {
        EXPECT_NE(Shown(), closeBy);
    }

    // The level stays chosen for the next texture.
    form->newButton->click();
    form->generate128Button->click();
    EXPECT_TRUE(Line().startsWith(QLatin1String(GetParam().Counts))) << Line().toStdString();
}

// Each count is points a side squared, then two triangles to a cell: level 0 has 7 x 7 = 49 points
// and 6 x 6 x 2 = 72 triangles, level 2 has 17 x 17 = 289 and 16 x 16 x 2 = 512.
INSTANTIATE_TEST_SUITE_P(ZeroToThree, LevelChoice,
                         ::testing::Values(LevelCase{"Level0", 0, "Level 0: 7 x 7 = 49 points, 72 triangles"},
                                           LevelCase{"Level1", 1, "Level 1: 9 x 9 = 81 points, 128 triangles"},
                                           LevelCase{"Level2", 2, "Level 2: 17 x 17 = 289 points, 512 triangles"},
                                           LevelCase{"Level3", 3, "Level 3: 33 x 33 = 1089 points, 2048 triangles"}),
                         test::CaseName);

TEST_F(InWorld, ALevelChosenWhileClosedShowsWhenItOpens)
{
    GenerateAndOpen(form->generate64Button);
    view->close();
    // Changed while hidden. Only the line after reopening is checked, so the shape may be rebuilt
    // now or on opening.
    view->levelChoice->setCurrentIndex(view->levelChoice->findData(0));
    PressF3InTheMainWindow();
    EXPECT_TRUE(Line().startsWith(QLatin1String("Level 0: 7 x 7 = 49 points"))) << Line().toStdString();
}

// --- Turning, zooming, the wire ---------------------------------------------------

TEST_F(InWorld, DraggingTurnsTheShapeAndAClickAloneDoesNot)
{
    GenerateAndOpen(form->generate64Button);
    const QImage before = Shown();
    // A copy, kept so that the expected view can be worked out from the angles before the drag.
    const ShadedView start = view->View();
    const QPoint centre = view->picture->rect().center();

    Drag(view->picture, centre, QPoint(0, 0), 0);
    EXPECT_EQ(Shown(), before);

    // First a right click, then a right drag of 40 pixels: only the left button turns the shape.
    Drag(view->picture, centre, QPoint(0, 0), 0, Qt::RightButton);
    Drag(view->picture, centre, QPoint(40, 0), 4, Qt::RightButton);
    EXPECT_EQ(Shown(), before);

    Drag(view->picture, centre, QPoint(40, 20));
    EXPECT_NE(Shown(), before);
    // Every step of the drag turns it, the same as one long step.
    const ShadedView expected = TurnedByDrag(start, QPointF(40, 20));
    EXPECT_DOUBLE_EQ(view->View().YawDegrees, expected.YawDegrees);
    EXPECT_DOUBLE_EQ(view->View().PitchDegrees, expected.PitchDegrees);
    // The picture depends on nothing but mesh, view and size, so drawing it afresh from the
    // expected view must give the same pixels. This holds while the wire is off, as it is here.
    EXPECT_EQ(Shown(), RenderShaded(view->Shape()->Mesh, expected, Shown().size()));
}

TEST_F(InWorld, TheWheelZoomsWithinBounds)
{
    GenerateAndOpen(form->generate64Button);
    const QImage before = Shown();
    Wheel(view->picture, 120);
    EXPECT_GT(view->View().Zoom, 1.0);
    EXPECT_NE(Shown(), before);

    // More notches than it takes to reach the bound. One more after that must leave the picture as
    // it is.
    for (int i = 0; i < 60; ++i)
        Wheel(view->picture, 120);
    EXPECT_DOUBLE_EQ(view->View().Zoom, kMaxZoom);
    const QImage nearest = Shown();
    Wheel(view->picture, 120);
    EXPECT_EQ(Shown(), nearest);

    // Twice as many as on the way in, since this run starts at the nearest bound and has to cross
    // the whole range.
    for (int i = 0; i < 120; ++i)
        Wheel(view->picture, -120);
    EXPECT_DOUBLE_EQ(view->View().Zoom, kMinZoom);
    // At the farthest the whole shape is small in the middle of the view.
    const QImage farthest = Shown();
    EXPECT_EQ(farthest.pixel(0, 0), kShadedBackground);
    EXPECT_NE(farthest.pixel(farthest.width() / 2, farthest.height() / 2), kShadedBackground);
}

TEST_F(InWorld, ArrowKeysTurnAndPlusAndMinusZoomTheFocusedPicture)
{
    GenerateAndOpen(form->generate64Button);
    ASSERT_TRUE(QTest::qWaitForWindowActive(view));
    // Once no shortcut claims a key, it goes to the focused control; without this another control,
    // such as the level list, could take the arrows.
    view->picture->setFocus();
    const ShadedView start = view->View();

    Press(view, Qt::Key_Right);
    EXPECT_DOUBLE_EQ(view->View().YawDegrees, TurnedByDrag(start, QPointF(kDragPixelsPerArrowKey, 0)).YawDegrees);
    Press(view, Qt::Key_Down);
    // Compared with `start` although Right was pressed in between: a sideways turn leaves the
    // pitch alone, so only Down has changed it.
    EXPECT_DOUBLE_EQ(view->View().PitchDegrees, TurnedByDrag(start, QPointF(0, kDragPixelsPerArrowKey)).PitchDegrees);
    Press(view, Qt::Key_Plus);
    EXPECT_GT(view->View().Zoom, start.Zoom);
    // Pressed twice, because the first may do no more than undo Plus; the second has to go below
    // the starting zoom.
    Press(view, Qt::Key_Minus);
    Press(view, Qt::Key_Minus);
    EXPECT_LT(view->View().Zoom, start.Zoom);
}

TEST_F(InWorld, TheWireIsDrawnOnTopOnlyWhenTicked)
{
    GenerateAndOpen(form->generate64Button);
    EXPECT_FALSE(view->wireBox->isChecked());
    // Counting works only as long as the shading and the background never produce the wire's exact
    // colour, which this zero also confirms.
    EXPECT_EQ(PixelsOf(Shown(), kShadedWire), 0);
    view->wireBox->click();
    EXPECT_GT(PixelsOf(Shown(), kShadedWire), 1000);
    view->wireBox->click();
    EXPECT_EQ(PixelsOf(Shown(), kShadedWire), 0);
}

TEST_F(InWorld, AResizedWindowIsDrawnAgainAtItsNewSize)
{
    GenerateAndOpen(form->generate64Button);
    // A widget's size is in logical pixels and the picture's in device pixels: a 300 x 200 widget
    // at a ratio of 2 needs a picture of 600 x 400.
    EXPECT_EQ(Shown().size(), view->picture->size() * view->picture->devicePixelRatio());
    view->resize(view->size() + QSize(120, 80));
    // Lets the pending resize and paint be handled before the picture is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(Shown().size(), view->picture->size() * view->picture->devicePixelRatio());
    // Two empty sizes would also be equal, so the picture must have some width as well.
    EXPECT_GT(Shown().width(), 0);
}

// --- What it tells the builder ----------------------------------------------------

TEST_F(InWorld, EveryControlHasATooltipAndANameForAScreenReader)
{
    // The element type is spelled out because the controls are of different classes and a bare
    // list would not deduce a common pointer type.
    for (QWidget *w :
         std::initializer_list<QWidget *>{view->picture, view->levelChoice, view->wireBox, view->statusLine})
        EXPECT_FALSE(w->toolTip().trimmed().isEmpty()) << w->objectName().toStdString() << " has no tooltip";
    // The window itself is in this list too, so its name must differ from those of its controls.
    ExpectDistinctAccessibleNames({view, view->picture, view->levelChoice, view->wireBox, view->statusLine});
}

// --- The main window stays as it was ----------------------------------------------

struct ControlState {
    QString name;
    QRect geometry;
    QString text;
    QString toolTip;
    bool hidden;
    Qt::FocusPolicy focus;
    Qt::ContextMenuPolicy menu;
    // The defaulted comparison covers every field, so a field added here is compared without
    // further work, but Controls must fill it.
    friend bool operator==(const ControlState &, const ControlState &) = default;
};

std::vector<ControlState> Controls(MainWindow &form)
{
    std::vector<ControlState> controls;
    // The search goes through all depths, so controls nested in the input and results areas are
    // included, not only direct children.
    for (QObject *child : form.findChildren<QObject *>()) {
        auto *w = qobject_cast<QWidget *>(child);
        // Layouts, actions and other plain objects are left out, and so are menus and dialogs,
        // which are windows of their own even when the main window is their parent.
        if (w == nullptr || w->isWindow())
            continue;
        QString text;
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            text = button->text();
        else if (auto *label = qobject_cast<QLabel *>(w))
            text = label->text();
        // The values are matched to the fields by position, so this order must follow the
        // declaration in ControlState.
        controls.push_back({w->objectName(), w->geometry(), text, w->toolTip(), w->isHidden(), w->focusPolicy(),
                            w->contextMenuPolicy()});
    }
    return controls;
}

TEST_F(InWorld, LeavesTheMainWindowsControlsAsTheyWere)
{
    // Generate changes the main window itself, so it runs before the snapshot; what differs later
    // can then come only from the in-world window.
    form->generate64Button->click();
    const std::vector<ControlState> before = Controls(*form);
    // Only direct children, compared as pointers: a child added, removed or replaced shows up here
    // even if it is no widget.
    const QList<QObject *> children = form->children();
    const int redraws = form->RedrawCount();
    const QImage texture = form->textureBox->Image();
    const QImage preview = form->previewBox->Canvas().Image();

    Press(form.get(), Qt::Key_F3);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view));
    // From here on each way of using the in-world window is tried once: turning, zooming by two
    // notches, another level, the wire, and Escape last because it closes the window.
    Drag(view->picture, view->picture->rect().center(), QPoint(30, -10));
    Wheel(view->picture, 240);
    view->levelChoice->setCurrentIndex(1);
    view->wireBox->click();
    Press(view, Qt::Key_Escape);

    EXPECT_EQ(Controls(*form), before);
    EXPECT_EQ(form->children(), children);
    EXPECT_EQ(form->RedrawCount(), redraws);
    EXPECT_EQ(form->textureBox->Image(), texture);
    EXPECT_EQ(form->previewBox->Canvas().Image(), preview);
    // Without a parent the window is no child of the main window, which keeps it out of the child
    // list compared above.
    EXPECT_EQ(view->parent(), nullptr);
    EXPECT_EQ(recorder.endCount, 0);
    EXPECT_TRUE(recorder.messages.isEmpty());
}

} // namespace
} // namespace veldrake::test
