/*
 * Pairs each mesh point with its place on the face texture: results are stored by PointIndex, in
 * the order of mesh.Points, with WorldTextureCoordinate's doubles narrowed to float.
 */
#include "picture_coordinates.h"

#include "inworld/obj_text.h"

#include <array>

namespace veldrake {

std::vector<PictureCoordinate> SculptPictureCoordinates(const SculptMesh &mesh)
{
    std::vector<PictureCoordinate> coordinates(mesh.Points.size());
    for (int s = 0; s <= mesh.S; ++s)
        for (int t = 0; t <= mesh.T; ++t) {
            const std::array<double, 2> uv = WorldTextureCoordinate(mesh, s, t);
            coordinates[mesh.PointIndex(s, t)] = {static_cast<float>(uv[0]), static_cast<float>(uv[1])};
        }
    return coordinates;
}

} // namespace veldrake
