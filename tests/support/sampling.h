#pragma once
// Pictures made to be sampled, and the sampling of a picture at a chosen grid
// size, for the tests of the height grid, the texture and the shapes made
// from them.

#include "model/arith16.h"
#include "model/height_sampling.h"
#include "model/model_state.h"

#include <QColor>
#include <QImage>

namespace veldrake::test {

// The background transparent test pictures are seen on: white, as in the
// window's source picture box.
inline const QColor kWhiteBackground{255, 255, 255};

// A picture of `width` x `height` pixels whose pixel (x, y) is the pure grey
// `grey(x, y)`; a pure grey v has grey level v, so a height read back from the
// grid tells which pixel was sampled.
template <typename GreyFn>
QImage GreyPicture(int width, int height, GreyFn grey)
{
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int v = grey(x, y);
            line[x] = qRgb(v, v, v);
        }
    }
    return picture;
}

// Fills the grid 0..N x 0..N of `state` from `picture`.
inline void SampleAt(ModelState &state, const QImage &picture, Int16 lastIndex, bool invert = false)
{
    state.Model.LastIndex = lastIndex;
    state.Model.InvertHeights = invert;
    GenModel(state, PictureReader(picture, kWhiteBackground));
}

} // namespace veldrake::test
