#include "generation.h"

#include "model/height_sampling.h"
#include "model/sculpt_texture.h"
#include "preview/wireframe.h"

namespace veldrake {

void SamplePicture(ModelState &state, const QImage &picture)
{
    GenModel(state, PictureReader(picture, kPictureBoxBackground));
}

Generation Generate(ModelState &state, const QImage &picture, const GenerationRequest &request)
{
    // Ticking "invert" before the button is pressed.
    state.Model.InvertHeights = request.Invert;
    Generation made;
    RunGeneration(
        state, request.Preset,
        // No sliders to move: the view is the start view already.
        [] { return true; },
        [&] {
            SamplePicture(state, picture);
            made.Texture = MakeTexture(state);
        },
        [&] {
            if (!request.Preview)
                return;
            // In the window the builder turns the sliders after the button,
            // each step redrawing the preview; only the last picture is
            // kept here, so the view goes straight to where they stop.
            if (request.Yaw)
                state.View.Yaw = PositionToAngle(*request.Yaw);
            if (request.Pitch)
                state.View.Pitch = PositionToAngle(*request.Pitch);
            PreviewCanvas canvas(kPreviewSurfaceSize);
            state.View.ViewCenter = Draw3D(state, canvas);
            made.Preview = canvas.Image();
        });
    return made;
}

} // namespace veldrake
