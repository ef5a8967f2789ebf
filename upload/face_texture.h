#pragma once
// The picture as the texture of the mesh's face: the uploader takes textures
// with power-of-two sides, so the picture is scaled to them, each side on its
// own, and spans the whole relief, left edge at u = 0 and top edge at v = 1.

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSize>

namespace veldrake {

inline constexpr int kMaxFaceTextureSide = 1024;

// For each side the smallest power of two that holds it, at most
// kMaxFaceTextureSide: a picture is never made coarser than the uploader
// would make it.
[[nodiscard]] QSize FaceTextureSize(QSize picture);

// `picture` over `background` (the colour its transparent parts are seen on
// when the relief is sampled), scaled smoothly to FaceTextureSize: opaque, so
// that the world draws the face without sorting it as see-through.
[[nodiscard]] QImage FaceTexture(const QImage &picture, QColor background);

// The picture as the face texture of a sculpted prim whose sculpt texture is
// `textureSide` pixels square, placed so that it lines up with the relief
// when the world lays it on the prim's face at repeats 1 and offset 0. The
// world lays a face texture over the whole map, u along the map's columns
// and v up its rows, and the sculpt texture holds the picture's relief in
// its inner cells, inside a frame one pixel wide; so here the picture,
// stretched square as the sculpt texture stretches it, fills the same inner
// part of a square texture, and the frame repeats the picture's edge pixels,
// as the relief's rim takes the colour of its edge. The side is the
// smallest power of two, at least `textureSide` and at most
// kMaxFaceTextureSide, whose inner part holds the picture's longer side; so
// the frame is a whole number of pixels. Transparent parts are seen over
// `background`. `textureSide` is a power of two of at least 4.
[[nodiscard]] QImage SculptFaceTexture(const QImage &picture, QColor background, int textureSide);

// `texture`, taken as opaque, as a PNG file of 8-bit RGB, every pixel as it
// is: each row filtered by its left neighbour, runs of a byte compressed,
// the rows in bands on several threads at once joined into one zlib stream,
// so that a 1024-pixel photograph takes a fraction of what a general encoder
// spends choosing filters and searching. Empty for an empty texture.
[[nodiscard]] QByteArray EncodeFaceTexture(const QImage &texture);

} // namespace veldrake
