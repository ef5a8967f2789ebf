/*
 * Maps a mesh through one shift and one scale taken from the caller's frame, so meshes given the
 * same frame keep their relative size.
 */
#include "upload_view.h"

#include <algorithm>

namespace veldrake {

UploadView ViewOfUpload(const ReliefMesh &mesh, const MeshBox &frame)
{
    const float longest = std::max({frame.Max.X - frame.Min.X, frame.Max.Y - frame.Min.Y, frame.Max.Z - frame.Min.Z});
    // A flat or empty frame avoids division by zero; a 2 x 1 x 0.1 frame gives 0.5, so x spans
    // -0.5 to 0.5.
    const float scale = longest > 0 ? 1.0f / longest : 1.0f;
    const Vec3 middle{(frame.Min.X + frame.Max.X) / 2, (frame.Min.Y + frame.Max.Y) / 2,
                      (frame.Min.Z + frame.Max.Z) / 2};
    UploadView view;
    view.Mesh.Points.reserve(mesh.Positions.size());
    for (const Vec3 &p : mesh.Positions)
        view.Mesh.Points.push_back({(p.X - middle.X) * scale, (p.Y - middle.Y) * scale, (p.Z - middle.Z) * scale});
    view.Mesh.Triangles.reserve(mesh.Triangles.size());
    // Indices stay valid because points keep their order.
    for (const auto &t : mesh.Triangles)
        view.Mesh.Triangles.push_back({t[0], t[1], t[2]});
    view.Coordinates.reserve(mesh.TexCoords.size());
    for (const TexCoord &t : mesh.TexCoords)
        view.Coordinates.push_back({t.U, t.V});
    return view;
}

} // namespace veldrake
