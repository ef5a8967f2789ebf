#include "generation.h"

#include "model/height_sampling.h"
#include "model/sculpt_texture.h"
#include "preview/wireframe.h"

namespace veldrake {

Generation Generate(ModelState &state, const QImage &picture, const GenerationRequest &request)
{
    state.InvertHeights = request.invert;
    StartGeneration(state, request.preset, [] { return true; });
    GenModel(state, PictureReader(picture, kPictureBoxBackground));

    Generation made;
    made.texture = MakeTexture(state);
    if (request.preview) {
        // A slider the builder moved sets its angle from its position.
        if (request.yaw)
            state.Yaw = PositionToAngle(*request.yaw);
        if (request.pitch)
            state.Pitch = PositionToAngle(*request.pitch);
        PreviewCanvas canvas(kPreviewSurfaceSize);
        Draw3D(state, canvas);
        made.preview = canvas.Image();
    }
    return made;
}

} // namespace veldrake
