#pragma once
// What the program remembers between runs, in the desktop's own settings
// store through QSettings, under the organisation and application names
// that main() gives the program: the folders of the last "Open picture...",
// "Save Texture As...", "Export mesh..." and "Save face texture...", and the
// in-world window's place, size, level of detail, wire and view, and what it
// shows: the sculpt or the mesh, the mesh's level, the picture on the shape. Nothing that changes a texture is
// remembered: every run starts with "invert" clear and the built-in sample. A value that is missing, of the wrong kind
// or out of range reads as not remembered.

#include "inworld/shaded_view.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace veldrake {

// The names main() gives the program, which QSettings files its settings under.
inline constexpr const char *kOrganisationName = "VELDRAKE";
inline constexpr const char *kOrganisationDomain = "veldrake.github.io";

enum class FolderOf {
    OpenPicture,
    SaveTextureAs,
    ExportMesh,
    SaveFaceTexture,
};

// The folder remembered for `which`, or empty when none is or it is gone.
[[nodiscard]] QString RememberedFolder(FolderOf which);
void RememberFolder(FolderOf which, const QString &folder);

// Where a dialog starts: the folder last chosen in it, else the working
// folder, where "Save Texture" writes.
[[nodiscard]] QString StartingFolder(FolderOf which);

// The in-world window's choices as they stood when it was last closed.
struct InWorldChoices {
    QByteArray Geometry; // QWidget::saveGeometry; empty when not remembered
    std::optional<int> Level;
    std::optional<ShadedView> View; // its wire included
};

[[nodiscard]] InWorldChoices RememberedInWorldChoices();
void RememberInWorldChoices(const QByteArray &geometry, int level, const ShadedView &view);

// What the in-world window shows, as it stood when it was last closed.
struct InWorldShowing {
    std::optional<bool> Mesh;     // the mesh to upload rather than the sculpt
    std::optional<int> MeshLevel; // 0 to 3, high to lowest, or 4 for the physics shape
    std::optional<bool> Picture;  // the picture laid on the shape
};
inline constexpr int kMeshLevelChoices = 5;

[[nodiscard]] InWorldShowing RememberedInWorldShowing();
void RememberInWorldShowing(bool mesh, int meshLevel, bool picture);

} // namespace veldrake
