/*
 * Takes a view's sines, cosines and their products once, ahead of projecting its points.
 */
#include "projection.h"

namespace veldrake {

Projector::Projector(const ReliefView &view) : D_(static_cast<double>(view.ViewDistance))
{
    // Both angles are radians, as std::sin expects.
    const double theta = view.Yaw;
    const double phi = view.Pitch;
    const double st = std::sin(theta), ct = std::cos(theta);
    const double sp = std::sin(phi), cp = std::cos(phi);
    cosPhiCosTheta_ = cp * ct;
    cosPhiSinTheta_ = cp * st;
    sinPhi_ = sp;
    sinTheta_ = st;
    cosTheta_ = ct;
    sinPhiCosTheta_ = sp * ct;
    sinPhiSinTheta_ = sp * st;
    cosPhi_ = cp;
}

void Projector::FailDepth(double depth)
{
    // Negative zero also equals 0.0; NaN does not, so it fails as overflow.
    Fail(depth == 0.0 ? kDivisionByZero : kOverflow);
}

} // namespace veldrake
