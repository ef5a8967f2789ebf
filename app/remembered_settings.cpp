/*
 * Keeps folders, window geometry, view settings and display choices in QSettings and reads them
 * back with checks. Reading and writing functions meet only through the stored keys: each call
 * opens its own QSettings, and no value is cached here. Writers store what they are given, while
 * readers test ranges and whole numbers, so a hand-edited or outdated entry comes back as an empty
 * optional or string.
 */
#include "remembered_settings.h"

#include "inworld/sculpt_mesh.h"

#include <QDir>
#include <QFileInfo>
#include <QLatin1String>
#include <QSettings>
#include <QVariant>

#include <cmath>

namespace veldrake {

namespace {

[[nodiscard]] QString FolderKey(FolderOf which)
{
    switch (which) {
    case FolderOf::OpenPicture:
        return QStringLiteral("folders/openPicture");
    case FolderOf::SaveTextureAs:
        return QStringLiteral("folders/saveTextureAs");
    case FolderOf::ExportMesh:
        return QStringLiteral("folders/exportMesh");
    case FolderOf::SaveFaceTexture:
        return QStringLiteral("folders/saveFaceTexture");
    }
    // Reached only by a value that names no enumerator; a new enumerator needs its own case above.
    return {};
}

// These strings are the stored format: after renaming one, values saved under the old key read as
// not remembered.
const QString kGeometry = QStringLiteral("inWorld/geometry");
const QString kLevel = QStringLiteral("inWorld/levelOfDetail");
const QString kWire = QStringLiteral("inWorld/wire");
const QString kYaw = QStringLiteral("inWorld/yawDegrees");
const QString kPitch = QStringLiteral("inWorld/pitchDegrees");
const QString kZoom = QStringLiteral("inWorld/zoom");
const QString kShape = QStringLiteral("inWorld/shape"); // "sculpt" or "mesh"
const QString kMeshLevel = QStringLiteral("inWorld/meshLevel");
const QString kPicture = QStringLiteral("inWorld/picture");

// A number stored under `key`, or nothing when it is missing, not a number
// or outside `least`..`most`.
[[nodiscard]] std::optional<double> StoredNumber(const QSettings &settings, const QString &key, double least,
                                                 double most)
{
    bool number = false;
    const double value = settings.value(key).toDouble(&number);
    // NaN passes both range comparisons, since each is false for it, so finiteness is tested
    // separately.
    if (!number || !std::isfinite(value) || value < least || value > most)
        return std::nullopt;
    return value;
}

} // namespace

QString RememberedFolder(FolderOf which)
{
    const QString folder = QSettings().value(FolderKey(which)).toString();
    // A folder that is gone is only passed over, not erased, so it is offered again once it exists
    // again.
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QString();
}

void RememberFolder(FolderOf which, const QString &folder)
{
    QSettings().setValue(FolderKey(which), folder);
}

QString StartingFolder(FolderOf which)
{
    const QString remembered = RememberedFolder(which);
    return remembered.isEmpty() ? QDir::currentPath() : remembered;
}

InWorldChoices RememberedInWorldChoices()
{
    const QSettings settings;
    InWorldChoices choices;
    choices.Geometry = settings.value(kGeometry).toByteArray();
    // A fractional level is dropped, not rounded: 2.5 differs from its floor, 2, and leaves Level
    // unset.
    if (const std::optional<double> level = StoredNumber(settings, kLevel, kMinLevelOfDetail, kMaxLevelOfDetail);
        level && *level == std::floor(*level))
        choices.Level = static_cast<int>(*level);
    const std::optional<double> yaw = StoredNumber(settings, kYaw, 0.0, 360.0);
    const std::optional<double> pitch = StoredNumber(settings, kPitch, -90.0, 90.0);
    const std::optional<double> zoom = StoredNumber(settings, kZoom, kMinZoom, kMaxZoom);
    const QVariant wire = settings.value(kWire);
    // The view is one whole: a part of it missing leaves it all as it starts.
    if (yaw && pitch && zoom && wire.isValid())
        choices.View = ShadedView{std::fmod(*yaw, 360.0), *pitch, *zoom, wire.toBool()};
    return choices;
}

// A yaw, pitch or zoom outside the reader's range makes the next read drop the whole view, not
// just that number.
void RememberInWorldChoices(const QByteArray &geometry, int level, const ShadedView &view)
{
    QSettings settings;
    settings.setValue(kGeometry, geometry);
    settings.setValue(kLevel, level);
    settings.setValue(kWire, view.Wire);
    settings.setValue(kYaw, view.YawDegrees);
    settings.setValue(kPitch, view.PitchDegrees);
    settings.setValue(kZoom, view.Zoom);
}

InWorldShowing RememberedInWorldShowing()
{
    const QSettings settings;
    InWorldShowing showing;
    const QString shape = settings.value(kShape).toString();
    // Any other word leaves Mesh unset instead of counting as the sculpt.
    if (shape == QLatin1String("mesh") || shape == QLatin1String("sculpt"))
        showing.Mesh = shape == QLatin1String("mesh");
    // With five choices the accepted levels are 0 to 4.
    if (const std::optional<double> level = StoredNumber(settings, kMeshLevel, 0, kMeshLevelChoices - 1);
        level && *level == std::floor(*level))
        showing.MeshLevel = static_cast<int>(*level);
    if (const QVariant picture = settings.value(kPicture); picture.isValid())
        showing.Picture = picture.toBool();
    return showing;
}

void RememberInWorldShowing(bool mesh, int meshLevel, bool picture)
{
    QSettings settings;
    settings.setValue(kShape, mesh ? QStringLiteral("mesh") : QStringLiteral("sculpt"));
    settings.setValue(kMeshLevel, meshLevel);
    settings.setValue(kPicture, picture);
}

} // namespace veldrake
