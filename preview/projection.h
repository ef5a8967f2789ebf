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

// Projects model points with one view, giving each point's offset in pixels
// from the centre of the preview. The sines and cosines of the angles and
// their products are taken once, at construction, from the view as it is
// then; a later change of the view does not reach the projector.
//
// Depth: d = D - X cos(Pitch) cos(Yaw) - Y cos(Pitch) sin(Yaw) - Z sin(Pitch);
// the offset is D times (-X sin(Yaw) + Y cos(Yaw)) / d across and D times
// (-X sin(Pitch) cos(Yaw) - Y sin(Pitch) sin(Yaw) + Z cos(Pitch)) / d down,
// each product of two trigonometric factors formed before it meets a
// coordinate, the terms summed from left to right, D added last, each
// quotient formed before it is multiplied by D, and only that product
// rounded. A point at depth exactly 0 fails with "Division by zero"; a
// result outside 16 bits, or a depth that is no finite number, fails with
// "Overflow". A point beyond the eye is not rejected: it lands on the
// opposite side of the centre.
class Projector {
public:
    explicit Projector(const ReliefView &view);

    // What one coordinate adds to the depth and to the two numerators, each
    // its product with the view's trigonometric factors, signed as it
    // enters the sums. A mesh has few distinct X, Y and Z: their terms can be
    // taken once each and combined for every point, to the same result.
    struct Terms {
        double Depth, Across, Up;
    };
    [[nodiscard]] Terms OfX(double X) const { return {-X * cosPhiCosTheta_, -X * sinTheta_, -X * sinPhiCosTheta_}; }
    [[nodiscard]] Terms OfY(double Y) const { return {Y * cosPhiSinTheta_, Y * cosTheta_, Y * sinPhiSinTheta_}; }
    [[nodiscard]] Terms OfZ(double Z) const { return {Z * sinPhi_, 0.0, Z * cosPhi_}; }

    // The point whose coordinates gave these terms.
    [[nodiscard]] ScreenPoint Combine(const Terms &x, const Terms &y, const Terms &z) const
    {
        // The sums term for term, from left to right; the eye distance is
        // added last.
        const double depth = x.Depth - y.Depth - z.Depth + D_;
        if (depth == 0.0 || !std::isfinite(depth))
            FailDepth(depth);
        const double across = x.Across + y.Across;
        const double up = x.Up - y.Up + z.Up;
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
