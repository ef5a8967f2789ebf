#pragma once
// How a click flows: Qt emits a control's signal (clicked, toggled, or a
// slider's valueChanged, which setValue emits at once, nested, when the
// position really changes); the pointer-to-member connection made in
// ConnectControls calls the control's handler in commands.cpp
// (OnGenerate64Clicked, OnYawSliderChanged, ...); the handler writes the shared
// ModelState and calls GenAndDraw or Draw3D (a generate button through
// RunGeneration, the one sequence the batch command runs too, with the
// window's slider moves as its own step), which run the relief core on the
// state and the right picture, keep what the core returns in the state, and
// hand the picture to a picture box, which stores it and repaints itself.
// DrawTexture also emits TextureDrawn, connected to the in-world window's
// ShowGeneration, which builds the world's mesh of the new texture and gives
// its shaded image to its own picture in the same way. "Open picture..." and
// "Save Texture As..." ask the builder through the dialogs in Services
// (services.h), so that tests answer in their place; the folders chosen
// there are remembered between runs (remembered_settings.h). DrawTexture
// hands the in-world window the picture too, for the mesh to upload.

#include "app/inworld_window.h"
#include "app/picture_surface.h"
#include "app/services.h"
#include "model/model_state.h"
#include "model/result.h"
#include "preview/generation.h"

#include <QCheckBox>
#include <QDateTime>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QCloseEvent;
class QDragEnterEvent;
class QDropEvent;
class QEvent;
class QMimeData;
class QMenu;
class QObject;
class QPoint;
class QShortcut;

namespace veldrake {

inline constexpr const char *kProgramName = "VELDRAKE";

// "VELDRAKE 1.0": the window's title and its two credit lines.
[[nodiscard]] QString ProgramTitle();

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

    // Shows the picture file at `path` in the picture box exactly as a paste
    // of that file would, message included when it cannot be read.
    void OpenPictureFile(const QString &path);

    // "Open picture...": the picture the builder picks in the file dialog,
    // opened as OpenPictureFile opens it. Nothing happens when the builder
    // cancels.
    void OpenPicture();
    // "Save Texture As...": the texture saved where the builder chooses, as
    // BMP, PNG or TGA by the name's ending, replacing a file of that name;
    // "Saved !" as "Save Texture" says it.
    void SaveTextureAs();
    // "Copy Texture": the texture onto the clipboard, pixel for pixel.
    void CopyTexture();

    // The keys that stand for buttons and commands. None of them is a
    // button's own shortcut, so no caption changes. Ctrl+V and Ctrl+O work
    // while the input area is in view, Ctrl+S, Ctrl+Shift+S, Ctrl+C and
    // Escape while the results are, Ctrl+Q always.
    QShortcut *pasteKey = nullptr;  // Ctrl+V: "Paste image =>"
    QShortcut *openKey = nullptr;   // Ctrl+O, the desktop's Open: "Open picture..."
    QShortcut *saveKey = nullptr;   // Ctrl+S: "Save Texture"
    QShortcut *saveAsKey = nullptr; // Ctrl+Shift+S: "Save Texture As..."
    QShortcut *copyKey = nullptr;   // Ctrl+C: "Copy Texture"
    QShortcut *newKey = nullptr;    // Escape: "New"
    QShortcut *quitKey = nullptr;   // Ctrl+Q: "Quit"

    // The in-world shape of the current texture, a window of its own that
    // this one owns. F3 opens it, or brings it to the front, while the
    // results are in view; so does the context menu of the texture and the
    // preview. Made the first time it is asked for.
    InWorldWindow *InWorld();
    QShortcut *inWorldKey = nullptr; // F3
    void ShowInWorldShape();

signals:
    // The texture box holds a new texture.
    void TextureDrawn(const QImage &texture);
    // The results went out of view: there is no texture to show any more.
    void ResultsPutAway();

protected:
    void closeEvent(QCloseEvent *event) override;
    // A picture file or picture data dropped anywhere on the window, while
    // the input area is in view, arrives as a paste would.
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    // Follows the results area being shown and hidden, gives the sliders'
    // keys the direction of their arrows, and opens the context menus of the
    // picture, the texture and the preview.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void BuildControls();
    void DescribeControls();
    void ArrangeFocus();
    void ConnectControls();

    // The menu of the texture and the preview, at `where` on the screen.
    void OfferResultCommands(QPoint where);
    // The menu of the picture to convert.
    void OfferPictureCommands(QPoint where);

    // The picture box's tooltip: what it is, the picture's size and the
    // scale it is shown at.
    void DescribePicture();
    // "Saved !" in green, the tooltip naming `written`.
    void ShowSaved(const QString &written);

    // While the results lie over the input area, its controls take no focus,
    // so no key can reach a button the builder cannot see.
    void FollowResultsArea(bool shown);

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

    // Where a picture comes from, as the builder's messages name it.
    enum class PictureSource { Clipboard, Drop };

    // The one way in for a pasted or dropped picture: the picture data, else
    // the first local file, else the reason nothing came. A picture named at
    // start takes the file part alone (ReadPictureFile). Both read under the
    // busy cursor, which is gone again before any message shows.
    [[nodiscard]] Result<QImage> ReadArrivingPicture(const QMimeData *data, PictureSource source);
    [[nodiscard]] Result<QImage> ReadPictureFile(const QString &path);
    // Shows the picture or tells the builder why there is none; the shown
    // picture stays in that case.
    void TakeArrival(Result<QImage> arrival);

    // The status line's tooltip while it names no saved file.
    [[nodiscard]] static QString IdleStatusToolTip();
    // The credit lines' tooltip: "VELDRAKE, version 1.0".
    [[nodiscard]] static QString VersionToolTip();

    // Runs a handler's body. A failure of the relief arithmetic cannot happen
    // with the presets; should one occur, the builder is told its name and
    // the program ends, and no further handler runs.
    template <typename Body>
    void Run(Body &&body);

    ModelState &state_;
    Services services_;
    // Not a child of this window, so that this window's children stay its
    // controls, and the desktop places and stacks it like any other window.
    std::unique_ptr<InWorldWindow> inWorld_;
    // What it is to follow once made: the last texture, and the picture and
    // "invert" it was made with; nothing while no result is shown.
    struct Generation {
        QImage Texture;
        QImage Picture;
        bool Invert = false;
    };
    std::optional<Generation> inWorldPending_;
    int redrawCount_ = 0;
    bool ending_ = false;
    bool inWorldPlaced_ = false; // the in-world window was put beside this one or where it was last
};

} // namespace veldrake
