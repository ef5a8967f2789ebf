#pragma once
// A shaded picture of the in-world shape, drawn in software into an image so
// that it needs no graphics card and can be checked offscreen: flat shading
// under one light, hidden faces removed by a depth test in every pixel, the
// wire on top of the faces it can be seen on, on request.

#include "inworld/sculpt_mesh.h"
#include "preview/band_pool.h"

#include <QImage>
#include <QPointF>
#include <QRgb>
#include <QSize>

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace veldrake {

// Where the view looks from. The eye circles the prim's centre: at yaw 0 and
// pitch 0 it looks from -Y towards +Y with +Z up the screen and +X to the
// right; a positive yaw carries the eye counter-clockwise round the Z axis
// seen from above, a positive pitch lifts it, up to 90 straight above (+X
// right, +Y up the screen, the way the picture lies) and down to -90
// straight below. The projection is orthographic: at zoom 1 the prim's whole
// 1 x 1 x 1 box fits the shorter side of the image however it is turned,
// 1.8 prim units spanning that side, a little more than the box's diagonal.
struct ShadedView {
    double YawDegrees = -30.0;
    double PitchDegrees = 50.0;
    double Zoom = 1.0;
    bool Wire = false;
};

inline constexpr double kMinZoom = 0.25;
inline constexpr double kMaxZoom = 8.0;
inline constexpr double kDegreesPerDragPixel = 0.5;
inline constexpr double kZoomPerWheelStep = 1.15; // one notch of a wheel, 120 eighths of a degree

// The view after a mouse drag of (dx, dy) pixels: dragging right turns the
// shape to the right, dragging down tips its top towards the viewer. The yaw
// stays within [0, 360), the pitch within [-90, 90].
[[nodiscard]] ShadedView TurnedByDrag(const ShadedView &view, QPointF drag);

// The view after the wheel turned by `angleDelta` eighths of a degree
// (positive away from the user zooms in), the zoom kept within kMinZoom to
// kMaxZoom.
[[nodiscard]] ShadedView ZoomedByWheel(const ShadedView &view, int angleDelta);

inline constexpr QRgb kShadedBackground = qRgb(36, 40, 48);
inline constexpr QRgb kShadedFront = qRgb(222, 214, 196); // outside faces, at full light
// Faces seen from inside, at full light: a shape built inside out shows red
// where a builder expects the outside.
inline constexpr QRgb kShadedBack = qRgb(214, 64, 56);
inline constexpr QRgb kShadedWire = qRgb(16, 16, 16);
// Share of a face's colour that it keeps when turned away from the light.
inline constexpr double kAmbientLight = 0.3;

// The shape of `mesh` seen with `view`, in an image of `size` (Format_RGB32),
// centred on the prim's centre. Each triangle is filled in one colour: its
// base colour, the front one when its counter-clockwise side faces the eye
// and the back one otherwise, times the light it receives, kAmbientLight
// plus the rest in proportion to the cosine between its normal and a light
// that comes from over the viewer's left shoulder and turns with the view.
// Triangles whose corners coincide or lie on one line are skipped. Every
// pixel whose centre lies on the shape shows the face nearest the eye
// there, found by its depth at that pixel, so a long face of a steep wall
// hides exactly what lies behind it and no more (faces at the same depth:
// the one whose corners lie nearer in sum). With the wire on, each face's
// outline is drawn in kShadedWire where it can be seen: over the faces it
// borders, over the background and wherever no nearer face hides it.
// Nothing is antialiased: every pixel is the background, the wire or the
// colour of one face. An empty size gives a null image. Draws on the
// calling thread alone.
[[nodiscard]] QImage RenderShaded(const SculptMesh &mesh, const ShadedView &view, QSize size);

// Where a point lies on a picture laid on the shape: u across the picture
// from its left edge, v up it from its bottom edge, each 0 to 1.
using PictureCoordinate = std::array<float, 2>;

// A picture laid on the shape, as the world lays a face texture on it.
struct SurfacePicture {
    QImage Picture;
    std::span<const PictureCoordinate> Coordinates; // one for each point of the mesh
};

// RenderShaded with `surface` laid on the outside of every face: each pixel
// of an outside face the picture's pixel under the pixel's centre (the
// nearest; u and v outside 0..1 take the edge), lit as the face is; faces
// seen from inside stay kShadedBack. Without a picture, or with a
// coordinate missing for a point, the faces are as RenderShaded draws them.
// Draws on the calling thread alone.
[[nodiscard]] QImage RenderShaded(const SculptMesh &mesh, const ShadedView &view, QSize size,
                                  const SurfacePicture &surface);

// RenderShaded on a few threads, for a view that is drawn again at every
// step of a drag: the image is drawn in bands of rows, each thread taking
// the next band free, and every pixel comes out as RenderShaded makes it,
// with or without a picture, whichever thread drew its band. The threads
// and their room live as long as the renderer.
class ShadedRenderer {
public:
    // A 4K screen's view, eight million pixels, gains from up to eight.
    explicit ShadedRenderer(int shares = BandPool::DefaultShares(8));
    ~ShadedRenderer();
    ShadedRenderer(const ShadedRenderer &) = delete;
    ShadedRenderer &operator=(const ShadedRenderer &) = delete;

    [[nodiscard]] int Shares() const { return pool_.Shares(); }

    [[nodiscard]] QImage Render(const SculptMesh &mesh, const ShadedView &view, QSize size);
    [[nodiscard]] QImage Render(const SculptMesh &mesh, const ShadedView &view, QSize size,
                                const SurfacePicture &surface);

private:
    // Each share's room for one band of rows: what each of its pixels shows.
    struct Rooms;

    BandPool pool_;
    std::unique_ptr<Rooms> rooms_;
    // For each edge of the triangles last drawn with the wire, another
    // face that borders it and whether still others do: a drag draws the
    // same triangles again and again.
    std::vector<MeshTriangle> twinsFor_;
    std::vector<std::uint32_t> twins_;
    std::vector<std::uint8_t> crowded_;
    std::vector<std::uint8_t> backEdges_; // which of the twin's edges runs between the same ends back
};

} // namespace veldrake
