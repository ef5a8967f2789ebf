#include "model_state.h"

namespace veldrake {

void BeginGenerate(ModelState &state, Int16 lastIndex)
{
    state.LastIndex = lastIndex;
    state.ViewDistance = kGenerateViewDistance;
    state.Yaw = kStartYaw;
    state.Pitch = kStartPitch;
}

} // namespace veldrake
