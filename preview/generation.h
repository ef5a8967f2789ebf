#pragma once
// One generation of the relief from a picture, in the order a generate button
// takes its steps: the chosen texture size and the start view, the preview's
// mesh spacing, the sampling into the height grid, the texture, the preview.
// The window runs the steps one by one around its own slider moves and
// redraws; the batch command, the tests and the benchmarks run them all at
// once through Generate.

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

// The first steps of a generation: the preset's size and the start view,
// then `positionView()`, where the window moves its sliders to the start view
// (a slider that stood elsewhere redraws the preview at once, with the new
// size and distance but the previous spacing and heights), then the preset's
// mesh spacing. `positionView` returns false to stop the generation there,
// leaving the spacing as it was. Returns whether the generation went on.
template <typename PositionView>
bool StartGeneration(ModelState &state, const GeneratePreset &preset, PositionView &&positionView)
{
    BeginGenerate(state, preset.LastIndex);
    if (!positionView())
        return false;
    state.MeshSpacing = preset.MeshSpacing;
    return true;
}

// A generation away from the window, as the window makes it of the same
// picture pasted into the source box.
struct GenerationRequest {
    GeneratePreset preset = kPreset64;
    bool invert = false;
    bool preview = false;                      // draw the preview too
    std::optional<Int16> yaw = std::nullopt;   // slider positions in degrees the builder
    std::optional<Int16> pitch = std::nullopt; // turned the preview to; none: left alone
};

struct Generation {
    QImage texture; // (N + 1) pixels square
    QImage preview; // kPreviewSurfaceSize, or null when not asked for
};

// Runs every step of a generation on `state` from `picture`. Fails with the
// relief's RuntimeFailure where the relief arithmetic does.
[[nodiscard]] Generation Generate(ModelState &state, const QImage &picture, const GenerationRequest &request);

} // namespace veldrake
