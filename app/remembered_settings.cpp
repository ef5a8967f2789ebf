#include "remembered_settings.h"

#include "inworld/sculpt_mesh.h"

#include <QFileInfo>
#include <QSettings>
#include <QVariant>

#include <cmath>

namespace veldrake {

namespace {

[[nodiscard]] QString FolderKey(FolderOf which)
{
    return which == FolderOf::OpenPicture ? QStringLiteral("folders/openPicture")
                                          : QStringLiteral("folders/saveTextureAs");
}

const QString kGeometry = QStringLiteral("inWorld/geometry");
const QString kLevel = QStringLiteral("inWorld/levelOfDetail");
const QString kWire = QStringLiteral("inWorld/wire");
const QString kYaw = QStringLiteral("inWorld/yawDegrees");
const QString kPitch = QStringLiteral("inWorld/pitchDegrees");
const QString kZoom = QStringLiteral("inWorld/zoom");

// A number stored under `key`, or nothing when it is missing, not a number
// or outside `least`..`most`.
[[nodiscard]] std::optional<double> StoredNumber(const QSettings &settings, const QString &key, double least,
                                                 double most)
{
    bool number = false;
    const double value = settings.value(key).toDouble(&number);
    if (!number || !std::isfinite(value) || value < least || value > most)
        return std::nullopt;
    return value;
}

} // namespace

QString RememberedFolder(FolderOf which)
{
    const QString folder = QSettings().value(FolderKey(which)).toString();
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QString();
}

void RememberFolder(FolderOf which, const QString &folder)
{
    QSettings().setValue(FolderKey(which), folder);
}

InWorldChoices RememberedInWorldChoices()
{
    const QSettings settings;
    InWorldChoices choices;
    choices.Geometry = settings.value(kGeometry).toByteArray();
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

} // namespace veldrake
