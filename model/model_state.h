#pragma once
// The one record that sampling, the texture and the preview share.

#include "arith16.h"

#include <QRgb>

#include <array>
#include <cstddef>
#include <cstdint>

namespace veldrake {

// A colour as the picture boxes pass it: 0x00BBGGRR, red in the lowest byte.
using ColorValue = std::int32_t;

// Packs three channels into a ColorValue; a channel above 255 counts as 255.
// Callers never pass a negative channel.
[[nodiscard]] constexpr ColorValue PackColor(Int16 r, Int16 g, Int16 b)
{
    const auto limit = [](Int16 v) { return v > 255 ? 255 : v; };
    return limit(r) + 256 * limit(g) + 65536 * limit(b);
}

// A ColorValue as an opaque QRgb (0xffRRGGBB), for writing into an image.
[[nodiscard]] constexpr QRgb ToQRgb(ColorValue color)
{
    const auto c = static_cast<QRgb>(color);
    return 0xff000000u | ((c & 0xffu) << 16) | (c & 0xff00u) | ((c >> 16) & 0xffu);
}

// A position on a picture surface in pixels: X to the right, Y downwards.
struct ScreenPoint {
    Int16 X = 0;
    Int16 Y = 0;
    friend bool operator==(const ScreenPoint &, const ScreenPoint &) = default;
};

// 261 x 261 heights, x varying fastest. Every access checks both indices
// against 0..260 and fails with "Subscript out of range".
class HeightArray {
public:
    static constexpr int kSide = 261;

    [[nodiscard]] Int16 operator()(int x, int y) const { return cells_[Index(x, y)]; }
    [[nodiscard]] Int16 &operator()(int x, int y) { return cells_[Index(x, y)]; }

private:
    static std::size_t Index(int x, int y)
    {
        if (x < 0 || x >= kSide || y < 0 || y >= kSide)
            Fail(kSubscriptOutOfRange);
        return static_cast<std::size_t>(x) + kSide * static_cast<std::size_t>(y);
    }

    std::array<Int16, kSide * kSide> cells_{};
};

// The relief itself: what sampling makes of the picture, and what the
// texture and the preview show of it.
struct ReliefModel {
    HeightArray HeightGrid;     // grey level of grid point (x, y)
    Int16 LastIndex = 0;        // N: the grid in use is 0..N in both directions
    bool InvertHeights = false; // dark = high instead of light = high
};

// How the preview looks at the relief: the camera and the spread of the
// mesh on the preview surface.
struct ReliefView {
    ScreenPoint ViewCenter; // centre of the preview surface, as the last redraw found it
    double Yaw = 0.0;       // azimuth of the view, radians
    double Pitch = 0.0;     // elevation of the view, radians
    Int16 MeshSpacing = 0;  // s: distance of neighbouring grid points in the preview
    Int16 ViewDistance = 0; // D: eye distance and scale of the projection
};

// Shared state of the relief and its view. The process holds exactly one,
// created with every field zero before start-up; it is never copied, so a
// procedure always sees what the last writer left. The libraries only read
// it and return what they compute; the window's own procedures and the
// batch generation write it.
struct ModelState {
    ModelState() = default;
    ModelState(const ModelState &) = delete;
    ModelState &operator=(const ModelState &) = delete;

    ReliefModel Model;
    ReliefView View;
};

// The five-digit circle constant that turns slider degrees into view angles
// and back. It must stay rough: with full-precision pi every slider position
// would give a slightly different angle, and so different preview pixels.
inline constexpr double kRoughPi = 3.14159;
inline constexpr double kStartYaw = (3 * kRoughPi) / 2;
inline constexpr double kStartPitch = kRoughPi / 2.1;
inline constexpr Int16 kStartViewDistance = 2000;
inline constexpr Int16 kGenerateViewDistance = 5000;

// Slider position in degrees to an angle in radians.
[[nodiscard]] constexpr double PositionToAngle(Int16 position)
{
    return static_cast<double>(position) * kRoughPi / 180;
}

// Angle in radians to the slider position in degrees, halves to even.
[[nodiscard]] inline Int16 AngleToPosition(double angle)
{
    return Round16(angle / kRoughPi * 180);
}

// Writes the new grid size N and the start view, as a generate button does
// before it positions the sliders. MeshSpacing is left for the caller, who
// sets it only after the sliders have moved.
void BeginGenerate(ModelState &state, Int16 lastIndex);

} // namespace veldrake
