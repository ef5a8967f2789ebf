#include "plain_projection.h"

#include "model/arith16.h"

#include <cmath>

namespace veldrake::reference {

ScreenPoint ProjectPoint(const ReliefView &view, double X, double Y, double Z)
{
    const double theta = view.Yaw;
    const double phi = view.Pitch;
    const double D = static_cast<double>(view.ViewDistance);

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

} // namespace veldrake::reference
