#include "projection.h"

#include "model/arith16.h"

#include <cmath>

namespace veldrake {

namespace {

// Steps 2 to 4 once the depth and the two numerators are known: each quotient
// is formed first and only D times it is rounded, halves to even.
ScreenPoint ToScreen(double D, double depth, double across, double up)
{
    if (depth == 0.0)
        Fail(kDivisionByZero);
    // A depth that overflowed would divide the point down to the centre
    // without a word; it is a failure like any other floating-point overflow.
    if (!std::isfinite(depth))
        Fail(kOverflow);
    const double u = across / depth;
    const double v = up / depth;
    return {Round16(D * u), Round16(D * v)};
}

} // namespace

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
    const double across = -X * std::sin(theta) + Y * std::cos(theta);
    const double up = -X * (std::sin(phi) * std::cos(theta)) - Y * (std::sin(phi) * std::sin(theta))
        + Z * std::cos(phi);
    return ToScreen(D, depth, across, up);
}

Projector::Projector(const ModelState &state)
    : D_(static_cast<double>(state.ViewDistance))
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

ScreenPoint Projector::operator()(double X, double Y, double Z) const
{
    // The same expressions as ProjectPoint, term for term, on the products
    // taken once for the view.
    const double depth = -X * cosPhiCosTheta_ - Y * cosPhiSinTheta_ - Z * sinPhi_ + D_;
    const double across = -X * sinTheta_ + Y * cosTheta_;
    const double up = -X * sinPhiCosTheta_ - Y * sinPhiSinTheta_ + Z * cosPhi_;
    return ToScreen(D_, depth, across, up);
}

} // namespace veldrake
