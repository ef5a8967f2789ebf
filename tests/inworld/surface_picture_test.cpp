// A picture laid on the shaded shape: seen from above a flat square shows
// the picture as drawn, each face's pixels lit as the face is, faces seen
// from inside stay red, the wire goes over it as over plain faces, and a
// shape without a place on the picture for every point is drawn plain; and
// the places the world gives a sculpted prim's points on its face texture.

#include "inworld/picture_coordinates.h"
#include "inworld/sculpt_mesh.h"
#include "inworld/shaded_view.h"
#include "inworld_test_support.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRgb>
#include <QSize>

#include <algorithm>
#include <cmath>
#include <vector>

namespace veldrake::test {
namespace {

const QSize kViewSize(180, 180);

// A flat square of prim side 1 facing +Z, in two triangles, and its
// corners' places on a picture: the whole picture, edge to edge.
SculptMesh Square()
{
    SculptMesh mesh;
    mesh.Points = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}};
    mesh.Triangles = {{0, 1, 2}, {0, 2, 3}};
    return mesh;
}

const std::vector<PictureCoordinate> kSquareCoordinates{{0, 0}, {1, 0}, {1, 1}, {0, 1}};

// Red upper left, green upper right, blue lower left, white lower right.
QImage Quarters()
{
    QImage picture(8, 8, QImage::Format_RGB32);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            picture.setPixel(x, y,
                             y < 4 ? (x < 4 ? qRgb(255, 0, 0) : qRgb(0, 255, 0))
                                   : (x < 4 ? qRgb(0, 0, 255) : qRgb(255, 255, 255)));
    return picture;
}

ShadedView Looking(double pitch, bool wire = false)
{
    ShadedView view;
    view.YawDegrees = 0;
    view.PitchDegrees = pitch;
    view.Wire = wire;
    return view;
}

// The pixel a quarter of the square's side from the middle.
QRgb At(const QImage &image, int dx, int dy)
{
    const int quarter = static_cast<int>(std::min(image.width(), image.height()) / 1.8 / 4);
    return image.pixel(image.width() / 2 + dx * quarter, image.height() / 2 + dy * quarter);
}

TEST(SurfacePictureTest, FromAboveThePictureLiesAsDrawnLitAsTheFace)
{
    const QImage plain = RenderShaded(Square(), Looking(90), kViewSize);
    const QImage laid = RenderShaded(Square(), Looking(90), kViewSize, {Quarters(), kSquareCoordinates});
    // The face's light, from its plain colour: every channel scaled alike.
    const double light = qGreen(At(plain, -1, -1)) / static_cast<double>(qGreen(kShadedFront));
    const auto lit = [light](int channel) { return static_cast<int>(std::lround(channel * light)); };
    const struct {
        int dx, dy;
        QRgb colour;
    } quarters[] = {{-1, -1, qRgb(255, 0, 0)},
                    {1, -1, qRgb(0, 255, 0)},
                    {-1, 1, qRgb(0, 0, 255)},
                    {1, 1, qRgb(255, 255, 255)}};
    for (const auto &q : quarters) {
        const QRgb got = At(laid, q.dx, q.dy);
        EXPECT_NEAR(qRed(got), lit(qRed(q.colour)), 1) << q.dx << ", " << q.dy << ": got " << std::hex << got;
        EXPECT_NEAR(qGreen(got), lit(qGreen(q.colour)), 1) << q.dx << ", " << q.dy << ": got " << std::hex << got;
        EXPECT_NEAR(qBlue(got), lit(qBlue(q.colour)), 1) << q.dx << ", " << q.dy << ": got " << std::hex << got;
    }
    // The background and the square's outline are where the plain square has them.
    for (int y = 0; y < kViewSize.height(); ++y)
        for (int x = 0; x < kViewSize.width(); ++x)
            ASSERT_EQ(laid.pixel(x, y) == kShadedBackground, plain.pixel(x, y) == kShadedBackground)
                << "pixel " << x << ", " << y;
}

TEST(SurfacePictureTest, FacesSeenFromInsideStayRed)
{
    const QImage plain = RenderShaded(Square(), Looking(-90), kViewSize);
    const QImage laid = RenderShaded(Square(), Looking(-90), kViewSize, {Quarters(), kSquareCoordinates});
    EXPECT_EQ(laid, plain);
    EXPECT_GT(qRed(At(laid, 0, 0)), 2 * qGreen(At(laid, 0, 0))) << std::hex << At(laid, 0, 0);
}

TEST(SurfacePictureTest, TheWireGoesOverThePictureAsOverPlainFaces)
{
    const QImage plain = RenderShaded(Square(), Looking(60, true), kViewSize);
    const QImage laid = RenderShaded(Square(), Looking(60, true), kViewSize, {Quarters(), kSquareCoordinates});
    int wire = 0;
    for (int y = 0; y < kViewSize.height(); ++y)
        for (int x = 0; x < kViewSize.width(); ++x) {
            ASSERT_EQ(laid.pixel(x, y) == kShadedWire, plain.pixel(x, y) == kShadedWire) << "pixel " << x << ", " << y;
            wire += plain.pixel(x, y) == kShadedWire ? 1 : 0;
        }
    EXPECT_GT(wire, 100);
}

TEST(SurfacePictureTest, WithoutAPlaceForEveryPointTheShapeIsDrawnPlain)
{
    const std::vector<PictureCoordinate> three(kSquareCoordinates.begin(), kSquareCoordinates.begin() + 3);
    EXPECT_EQ(RenderShaded(Square(), Looking(90), kViewSize, {Quarters(), three}),
              RenderShaded(Square(), Looking(90), kViewSize));
    EXPECT_EQ(RenderShaded(Square(), Looking(90), kViewSize, {QImage(), kSquareCoordinates}),
              RenderShaded(Square(), Looking(90), kViewSize));
}

// u along the map's columns, v up its rows: the first point of the first
// row of the grid at (0, 0), the last of the last at (1, 1), and a mirrored
// map read backwards along its columns.
TEST(SculptPictureCoordinatesTest, FollowTheWorldsTextureCoordinates)
{
    const QImage map = RegularGridMap64([](int, int) { return 128; });
    const SculptMesh mesh = BuiltMesh(map, {});
    const std::vector<PictureCoordinate> places = SculptPictureCoordinates(mesh);
    ASSERT_EQ(places.size(), mesh.Points.size());
    EXPECT_EQ(places[mesh.PointIndex(0, 0)], (PictureCoordinate{0, 0}));
    EXPECT_EQ(places[mesh.PointIndex(mesh.S, mesh.T)], (PictureCoordinate{1, 1}));
    EXPECT_EQ(places[mesh.PointIndex(0, mesh.T)], (PictureCoordinate{1, 0}));
    EXPECT_FLOAT_EQ(places[mesh.PointIndex(mesh.S / 2, mesh.T / 4)][0], 0.25f);
    EXPECT_FLOAT_EQ(places[mesh.PointIndex(mesh.S / 2, mesh.T / 4)][1], 0.5f);

    SculptOptions mirrored;
    mirrored.Mirror = true;
    const SculptMesh backwards = BuiltMesh(map, mirrored);
    EXPECT_EQ(SculptPictureCoordinates(backwards)[backwards.PointIndex(0, 0)], (PictureCoordinate{1, 0}));
}

} // namespace
} // namespace veldrake::test
