#include "projection.h"

namespace veldrake {

ScreenPoint ProjectPoint(const ModelState &state, double X, double Y, double Z)
{
    const double theta = state.Yaw;
    const double phi = state.Pitch;
    const double D = static_cast<double>(state.ViewDistance);

    // Every product of two trigonometric factors is formed before it meets a
    // coordinate, the terms are taken from left to right, and the eye
    // distance is added last: the rounding of every preview pixel depends on
    // this order.
    const double depth = -X * (std::cos(phi) * std::cos(theta)) - Y * (std::cos(phi) * std::sin(theta))
        - Z * std::sin(phi) + D;
    if (depth == 0.0)
        Fail(kDivisionByZero);
    // A depth that overflowed would divide the point down to the centre
    // without a word; it is a failure like any other floating-point overflow.
    if (!std::isfinite(depth))
        Fail(kOverflow);
    const double u = (-X * std::sin(theta) + Y * std::cos(theta)) / depth;
    const double v = (-X * (std::sin(phi) * std::cos(theta)) - Y * (std::sin(phi) * std::sin(theta))
                      + Z * std::cos(phi))
        / depth;
    // Each quotient is formed first; only D times it is rounded.
    return {Round16(D * u), Round16(D * v)};
}

Projector::Projector(const ModelState &state) : D_(static_cast<double>(state.ViewDistance))
{
    const double theta = state.Yaw;
    const double phi = state.Pitch;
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
    Fail(depth == 0.0 ? kDivisionByZero : kOverflow);
}

} // namespace veldrake
