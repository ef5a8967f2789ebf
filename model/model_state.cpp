#include "model_state.h"

namespace veldrake {

void BeginGenerate(ModelState &state, const GeneratePreset &preset)
{
    state.LastIndex = preset.LastIndex;
    state.ViewDistance = kGenerateViewDistance;
    state.Yaw = kStartYaw;
    state.Pitch = kStartPitch;
}

} // namespace veldrake
