// Where every control of the window sits, what it says and what lies above
// what: the builders' instructions point at these places.

#include "window_fixture.h"

#include <gtest/gtest.h>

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

struct ControlCase {
    const char *name;
    QWidget *(*control)(Form1 &);
    const char *parent;
    const char *kind;
    QRect pixels;                     // relative to the parent
    std::optional<const char *> text; // caption of a button or check box
};

void PrintTo(const ControlCase &c, std::ostream *os) { *os << c.name; }

class ControlLayout : public WindowTest, public ::testing::WithParamInterface<ControlCase> {};

template <auto Member>
QWidget *Get(Form1 &form)
{
    return form.*Member;
}

TEST_P(ControlLayout, SitsAtItsPlaceWithItsCaption)
{
    const ControlCase &c = GetParam();
    QWidget *control = c.control(*form);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->metaObject()->className(), std::string(c.kind));
    if (std::string(c.parent) == "Form1")
        EXPECT_EQ(control->parentWidget(), form.get());
    else
        EXPECT_EQ(control->parentWidget(), form->Frame1);
    EXPECT_EQ(control->geometry(), c.pixels);
    if (c.text) {
        auto *button = qobject_cast<QAbstractButton *>(control);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), QString::fromUtf8(*c.text));
        EXPECT_TRUE(button->shortcut().isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    AllNineteen, ControlLayout,
    ::testing::Values(
        ControlCase{"Frame1", &Get<&Form1::Frame1>, "Form1", "QGroupBox", {8, 8, 841, 521}, std::nullopt},
        ControlCase{"Command7", &Get<&Form1::Command7>, "Frame1", "QPushButton", {8, 296, 97, 25}, "Save Texture"},
        ControlCase{"HScroll1", &Get<&Form1::HScroll1>, "Frame1", "QScrollBar", {280, 496, 537, 17}, std::nullopt},
        ControlCase{"VScroll1", &Get<&Form1::VScroll1>, "Frame1", "QScrollBar", {816, 16, 17, 481}, std::nullopt},
        ControlCase{"Picture3", &Get<&Form1::Picture3>, "Frame1", "veldrake::PreviewBox", {280, 16, 537, 481},
                    std::nullopt},
        ControlCase{"Command4", &Get<&Form1::Command4>, "Frame1", "QPushButton", {8, 488, 89, 25}, "New"},
        ControlCase{"Picture2", &Get<&Form1::Picture2>, "Frame1", "veldrake::PictureBox", {8, 16, 265, 265},
                    std::nullopt},
        ControlCase{"Label3", &Get<&Form1::Label3>, "Frame1", "QLabel", {136, 496, 97, 17}, std::nullopt},
        ControlCase{"Label1", &Get<&Form1::Label1>, "Frame1", "QLabel", {112, 304, 153, 17}, std::nullopt},
        ControlCase{"Command6", &Get<&Form1::Command6>, "Form1", "QPushButton", {8, 408, 113, 25},
                    "Generate 256 X256"},
        ControlCase{"Command5", &Get<&Form1::Command5>, "Form1", "QPushButton", {8, 376, 113, 25},
                    "Generate 128 X 128"},
        ControlCase{"Command3", &Get<&Form1::Command3>, "Form1", "QPushButton", {8, 344, 113, 25},
                    "Generate 64 X 64"},
        ControlCase{"Command2", &Get<&Form1::Command2>, "Form1", "QPushButton", {8, 480, 113, 25}, "Quit"},
        ControlCase{"Command1", &Get<&Form1::Command1>, "Form1", "QPushButton", {8, 16, 113, 25}, "Paste image =>"},
        ControlCase{"Picture1", &Get<&Form1::Picture1>, "Form1", "veldrake::PictureBox", {128, 16, 400, 300},
                    std::nullopt},
        ControlCase{"Check1", &Get<&Form1::Check1>, "Form1", "QCheckBox", {8, 48, 113, 17}, "invert"},
        ControlCase{"Picture4", &Get<&Form1::Picture4>, "Form1", "veldrake::PictureBox", {40, 80, 44, 74},
                    std::nullopt},
        ControlCase{"Label4", &Get<&Form1::Label4>, "Form1", "QLabel", {8, 512, 113, 17}, std::nullopt},
        ControlCase{"Label2", &Get<&Form1::Label2>, "Form1", "QLabel", {8, 176, 105, 153}, std::nullopt}),
    [](const ::testing::TestParamInfo<ControlCase> &info) { return std::string(info.param.name); });

// Stacking position among the container's children; higher lies above.
int Level(const QWidget *w) { return static_cast<int>(w->parentWidget()->children().indexOf(w)); }

using WindowLayout = WindowTest;

TEST_F(WindowLayout, ClientAreaAndPreviewInside)
{
    EXPECT_EQ(form->size(), QSize(859, 539));
    EXPECT_EQ(form->Picture3->Canvas().Image().size(), QSize(533, 477));
    EXPECT_EQ(form->Picture4->Image().size(), QSize(40, 70));
    EXPECT_EQ(form->Picture1->Image().size(), QSize(400, 300));
}

TEST_F(WindowLayout, ResultsAreaCoversTheInputAreaOnlyWhileShown)
{
    const QPoint quit = form->Command2->geometry().center();
    const QPoint paste = form->Command1->geometry().center();
    EXPECT_EQ(form->childAt(quit), form->Command2);

    form->Frame1->show();
    for (const QPoint p : {quit, paste}) {
        QWidget *hit = form->childAt(p);
        ASSERT_NE(hit, nullptr);
        EXPECT_TRUE(hit == form->Frame1 || form->Frame1->isAncestorOf(hit)) << hit->metaObject()->className();
    }
    EXPECT_TRUE(form->Command2->isEnabled());

    for (QObject *child : form->children()) {
        if (auto *w = qobject_cast<QWidget *>(child); w != nullptr && w != form->Frame1) {
            EXPECT_GT(Level(form->Frame1), Level(w)) << w->metaObject()->className();
        }
    }
}

TEST_F(WindowLayout, ALargePictureIsCutAtTheWindowsEdgeAndShowsInTheMarginsBesideTheResults)
{
    QImage large(1000, 800, QImage::Format_RGB32);
    large.fill(qRgb(90, 90, 90));
    form->Picture1->SetPicture(large);
    EXPECT_EQ(form->Picture1->size(), QSize(1000, 800));
    form->Frame1->show();
    EXPECT_EQ(form->childAt(QPoint(855, 100)), form->Picture1); // right of the frame
    EXPECT_EQ(form->childAt(QPoint(600, 534)), form->Picture1); // below it
    QWidget *inside = form->childAt(QPoint(600, 100));
    EXPECT_TRUE(inside == form->Frame1 || form->Frame1->isAncestorOf(inside));
}

TEST_F(WindowLayout, SlidersLieOverThePreviewsEdge)
{
    // Row 496 and column 816 of the frame are both the preview's last
    // pixels and the sliders' first.
    EXPECT_EQ(form->Frame1->childAt(QPoint(500, 496)), form->HScroll1);
    EXPECT_EQ(form->Frame1->childAt(QPoint(816, 200)), form->VScroll1);
    EXPECT_GT(Level(form->HScroll1), Level(form->Picture3));
    EXPECT_GT(Level(form->VScroll1), Level(form->Picture3));
}

TEST_F(WindowLayout, LabelsLieBeneathTheirContainersControls)
{
    for (QLabel *label : {form->Label1, form->Label3}) {
        for (QWidget *control : std::initializer_list<QWidget *>{form->Command7, form->HScroll1, form->VScroll1,
                                                                 form->Picture3, form->Command4, form->Picture2})
            EXPECT_LT(Level(label), Level(control));
    }
    for (QLabel *label : {form->Label2, form->Label4}) {
        for (QWidget *control : std::initializer_list<QWidget *>{form->Command1, form->Command2, form->Command3,
                                                                 form->Command5, form->Command6, form->Picture1,
                                                                 form->Check1, form->Picture4, form->Frame1})
            EXPECT_LT(Level(label), Level(control));
    }
}

TEST_F(WindowLayout, ControlSettings)
{
    EXPECT_EQ(form->HScroll1->orientation(), Qt::Horizontal);
    EXPECT_EQ(form->VScroll1->orientation(), Qt::Vertical);
    for (auto [slider, maximum] : {std::pair{form->HScroll1, 360}, std::pair{form->VScroll1, 90}}) {
        EXPECT_EQ(slider->minimum(), 0);
        EXPECT_EQ(slider->maximum(), maximum);
        EXPECT_EQ(slider->singleStep(), 1);
        EXPECT_EQ(slider->pageStep(), 10);
        EXPECT_FALSE(slider->hasTracking());
    }
    for (QPushButton *button : {form->Command1, form->Command2, form->Command3, form->Command4, form->Command5,
                                form->Command6, form->Command7}) {
        EXPECT_FALSE(button->isDefault());
        EXPECT_FALSE(button->autoDefault());
    }
    EXPECT_TRUE(form->Frame1->autoFillBackground());
    EXPECT_TRUE(form->Frame1->title().isEmpty());
    EXPECT_TRUE(form->Label2->wordWrap());
    EXPECT_FALSE(form->windowIcon().pixmap(32).isNull());
    EXPECT_FALSE(form->windowIcon().pixmap(16).isNull());

    const QFont status = form->Label1->font();
    EXPECT_TRUE(status.bold());
    EXPECT_EQ(status.weight(), QFont::Bold);
    EXPECT_DOUBLE_EQ(status.pointSizeF(), 9.75);
    EXPECT_FALSE(status.italic() || status.underline() || status.strikeOut());
}

TEST_F(WindowLayout, NothingMovesWhenTheWindowIsResized)
{
    QList<QRect> before;
    const QList<QWidget *> controls = form->findChildren<QWidget *>();
    for (QWidget *w : controls)
        before << w->geometry();
    for (const QSize size : {QSize(1400, 900), QSize(300, 200)}) {
        form->resize(size);
        for (qsizetype i = 0; i < controls.size(); ++i)
            EXPECT_EQ(controls[i]->geometry(), before[i]) << controls[i]->metaObject()->className();
    }
}

} // namespace
} // namespace veldrake::test
