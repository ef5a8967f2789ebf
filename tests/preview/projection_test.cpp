// The camera of the preview: where single model points land on the screen,
// through the projector and through the plain projection it is held to.

#include "model/arith16.h"
#include "model/model_state.h"
#include "pixel_checks.h"
#include "preview/projection.h"
#include "reference/plain_projection.h"
#include "support/named_cases.h"
#include "support/relief_checks.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace veldrake {
namespace {

using test::PrintTo;

using reference::ProjectPoint;
using test::FailsWith;

struct View {
    double yaw;
    double pitch;
    Int16 distance;
};

// The view that the sliders give after a generate button.
const View kSliders270And86{PositionToAngle(270), PositionToAngle(86), 5000};
// The eye on the positive X axis: the depth is D - X.
const View kEyeOnXAxis{0.0, 0.0, 5000};

ReliefView ViewOf(const View &view)
{
    ReliefView relief;
    relief.Yaw = view.yaw;
    relief.Pitch = view.pitch;
    relief.ViewDistance = view.distance;
    return relief;
}

struct ProjectionCase {
    std::string Name;
    veldrake::View View;
    double X, Y, Z;
    ScreenPoint Expected;
};

class ProjectPointLands : public ::testing::TestWithParam<ProjectionCase> { };

TEST_P(ProjectPointLands, WhereTheViewPutsIt)
{
    const ProjectionCase &c = GetParam();
    const ReliefView view = ViewOf(c.View);
    EXPECT_EQ(ProjectPoint(view, c.X, c.Y, c.Z), c.Expected) << "point (" << c.X << ", " << c.Y << ", " << c.Z << ")";
    EXPECT_EQ(Projector(view)(c.X, c.Y, c.Z), c.Expected) << "through the projector of the view";
}

INSTANTIATE_TEST_SUITE_P(
    Projection, ProjectPointLands,
    ::testing::Values(
        // The origin stays on the centre, whatever the view.
        ProjectionCase{"OriginSliders270And86", kSliders270And86, 0, 0, 0, {0, 0}},
        ProjectionCase{"OriginEyeOnXAxis", kEyeOnXAxis, 0, 0, 0, {0, 0}},
        ProjectionCase{"OriginBeforeFirstGenerate", {PositionToAngle(270), PositionToAngle(86), 2000}, 0, 0, 0, {0, 0}},
        ProjectionCase{"OriginOddAngles", {-7.25, 12.5, 1}, 0, 0, 0, {0, 0}},
        ProjectionCase{"OriginNegativeDistance", {1.0, 2.0, -300}, 0, 0, 0, {0, 0}},
        // The eye on the X axis: Y goes right, Z goes down, X only scales.
        ProjectionCase{"EyeOnXAxisAcross", kEyeOnXAxis, 0, 100, 0, {100, 0}},
        ProjectionCase{"EyeOnXAxisUp", kEyeOnXAxis, 0, 0, 100, {0, 100}},
        ProjectionCase{"EyeOnXAxisNearer", kEyeOnXAxis, 1000, 100, 0, {125, 0}},
        // Only D x u is rounded, halves to the even neighbour.
        ProjectionCase{"HalfRoundsDownToEven", kEyeOnXAxis, 0, 2.5, 0, {2, 0}},
        ProjectionCase{"HalfRoundsUpToEven", kEyeOnXAxis, 0, 3.5, 0, {4, 0}},
        ProjectionCase{"NegativeHalfToEven", kEyeOnXAxis, 0, -2.5, 0, {-2, 0}},
        ProjectionCase{"VerticalHalfToEven", kEyeOnXAxis, 0, 0, 4.5, {0, 4}},
        // Sliders at 270 and 86: looking almost straight down on the XY plane.
        ProjectionCase{"Sliders270And86AlongX", kSliders270And86, 100, 0, 0, {100, 0}},
        ProjectionCase{"Sliders270And86AlongY", kSliders270And86, 0, 100, 0, {0, 100}},
        ProjectionCase{"Sliders270And86Up", kSliders270And86, 0, 0, 100, {0, 7}},
        ProjectionCase{"Sliders270And86Down", kSliders270And86, 0, 0, -100, {0, -7}},
        // A point beyond the eye is projected all the same, through the eye
        // to the other side of the centre.
        ProjectionCase{"BeyondTheEyeFlipsAcross", kEyeOnXAxis, 6000, 100, 0, {-500, 0}},
        ProjectionCase{"BeyondTheEyeFlipsUp", kEyeOnXAxis, 10000, 0, 100, {0, -100}}),
    test::CaseName);

struct FailureCase {
    std::string Name;
    veldrake::View View;
    double X, Y, Z;
    std::string Failure;
};

class ProjectPointFails : public ::testing::TestWithParam<FailureCase> { };

TEST_P(ProjectPointFails, WithTheFailureNamed)
{
    const FailureCase &c = GetParam();
    const ReliefView view = ViewOf(c.View);
    EXPECT_TRUE(FailsWith([&] { (void)ProjectPoint(view, c.X, c.Y, c.Z); }, c.Failure));
    EXPECT_TRUE(FailsWith([&] { (void)Projector(view)(c.X, c.Y, c.Z); }, c.Failure)) << "from the projector";
}

constexpr double kHuge = DBL_MAX;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(Projection, ProjectPointFails,
                         ::testing::Values(
                             // The plane of the eye: depth exactly 0.
                             FailureCase{"DepthZero", kEyeOnXAxis, 5000, 10, 20, kDivisionByZero},
                             FailureCase{"DepthZeroAtTheOrigin", {0.5, 0.5, 0}, 0, 0, 0, kDivisionByZero},
                             // Just in front of the eye the image is far beyond 16 bits.
                             FailureCase{"ResultBeyond16Bits", kEyeOnXAxis, 4999, 100, 0, kOverflow},
                             FailureCase{"ResultBelow16Bits", kEyeOnXAxis, 4999.9, 0, -10, kOverflow},
                             // A depth that overflows must not divide the point down to the centre.
                             FailureCase{"DepthOverflows", {0.0, 0.7853975, 5000}, kHuge, 0, kHuge, kOverflow},
                             FailureCase{"NotANumber", kSliders270And86, kNaN, 0, 0, kOverflow}),
                         test::CaseName);

// The projector rounds with its own routine; it must agree with the model's
// rounding everywhere, halves and the edges of the 16-bit range included,
// and fail wherever that fails.
TEST(RoundToPixel, AgreesWithTheModelsRounding)
{
    const auto outcome = [](auto round, double value) -> std::string {
        try {
            return std::to_string(round(value));
        } catch (const RuntimeFailure &failure) {
            return failure.what();
        }
    };
    std::vector<double> values;
    for (int eighths = -262200; eighths <= 262200; ++eighths) // every eighth from beyond -32768 to beyond 32767
        values.push_back(eighths / 8.0);
    for (const double edge : {-32768.5, -32767.5, -2.5, -1.5, -0.5, 0.5, 1.5, 2.5, 32766.5, 32767.5}) {
        values.push_back(std::nextafter(edge, -INFINITY));
        values.push_back(std::nextafter(edge, INFINITY));
    }
    for (const double wild : {-0.0, 1e300, -1e300, 4503599627370497.0, std::numeric_limits<double>::infinity(),
                              -std::numeric_limits<double>::infinity(), kNaN})
        values.push_back(wild);
    for (const double value : values)
        ASSERT_EQ(outcome(RoundToPixel, value), outcome(Round16, value)) << "rounding " << value;
}

// The projector takes the trigonometry once per view; it has to land every
// point exactly where the point-by-point projection does, roundings included.
TEST(Projector, LandsEveryPointWhereProjectPointDoes)
{
    std::mt19937 random(1357);
    std::uniform_int_distribution<int> position(-360, 720);
    std::uniform_real_distribution<double> coordinate(-1320.0, 1320.0);
    std::uniform_int_distribution<int> grid(-1000, 1000);
    for (int view = 0; view < 200; ++view) {
        ReliefView turned = ViewOf({PositionToAngle(static_cast<Int16>(position(random))),
                                    PositionToAngle(static_cast<Int16>(position(random))), kGenerateViewDistance});
        if (view % 3 == 0)
            turned.Pitch = kStartPitch; // the angle a generate leaves when the slider did not move
        const Projector project(turned);
        for (int point = 0; point < 200; ++point) {
            // Half of the points on the half-unit lattice that the mesh uses.
            const bool lattice = point % 2 == 0;
            const double X = lattice ? grid(random) / 2.0 : coordinate(random);
            const double Y = lattice ? grid(random) / 2.0 : coordinate(random);
            const double Z = lattice ? grid(random) * 0.0078125 : coordinate(random) / 5;
            ASSERT_EQ(project(X, Y, Z), ProjectPoint(turned, X, Y, Z))
                << "point (" << X << ", " << Y << ", " << Z << ") yaw " << turned.Yaw << " pitch " << turned.Pitch;
        }
    }
}

} // namespace
} // namespace veldrake
