#pragma once
// The camera of the relief preview worked out afresh for every point, each
// sine and cosine taken at the call: the plain form that Projector, which
// takes them once per view, and the lanes of ColumnProjection are held to.

#include "model/model_state.h"

namespace veldrake::reference {

// Projects one model point with `view`, giving its offset in pixels from the
// centre of the preview. A point at depth exactly 0 fails with "Division by
// zero"; a result outside 16 bits, or a depth that is no finite number,
// fails with "Overflow". A point beyond the eye lands on the opposite side
// of the centre.
[[nodiscard]] ScreenPoint ProjectPoint(const ReliefView &view, double X, double Y, double Z);

} // namespace veldrake::reference
