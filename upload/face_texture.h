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

// `texture`, taken as opaque, as a PNG file of 8-bit RGB, every pixel as it
// is: each row filtered by its left neighbour, runs of a byte compressed,
// the rows in bands on several threads at once joined into one zlib stream,
// so that a 1024-pixel photograph takes a fraction of what a general encoder
// spends choosing filters and searching. Empty for an empty texture.
[[nodiscard]] QByteArray EncodeFaceTexture(const QImage &texture);

} // namespace veldrake
