#pragma once
// How a click flows: Qt emits a control's signal (clicked, toggled, or a
// slider's valueChanged, which setValue emits at once, nested, when the
// position really changes); the pointer-to-member connection made in
// ConnectControls calls the control's handler in commands.cpp
// (OnGenerate64Clicked, OnYawSliderChanged, ...); the handler writes the shared
// ModelState and calls GenAndDraw or Draw3D, which run the relief core and
// hand the result to a picture box, which stores it and repaints itself.

#include "app/picture_surface.h"
#include "model/model_state.h"
#include "preview/generation.h"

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

// "VELDRAKE 1.0": the window's title and its two credit lines.
[[nodiscard]] QString ProgramTitle();

// What the commands need from outside the window. Tests replace each one.
struct Services {
    std::function<QDateTime()> now;                             // one reading of the clock
    std::function<void(int status)> endProgram;                 // ends the program at once with this exit status
    std::function<void(QWidget *, const QString &)> tellBuilder; // a message box
};

// The clock, QCoreApplication::exit and a QMessageBox.
[[nodiscard]] Services DefaultServices();

// The program's one window: the input area placed directly on the window
// and the results area above it, which hides the input area while it is
// shown. Each control keeps its old numbered name ("Command3", "Picture2",
// ...) as its Qt object name, so that it can still be found by that name.
class MainWindow : public QWidget {
    Q_OBJECT

public:
    // Builds the window hidden, with every control in its start state, and
    // runs Load. The window keeps `state` for its whole life.
    explicit MainWindow(ModelState &state, Services services);

    // Results area ("Frame1").
    QGroupBox *resultsArea = nullptr;
    QPushButton *saveButton = nullptr;    // "Save Texture"
    QScrollBar *yawSlider = nullptr;      // view azimuth, degrees
    QScrollBar *pitchSlider = nullptr;    // view elevation, degrees
    PreviewBox *previewBox = nullptr;     // wireframe preview
    QPushButton *newButton = nullptr;     // "New"
    PictureBox *textureBox = nullptr;     // sculpt texture
    QLabel *resultsCreditLabel = nullptr; // "VELDRAKE 1.0"
    QLabel *statusLabel = nullptr;        // "Saved !" after a save

    // Input area.
    QPushButton *generate256Button = nullptr; // "Generate 256 X256"
    QPushButton *generate128Button = nullptr; // "Generate 128 X 128"
    QPushButton *generate64Button = nullptr;  // "Generate 64 X 64"
    QPushButton *quitButton = nullptr;        // "Quit"
    QPushButton *pasteButton = nullptr;       // "Paste image =>"
    PictureBox *pictureBox = nullptr;         // the picture to convert
    QCheckBox *invertBox = nullptr;           // "invert"
    PictureBox *legendBox = nullptr;          // "High"/"Deep" legend
    QLabel *inputCreditLabel = nullptr;       // "VELDRAKE 1.0"
    QLabel *descriptionLabel = nullptr;       // what the tool does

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
    void OnLoad();
    void OnTerminate();
    void OnInvertToggled();
    void OnPasteClicked();
    void OnQuitClicked();
    void OnGenerate64Clicked();
    void OnNewClicked();
    void OnGenerate128Clicked();
    void OnGenerate256Clicked();
    void OnSaveClicked();
    void OnYawSliderChanged();
    void OnPitchSliderChanged();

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
