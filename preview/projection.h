#pragma once
// The camera of the relief preview. The eye circles the origin at distance D
// (ViewDistance) and looks at it; Yaw turns it about the Z axis and Pitch
// lifts it out of the XY plane. The image plane lies D in front of the eye,
// so a point at the depth of the origin keeps its size: one model unit, one
// pixel.

#include "model/model_state.h"

namespace veldrake {

// Projects one model point with the view that `state` holds now, giving its
// offset in pixels from the centre of the preview. Yaw, Pitch and
// ViewDistance are read afresh at every call. A point at depth exactly 0
// fails with "Division by zero"; a result outside 16 bits, or a depth or
// quotient that is no finite number, fails with "Overflow". A point beyond
// the eye is not rejected: it lands on the opposite side of the centre.
[[nodiscard]] ScreenPoint ProjectPoint(const ModelState &state, double X, double Y, double Z);

// The same projection for many points under one view: the sines and cosines
// of the angles and their products are taken once, which gives exactly the
// values ProjectPoint computes afresh for each point. The view is copied at
// construction; a later change of the state does not reach it.
class Projector {
public:
    explicit Projector(const ModelState &state);

    [[nodiscard]] ScreenPoint operator()(double X, double Y, double Z) const;

private:
    double D_;
    double cosPhiCosTheta_, cosPhiSinTheta_, sinPhi_;
    double sinTheta_, cosTheta_;
    double sinPhiCosTheta_, sinPhiSinTheta_, cosPhi_;
};

} // namespace veldrake
