#include "projection.h"

#include <cmath>

namespace veldrake {

Projector::Projector(const ModelState &state)
    : D_(static_cast<double>(state.ViewDistance))
{
    const double theta = state.Yaw;
    const double phi = state.Pitch;
    const double st = std::sin(theta), ct = std::cos(theta);
    const double sp = std::sin(phi), cp = std::cos(phi);
    // Products of two trigonometric factors are formed before they meet a
    // coordinate; the rounding of every preview pixel depends on it.
    cosPhiCosTheta_ = cp * ct;
    cosPhiSinTheta_ = cp * st;
    sinPhi_ = sp;
    sinTheta_ = st;
    cosTheta_ = ct;
    sinPhiCosTheta_ = sp * ct;
    sinPhiSinTheta_ = sp * st;
    cosPhi_ = cp;
}

ScreenPoint Projector::operator()(double X, double Y, double Z) const
{
    // Depth: distance from the eye to the plane through the point at right
    // angles to the line of sight. The eye distance is added last.
    const double d = -X * cosPhiCosTheta_ - Y * cosPhiSinTheta_ - Z * sinPhi_ + D_;
    if (d == 0.0)
        Fail(kDivisionByZero);
    const double u = (-X * sinTheta_ + Y * cosTheta_) / d;
    const double v = (-X * sinPhiCosTheta_ - Y * sinPhiSinTheta_ + Z * cosPhi_) / d;
    return {Round16(D_ * u), Round16(D_ * v)};
}

ScreenPoint ProjectPoint(const ModelState &state, double X, double Y, double Z)
{
    return Projector(state)(X, Y, Z);
}

} // namespace veldrake
