#pragma once
// One generation of the relief from a picture, in the order a generate button
// takes its steps: the chosen texture size and the start view, the preview's
// mesh spacing, the sampling into the height grid, the texture, the preview.
// The window and the batch command both run RunGeneration, each with its own
// part of the steps: the window moves its sliders and shows the results in
// its picture boxes; the batch command, the tests and the benchmarks take
// the texture and the preview as images through Generate.

#include "model/arith16.h"
#include "model/model_state.h"

#include <QColor>
#include <QImage>

#include <initializer_list>
#include <optional>

namespace veldrake {

// The three texture sizes a builder can generate, each with the spacing of
// grid points that fits its preview into the preview surface.
struct GeneratePreset {
    Int16 LastIndex;   // N; the texture is (N + 1) pixels square
    Int16 MeshSpacing; // s of the preview
};
inline constexpr GeneratePreset kPreset64{63, 6};
inline constexpr GeneratePreset kPreset128{127, 4};
inline constexpr GeneratePreset kPreset256{255, 2};

// The preset whose texture is `side` pixels square (64, 128 or 256), or
// nothing for another side.
[[nodiscard]] constexpr std::optional<GeneratePreset> PresetForSide(int side)
{
    for (const GeneratePreset &preset : {kPreset64, kPreset128, kPreset256})
        if (preset.LastIndex + 1 == side)
            return preset;
    return std::nullopt;
}

// What a transparent part of a pasted picture is seen on: the source picture
// box's background, the usual window background colour. The window and the
// batch command use the same colour so that both sample a picture alike.
inline const QColor kPictureBoxBackground{255, 255, 255};

// Samples `picture`, as the source picture box shows it, into HeightGrid at
// 0..N x 0..N: the core of the window's GenModel and of Generate.
void SamplePicture(ModelState &state, const QImage &picture);

// Runs one generation on `state` in the order of a generate button:
// 1. the preset's size and the start view (BeginGenerate);
// 2. `positionView()`, where the window moves its sliders to the start view:
//    a slider that stood elsewhere redraws the preview at once, with the new
//    size and distance but the previous spacing and heights. It returns
//    false to stop the generation there, leaving the spacing as it was;
// 3. the preset's mesh spacing;
// 4. `genAndDraw()`: the picture sampled into the height grid
//    (SamplePicture), then the texture painted from it (DrawTexture);
// 5. `draw3D()`: the last redraw of the preview (Draw3D).
template <typename PositionView, typename GenAndDraw, typename Draw3DStep>
void RunGeneration(ModelState &state, const GeneratePreset &preset, PositionView &&positionView,
                   GenAndDraw &&genAndDraw, Draw3DStep &&draw3D)
{
    BeginGenerate(state, preset.LastIndex);
    if (!positionView())
        return;
    state.View.MeshSpacing = preset.MeshSpacing;
    genAndDraw();
    draw3D();
}

// A generation away from the window, as the window makes it of the same
// picture pasted into the source box.
struct GenerationRequest {
    GeneratePreset Preset = kPreset64;
    bool Invert = false;
    bool Preview = false;                      // draw the preview too
    std::optional<Int16> Yaw = std::nullopt;   // slider positions in degrees the builder
    std::optional<Int16> Pitch = std::nullopt; // turned the preview to; none: left alone
};

struct Generation {
    QImage Texture; // (N + 1) pixels square
    QImage Preview; // kPreviewSurfaceSize, or null when not asked for
};

// Runs every step of a generation on `state` from `picture`, as the window
// does when "invert" is set as asked and the sliders are then turned to the
// positions asked for. Fails with the relief's RuntimeFailure where the
// relief arithmetic does.
[[nodiscard]] Generation Generate(ModelState &state, const QImage &picture, const GenerationRequest &request);

} // namespace veldrake
