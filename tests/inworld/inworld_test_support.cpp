/*
 * Makes the pictures, maps and meshes that the in-world tests measure. Drawn maps set their
 * channels directly through DrawnMap, while VeldrakeTexture sends a picture through the real
 * generator. Where a step can fail, the helper records a test failure and returns an empty value,
 * so the calling test carries on.
 */
#include "inworld_test_support.h"

#include "model/model_state.h"
#include "preview/generation.h"
#include "support/sampling.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

namespace veldrake::test {

QImage HillPicture()
{
    // The grey falls from 230 in the middle to 19 halfway along a side and 2 in the corners, so
    // the ground is nowhere quite black.
    return GreyPicture(300, 300, [](int x, int y) {
        const double dx = (x - 150) / 150.0, dy = (y - 150) / 150.0;
        return std::clamp(static_cast<int>(std::lround(230.0 * std::exp(-2.5 * (dx * dx + dy * dy)))), 0, 255);
    });
}

QImage VeldrakeTexture(const QImage &picture, int side)
{
    const std::optional<GeneratePreset> preset = PresetForSide(side);
    EXPECT_TRUE(preset.has_value()) << "no texture of " << side << " pixels";
    // EXPECT does not stop the function, and an empty preset must not be read.
    if (!preset)
        return {};
    auto state = std::make_unique<ModelState>(); // the height grid is too large for the stack of a test
    GenerationRequest request;
    request.Preset = *preset;
    return Generate(*state, picture, request).Texture;
}

QImage DrawnMap(int width, int height, const std::function<QRgb(int, int)> &colour)
{
    QImage map(width, height, QImage::Format_RGB32);
    for (int row = 0; row < height; ++row)
        for (int x = 0; x < width; ++x)
            map.setPixel(x, row, colour(x, row));
    return map;
}

QImage RegularGridMap64(const std::function<int(int, int)> &blue)
{
    // Row 63 is the bottom and has green 0; column 63 has red 252.
    return DrawnMap(64, 64, [&blue](int x, int row) { return qRgb(4 * x, 4 * (63 - row), blue(x, row)); });
}

QImage ThreeCornerZigzagMap()
{
    // Pixels 0, 2, ..., 62 give steps 0 to 31 and the last pixel gives 32. One step along either
    // axis changes the remainder by 3, and so the corner.
    const auto step = [](int pixel) { return pixel == 63 ? 32 : pixel / 2; }; // the grid step sampling a pixel
    return DrawnMap(64, 64, [step](int x, int row) {
        switch ((step(x) + step(63 - row)) % 3) {
        case 0:
            return qRgb(255, 0, 0);
        case 1:
            return qRgb(0, 255, 0);
        default:
            return qRgb(0, 0, 255);
        }
    });
}

std::string Describe(const SculptOptions &options)
{
    return "level " + std::to_string(options.Level) + ", " + StitchingName(options.Stitch).toStdString()
        + (options.Mirror ? ", mirror" : "") + (options.InsideOut ? ", inside out" : "");
}

SculptMesh BuiltMesh(const QImage &map, const SculptOptions &options)
{
    Result<SculptMesh> built = BuildSculptMesh(map, options);
    EXPECT_TRUE(built.ok()) << "a " << map.width() << " x " << map.height() << " map at " << Describe(options)
                            << " failed: " << built.error().toStdString();
    return built ? std::move(built).value() : SculptMesh{};
}

} // namespace veldrake::test
