#pragma once
// Where the world lays a face texture on a sculpted prim: u along the map's
// columns and v up its rows, the whole texture over the whole map at
// repeats 1 and offset 0.

#include "inworld/sculpt_mesh.h"
#include "inworld/shaded_view.h"

#include <vector>

namespace veldrake {

// Each point's place on the face texture, as WorldTextureCoordinate has it.
[[nodiscard]] std::vector<PictureCoordinate> SculptPictureCoordinates(const SculptMesh &mesh);

} // namespace veldrake
