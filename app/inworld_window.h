#pragma once
// The in-world shape beside the main window: the mesh the world builds from
// the current sculpt texture, or the mesh to upload made from the picture
// itself, shaded under one light, turned by dragging and zoomed with the
// wheel, at a level of detail the builder picks, with the figures a builder
// weighs before uploading, and with the picture laid on it on request. The
// main window owns it and hands it every texture it draws with the picture
// it was made from; the window builds the world's mesh of that texture (at
// once) or the mesh to upload (on a thread of the pool, since a photograph
// takes longer than a frame), renders it into an image and gives the image
// to its picture, which only shows it. "Export mesh..." writes the upload's
// files and "Save face texture..." the sculpted prim's face texture, asking
// where through the dialogs in Services.

#include "app/services.h"
#include "inworld/inworld_shape.h"
#include "inworld/picture_coordinates.h"
#include "inworld/shaded_view.h"
#include "upload/upload_package.h"
#include "upload/upload_view.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QSize>
#include <QString>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>
#include <vector>

template <typename T>
class QFutureWatcher;

class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;
class QEvent;
class QHideEvent;
class QObject;
class QKeyEvent;
class QLabel;
class QMouseEvent;
class QPaintEvent;
class QResizeEvent;
class QShortcut;
class QShowEvent;
class QWheelEvent;

namespace veldrake {

// The window's title, the English source of its translations.
inline constexpr const char *kInWorldTitle = QT_TRANSLATE_NOOP("veldrake::InWorldWindow", "In-world shape");

// Pixels of drag one arrow key stands for, and wheel eighths of a degree one
// "+" or "-" stands for: a few degrees of turn, one notch of zoom.
inline constexpr int kDragPixelsPerArrowKey = 10;
inline constexpr int kWheelPerZoomKey = 120;

// Where the shaded shape is shown: the last image it was given, at its top
// left on the view's background, or, while it has none, a short note in the
// middle. It draws nothing itself; it passes the builder's drags, wheel turns
// and keys on as signals, and says when its size changes so that the image
// can be drawn again at the new size.
class ShadedPicture : public QWidget {
    Q_OBJECT

public:
    explicit ShadedPicture(QWidget *parent = nullptr);

    // The image to show, drawn at the size of this picture in device pixels
    // (its device pixel ratio says how many to a picture pixel).
    void SetPicture(QImage picture);
    // The note shown while there is no image.
    void SetNote(QString note);

    [[nodiscard]] const QImage &Picture() const { return picture_; }
    [[nodiscard]] const QString &Note() const { return note_; }

    // Room for the shape to be seen well when the window first opens.
    [[nodiscard]] QSize sizeHint() const override;

signals:
    // The mouse moved by `by` pixels with the left button held, or an arrow
    // key stood for such a move.
    void Dragged(QPointF by);
    // The wheel turned by `angleDelta` eighths of a degree (positive away
    // from the builder), or "+" / "-" stood for a notch.
    void Wheeled(int angleDelta);
    void Resized();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QImage picture_;
    QString note_;
    std::optional<QPoint> dragFrom_; // where the last drag step ended, while the left button is held
};

// The second top-level window, titled "In-world shape". Escape, Ctrl+W and
// F3 close it; it keeps its texture, level and view while closed, and shows
// the latest texture it was given when it opens again. Its place, size,
// level, wire and view, and whether it shows the sculpt or the mesh, the
// mesh's level and the picture, are remembered from one run to the next:
// read as it is made, written as it closes and as the program ends.
class InWorldWindow : public QWidget {
    Q_OBJECT

public:
    explicit InWorldWindow(Services services = {}, QWidget *parent = nullptr);
    ~InWorldWindow() override;

    ShadedPicture *picture = nullptr;         // the shaded shape
    QRadioButton *sculptButton = nullptr;     // "Sculpt": the shape the world builds from the texture
    QRadioButton *meshButton = nullptr;       // "Mesh to upload": the mesh made from the picture
    QComboBox *levelChoice = nullptr;         // the sculpt's level of detail, 0 to 3
    QComboBox *meshLevelChoice = nullptr;     // the mesh's level: high, medium, low, lowest, physics
    QCheckBox *wireBox = nullptr;             // "Wire on top"
    QCheckBox *pictureOnBox = nullptr;        // "Show the picture"
    QPushButton *exportButton = nullptr;      // "Export mesh..."
    QPushButton *faceTextureButton = nullptr; // "Save face texture..."
    QLabel *statusLine = nullptr;             // the figures of what is shown

    QShortcut *closeKey = nullptr;       // Escape
    QShortcut *closeWindowKey = nullptr; // Ctrl+W
    QShortcut *toggleKey = nullptr;      // F3, which opened it, closes it again

    // Follows a new generation: the shape of `texture`, made of `picture`
    // with `invert`, from now on, drawn at once while the window is open,
    // else when it next opens.
    void ShowGeneration(const QImage &texture, const QImage &picture, bool invert);
    // There is no texture any more (the builder went back to the picture):
    // the window says so and greys its controls until the next texture.
    void Withdraw();
    // Opens the window, or brings it to the front, with the keyboard in it.
    void Present();
    // Puts the window where it was when last closed, at that size; false
    // when no place is remembered.
    [[nodiscard]] bool RestoreRememberedPlace();
    // Writes its place, size, level, wire, view and what it shows to the
    // settings, if it has been open in this run.
    void RememberChoices() const;

    // "Export mesh...": the mesh to upload of the current picture written
    // where the builder chooses, NAME.dae and the files beside it, as
    // `veldrake-cli dae` writes them, together or not at all.
    void ExportMesh();
    // "Save face texture...": the picture as the sculpted prim's face
    // texture, a PNG lined up with the relief at repeats 1 and offset 0.
    void SaveFaceTexture();

    [[nodiscard]] const ShadedView &View() const { return view_; }
    [[nodiscard]] int Level() const;
    // Which of the mesh's levels is shown: 0 to 3, high to lowest, or
    // kPhysicsChoice.
    [[nodiscard]] int MeshLevel() const;
    static constexpr int kPhysicsChoice = 4;
    [[nodiscard]] bool ShowsMesh() const;
    [[nodiscard]] bool ShowsPicture() const;
    // The shape shown, or nothing while there is no texture or the texture
    // gives no shape.
    [[nodiscard]] const std::optional<InWorldShape> &Shape() const { return shape_; }
    // The mesh to upload of the current picture, once it is made.
    [[nodiscard]] const std::optional<UploadModel> &Upload() const { return upload_; }
    // Whether the mesh to upload is being made.
    [[nodiscard]] bool MeshPending() const { return building_; }

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    // Follows a change of the desktop's theme.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using BuiltUpload = std::shared_ptr<const Result<UploadModel>>;

    void BuildControls();
    void DescribeControls();
    void ConnectControls();
    void EnableControls(bool on);

    // The mesh of the texture at the chosen level, or the mesh to upload,
    // and the status line.
    void Rebuild();
    void ShowUpload();
    // The shaded image at the picture's size, from the shape and the view.
    void Redraw();
    // A note in place of the shape, and on the status line.
    void ShowNote(const QString &note);

    // Starts making the mesh to upload of the current picture, unless it is
    // made or on its way.
    void StartUpload();
    void TakeUpload(const BuiltUpload &built, int generation);
    // The mesh to upload, made here and now if it is not yet.
    [[nodiscard]] bool WaitForUpload();

    // The sculpted prim's face texture of the current picture.
    [[nodiscard]] const QImage &SculptFace();
    // The side the picture is scaled to for an image of `pixels`.
    [[nodiscard]] int PictureDetail(QSize pixels) const;

    void OnShapeChosen();
    void OnLevelChosen();
    void OnMeshLevelChosen();
    void OnWireToggled(bool on);
    void OnPictureToggled();
    void OnDragged(QPointF by);
    void OnWheeled(int angleDelta);

    Services services_;
    QImage texture_;
    QImage picture_; // the picture the texture was made of
    bool invert_ = false;
    int generation_ = 0;  // one more for each texture given, and for Withdraw
    bool stale_ = false;  // the texture or level changed while the window was closed
    bool opened_ = false; // open at least once in this run: there is something to remember
    QByteArray rememberedPlace_;
    std::optional<InWorldShape> shape_;
    std::vector<PictureCoordinate> sculptCoordinates_;
    QImage sculptFace_; // made when first asked for

    // The mesh to upload: made, or on its way for generation buildingFor_.
    std::optional<UploadModel> upload_;
    QString uploadFailure_;
    std::array<UploadView, kPhysicsChoice + 1> uploadViews_;
    bool building_ = false;
    int buildingFor_ = -1;
    std::unique_ptr<QFutureWatcher<BuiltUpload>> watcher_;

    // The picture laid on what is shown, scaled to about the size it is
    // seen at, kept while the view only turns.
    QImage laidPicture_;
    struct LaidFor {
        int Generation = -1;
        bool Mesh = false;
        int Detail = 0;
        friend bool operator==(const LaidFor &, const LaidFor &) = default;
    };
    LaidFor laidFor_;

    ShadedView view_;
    ShadedRenderer renderer_; // its threads, kept for every step of a drag
};

} // namespace veldrake
