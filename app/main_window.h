#pragma once
// How a click flows: Qt emits a control's signal (clicked, toggled, or a
// slider's valueChanged, which setValue emits at once, nested, when the
// position really changes); the pointer-to-member connection made in the
// constructor calls the handler of the same name in commands.cpp
// (Command3_Click, HScroll1_Change, ...); the handler writes the shared
// ModelState and calls GenAndDraw or Draw3D, which run the relief core and
// hand the result to a picture box, which stores it and repaints itself.

#include "app/picture_surface.h"
#include "model/model_state.h"

#include <QCheckBox>
#include <QDateTime>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QString>
#include <QWidget>

#include <functional>

class QCloseEvent;

namespace veldrake {

inline constexpr const char *kProgramName = "VELDRAKE";
inline constexpr const char *kProgramVersion = "1.0";

// What the commands need from outside the window. Tests replace each one.
struct Services {
    std::function<QDateTime()> now;                             // one reading of the clock
    std::function<void(int status)> endProgram;                 // ends the program at once with this exit status
    std::function<void(QWidget *, const QString &)> tellBuilder; // a message box
};

// The clock, QCoreApplication::exit and a QMessageBox.
[[nodiscard]] Services DefaultServices();

// The program's one window: the input area placed directly on the window
// and the results area Frame1 above it. Control names and places are those
// the builders' instructions refer to.
class Form1 : public QWidget {
    Q_OBJECT

public:
    // Builds the window hidden, with every control in its start state, and
    // runs Load. The window keeps `state` for its whole life.
    explicit Form1(ModelState &state, Services services);

    // Results area.
    QGroupBox *Frame1 = nullptr;
    QPushButton *Command7 = nullptr; // "Save Texture"
    QScrollBar *HScroll1 = nullptr;  // view azimuth, degrees
    QScrollBar *VScroll1 = nullptr;  // view elevation, degrees
    PreviewBox *Picture3 = nullptr;  // wireframe preview
    QPushButton *Command4 = nullptr; // "New"
    PictureBox *Picture2 = nullptr;  // sculpt texture
    QLabel *Label3 = nullptr;        // credit line
    QLabel *Label1 = nullptr;        // status

    // Input area.
    QPushButton *Command6 = nullptr; // "Generate 256 X256"
    QPushButton *Command5 = nullptr; // "Generate 128 X 128"
    QPushButton *Command3 = nullptr; // "Generate 64 X 64"
    QPushButton *Command2 = nullptr; // "Quit"
    QPushButton *Command1 = nullptr; // "Paste image =>"
    PictureBox *Picture1 = nullptr;  // the picture to convert
    QCheckBox *Check1 = nullptr;     // "invert"
    PictureBox *Picture4 = nullptr;  // "High"/"Deep" legend
    QLabel *Label4 = nullptr;        // credit line
    QLabel *Label2 = nullptr;        // description

    // The four procedures the handlers share.
    void GenModel();
    void GenAndDraw();
    void DrawTexture();
    void Draw3D();

    // How often the preview has been redrawn since the window was made.
    [[nodiscard]] int RedrawCount() const { return redrawCount_; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void BuildControls();
    void ConnectControls();

    // Handlers (commands.cpp, apart from Load).
    void Form_Load();
    void Form_Terminate();
    void Check1_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
    void HScroll1_Change();
    void VScroll1_Change();

    void Generate(const GeneratePreset &preset);
    void AssignPicture(QImage picture);

    // Runs a handler's body. A failure of the relief arithmetic cannot happen
    // with the presets; should one occur, the builder is told its name and
    // the program ends, and no further handler runs.
    template <typename Body>
    void Run(Body &&body);

    ModelState &state_;
    Services services_;
    int redrawCount_ = 0;
    bool ending_ = false;
};

} // namespace veldrake
