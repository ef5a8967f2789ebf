// Where every control of the window sits, what it says and what lies above
// what: builders learn the tool by these places, and the end-to-end test
// clicks them.

#include "support/named_cases.h"
#include "window_fixture.h"

#include <gtest/gtest.h>

#include <QTest>

#include <QAbstractButton>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <optional>
#include <string>

namespace veldrake::test {
namespace {

using test::PrintTo;

// Holds the window's geometry, captions, stacking and keyboard behaviour to fixed numbers, on a
// window that WindowTest starts afresh for each test. One table pairs every control with an
// accessor, so a single parameterised test can check them all by parent, class and rectangle. The
// other tests ask childAt which widget a point lands on, or compare positions among siblings to
// tell what covers what. The results area is hidden after start-up, and childAt passes over hidden
// children, so tests that need it in the way show it first.
struct ControlCase {
    const char *Name;
    QWidget *(*Control)(MainWindow &);
    const char *Parent;
    const char *Kind;
    QRect Pixels;                     // relative to the parent
    std::optional<const char *> Text; // caption of a button or check box
};

// The started window comes from WindowTest and the case from WithParamInterface. TestWithParam
// would bring in a second ::testing::Test base.
class ControlLayout : public WindowTest, public ::testing::WithParamInterface<ControlCase> { };

template <auto Member>
QWidget *Get(MainWindow &form)
{
    // Each instantiation is a plain function, so its address fits ControlCase::Control, and the
    // member's own pointer type converts to QWidget * on return.
    return form.*Member;
}

TEST_P(ControlLayout, SitsAtItsPlaceWithItsCaption)
{
    const ControlCase &c = GetParam();
    QWidget *control = c.Control(*form);
    ASSERT_NE(control, nullptr);
    // className() names the most derived class that has its own meta object, so swapping a control
    // for a subclass with Q_OBJECT fails here. The std::string makes this a comparison of
    // characters, not of pointers.
    EXPECT_EQ(control->metaObject()->className(), std::string(c.Kind));
    // Any Parent other than "Form1" is taken to mean the results area; the table writes "Frame1"
    // for it.
    if (std::string(c.Parent) == "Form1")
        EXPECT_EQ(control->parentWidget(), form.get());
    else
        EXPECT_EQ(control->parentWidget(), form->resultsArea);
    EXPECT_EQ(control->geometry(), c.Pixels);
    // Found by its numbered name, as it always could be.
    EXPECT_EQ(form->findChild<QWidget *>(QString::fromLatin1(c.Name)), control);
    // Only the buttons and the check box carry a Text; for the other controls the caption is not
    // looked at.
    if (c.Text) {
        auto *button = qobject_cast<QAbstractButton *>(control);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), QString::fromUtf8(*c.Text));
        // A single ampersand in a caption would make Qt give the button an Alt shortcut, so this
        // also guards against one slipping into the text.
        EXPECT_TRUE(button->shortcut().isEmpty());
    }
}

// Rectangles are relative to the parent: Command7 at (8, 296) in a frame that itself starts at (8,
// 8) lies at (16, 304) in the window. Moving the frame therefore moves its children on screen
// without changing their rows here, but it does shift the click points further down. Captions must
// match to the character, spacing included.
INSTANTIATE_TEST_SUITE_P(
    AllNineteen, ControlLayout,
    ::testing::Values(
        ControlCase{"Frame1", &Get<&MainWindow::resultsArea>, "Form1", "QGroupBox", {8, 8, 841, 521}, std::nullopt},
        ControlCase{
            "Command7", &Get<&MainWindow::saveButton>, "Frame1", "QPushButton", {8, 296, 97, 25}, "Save Texture"},
        ControlCase{
            "HScroll1", &Get<&MainWindow::yawSlider>, "Frame1", "QScrollBar", {280, 496, 537, 17}, std::nullopt},
        ControlCase{
            "VScroll1", &Get<&MainWindow::pitchSlider>, "Frame1", "QScrollBar", {816, 16, 17, 481}, std::nullopt},
        ControlCase{"Picture3",
                    &Get<&MainWindow::previewBox>,
                    "Frame1",
                    "veldrake::PreviewBox",
                    {280, 16, 537, 481},
                    std::nullopt},
        ControlCase{"Command4", &Get<&MainWindow::newButton>, "Frame1", "QPushButton", {8, 488, 89, 25}, "New"},
        ControlCase{"Picture2",
                    &Get<&MainWindow::textureBox>,
                    "Frame1",
                    "veldrake::PictureBox",
                    {8, 16, 265, 265},
                    std::nullopt},
        ControlCase{
            "Label3", &Get<&MainWindow::resultsCreditLabel>, "Frame1", "QLabel", {136, 496, 97, 17}, std::nullopt},
        ControlCase{"Label1", &Get<&MainWindow::statusLabel>, "Frame1", "QLabel", {112, 304, 153, 17}, std::nullopt},
        ControlCase{"Command6",
                    &Get<&MainWindow::generate256Button>,
                    "Form1",
                    "QPushButton",
                    {8, 408, 113, 25},
                    "Generate 256 X256"},
        ControlCase{"Command5",
                    &Get<&MainWindow::generate128Button>,
                    "Form1",
                    "QPushButton",
                    {8, 376, 113, 25},
                    "Generate 128 X 128"},
        ControlCase{"Command3",
                    &Get<&MainWindow::generate64Button>,
                    "Form1",
                    "QPushButton",
                    {8, 344, 113, 25},
                    "Generate 64 X 64"},
        ControlCase{"Command2", &Get<&MainWindow::quitButton>, "Form1", "QPushButton", {8, 480, 113, 25}, "Quit"},
        ControlCase{
            "Command1", &Get<&MainWindow::pasteButton>, "Form1", "QPushButton", {8, 16, 113, 25}, "Paste image =>"},
        ControlCase{"Picture1",
                    &Get<&MainWindow::pictureBox>,
                    "Form1",
                    "veldrake::PictureBox",
                    {128, 16, 400, 300},
                    std::nullopt},
        ControlCase{"Check1", &Get<&MainWindow::invertBox>, "Form1", "QCheckBox", {8, 48, 113, 17}, "invert"},
        ControlCase{
            "Picture4", &Get<&MainWindow::legendBox>, "Form1", "veldrake::PictureBox", {40, 80, 44, 74}, std::nullopt},
        ControlCase{"Label4", &Get<&MainWindow::inputCreditLabel>, "Form1", "QLabel", {8, 512, 113, 17}, std::nullopt},
        ControlCase{
            "Label2", &Get<&MainWindow::descriptionLabel>, "Form1", "QLabel", {8, 176, 105, 153}, std::nullopt}),
    test::CaseName);

// Stacking position among the container's children; higher lies above.
int Level(const QWidget *w)
{
    // Qt keeps children() in stacking order and moves a widget to the end when it is raised.
    // Children that are not widgets take up an index too, which leaves the order of the widgets
    // intact. Two levels can be compared only between children of the same parent.
    return static_cast<int>(w->parentWidget()->children().indexOf(w));
}

using WindowLayout = WindowTest;

TEST_F(WindowLayout, ClientAreaAndPreviewInside)
{
    EXPECT_EQ(form->size(), QSize(859, 539));
    // Four pixels less each way than the box's 537 x 481, just as the legend's 40 x 70 is against
    // 44 x 74. Resizing either box in the table means changing the size here as well.
    EXPECT_EQ(form->previewBox->Canvas().Image().size(), QSize(533, 477));
    EXPECT_EQ(form->legendBox->Image().size(), QSize(40, 70));
    EXPECT_EQ(form->pictureBox->Image().size(), QSize(400, 300));
}

TEST_F(WindowLayout, ResultsAreaCoversTheInputAreaOnlyWhileShown)
{
    const QPoint quit = form->quitButton->geometry().center();
    const QPoint paste = form->pasteButton->geometry().center();
    EXPECT_EQ(form->childAt(quit), form->quitButton);

    form->resultsArea->show();
    // Either kind of hit is right. Paste's centre (64, 28) is (56, 20) in the frame, within the
    // texture box, while Quit's centre (64, 492) is (56, 484), bare frame just above the New
    // button at row 488.
    for (const QPoint p : {quit, paste}) {
        QWidget *hit = form->childAt(p);
        ASSERT_NE(hit, nullptr);
        EXPECT_TRUE(hit == form->resultsArea || form->resultsArea->isAncestorOf(hit)) << hit->metaObject()->className();
    }
    // The input controls stay enabled while covered; what keeps the mouse off them is the area
    // lying on top.
    EXPECT_TRUE(form->quitButton->isEnabled());
    EXPECT_TRUE(form->resultsArea->autoFillBackground()); // opaque: nothing beneath shows through
    EXPECT_TRUE(form->resultsArea->title().isEmpty());

    for (QObject *child : form->children()) {
        if (auto *w = qobject_cast<QWidget *>(child); w != nullptr && w != form->resultsArea) {
            EXPECT_GT(Level(form->resultsArea), Level(w)) << w->metaObject()->className();
        }
    }
}

// A picture larger than the room up to the results area's outline, 721 x
// 513 pixels, is shown whole, scaled down; the margins beside the results
// stay clear. The box still holds the picture itself.
TEST_F(WindowLayout, ALargePictureIsShownWholeAndLeavesTheMarginsClear)
{
    QImage large(1000, 800, QImage::Format_RGB32);
    large.fill(qRgb(90, 90, 90));
    form->pictureBox->SetPicture(large);
    // The room runs from (128, 16) to the frame's right and bottom edges at 849 and 529, hence 721
    // x 513. Height is the tighter limit: 513 x 1000 / 800 = 641.25, so the box becomes 641 wide.
    EXPECT_EQ(form->pictureBox->geometry(), QRect(128, 16, 641, 513));
    EXPECT_EQ(form->pictureBox->Image().size(), QSize(1000, 800));
    form->resultsArea->show();
    EXPECT_NE(form->childAt(QPoint(855, 100)), form->pictureBox); // right of the frame
    EXPECT_NE(form->childAt(QPoint(600, 534)), form->pictureBox); // below it
    // This point is inside both the enlarged picture box and the frame, so it shows which of the
    // two is on top.
    QWidget *inside = form->childAt(QPoint(600, 100));
    EXPECT_TRUE(inside == form->resultsArea || form->resultsArea->isAncestorOf(inside));
}

TEST_F(WindowLayout, SlidersLieOverThePreviewsEdge)
{
    // Row 496 and column 816 of the frame are both the preview's last
    // pixels and the sliders' first.
    EXPECT_EQ(form->resultsArea->childAt(QPoint(500, 496)), form->yawSlider);
    // The corner (816, 496) belongs to the preview and to both sliders, and both probes keep away
    // from it, so the order of the two sliders is left open. The frame may stay hidden here, since
    // childAt only skips children that are hidden themselves.
    EXPECT_EQ(form->resultsArea->childAt(QPoint(816, 200)), form->pitchSlider);
    EXPECT_GT(Level(form->yawSlider), Level(form->previewBox));
    EXPECT_GT(Level(form->pitchSlider), Level(form->previewBox));
}

TEST_F(WindowLayout, LabelsLieBeneathTheirContainersControls)
{
    // Each loop stays within one container because levels are comparable only there. A control
    // added to the window is not checked until it is listed here.
    for (QLabel *label : {form->statusLabel, form->resultsCreditLabel}) {
        for (QWidget *control : std::initializer_list<QWidget *>{form->saveButton, form->yawSlider, form->pitchSlider,
                                                                 form->previewBox, form->newButton, form->textureBox})
            EXPECT_LT(Level(label), Level(control));
    }
    for (QLabel *label : {form->descriptionLabel, form->inputCreditLabel}) {
        for (QWidget *control :
             std::initializer_list<QWidget *>{form->pasteButton, form->quitButton, form->generate64Button,
                                              form->generate128Button, form->generate256Button, form->pictureBox,
                                              form->invertBox, form->legendBox, form->resultsArea})
            EXPECT_LT(Level(label), Level(control));
    }
}

TEST_F(WindowLayout, TheWindowIsFoundAsForm1)
{
    // The table test compares parents by pointer, so the window's own object name is checked only
    // here.
    EXPECT_EQ(form->objectName(), QStringLiteral("Form1"));
}

// The end-to-end test clicks these points of the window's client area; each
// must land on its button, the results area shown or not as at that click.
struct ClickCase {
    const char *Name;
    // In window coordinates even for a button inside the frame: Save Texture's row 316 is 8 for
    // the frame, 296 for the button and 12 to its middle.
    QPoint At;
    bool ResultsShown;
    // A pointer to member, because the cases are built before any window exists; the test applies
    // it to its own window.
    QPushButton *MainWindow::*Button;
};

class EndToEndClick : public WindowTest, public ::testing::WithParamInterface<ClickCase> { };

TEST_P(EndToEndClick, LandsOnItsButton)
{
    const ClickCase &c = GetParam();
    // Has to come before childAt, which sees the results area only once it is no longer hidden.
    form->resultsArea->setVisible(c.ResultsShown);
    EXPECT_EQ(form->childAt(c.At), form.get()->*c.Button);
}

INSTANTIATE_TEST_SUITE_P(ScriptsPoints, EndToEndClick,
                         ::testing::Values(ClickCase{"PasteImage", {64, 28}, false, &MainWindow::pasteButton},
                                           ClickCase{"Generate64", {64, 356}, false, &MainWindow::generate64Button},
                                           ClickCase{"SaveTexture", {64, 316}, true, &MainWindow::saveButton},
                                           ClickCase{"Generate128", {64, 388}, false, &MainWindow::generate128Button}),
                         test::CaseName);

TEST_F(WindowLayout, EnterOnAFocusedButtonDoesNothing)
{
    for (QPushButton *button : {form->pasteButton, form->quitButton, form->generate64Button, form->generate128Button,
                                form->generate256Button}) {
        // QPushButton clicks itself on Return or Enter only when it is a default or auto-default
        // button, so turning on either property would show up in the checks after the loop.
        // Key_Enter is the one on the keypad.
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Return);
        QTest::keyClick(button, Qt::Key_Enter);
    }
    EXPECT_TRUE(form->resultsArea->isHidden());
    EXPECT_EQ(form->RedrawCount(), 2); // start-up's own
    EXPECT_EQ(recorder.endCount, 0);
    EXPECT_TRUE(recorder.messages.isEmpty());
}

TEST_F(WindowLayout, StatusLineIsBoldDescriptionWrapsAndTheWindowHasItsIcon)
{
    EXPECT_TRUE(form->descriptionLabel->wordWrap());
    EXPECT_FALSE(form->windowIcon().pixmap(32).isNull());
    EXPECT_FALSE(form->windowIcon().pixmap(16).isNull());

    const QFont status = form->statusLabel->font();
    EXPECT_TRUE(status.bold());
    // bold() is true for any weight above medium, so the exact weight is checked too.
    EXPECT_EQ(status.weight(), QFont::Bold);
    EXPECT_DOUBLE_EQ(status.pointSizeF(), 9.75);
    EXPECT_FALSE(status.italic() || status.underline() || status.strikeOut());
}

TEST_F(WindowLayout, NothingMovesWhenTheWindowIsResized)
{
    QList<QRect> before;
    // The search is recursive, so the children of the results area are held in place as well. The
    // same list serves both loops, which keeps index i on the same widget in `before`.
    const QList<QWidget *> controls = form->findChildren<QWidget *>();
    for (QWidget *w : controls)
        before << w->geometry();
    // One size larger and one smaller than the normal 859 x 539, so both stretching and squeezing
    // would be noticed.
    for (const QSize size : {QSize(1400, 900), QSize(300, 200)}) {
        form->resize(size);
        for (qsizetype i = 0; i < controls.size(); ++i)
            EXPECT_EQ(controls[i]->geometry(), before[i]) << controls[i]->metaObject()->className();
    }
}

} // namespace
} // namespace veldrake::test
