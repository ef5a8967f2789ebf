// The windows read in every desktop theme and show where the keyboard is:
// the main window keeps its own light look in a dark theme, the in-world
// window's text keeps a contrast of at least 4.5 : 1 in a light and in a
// dark theme, and every control shows when it has the keyboard. Contrast is
// worked out as the web's accessibility guidelines do, from the colours of
// the palette roles the controls draw with.

#include "window_fixture.h"

#include "app/inworld_window.h"
#include "app/readable_palette.h"
#include "inworld/shaded_view.h"
#include "support/named_cases.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QList>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace veldrake::test {
namespace {

using test::PrintTo;

// ---- Contrast ------------------------------------------------------------------

[[nodiscard]] double Linear(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

[[nodiscard]] double Luminance(const QColor &colour)
{
    return 0.2126 * Linear(colour.red()) + 0.7152 * Linear(colour.green()) + 0.0722 * Linear(colour.blue());
}

[[nodiscard]] double Contrast(const QColor &a, const QColor &b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(ContrastRatio, MatchesTheGuidelinesFigures)
{
    EXPECT_NEAR(Contrast(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(Contrast(QColor(118, 118, 118), Qt::white), 4.54, 0.01); // the lightest grey that passes on white
    EXPECT_NEAR(Contrast(Qt::white, Qt::white), 1.0, 1e-9);
}

// ---- Themes --------------------------------------------------------------------

// What a light desktop theme gives: Qt's own Fusion colours.
[[nodiscard]] QPalette LightTheme()
{
    return QApplication::style()->standardPalette();
}

// What a dark desktop theme gives, as GNOME's Adwaita-dark hands it to Qt.
[[nodiscard]] QPalette DarkTheme()
{
    QPalette dark;
    const QColor window(53, 53, 53), text(238, 238, 236), base(45, 45, 45), off(145, 145, 145);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        dark.setColor(group, QPalette::Window, window);
        dark.setColor(group, QPalette::Button, window);
        dark.setColor(group, QPalette::Base, base);
        dark.setColor(group, QPalette::AlternateBase, window);
        dark.setColor(group, QPalette::WindowText, group == QPalette::Disabled ? off : text);
        dark.setColor(group, QPalette::ButtonText, group == QPalette::Disabled ? off : text);
        dark.setColor(group, QPalette::Text, group == QPalette::Disabled ? off : text);
        dark.setColor(group, QPalette::Light, QColor(80, 80, 80));
        dark.setColor(group, QPalette::Midlight, QColor(66, 66, 66));
        dark.setColor(group, QPalette::Mid, QColor(40, 40, 40));
        dark.setColor(group, QPalette::Dark, QColor(27, 27, 27));
        dark.setColor(group, QPalette::Shadow, QColor(0, 0, 0));
        dark.setColor(group, QPalette::Highlight, QColor(21, 83, 158));
        dark.setColor(group, QPalette::HighlightedText, QColor(255, 255, 255));
        dark.setColor(group, QPalette::ToolTipBase, QColor(20, 20, 20));
        dark.setColor(group, QPalette::ToolTipText, text);
    }
    return dark;
}

struct ThemeCase {
    const char *Name;
    QPalette (*Palette)();
};

// The desktop's theme, for as long as the fixture lives.
class Themed : public ::testing::Test {
protected:
    void TearDown() override
    {
        forms.clear();
        QApplication::setPalette(before);
    }

    MainWindow &StartIn(const QPalette &theme)
    {
        QApplication::setPalette(theme);
        states.push_back(std::make_unique<ModelState>());
        recorders.push_back(std::make_unique<Recorder>());
        forms.push_back(StartUp(*states.back(), recorders.back()->MakeServices()));
        return *forms.back();
    }

    const QPalette before = QApplication::palette();
    std::vector<std::unique_ptr<ModelState>> states;
    std::vector<std::unique_ptr<Recorder>> recorders;
    std::vector<std::unique_ptr<MainWindow>> forms;
};

[[nodiscard]] QImage Grab(QWidget &widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The window's look is its own: in a dark theme it is drawn pixel for pixel
// as in a light one, and a theme changed while it is open changes nothing.
TEST_F(Themed, TheMainWindowLooksTheSameInADarkTheme)
{
    MainWindow &light = StartIn(LightTheme());
    MainWindow &dark = StartIn(DarkTheme());
    EXPECT_EQ(Grab(dark), Grab(light)) << "the input area";

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    for (MainWindow *form : {&light, &dark}) {
        form->generate64Button->click();
        form->saveButton->click();
    }
    QDir::setCurrent(previous);
    EXPECT_EQ(Grab(dark), Grab(light)) << "the results, \"Saved !\" shown";

    QApplication::setPalette(LightTheme());
    const QImage changedToLight = Grab(dark);
    QApplication::setPalette(DarkTheme());
    EXPECT_EQ(Grab(dark), changedToLight) << "after the theme changed";
}

// What the dark theme made hard to read: the "invert" box and "Saved !".
TEST_F(Themed, InvertAndSavedReadOnTheWindowsOwnLightGrey)
{
    MainWindow &form = StartIn(DarkTheme());
    const QPalette invert = form.invertBox->palette();
    const double invertContrast = Contrast(invert.color(QPalette::Active, QPalette::WindowText),
                                           invert.color(QPalette::Active, QPalette::Window));
    EXPECT_GE(invertContrast, 4.5) << "\"invert\" reads at " << invertContrast << " : 1";
    EXPECT_GT(Luminance(invert.color(QPalette::Window)), 0.8) << "the window stays light";

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    form.generate64Button->click();
    form.saveButton->click();
    QDir::setCurrent(previous);
    ASSERT_EQ(form.statusLabel->text(), QStringLiteral("Saved !"));
    // The green is the program's own; on the light grey it reads at 3.4 : 1
    // in bold, against 2.4 : 1 on the dark theme's grey.
    const QPalette status = form.statusLabel->palette();
    const QColor saved = status.color(QPalette::WindowText);
    EXPECT_EQ(saved, QColor(0, 150, 0));
    const double savedContrast = Contrast(saved, form.resultsArea->palette().color(QPalette::Window));
    EXPECT_GE(savedContrast, 3.0) << "\"Saved !\" reads at " << savedContrast << " : 1";
    EXPECT_TRUE(form.statusLabel->font().bold());
}

class InWorldTheme : public Themed, public ::testing::WithParamInterface<ThemeCase> { };

// Every text of the in-world window against what it is drawn on, from the
// roles each control paints with, in the active and the inactive window.
void ExpectEveryTextReads(InWorldWindow &view, const char *theme)
{
    int checked = 0;
    for (QWidget *control : view.findChildren<QWidget *>()) {
        if (!control->isVisible())
            continue;
        std::vector<std::pair<QPalette::ColorRole, QPalette::ColorRole>> roles;
        if (qobject_cast<QComboBox *>(control) != nullptr) {
            // The box itself, its list, and the chosen entry in the list.
            roles = {{QPalette::ButtonText, QPalette::Button},
                     {QPalette::Text, QPalette::Base},
                     {QPalette::HighlightedText, QPalette::Highlight}};
        } else if (qobject_cast<QLabel *>(control) != nullptr || qobject_cast<QCheckBox *>(control) != nullptr
                   || qobject_cast<QRadioButton *>(control) != nullptr) {
            roles = {{control->foregroundRole(), control->parentWidget()->backgroundRole()}};
        } else if (qobject_cast<QPushButton *>(control) != nullptr) {
            roles = {{QPalette::ButtonText, QPalette::Button}};
        } else {
            continue;
        }
        ASSERT_TRUE(control->isEnabled()) << control->objectName().toStdString();
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
            for (const auto &[text, ground] : roles) {
                const double contrast = Contrast(control->palette().color(group, text),
                                                 control->palette().color(group, ground));
                EXPECT_GE(contrast, 4.5) << theme << ": " << control->metaObject()->className() << " "
                                         << control->objectName().toStdString() << " reads at " << contrast << " : 1";
            }
        ++checked;
    }
    EXPECT_EQ(checked, 9) << "the sculpt and mesh choices, the level's label and box, the wire and picture boxes, "
                             "the two buttons and the status line";
}

TEST_P(InWorldTheme, EveryTextReadsAtAtLeast4Point5To1AndFollowsTheTheme)
{
    MainWindow &form = StartIn(GetParam().Palette());
    form.generate64Button->click();
    form.ShowInWorldShape();
    InWorldWindow *view = form.InWorld();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view));
    ExpectEveryTextReads(*view, GetParam().Name);
    EXPECT_EQ(view->palette().color(QPalette::Window), GetParam().Palette().color(QPalette::Window));

    // The desktop turns to the other theme while the window is open.
    const QPalette other = std::string(GetParam().Name) == "Light" ? DarkTheme() : LightTheme();
    QApplication::setPalette(other);
    EXPECT_EQ(view->palette().color(QPalette::Window), other.color(QPalette::Window));
    ExpectEveryTextReads(*view, "after the change");
}

// The note the view shows while there is no texture is drawn in a colour of
// its own on the view's own dark background, whatever the theme.
TEST_P(InWorldTheme, TheNoteReadsOnTheDarkView)
{
    MainWindow &form = StartIn(GetParam().Palette());
    form.ShowInWorldShape();
    InWorldWindow *view = form.InWorld();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view));
    ASSERT_TRUE(view->picture->Picture().isNull());
    view->levelChoice->setFocus(); // no focus frame on the picture
    const QImage shown = Grab(*view->picture);
    QColor brightest = QColor::fromRgb(kShadedBackground);
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (Luminance(QColor::fromRgb(shown.pixel(x, y))) > Luminance(brightest))
                brightest = QColor::fromRgb(shown.pixel(x, y));
    const double contrast = Contrast(brightest, QColor::fromRgb(kShadedBackground));
    EXPECT_GE(contrast, 4.5) << "the note reads at " << contrast << " : 1";
}

INSTANTIATE_TEST_SUITE_P(Themes, InWorldTheme,
                         ::testing::Values(ThemeCase{"Light", LightTheme}, ThemeCase{"Dark", DarkTheme}),
                         test::CaseName);

// ---- Making a theme readable ------------------------------------------------

struct PairCase {
    const char *Name;
    QPalette::ColorRole Text, Ground;
    QColor TextColour, GroundColour;
    bool TextKept, GroundKept;
};

class ReadableTheme : public testing::TestWithParam<PairCase> { };

TEST_P(ReadableTheme, BringsEachPairTo4Point5To1MovingAsLittleAsItCan)
{
    const PairCase &c = GetParam();
    QPalette theme = LightTheme();
    theme.setColor(QPalette::Active, c.Text, c.TextColour);
    theme.setColor(QPalette::Active, c.Ground, c.GroundColour);
    theme.setColor(QPalette::Disabled, QPalette::WindowText, QColor(190, 190, 190));
    const QPalette readable = WithReadableText(theme);
    const QColor text = readable.color(QPalette::Active, c.Text);
    const QColor ground = readable.color(QPalette::Active, c.Ground);
    EXPECT_GE(Contrast(text, ground), 4.5);
    EXPECT_LT(Contrast(text, ground), 5.0) << "moved further than it needed";
    EXPECT_EQ(text == c.TextColour, c.TextKept);
    EXPECT_EQ(ground == c.GroundColour, c.GroundKept);
    // Disabled text stays faint, as the theme has it.
    EXPECT_EQ(readable.color(QPalette::Disabled, QPalette::WindowText), QColor(190, 190, 190));
}

INSTANTIATE_TEST_SUITE_P(Pairs, ReadableTheme,
                         testing::Values(
                             // Fusion's own selection: white on its blue reads at 3.7 : 1; the blue darkens.
                             PairCase{"SelectionDarkens", QPalette::HighlightedText, QPalette::Highlight,
                                      QColor(255, 255, 255), QColor(48, 140, 198), true, false},
                             PairCase{"GreyTextOnLightGreyDarkens", QPalette::WindowText, QPalette::Window,
                                      QColor(150, 150, 150), QColor(239, 239, 239), false, true},
                             PairCase{"GreyTextOnDarkGreyLightens", QPalette::ButtonText, QPalette::Button,
                                      QColor(110, 110, 110), QColor(53, 53, 53), false, true},
                             PairCase{"FieldTextOnWhite", QPalette::Text, QPalette::Base, QColor(140, 140, 255),
                                      QColor(255, 255, 255), false, true}),
                         test::CaseName);

TEST(ReadableThemeAsItIs, LeavesAThemeThatReadsAlone)
{
    QPalette theme = DarkTheme();
    theme.setColor(QPalette::Highlight, QColor(21, 83, 158));
    EXPECT_EQ(WithReadableText(theme), theme);
}

// ---- Keyboard focus ----------------------------------------------------------------

// How `control` changes when it gains the keyboard: the pixels that differ
// and the strongest contrast among them between their two colours.
struct FocusChange {
    int pixels = 0;
    double contrast = 1.0;
};

[[nodiscard]] FocusChange Compare(const QImage &focused, const QImage &unfocused)
{
    FocusChange change;
    if (focused.size() != unfocused.size())
        return change;
    for (int y = 0; y < focused.height(); ++y)
        for (int x = 0; x < focused.width(); ++x)
            if (focused.pixel(x, y) != unfocused.pixel(x, y)) {
                ++change.pixels;
                change.contrast = std::max(change.contrast,
                                           Contrast(QColor::fromRgb(focused.pixel(x, y)),
                                                    QColor::fromRgb(unfocused.pixel(x, y))));
            }
    return change;
}

// Tab through the window's controls: each one Tab lands on must look
// different while it has the keyboard, by a frame or line of at least 3 : 1
// against what it covers, as the guidelines ask of a focus indicator.
void ExpectEveryTabStopShowsTheFocus(QWidget &window, int stops)
{
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    for (int i = 0; i < stops; ++i) {
        QTest::keyClick(window.windowHandle(), Qt::Key_Tab);
        QWidget *control = QApplication::focusWidget();
        ASSERT_NE(control, nullptr);
        ASSERT_TRUE(window.isAncestorOf(control));
        const QImage focused = Grab(*control);
        control->clearFocus();
        const QImage unfocused = Grab(*control);
        control->setFocus(Qt::TabFocusReason);
        const FocusChange change = Compare(focused, unfocused);
        const std::string name = std::string(control->metaObject()->className()) + " "
            + control->objectName().toStdString();
        EXPECT_GE(change.pixels, 20) << name << " shows no focus";
        EXPECT_GE(change.contrast, 3.0) << name << "'s focus shows at " << change.contrast << " : 1";
    }
}

TEST_F(Themed, EveryControlOfTheMainWindowShowsTheKeyboardFocus)
{
    MainWindow &form = StartIn(DarkTheme());
    // The input area's six controls, then the results' two buttons and two sliders.
    ExpectEveryTabStopShowsTheFocus(form, 6);
    form.generate64Button->click();
    ExpectEveryTabStopShowsTheFocus(form, 4);
    EXPECT_EQ(form.yawSlider->focusPolicy(), Qt::StrongFocus);
}

// As the desktop's styles do, the ring answers the keyboard: a click that
// gives a control the focus shows none.
TEST_F(Themed, AClickGivesNoRing)
{
    MainWindow &form = StartIn(LightTheme());
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QTest::mouseClick(form.invertBox, Qt::LeftButton);
    ASSERT_TRUE(form.invertBox->hasFocus());
    const QImage clicked = Grab(*form.invertBox);
    form.invertBox->clearFocus();
    EXPECT_EQ(Grab(*form.invertBox), clicked);

    form.invertBox->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(form.windowHandle(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), form.generate64Button);
    const QImage tabbed = Grab(*form.generate64Button);
    form.generate64Button->clearFocus();
    EXPECT_GE(Compare(tabbed, Grab(*form.generate64Button)).pixels, 20) << "after Tab the ring shows";
}

TEST_P(InWorldTheme, EveryControlOfTheInWorldWindowShowsTheKeyboardFocus)
{
    MainWindow &form = StartIn(GetParam().Palette());
    form.generate64Button->click();
    form.ShowInWorldShape();
    InWorldWindow *view = form.InWorld();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view));
    // The shape, the level of detail and the wire box.
    ExpectEveryTabStopShowsTheFocus(*view, 3);
}

} // namespace
} // namespace veldrake::test
