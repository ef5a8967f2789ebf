#pragma once
// The camera of the relief preview. The eye circles the origin at distance D
// (ViewDistance) and looks at it; Yaw turns it about the Z axis and Pitch
// lifts it out of the XY plane. The image plane lies D in front of the eye,
// so a point at the depth of the origin keeps its size: one model unit, one
// pixel.

#include "model/arith16.h"
#include "model/model_state.h"

#include <cmath>

namespace veldrake {

// Projects one model point with the view that `state` holds now, giving its
// offset in pixels from the centre of the preview. Yaw, Pitch and
// ViewDistance are read afresh at every call. A point at depth exactly 0
// fails with "Division by zero"; a result outside 16 bits, or a depth that is
// no finite number, fails with "Overflow". A point beyond the eye is not
// rejected: it lands on the opposite side of the centre.
[[nodiscard]] ScreenPoint ProjectPoint(const ModelState &state, double X, double Y, double Z);

// Nearest whole number as a 16-bit offset, an exact half going to the even
// neighbour; "Overflow" outside 16 bits or for no number. The same result as
// Round16 without a library call or a branch on the fraction: a redraw
// rounds two for every grid point. Adding and taking away 1.5 x 2^52 leaves
// a double no fractional bits, so the sum itself is rounded to the nearest
// whole number, halves to even, in the round-to-nearest mode in which every
// other operation of the projection is rounded as well.
[[nodiscard]] inline Int16 RoundToPixel(double value)
{
    constexpr double kNoFraction = 6755399441055744.0; // 1.5 x 2^52
    const double whole = (value + kNoFraction) - kNoFraction;
    if (!(whole >= -32768.0 && whole <= 32767.0))
        Fail(kOverflow);
    return static_cast<Int16>(whole);
}

// The same projection for many points under one view: the sines and cosines
// of the angles and their products are taken once, which gives exactly the
// values ProjectPoint computes afresh for each point. The view is copied at
// construction; a later change of the state does not reach it.
class Projector {
public:
    explicit Projector(const ModelState &state);

    // What one coordinate adds to the depth and to the two numerators, each
    // its product with the view's trigonometric factors, signed as it
    // enters the sums. A mesh has few distinct X, Y and Z: their terms can be
    // taken once each and combined for every point, to the same result.
    struct Terms {
        double depth, across, up;
    };
    [[nodiscard]] Terms OfX(double X) const { return {-X * cosPhiCosTheta_, -X * sinTheta_, -X * sinPhiCosTheta_}; }
    [[nodiscard]] Terms OfY(double Y) const { return {Y * cosPhiSinTheta_, Y * cosTheta_, Y * sinPhiSinTheta_}; }
    [[nodiscard]] Terms OfZ(double Z) const { return {Z * sinPhi_, 0.0, Z * cosPhi_}; }

    // The point whose coordinates gave these terms.
    [[nodiscard]] ScreenPoint Combine(const Terms &x, const Terms &y, const Terms &z) const
    {
        // The sums of ProjectPoint, term for term, from left to right; the
        // eye distance is added last.
        const double depth = x.depth - y.depth - z.depth + D_;
        if (depth == 0.0 || !std::isfinite(depth))
            FailDepth(depth);
        const double across = x.across + y.across;
        const double up = x.up - y.up + z.up;
        const double u = across / depth;
        const double v = up / depth;
        return {RoundToPixel(D_ * u), RoundToPixel(D_ * v)};
    }

    [[nodiscard]] ScreenPoint operator()(double X, double Y, double Z) const { return Combine(OfX(X), OfY(Y), OfZ(Z)); }

private:
    [[noreturn]] static void FailDepth(double depth);

    double D_;
    double cosPhiCosTheta_, cosPhiSinTheta_, sinPhi_;
    double sinTheta_, cosTheta_;
    double sinPhiCosTheta_, sinPhiSinTheta_, cosPhi_;
};

} // namespace veldrake
