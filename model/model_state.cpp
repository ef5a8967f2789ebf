/*
 * Puts the grid size, eye distance and both angles back together, leaving sampled heights
 * untouched.
 */
#include "model_state.h"

namespace veldrake {

void BeginGenerate(ModelState &state, Int16 lastIndex)
{
    state.Model.LastIndex = lastIndex;
    state.View.ViewDistance = kGenerateViewDistance;
    state.View.Yaw = kStartYaw;
    state.View.Pitch = kStartPitch;
}

} // namespace veldrake
