#include "obj_text.h"

#include <array>
#include <charconv>

namespace veldrake {

namespace {

void AppendFixed(QByteArray &out, double value, int decimals)
{
    // to_chars never consults the locale, unlike printf once the
    // application has set LC_NUMERIC from the environment.
    std::array<char, 64> buffer{};
    const std::to_chars_result written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                                       std::chars_format::fixed, decimals);
    out.append(buffer.data(), written.ptr - buffer.data());
}

void AppendComment(QByteArray &out, const QString &text)
{
    QString line = text;
    line.replace(QLatin1String("\r\n"), QLatin1String(" "));
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    line.replace(QLatin1Char('\r'), QLatin1Char(' '));
    out.append("# ");
    out.append(line.toUtf8());
    out.append('\n');
}

[[nodiscard]] QString YesNo(bool value)
{
    return value ? QStringLiteral("yes") : QStringLiteral("no");
}

[[nodiscard]] QString Fixed(double value)
{
    QByteArray text;
    AppendFixed(text, value, 6);
    return QString::fromLatin1(text);
}

} // namespace

QByteArray ObjText(const InWorldShape &shape, const QString &source)
{
    const SculptMesh &mesh = shape.Mesh;
    const ReliefDeparture &departure = shape.Departure;
    QByteArray out;
    // About 30 bytes a point and 20 a triangle.
    out.reserve(1024 + static_cast<qsizetype>(mesh.Points.size()) * 32
                + static_cast<qsizetype>(mesh.Triangles.size()) * 24);

    AppendComment(out, QStringLiteral("In-world shape of a sculpt map, made by VELDRAKE"));
    AppendComment(out,
                  QStringLiteral("source: %1 (%2 x %3 pixels, read by the world at %4 x %5)")
                      .arg(source)
                      .arg(mesh.SourceSize.width())
                      .arg(mesh.SourceSize.height())
                      .arg(mesh.ReadSize.width())
                      .arg(mesh.ReadSize.height()));
    AppendComment(
        out,
        QStringLiteral("level of detail: %1 (%2 sides)").arg(mesh.Options.Level).arg(SidesAtLevel(mesh.Options.Level)));
    AppendComment(out,
                  QStringLiteral("stitching: %1, mirror: %2, inside out: %3")
                      .arg(StitchingName(mesh.Options.Stitch), YesNo(mesh.Options.Mirror),
                           YesNo(mesh.Options.InsideOut)));
    AppendComment(out,
                  QStringLiteral("points: %1 (%2 x %3)")
                      .arg(mesh.Points.size())
                      .arg(mesh.ProfilePoints())
                      .arg(mesh.PathPoints()));
    AppendComment(out, QStringLiteral("triangles: %1").arg(mesh.Triangles.size()));
    AppendComment(out,
                  mesh.Approximate ? QStringLiteral("approximate: ") + LossyUploadAdvice()
                                   : QStringLiteral("exact: ") + UploadAdvice(mesh));
    AppendComment(out, QStringLiteral("surface area: %1 square prim units").arg(Fixed(mesh.SurfaceArea)));
    const QString warning = PlaceholderWarning(mesh);
    AppendComment(out,
                  warning.isEmpty() ? QStringLiteral("placeholder: none, the world builds this shape")
                                    : QStringLiteral("placeholder: ") + warning);
    AppendComment(out,
                  QStringLiteral("height departure: largest %1, mean %2 prim units over %3 pixels, "
                                 "%4 pixels off the surface")
                      .arg(Fixed(departure.Largest), Fixed(departure.Mean))
                      .arg(departure.Measured)
                      .arg(departure.Outside));

    for (const MeshPoint &point : mesh.Points) {
        out.append("v ");
        AppendFixed(out, point.X, 6);
        out.append(' ');
        AppendFixed(out, point.Y, 6);
        out.append(' ');
        AppendFixed(out, point.Z, 6);
        out.append('\n');
    }
    for (const MeshTriangle &triangle : mesh.Triangles) {
        out.append("f ");
        out.append(QByteArray::number(triangle.A + 1));
        out.append(' ');
        out.append(QByteArray::number(triangle.B + 1));
        out.append(' ');
        out.append(QByteArray::number(triangle.C + 1));
        out.append('\n');
    }
    return out;
}

} // namespace veldrake
