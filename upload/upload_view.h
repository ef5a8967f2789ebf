#pragma once
// The upload mesh as the in-world view draws it: the view shows a prim's
// mesh in the prim's own units, a 1 x 1 x 1 box about the origin, so the
// mesh in metres is brought into that box whole, its proportions kept, and
// every level and the physics shape by the same measure, so that switching
// between them shows them at one size.

#include "inworld/sculpt_mesh.h"
#include "inworld/shaded_view.h"
#include "upload/relief_mesh.h"

#include <vector>

namespace veldrake {

struct UploadView {
    SculptMesh Mesh;                            // Points and Triangles only
    std::vector<PictureCoordinate> Coordinates; // the face texture's, one for each point
};

// `mesh` moved so that the middle of `frame` is the origin and scaled so
// that the longest side of `frame` is 1: the whole shape fits the view's box
// as a prim's does.
[[nodiscard]] UploadView ViewOfUpload(const ReliefMesh &mesh, const MeshBox &frame);

} // namespace veldrake
